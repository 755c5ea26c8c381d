// tolvix-sim --check and --sweep: broken states are caught and named, clean games pass.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariants.h"
#include "simulator.h"

#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace tolvix::test {
namespace {

using sim::CheckTurn;
using sim::SimOptions;
using sim::TurnStart;

SimOptions TwoSeatsTwoPieces() {
    SimOptions o;
    o.players = 2;
    o.pieces = 2;
    o.check = true;
    return o;
}

struct Played {
    TurnStart before;
    TurnRecord turn;
};

// Piece `piece` of `seat` moved by `t` from the document's position, recorded as a computer
// turn records it.
Played PlayChosen(CVeskDoc& d, int seat, int piece, int t) {
    d.state.curPlayer = seat;
    d.state.curThrow = t;
    Played out{TurnStart::Of(d), {}};
    d.BuildMovableList();
    out.turn.seat = seat;
    out.turn.throwValue = t;
    out.turn.movable = d.movable;
    out.turn.movableCount = d.movableCount;
    out.turn.piece = piece;
    out.turn.verdict = d.ApplyMove(seat, piece, t);
    return out;
}

std::string Invariant(const std::optional<sim::Violation>& v) {
    return v ? v->invariant + ": " + v->detail : "none";
}

// The opening turn of a real game always moves a piece off its start; each case breaks the
// state or the record of that turn in one way and names the invariant that must catch it.
TEST(SimCheck, EachBrokenTurnIsNamed) {
    using Corrupt = std::function<void(CVeskDoc&, TurnStart&, TurnRecord&)>;
    const auto other = [](int seat) { return (seat + 2) % 4; };
    const std::vector<std::tuple<const char*, Corrupt, const char*>> cases{
        {"piece beyond its start",
         [](CVeskDoc& d, TurnStart&, TurnRecord& t) {
             d.state.piecePos[t.seat][t.piece] = d.nCells + 1;
         },
         "position-range"},
        {"piece before Home",
         [](CVeskDoc& d, TurnStart&, TurnRecord& t) { d.state.piecePos[t.seat][t.piece] = -1; },
         "position-range"},
        {"more pieces than the slots",
         [](CVeskDoc& d, TurnStart&, TurnRecord&) { d.settings.nPieces = kPieceSlots + 1; },
         "board"},
        {"seat out of play leaves its start",
         [](CVeskDoc& d, TurnStart&, TurnRecord&) { d.state.piecePos[1][0] = 3; },
         "seat-out-of-play"},
        {"two seats on an ordinary cell",
         [&](CVeskDoc& d, TurnStart&, TurnRecord& t) {
             d.state.piecePos[t.seat][t.piece] = 23;
             d.state.piecePos[other(t.seat)][0] = d.ToTrackPos(d.ToCell(23, t.seat), other(t.seat));
         },
         "shared-cell"},
        {"own pieces on one ordinary cell",
         [](CVeskDoc& d, TurnStart&, TurnRecord& t) {
             d.state.piecePos[t.seat][0] = d.state.piecePos[t.seat][1] = 22;
         },
         "shared-cell"},
        {"finisher with pieces out",
         [](CVeskDoc& d, TurnStart&, TurnRecord& t) {
             d.state.nFinished = 1;
             d.state.finishOrder[0] = t.seat;
         },
         "finish-home"},
        {"every piece Home, no record",
         [](CVeskDoc& d, TurnStart&, TurnRecord& t) {
             d.state.piecePos[t.seat][0] = d.state.piecePos[t.seat][1] = 0;
         },
         "finish-home"},
        {"finish entry beyond the count",
         [](CVeskDoc& d, TurnStart&, TurnRecord&) { d.state.finishOrder[1] = 2; }, "finish-order"},
        {"seat to move not in play",
         [](CVeskDoc& d, TurnStart&, TurnRecord&) { d.state.curPlayer = 1; }, "current-seat"},
        {"the turn does not pass",
         [](CVeskDoc& d, TurnStart&, TurnRecord& t) { d.state.curPlayer = t.seat; }, "turn-order"},
        {"played in another seat's turn",
         [&](CVeskDoc&, TurnStart&, TurnRecord& t) { t.seat = other(t.seat); }, "turn-order"},
        {"throw above the largest",
         [](CVeskDoc& d, TurnStart&, TurnRecord& t) { d.state.curThrow = t.throwValue = 7; },
         "throw-range"},
        {"throw of zero",
         [](CVeskDoc& d, TurnStart&, TurnRecord& t) { d.state.curThrow = t.throwValue = 0; },
         "throw-range"},
        {"recorded throw is not curThrow",
         [](CVeskDoc& d, TurnStart&, TurnRecord& t) { t.throwValue = d.state.curThrow % 6 + 1; },
         "throw-range"},
        {"moved one step too far",
         [](CVeskDoc& d, TurnStart&, TurnRecord& t) { d.state.piecePos[t.seat][t.piece] -= 1; },
         "move-step"},
        {"no move though one could",
         [](CVeskDoc& d, TurnStart& b, TurnRecord& t) {
             d.state.piecePos = b.piecePos;
             t.piece = -1;
         },
         "move-step"},
        {"a piece that did not move changed",
         [](CVeskDoc& d, TurnStart&, TurnRecord& t) { d.state.piecePos[t.seat][1 - t.piece] = 1; },
         "still-piece"},
        {"movable list short of a piece",
         [](CVeskDoc&, TurnStart&, TurnRecord& t) {
             t.movable = {t.piece, -1, -1, -1};
             t.movableCount = 1;
         },
         "movable-list"},
        {"game over with no finisher",
         [](CVeskDoc& d, TurnStart&, TurnRecord&) { d.state.gameOver = 1; }, "game-end"},
        {"a turn after the end", [](CVeskDoc&, TurnStart& b, TurnRecord&) { b.gameOver = 1; },
         "game-end"},
    };
    sim::Simulator game(TwoSeatsTwoPieces());
    for (int g = 0; g < 4; ++g) { // openings by both seats, with either piece
        for (const auto& [name, corrupt, invariant] : cases) {
            SCOPED_TRACE(std::string(name) + ", game " + std::to_string(g));
            game.SetUpGame(g);
            TurnStart before = TurnStart::Of(game.doc());
            TurnRecord turn = game.PlayTurn(1, nullptr);
            ASSERT_GE(turn.piece, 0);
            ASSERT_EQ(Invariant(CheckTurn(before, turn, game.doc())), "none");
            corrupt(game.doc(), before, turn);
            const auto found = CheckTurn(before, turn, game.doc());
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->invariant, invariant) << found->detail;
        }
    }
}

// Captures, safe cells and finishing on positions set up by hand (square size 5, seats 0
// and 2): the right outcome passes, a wrong one is caught.
TEST(SimCheck, CapturesAndFinishesOnSetPositions) {
    sim::Simulator game(TwoSeatsTwoPieces());
    CVeskDoc& d = game.doc();
    struct Case {
        const char* name;
        int seat0Piece0, seat2Piece1, throwValue, firstPlayer;
        std::function<void(CVeskDoc&)> corrupt; // empty: the real outcome must pass
        const char* invariant;
    };
    const std::vector<Case> cases{
        // Seat 2's piece at track 21 stands on cell 13, where 15 - 2 lands.
        {"capture", 15, 21, 2, 0, {}, "none"},
        // Left in place, the captured piece shares the cell; moved anywhere but its start
        // (track 12 is the safe cell 20), the capture itself is wrong.
        {"capture missed", 15, 21, 2, 0, [](CVeskDoc& doc) { doc.state.piecePos[2][1] = 21; },
         "shared-cell"},
        {"captured piece not sent to its start", 15, 21, 2, 0,
         [](CVeskDoc& doc) { doc.state.piecePos[2][1] = 12; }, "capture"},
        // Track 12 of seat 2 is the safe cell 20, where 22 - 2 lands.
        {"safe cell", 22, 12, 2, 0, {}, "none"},
        {"capture on a safe cell", 22, 12, 2, 0,
         [](CVeskDoc& doc) { doc.state.piecePos[2][1] = 25; }, "capture"},
        // Seat 0's last piece comes Home; with seat 2 opening, the round is complete.
        {"finish ends the game", 3, 25, 3, 2, {}, "none"},
        {"finish not recorded", 3, 25, 3, 2,
         [](CVeskDoc& doc) {
             doc.state.nFinished = 0;
             doc.state.finishOrder[0] = -1;
         },
         "finish-home"},
        {"game goes on after the round", 3, 25, 3, 2,
         [](CVeskDoc& doc) {
             doc.state.gameOver = 0;
             doc.state.curPlayer = 2;
         },
         "game-end"},
        {"finish mid-round", 3, 25, 3, 0, {}, "none"},
        {"game ends mid-round", 3, 25, 3, 0, [](CVeskDoc& doc) { doc.state.gameOver = 1; },
         "game-end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.SetUpGame(0);
        d.state.firstPlayer = c.firstPlayer;
        d.state.piecePos[0][0] = c.seat0Piece0;
        // With a piece at 3 the other is already Home, so the move finishes seat 0.
        d.state.piecePos[0][1] = c.seat0Piece0 == 3 ? 0 : 25;
        d.state.piecePos[2][1] = c.seat2Piece1;
        Played p = PlayChosen(d, 0, 0, c.throwValue);
        ASSERT_TRUE(p.turn.verdict.legal);
        if (c.corrupt) {
            c.corrupt(d);
        }
        const auto found = CheckTurn(p.before, p.turn, d);
        EXPECT_EQ(found ? found->invariant : "none", c.invariant) << Invariant(found);
    }
}

// The seam of the simulator: a state broken at set-up or after turn 7 of a game stops that
// game there, and the report names game, seed, turn and invariant.
TEST(SimCheck, BrokenGamesStopAndReportSeedAndTurn) {
    using Tamper = std::function<void(CVeskDoc&)>;
    const std::vector<std::tuple<const char*, int, Tamper, const char*>> cases{
        {"safe flag lost", 0, [](CVeskDoc& d) { d.safeCell[12] = 0; }, "safe-cells"},
        {"piece on the board at the start", 0, [](CVeskDoc& d) { d.state.piecePos[0][1] = 3; },
         "set-up"},
        {"board of the wrong size", 0, [](CVeskDoc& d) { d.nCells = 24; }, "board"},
        {"seat out of play moves", 7, [](CVeskDoc& d) { d.state.piecePos[3][0] = 2; },
         "seat-out-of-play"},
        {"turn skipped", 7, [](CVeskDoc& d) { d.state.curPlayer = d.SeatAfter(d.state.curPlayer); },
         "turn-order"},
    };
    for (const auto& [name, atTurn, tamper, invariant] : cases) {
        SCOPED_TRACE(name);
        SimOptions o = TwoSeatsTwoPieces();
        o.seed = 40;
        sim::Simulator game(o);
        game.SetTamper([&, at = atTurn, hit = tamper](CVeskDoc& d, int turn) {
            if (turn == at) {
                hit(d);
            }
        });
        const sim::GameResult r = game.PlayGame(3);
        ASSERT_TRUE(r.violation.has_value());
        EXPECT_EQ(r.violation->invariant, invariant) << r.violation->detail;
        EXPECT_EQ(r.turns, atTurn);
        const std::string report = sim::FailureReport(o, 3, r);
        EXPECT_EQ(report.rfind("tolvix-sim: game 3 (seed 43) turn " + std::to_string(atTurn) +
                                   ": broken invariant " + invariant + ": ",
                               0),
                  0u)
            << report;
    }
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

int RunTool(const std::vector<std::string>& args, std::string* out, std::string* err) {
    std::ostringstream o;
    std::ostringstream e;
    const int code = sim::RunSim(args, o, e);
    *out = o.str();
    *err = e.str();
    return code;
}

// A game cut off by the turn cap fails the run with its seed and turn, and the replay line
// printed for it plays that very game again, Novice handicap and all.
TEST(SimCheck, TurnCapFailsTheRunAndTheReplayRepeatsIt) {
    std::string out;
    std::string err;
    ASSERT_EQ(RunTool({"--sweep", "--check", "--games", "36000", "--seed", "500", "--turn-cap",
                       "60", "--quiet"},
                      &out, &err),
              sim::kExitRunFailed);
    EXPECT_EQ(out, "");
    const std::string first = err.substr(0, err.find('\n'));
    EXPECT_NE(first.find(") turn 60: no end within 60 turns"), std::string::npos) << err;
    const std::size_t at = err.find("replay: tolvix-sim ");
    ASSERT_NE(at, std::string::npos) << err;
    std::vector<std::string> replay = Words(err.substr(at + 19));
    ASSERT_EQ(replay.back(), "--trace");
    replay.back() = "--quiet";
    std::string again;
    ASSERT_EQ(RunTool(replay, &out, &again), sim::kExitRunFailed);
    // The same seed and turn, now as game 0 of its own run.
    const std::string seedAndTurn = first.substr(first.find(" (seed "));
    EXPECT_EQ(again.substr(0, again.find('\n')), "tolvix-sim: game 0" + seedAndTurn);
}

// Clean games pass the check on every configuration of the sweep, including four seats of
// four pieces on the smallest board with throws of 1 and 2 at Novice against a person.
TEST(SimCheck, EveryConfigurationPassesTheCheck) {
    std::string out;
    std::string err;
    const int configs = static_cast<int>(sim::SweepConfigurations({}).size());
    ASSERT_EQ(RunTool({"--sweep", "--check", "--games", std::to_string(configs + 1), "--quiet"},
                      &out, &err),
              0)
        << err;
    EXPECT_EQ(out.rfind("games " + std::to_string(configs + 1) + " ", 0), 0u) << out;
    EXPECT_EQ(err, "");
    // Wins count by the level each configuration gave the winner's seat.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        out, m,
        std::regex(R"(ties: ([0-9]+)\nwins by level: novice ([0-9]+)  medium ([0-9]+)  )"
                   R"(expert ([0-9]+))")))
        << out;
    EXPECT_GT(std::stoi(m[2]), 0);
    EXPECT_GT(std::stoi(m[3]), 0);
    EXPECT_EQ(std::stoi(m[1]) + std::stoi(m[2]) + std::stoi(m[3]) + std::stoi(m[4]), configs + 1);
}

TEST(SimSweep, ConfigurationsCoverEveryBoardOnce) {
    SimOptions base;
    base.games = 9;
    base.seed = 77;
    base.turnCap = 500;
    base.check = true;
    base.sweep = true;
    const std::vector<SimOptions> configs = sim::SweepConfigurations(base);
    using Board =
        std::tuple<int, int, int, int, int, int>; // shape size players pieces throw humans
    std::set<std::tuple<Board, std::array<Level, 4>>> seen;
    std::set<Board> boards;
    std::set<std::tuple<Board, int, Level>> seatLevels;
    for (const SimOptions& c : configs) {
        const Board board{c.shape, c.size, c.players, c.pieces, c.maxThrow, c.humans};
        SCOPED_TRACE(::testing::PrintToString(board));
        EXPECT_TRUE(seen.insert({board, c.levels}).second);
        boards.insert(board);
        EXPECT_TRUE(c.maxThrow >= 2 && c.maxThrow <= (c.size == 3 ? 6 : 11));
        EXPECT_TRUE(c.humans == 0 || c.humans == 1);
        EXPECT_TRUE(c.check && !c.sweep && c.seed == 77 && c.games == 9 && c.turnCap == 500);
        bool someoneTries = c.humans > 0; // a person is in the game
        for (int seat = 0; seat < kSeats; ++seat) {
            const bool inPlay = c.players == 4 || (c.players == 3 && seat < 3) || seat % 2 == 0;
            if (inPlay) {
                seatLevels.insert({board, seat, c.levels[seat]});
                someoneTries = someoneTries || c.levels[seat] != Level::Novice;
            }
        }
        EXPECT_TRUE(someoneTries) << "a game of Novices alone";
        if (c.humans == 1) {
            EXPECT_EQ(c.levels[0], Level::Expert);
        }
    }
    // 2 shapes x 3 sizes (5 throws on size 3, 10 on the others) x 3 player counts x 4 piece
    // counts x 0 or 1 human, each with three level settings.
    EXPECT_EQ(boards.size(), 2u * (5 + 10 + 10) * 3 * 4 * 2);
    EXPECT_EQ(configs.size(), 3 * boards.size());
    // Without a person every seat in play meets every level.
    for (const Board& board : boards) {
        if (std::get<5>(board) == 0) {
            for (int seat : {0, 2}) {
                for (Level level : {Level::Novice, Level::Medium, Level::Expert}) {
                    EXPECT_EQ(seatLevels.count({board, seat, level}), 1u);
                }
            }
        }
    }
}

// Games follow the configurations in order, each with the next seed of the run.
TEST(SimSweep, GamesTakeTheConfigurationsInTurnWithTheirOwnSeeds) {
    std::string out;
    std::string err;
    ASSERT_EQ(RunTool({"--sweep", "--games", "3", "--seed", "9", "--trace"}, &out, &err), 0) << err;
    std::vector<std::string> headers;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("game ", 0) == 0) {
            headers.push_back(line.substr(0, line.find(" first ")));
        }
    }
    const std::vector<std::string> expected{
        "game 0 seed 9 shape 0 size 3 players 2 pieces 1 maxthrow 2 levels 0 1 2 0",
        "game 1 seed 10 shape 0 size 3 players 2 pieces 1 maxthrow 2 levels 2 0 0 0 humans 1",
        "game 2 seed 11 shape 0 size 3 players 2 pieces 1 maxthrow 2 levels 1 2 0 1",
    };
    EXPECT_EQ(headers, expected);
}

TEST(SimSweep, OptionsOfTheCheckAndTheSweep) {
    const sim::ParsedOptions good = sim::ParseSimOptions(
        {"--sweep", "--check", "--turn-cap=50", "--games", "10", "--seed", "3"});
    ASSERT_EQ(good.error, "");
    EXPECT_TRUE(good.options.sweep && good.options.check);
    EXPECT_EQ(good.options.turnCap, 50);
    EXPECT_EQ(sim::ParseSimOptions({"--humans", "2"}).options.humans, 2);

    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--sweep", "--size", "5"},
         "tolvix-sim: --sweep plays every configuration; it takes no --size"},
        {{"--levels", "0,0,0,0", "--sweep"},
         "tolvix-sim: --sweep plays every configuration; it takes no --levels"},
        {{"--humans", "1", "--sweep"},
         "tolvix-sim: --sweep plays every configuration; it takes no --humans"},
        {{"--humans", "5"}, "tolvix-sim: bad value '5' for --humans (expected 0 to 4)"},
        {{"--turn-cap", "0"},
         "tolvix-sim: bad value '0' for --turn-cap (expected a whole number from 1 to "
         "1000000000)"},
        {{"--check=1"}, "tolvix-sim: --check takes no value"},
    };
    for (const auto& [args, message] : bad) {
        SCOPED_TRACE(message);
        std::string out;
        std::string err;
        EXPECT_EQ(RunTool(args, &out, &err), sim::kExitBadOption);
        EXPECT_EQ(err, message + "\n");
        EXPECT_EQ(out, "");
    }
}

} // namespace
} // namespace tolvix::test
