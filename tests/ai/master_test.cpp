// The Master: positions where looking ahead changes the move, and its determinism.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/master.h"
#include "game/turn.h"
#include "simulator.h"
#include "support/board_fixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace tolvix::test {
namespace {

// Square 5, two players with two pieces each, seat 0 to move. The Expert captures; the
// capturing piece then stands where more of seat 2's next throws send a piece of seat 0
// back than after the Master's move.
struct RaceCase {
    const char* name;
    PerSeat<int> seat0; // track positions of pieces 0 and 1
    PerSeat<int> seat2;
    int firstPlayer;
    int throwValue;
    int expertPiece; // the capture
    int masterPiece;
};

const RaceCase kRaces[] = {
    // Near the end: the capture on cell 2 leaves both pieces one throw from seat 2's other
    // piece (a 2 or a 3); the Master brings its piece on cell 1 Home instead.
    {"capture_in_reach_or_piece_home", {3, 1}, {6, 8}, 2, 1, 0, 1},
    // Early: the capture on cell 15 stands two steps before seat 2's start, where both its
    // pieces then wait; the Master steps its other piece on, out of every reach.
    {"capture_before_their_start_or_step_on", {16, 23}, {23, 25}, 0, 1, 0, 1},
};

class MasterTest : public BoardTest {
  protected:
    CVeskDoc& SetUpRace(const RaceCase& c) {
        CVeskDoc& d = SetUpBoard({0, 5, 2, 2, 6});
        d.state.piecePos[0][0] = c.seat0[0];
        d.state.piecePos[0][1] = c.seat0[1];
        d.state.piecePos[2][0] = c.seat2[0];
        d.state.piecePos[2][1] = c.seat2[1];
        d.state.firstPlayer = c.firstPlayer;
        d.state.curPlayer = 0;
        d.state.curThrow = c.throwValue;
        d.EvaluateAll();
        return d;
    }
};

// How many of seat 2's next throws send a piece of seat 0 back, after seat 0 moved `piece`.
int ThrowsThatCaptureBack(CVeskDoc& d, int piece) {
    const auto before = d.state.piecePos;
    d.MovePiece(0, piece, d.state.curThrow);
    int throws = 0;
    for (int v = 1; v <= d.settings.maxThrow; ++v) {
        bool captures = false;
        for (int j = 0; j < d.settings.nPieces; ++j) {
            captures |= d.JudgeMove(2, j, v).bumpPlayer == 0;
        }
        throws += captures ? 1 : 0;
    }
    d.state.piecePos = before;
    return throws;
}

// Seat 0's wins in `games` seeded games from the position after seat 0 moved `piece`, both
// seats played as the Expert from then on.
int WinsAfter(const CVeskDoc& from, int piece, int games) {
    sim::SimOptions o;
    o.players = 2;
    o.pieces = 2;
    sim::Simulator sim(o);
    int wins = 0;
    for (int g = 0; g < games; ++g) {
        sim.SetUpGame(g);
        CVeskDoc& d = sim.doc();
        d.state.piecePos = from.state.piecePos;
        d.state.firstPlayer = from.state.firstPlayer;
        d.state.curPlayer = 0;
        d.EvaluateAll();
        d.ApplyMove(0, piece, from.state.curThrow);
        for (int turn = 0; d.state.gameOver == 0 && turn < 1000; ++turn) {
            PlayComputerTurn(d, Level::Expert);
        }
        wins += d.state.nFinished == 1 && d.state.finishOrder[0] == 0 ? 1 : 0;
    }
    return wins;
}

TEST_F(MasterTest, ForgoesACaptureThatTheNextThrowsTakeBack) {
    for (const RaceCase& c : kRaces) {
        SCOPED_TRACE(c.name);
        CVeskDoc& d = SetUpRace(c);
        ASSERT_EQ(d.DecideMove(Level::Expert), c.expertPiece);
        ASSERT_EQ(d.JudgeMove(0, c.expertPiece, c.throwValue).bumpPlayer, 2) << "a capture";
        EXPECT_EQ(d.DecideMove(Level::Master), c.masterPiece);
        EXPECT_EQ(d.chosenPiece, c.masterPiece);

        // Rightly: after the capture more of seat 2's throws send a piece back, and from
        // here on the Master's move wins more of the same games.
        EXPECT_GT(ThrowsThatCaptureBack(d, c.expertPiece), ThrowsThatCaptureBack(d, c.masterPiece));
        constexpr int kGames = 600;
        EXPECT_GT(WinsAfter(d, c.masterPiece, kGames), WinsAfter(d, c.expertPiece, kGames) + 20);
    }
}

TEST_F(MasterTest, KeepsTheExpertsTablesAndLeavesTheGameAlone) {
    CVeskDoc& d = SetUpRace(kRaces[0]);
    d.BuildMovableList();
    d.EvaluateCandidates();
    const auto expertStanding = d.Estimate().CandStanding();
    const auto expertExposure = d.Estimate().CandExposure();
    const auto position = d.state.piecePos;
    const auto standing = d.Estimate().Standing();
    const std::uint32_t generator = d.state.randomState;

    const MasterReport first = DecideMasterMove(d);
    EXPECT_EQ(d.Estimate().CandStanding(), expertStanding);
    EXPECT_EQ(d.Estimate().CandExposure(), expertExposure);
    EXPECT_EQ(d.state.piecePos, position);
    EXPECT_EQ(d.Estimate().Standing(), standing);
    EXPECT_EQ(d.state.curPlayer, 0);
    EXPECT_EQ(d.state.nFinished, 0);
    EXPECT_EQ(d.state.gameOver, 0);
    EXPECT_EQ(d.state.randomState, generator) << "no draw from the game's generator";
    EXPECT_GT(first.depth, 0);
    EXPECT_GT(first.nodes, 0);

    // Asked again, and asked by a rollout Master: the same answer each time.
    const MasterReport again = DecideMasterMove(d);
    EXPECT_EQ(again.piece, first.piece);
    EXPECT_EQ(again.value, first.value);
    EXPECT_EQ(again.nodes, first.nodes);
    MasterSettings rollouts;
    rollouts.method = MasterSettings::Method::Rollouts;
    const MasterReport sampled = DecideMasterMove(d, rollouts);
    EXPECT_EQ(DecideMasterMove(d, rollouts).value, sampled.value);
    EXPECT_EQ(d.state.randomState, generator);
}

TEST_F(MasterTest, OneOrNoMovablePiece) {
    CVeskDoc& d = SetUpBoard({0, 5, 2, 2, 6});
    d.state.piecePos[0][0] = 0; // Home: cannot move
    d.state.piecePos[0][1] = 3;
    d.state.curPlayer = 0;
    d.state.curThrow = 4; // too high for the piece at 3
    d.chosenPiece = -1;
    EXPECT_EQ(d.DecideMove(Level::Master), -1);
    EXPECT_EQ(d.chosenPiece, -1);
    d.state.curThrow = 3;
    const MasterReport r = DecideMasterMove(d);
    EXPECT_EQ(r.piece, 1);
    EXPECT_EQ(r.nodes, 0) << "a single move needs no look-ahead";
}

// A tie of values keeps the Expert's piece: at the start every piece is alike.
TEST_F(MasterTest, EqualMovesKeepTheExpertsChoice) {
    CVeskDoc& d = SetUpBoard({0, 5, 4, 4, 6});
    d.state.curPlayer = 1;
    d.state.curThrow = 4;
    d.EvaluateAll();
    const int expert = d.DecideMove(Level::Expert);
    EXPECT_EQ(d.DecideMove(Level::Master), expert);
}

std::string Trace(const std::vector<std::string>& levels, int players, std::int64_t seed) {
    std::string joined;
    for (const std::string& l : levels) {
        joined += (joined.empty() ? "" : ",") + l;
    }
    std::ostringstream out;
    std::ostringstream err;
    const int code =
        sim::RunSim({"--games", "1", "--seed", std::to_string(seed), "--players",
                     std::to_string(players), "--levels", joined, "--trace", "--check"},
                    out, err);
    EXPECT_EQ(code, 0) << err.str();
    return out.str();
}

// The throws of every turn, in order, from a trace.
std::vector<std::string> Throws(const std::string& trace) {
    std::vector<std::string> throws;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find(" throw ");
        if (line.rfind("turn ", 0) == 0 && at != std::string::npos) {
            throws.push_back(line.substr(at, line.find(" movable") - at));
        }
    }
    return throws;
}

// Whole checked games: the same seed plays the same game, and a Master seat leaves the
// throws of the game as any other level would.
TEST(MasterGames, SameSeedSameGameAndTheSameThrows) {
    for (int players : {2, 4}) {
        SCOPED_TRACE(players);
        const std::vector<std::string> withMaster{"master", "expert", "master", "medium"};
        const std::string a = Trace(withMaster, players, 31);
        EXPECT_EQ(Trace(withMaster, players, 31), a);
        const std::vector<std::string> a2 = Throws(a);
        const std::vector<std::string> b =
            Throws(Trace({"expert", "expert", "expert", "medium"}, players, 31));
        ASSERT_FALSE(a2.empty());
        const std::size_t common = std::min(a2.size(), b.size());
        EXPECT_EQ(std::vector<std::string>(a2.begin(), a2.begin() + common),
                  std::vector<std::string>(b.begin(), b.begin() + common));
    }
}

} // namespace
} // namespace tolvix::test
