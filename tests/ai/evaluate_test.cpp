// The danger estimate: a hand-computed position, and the edge cases of threats, windows, seats.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "definitions.h"
#include "simulator.h"
#include "support/board_fixture.h"
#include "support/evaluation_access.h"

#include <string>
#include <vector>

namespace tolvix::test {
namespace {

constexpr double kFourDecimals = 5e-5; // the hand-computed values are rounded to four decimals
constexpr double kExact = 1e-6;

using DangerTest = BoardTest;

TEST_F(DangerTest, HandComputedOnePieceEach) {
    CVeskDoc& d = SetUpBoard({0, 5, 2, 1, 6});
    d.state.piecePos[0][0] = 15;
    d.state.piecePos[2][0] = 25;
    d.state.curPlayer = 2;
    d.EvaluateAll();

    EXPECT_NEAR(d.Estimate().Safety()[0][0], 0.8333, kFourDecimals);
    EXPECT_NEAR(ExpectedLoss(d, 0, 0), 1.6667, kFourDecimals);
    EXPECT_NEAR(d.Estimate().Risk()[0], 1.6667, kFourDecimals);
    EXPECT_DOUBLE_EQ(d.Estimate().Progress()[0], 10.0);
    EXPECT_NEAR(d.Estimate().Standing()[0], 8.3833, kFourDecimals);
    EXPECT_DOUBLE_EQ(d.Estimate().Safety()[2][0], 1.0);
    EXPECT_DOUBLE_EQ(d.Estimate().Progress()[2], 0.0);
    EXPECT_NEAR(d.Estimate().Standing()[2], 0.05, kExact);
}

struct Placement {
    int seat;
    int piece;
    int trackPos;
};

// Seat 0's piece 0 stands on track position (= cell) `target`; every piece not placed is at its
// start. Expected values are for that piece.
struct ThreatCase {
    std::string name;
    BoardSetup board;
    int curPlayer;
    int target;
    std::vector<Placement> others;
    double safety;
    double loss;
    double exposure;
};

class ThreatTest : public BoardTest, public ::testing::WithParamInterface<ThreatCase> {};

TEST_P(ThreatTest, SafetyLossAndExposureOfOnePiece) {
    const ThreatCase& c = GetParam();
    CVeskDoc& d = SetUpBoard(c.board);
    d.state.piecePos[0][0] = c.target;
    for (const Placement& p : c.others) {
        d.state.piecePos[p.seat][p.piece] = p.trackPos;
    }
    d.state.curPlayer = c.curPlayer;
    d.EvaluateAll();

    EXPECT_NEAR(d.Estimate().Safety()[0][0], c.safety, kExact);
    EXPECT_NEAR(PieceSafety(d, 0, 0), c.safety, kExact);
    EXPECT_NEAR(ExpectedLoss(d, 0, 0), c.loss, kExact);
    EXPECT_NEAR(TwoTurnExposure(d, 0, 0), c.exposure, kExact);
}

const double kSixth = 1.0 / 6.0;
const double k36 = static_cast<double>(0.027777778f); // the two-dice factor, single precision

INSTANTIATE_TEST_SUITE_P(
    Threats, ThreatTest,
    ::testing::Values(
        // Seat 2's two pieces wait at their start, 3 behind cell 14: one threat, not two.
        ThreatCase{"SharedStartCountsOnce", {0, 5, 2, 2, 6}, 2, 14, {}, 1 - kSixth, 11 * kSixth, 0},
        // Both on seat 2's safe entry cell 24 (its track 16), 3 behind cell 21.
        ThreatCase{"SharedSafeCellCountsOnce",
                   {0, 5, 2, 2, 6},
                   2,
                   21,
                   {{2, 0, 16}, {2, 1, 16}},
                   1 - kSixth,
                   4 * kSixth,
                   0},
        ThreatCase{"TwoDistancesBothCount",
                   {0, 5, 2, 2, 6},
                   2,
                   9,
                   {{2, 0, 19}, {2, 1, 22}},
                   1 - 2 * kSixth,
                   16 * 2 * kSixth,
                   0},
        // Seat 0 is about to throw: its piece is safe for now, but the loss still counts,
        // each threat weighted by its own safety (seat 2's piece on cell 11 is 1 ahead of
        // seat 0's piece on cell 12, the other threat is out of reach).
        ThreatCase{"MoverLossWeighsTheThreatsOwnSafety",
                   {0, 5, 2, 2, 6},
                   0,
                   9,
                   {{0, 1, 12}, {2, 0, 19}, {2, 1, 22}},
                   1,
                   16 * (kSixth * (1 - kSixth) + kSixth * 1),
                   0},
        ThreatCase{"MaxThrowPlusOneBehindIsExposureOnly",
                   {0, 5, 2, 1, 6},
                   2,
                   9,
                   {{2, 0, 24}},
                   1,
                   0,
                   16 * kSixth * 6},
        ThreatCase{
            "SharedStartCountsOnceForExposure", {0, 5, 2, 2, 6}, 2, 9, {}, 1, 0, 16 * kSixth * 5},
        ThreatCase{"MaxThrow11WeighsSixAndEleven",
                   {0, 7, 2, 2, 11},
                   2,
                   26,
                   {{2, 0, 44}},
                   1 - 7 * k36,
                   23 * 7 * k36,
                   0},
        ThreatCase{"MaxThrow11HasNoExposure", {0, 7, 2, 2, 11}, 2, 25, {}, 1, 0, 0},
        // Three opponents one step behind on the shared safe cell 24: 1 - 3 * 0.5.
        ThreatCase{"SafetyIsNotClamped",
                   {0, 5, 4, 1, 2},
                   1,
                   23,
                   {{1, 0, 12}, {2, 0, 16}, {3, 0, 20}},
                   -0.5,
                   2 * 1.5,
                   0},
        // Seat 3's start is 2 behind cell 11; it threatens only when seat 3 plays.
        ThreatCase{"SeatNotInPlayThreatensNothing3Players",
                   {0, 5, 3, 1, 6},
                   1,
                   11,
                   {{1, 0, 0}, {2, 0, 0}},
                   1,
                   0,
                   0},
        ThreatCase{"SameStartThreatensWith4Players",
                   {0, 5, 4, 1, 6},
                   1,
                   11,
                   {{1, 0, 0}, {2, 0, 0}},
                   1 - kSixth,
                   14 * kSixth,
                   0},
        ThreatCase{
            "SeatsNotInPlayThreatenNothing2Players", {0, 5, 2, 1, 6}, 2, 11, {{2, 0, 0}}, 1, 0, 0},
        // Seat 2's piece on its track 14 is 2 behind the safe cell 20.
        ThreatCase{"SafeCellIsSafe", {0, 5, 2, 1, 6}, 2, 20, {{2, 0, 14}}, 1, 0, 0},
        ThreatCase{"HomeIsSafe", {0, 5, 2, 1, 6}, 2, 0, {{2, 0, 3}}, 1, 0, 0},
        ThreatCase{"StartIsSafe", {1, 5, 2, 1, 6}, 2, 33, {{2, 0, 10}}, 1, 0, 0},
        // Track position 32 of a 25-cell board (only by hand) is no cell: nothing to be
        // captured on, and no table of the board is read for it.
        ThreatCase{"OffTheBoardIsNeverCaptured", {0, 5, 2, 1, 6}, 2, 32, {{2, 0, 25}}, 1, 0, 0}),
    [](const ::testing::TestParamInfo<ThreatCase>& param) { return param.param.name; });

TEST_F(DangerTest, SeatsNotInPlayComeOutNeutral) {
    for (int players : {2, 3}) {
        SCOPED_TRACE(players);
        CVeskDoc& d = SetUpBoard({0, 5, players, 2, 6});
        d.state.piecePos[0][0] = 9;
        d.state.piecePos[0][1] = 22;
        d.state.piecePos[2][0] = 19;
        d.state.piecePos[2][1] = 14;
        d.state.curPlayer = 0;
        d.EvaluateAll();
        for (int seat = players == 2 ? 1 : 3; seat < kSeats; seat += 2) {
            for (int i = 0; i < 2; ++i) {
                EXPECT_DOUBLE_EQ(d.Estimate().Safety()[seat][i], 1.0);
            }
            EXPECT_DOUBLE_EQ(d.Estimate().Risk()[seat], 0.0);
            EXPECT_DOUBLE_EQ(d.Estimate().Exposure()[seat], 0.0);
            EXPECT_DOUBLE_EQ(d.Estimate().Progress()[seat], 0.0);
            EXPECT_DOUBLE_EQ(d.Estimate().Standing()[seat], 0.05);
        }
        // The seats in play do see each other.
        EXPECT_GT(d.Estimate().Risk()[0] + d.Estimate().Risk()[2], 0.0);
    }
}

TEST_F(DangerTest, StandingIsProgressLessRiskOverAllPieces) {
    CVeskDoc& d = SetUpBoard({1, 7, 4, 4, 6});
    const std::array<std::array<int, 4>, 4> tracks{
        {{40, 33, 2, 49}, {45, 20, 30, 0}, {47, 41, 12, 7}, {38, 49, 49, 26}}};
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < 4; ++i) {
            d.state.piecePos[p][i] = tracks[p][i];
        }
    }
    d.state.curPlayer = 3;
    d.EvaluateAll();
    for (int p = 0; p < kSeats; ++p) {
        double loss = 0;
        double exposed = 0;
        int travelled = 0;
        for (int i = 0; i < 4; ++i) {
            loss += ExpectedLoss(d, p, i);
            exposed += TwoTurnExposure(d, p, i);
            travelled += 49 - tracks[p][i];
        }
        EXPECT_DOUBLE_EQ(d.Estimate().Progress()[p], travelled);
        EXPECT_DOUBLE_EQ(d.Estimate().Risk()[p], loss);
        EXPECT_DOUBLE_EQ(d.Estimate().Exposure()[p], exposed);
        EXPECT_DOUBLE_EQ(d.Estimate().Standing()[p], travelled - loss + 0.05);
    }
    EXPECT_GT(d.Estimate().Risk()[0] + d.Estimate().Risk()[1] + d.Estimate().Risk()[2],
              0.0); // the position does hold threats
}

TEST_F(DangerTest, NewGameClearsScoresAndMakesEveryPieceSafe) {
    CVeskDoc& d = SetUpBoard({0, 5, 2, 4, 6});
    EvaluationAccess::Figures(d).risk.fill(3);
    EvaluationAccess::Standing(d).fill(4);
    EvaluationAccess::Figures(d).progress.fill(5);
    for (auto& row : EvaluationAccess::Figures(d).safety) {
        row.fill(-2);
    }
    d.NewGame();
    for (int p = 0; p < kSeats; ++p) {
        EXPECT_EQ(d.Estimate().Risk()[p], 0.0);
        EXPECT_EQ(d.Estimate().Standing()[p], 0.0);
        EXPECT_EQ(d.Estimate().Progress()[p], 0.0);
        for (double s : d.Estimate().Safety()[p]) {
            EXPECT_EQ(s, 1.0);
        }
    }
}

// One target crowded by opponents at the given distances behind it (seat by seat, piece by
// piece): more threats, and more near threats, than the sums' walks take in their fixed first
// steps. The fused pass must give the definitions' figures to the last bit.
struct CrowdCase {
    std::string name;
    BoardSetup board;
    int curPlayer;
    int targetCell;
    std::vector<int> distances; // of the opponents' pieces in seat and piece order
};

class CrowdTest : public BoardTest, public ::testing::WithParamInterface<CrowdCase> {};

TEST_P(CrowdTest, FusedPassMatchesTheDefinitionsBitForBit) {
    const CrowdCase& c = GetParam();
    CVeskDoc& d = SetUpBoard(c.board);
    ASSERT_FALSE(d.IsSafe(c.targetCell));
    PlaceOnCell(0, 0, c.targetCell);
    std::size_t next = 0;
    for (int e = 1; e < kSeats && next < c.distances.size(); ++e) {
        if (!d.InPlay(e)) {
            continue;
        }
        for (int j = 0; j < d.settings.nPieces && next < c.distances.size(); ++j) {
            d.state.piecePos[e][j] = d.ToTrackPos(c.targetCell, e) + c.distances[next++];
            ASSERT_LE(d.state.piecePos[e][j], d.nCells) << "seat " << e << " piece " << j;
        }
    }
    d.state.curPlayer = c.curPlayer;
    d.EvaluateAll();
    const auto judged = d.Estimate().Safety();
    const auto risk = d.Estimate().Risk();
    const auto exposure = d.Estimate().Exposure();
    EXPECT_GT(risk[0], 0.0); // the crowd does reach the target

    for (int p = 0; p < kSeats; ++p) {
        double loss = 0.0;
        double exposed = 0.0;
        for (int i = 0; i < d.settings.nPieces; ++i) {
            EXPECT_EQ(judged[p][i], PieceSafety(d, p, i)) << "seat " << p << " piece " << i;
            loss += ExpectedLoss(d, p, i);
            exposed += TwoTurnExposure(d, p, i);
        }
        EXPECT_EQ(risk[p], loss) << "seat " << p;
        EXPECT_EQ(exposure[p], exposed) << "seat " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, CrowdTest,
    ::testing::Values(
        // Twelve threats, six of them near; seat 1 is about to throw.
        CrowdCase{
            "TwelveBehindCircle7", {1, 7, 4, 4, 6}, 1, 13, {1, 2, 7, 8, 3, 4, 9, 10, 5, 6, 11, 12}},
        // Five near threats of one seat, the rest of the crowd in the far window.
        CrowdCase{"OneSeatAllNear", {0, 7, 4, 4, 6}, 2, 7, {1, 2, 3, 5, 7, 9, 11, 12, 8, 10}},
        // Largest throw 11: windows of 11 and 22 steps.
        CrowdCase{"LargestThrow11", {1, 7, 3, 4, 11}, 0, 13, {1, 5, 9, 11, 12, 16, 20, 22}},
        // Two players: four threats of one seat, three of them near.
        CrowdCase{"TwoPlayersFourThreats", {0, 5, 2, 4, 6}, 2, 5, {1, 3, 6, 9}}),
    [](const ::testing::TestParamInfo<CrowdCase>& param) { return param.param.name; });

} // namespace
} // namespace tolvix::test

namespace tolvix::test {
namespace {

// The tables hold four pieces a seat; a document told of more (nPieces 5 or 6, set by hand)
// judges the first four and writes nothing past the tables.
TEST(ExtraPiecesTest, AreLeftOutOfTheJudgementAndNeverWrittenPastTheTables) {
    sim::SimOptions o;
    o.size = 7;
    o.players = 4;
    o.pieces = 4;
    sim::Simulator game(o);
    game.SetUpGame(3);
    CVeskDoc& d = game.doc();
    for (int turn = 1; turn <= 40 && d.state.gameOver == 0; ++turn) {
        game.PlayTurn(turn, nullptr);
    }
    d.state.curThrow = 3;
    d.BuildMovableList();
    ASSERT_GE(d.movableCount, 1);
    d.EvaluateCandidates();
    const auto cand = d.Estimate().CandStanding();
    d.ForgetEvaluations();
    d.EvaluateAll();
    struct Tables {
        std::array<PerSeat<double>, 4> safety;
        PerSeat<double> risk, exposure, standing, progress;
    };
    const Tables four{d.Estimate().Safety(), d.Estimate().Risk(), d.Estimate().Exposure(),
                      d.Estimate().Standing(), d.Estimate().Progress()};
    bool threatened = false;
    for (const auto& row : four.safety) {
        for (const double s : row) {
            threatened |= s != 1.0;
        }
    }
    ASSERT_TRUE(threatened) << "the position should hold a threat";

    for (const int pieces : {5, 6}) {
        SCOPED_TRACE("nPieces " + std::to_string(pieces));
        d.settings.nPieces = pieces; // the extra slots wait at the start
        d.EvaluateAll();
        EXPECT_EQ(d.Estimate().Safety(), four.safety);
        EXPECT_EQ(d.Estimate().Risk(), four.risk);
        EXPECT_EQ(d.Estimate().Exposure(), four.exposure);
        EXPECT_EQ(d.Estimate().Standing(), four.standing);
        EXPECT_EQ(d.Estimate().Progress(), four.progress);
        EXPECT_EQ(d.Estimate().Board().cells, d.nCells);
        EXPECT_EQ(d.Estimate().Board().shape, ShapeNumber(d.settings.boardShape));
        d.BuildMovableList();
        d.EvaluateCandidates();
        EXPECT_EQ(d.Estimate().CandStanding(), cand);
        d.ChooseMove(Level::Expert);
        EXPECT_GE(d.chosenPiece, 0);
        EXPECT_LT(d.chosenPiece, 4);
        d.settings.nPieces = 4;
    }
}

} // namespace
} // namespace tolvix::test
