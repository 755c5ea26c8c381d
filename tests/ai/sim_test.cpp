// tolvix-sim: whole games keep the rules' invariants, traces repeat, bad options are refused.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace tolvix::test {
namespace {

using sim::SimOptions;

// Two players take the opposite seats 0 and 2, three take seats 0 to 2, and four take every seat.
// Any other player count puts nobody in play.
bool InPlay(int seat, int players) {
    return players == 4 || (players == 3 && seat < 3) || (players == 2 && seat % 2 == 0);
}

// The invariants of a game in play, checked after a turn.
void CheckInvariants(const CVeskDoc& d, int players, int pieces) {
    std::array<int, kMaxCells> onCell{};
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < pieces; ++i) {
            const int pos = d.state.piecePos[p][i];
            ASSERT_GE(pos, 0);
            // Both ends are legal: nCells itself is a position, one past the last cell index, and
            // it is where the pieces of absent seats must stand.
            ASSERT_LE(pos, d.nCells);
            if (!InPlay(p, players)) {
                ASSERT_EQ(pos, d.nCells) << "seat " << p << " is not in play";
            }
            // Positions are counted from each seat's own point of view, so they are turned into
            // shared board cells before pieces of different seats can be compared.
            const int cell = d.ToCell(pos, p);
            // Cells marked safe may hold several pieces. Absent seats pass through here too, with
            // all their pieces on position nCells, so the cell that maps to must be a safe one.
            if (d.safeCell[cell] == 0) {
                // The count is shared by all seats, so the second piece on a cell makes it 2 and
                // fails, whether it belongs to the same seat or another.
                ASSERT_EQ(++onCell[cell], 1) << "two pieces on ordinary cell " << cell;
            }
        }
    }
    std::set<int> finishers;
    for (int k = 0; k < d.state.nFinished; ++k) {
        const int seat = d.state.finishOrder[k];
        // The range test must come first: InPlay alone would accept seat -1 in a game of three,
        // since -1 is below 3.
        ASSERT_TRUE(seat >= 0 && seat < kSeats && InPlay(seat, players)) << seat;
        ASSERT_TRUE(finishers.insert(seat).second) << "seat " << seat << " finished twice";
    }
    // Entries past the finishers must still be -1, so a reader can tell an unused place from seat
    // 0.
    for (int k = d.state.nFinished; k < kSeats; ++k) {
        ASSERT_EQ(d.state.finishOrder[k], -1);
    }
}

// One board and player count. The largest throw and the number of pieces are not part of it,
// because the test body loops over those itself.
struct Config {
    int shape;
    int size;
    int players;
};

class SimGamesTest : public ::testing::TestWithParam<Config> {};

// Each configuration plays 12 games: three throw limits, two piece counts, two games. Both games
// of a pair run on one Simulator, so anything the first leaves behind would show in the second.
TEST_P(SimGamesTest, GamesEndAndKeepTheInvariantsAfterEveryTurn) {
    const Config& c = GetParam();
    SimOptions o;
    o.shape = c.shape;
    o.size = c.size;
    o.players = c.players;
    // Gives each configuration its own repeatable base seed: size 5, three players and shape 1
    // make 5000 + 30 + 1 = 5031.
    o.seed = 1000 * c.size + 10 * c.players + c.shape;
    // Levels go by seat, so a game of two, on seats 0 and 2, sets Novice against Expert.
    o.levels = {Level::Novice, Level::Medium, Level::Expert, Level::Medium};
    // 2 and 11 are the ends of the range the option parser accepts, and 6 is the limit on the
    // smallest board. The piece counts 1 and 4 are likewise the two ends.
    for (int maxThrow : {2, 6, 11}) {
        for (int pieces : {1, 4}) {
            SCOPED_TRACE("maxThrow " + std::to_string(maxThrow) + " pieces " +
                         std::to_string(pieces));
            o.maxThrow = maxThrow;
            o.pieces = pieces;
            sim::Simulator game(o);
            for (int g = 0; g < 2; ++g) {
                const sim::GameResult r = game.PlayGame(
                    g, nullptr, [&](const CVeskDoc& d) { CheckInvariants(d, c.players, pieces); });
                ASSERT_FALSE(r.capped);
                // Picks up a failure from the callback, whose ASSERTs could not leave this test.
                // Without it the remaining games would be played after a broken invariant.
                ASSERT_FALSE(HasFatalFailure());
                EXPECT_GE(r.nFinished, 1);
                // A single finisher is the winner. Several finishers make a tie, reported as -1
                // even though finishOrder still lists them.
                EXPECT_EQ(r.winner, r.nFinished == 1 ? r.finishOrder[0] : -1);
                // A board of size 3 limits the throw to 6, so a requested 11 becomes 6 while 2
                // stays 2. Larger boards keep the requested value.
                EXPECT_EQ(game.doc().settings.maxThrow,
                          c.size == 3 ? std::min(maxThrow, 6) : maxThrow);
            }
        }
    }
}

// Two shapes, three sizes and three player counts give 18 configurations.
std::vector<Config> AllBoards() {
    std::vector<Config> configs;
    for (int shape : {0, 1}) {
        for (int size : {3, 5, 7}) {
            for (int players : {2, 3, 4}) {
                configs.push_back({shape, size, players});
            }
        }
    }
    return configs;
}

INSTANTIATE_TEST_SUITE_P(Boards, SimGamesTest, ::testing::ValuesIn(AllBoards()),
                         [](const ::testing::TestParamInfo<Config>& param) {
                             const Config& c = param.param;
                             // Gives names such as Square3Players2. GoogleTest needs them unique
                             // and without spaces or punctuation.
                             return std::string(c.shape == 0 ? "Square" : "Circle") +
                                    std::to_string(c.size) + "Players" + std::to_string(c.players);
                         });

// Runs the tool inside the test process and returns what it wrote to its output. The error text is
// dropped, so tests that need it call RunSim themselves.
std::string RunTool(const std::vector<std::string>& args, int* code = nullptr) {
    std::ostringstream out;
    std::ostringstream err;
    const int rc = sim::RunSim(args, out, err);
    if (code != nullptr) {
        *code = rc;
    }
    return out.str();
}

TEST(SimTrace, SameSeedGivesTheSameTraceAndAnotherSeedAnother) {
    const std::vector<std::string> args{"--games", "3",  "--players", "3",
                                        "--seed",  "77", "--levels",  "novice,medium,expert,0",
                                        "--trace"};
    const std::string first = RunTool(args);
    EXPECT_EQ(RunTool(args), first);
    std::vector<std::string> other = args;
    // Index 5 is the value after --seed, so reordering the arguments above would change a
    // different option.
    other[5] = "78";
    EXPECT_NE(RunTool(other), first);
    // A later game of a run is the same game as the first game of a run seeded there.
    const std::string third = first.substr(first.find("game 2 seed 79 "));
    const std::string alone = RunTool({"--games", "1", "--players", "3", "--seed", "79", "--levels",
                                       "novice,medium,expert,0", "--trace"});
    // The comparison starts at the seed because the game numbers before it differ: 2 in the long
    // run, 0 in the single one.
    EXPECT_EQ(alone.substr(alone.find(" seed ")), third.substr(third.find(" seed ")));
}

// Every line of a trace has its fixed form, cand lines match the movable list, and the
// state lines show every seat with nPieces positions.
TEST(SimTrace, LinesHaveTheirFixedForm) {
    int code = -1;
    const std::string trace =
        RunTool({"--games", "2", "--size", "3", "--max-throw", "11", "--pieces", "3", "--players",
                 "2", "--levels", "2,1,0,expert", "--trace"},
                &code);
    ASSERT_EQ(code, 0);
    const std::string num = R"(-?[0-9.e+-]+)";
    // Seats 1 and 3 sit out: their standing is exactly 0.05, which %.17g shows in full.
    const std::string absent = "0\\.050000000000000003";
    const std::string seats = " " + num + " " + absent + " " + num + " " + absent;
    // A list is a lone dash when empty, otherwise numbers joined by commas without spaces, so it
    // stays one field of the line.
    const std::string list = R"((-|[0-9]+(,[0-9]+)*))";
    // The header shows the settings in force, not the ones typed: --max-throw 11 appears as 6 on
    // this board, and the level name expert appears as 2.
    const std::regex header(R"(game [0-9]+ seed [0-9]+ shape 0 size 3 players 2 pieces 3 )"
                            R"(maxthrow 6 levels 2 1 0 2 first [02])");
    const std::regex turn("turn [0-9]+ seat [02] throw [1-6] movable " + list);
    const std::regex cand("cand [0-3] piece [0-2] standing" + seats + " exposure " + num + " 0 " +
                          num + " 0");
    const std::regex move("move (-1|[0-2])");
    // The pieces of seats 1 and 3 stand at 9, the cell count of the 3 by 3 board, which is the
    // position CheckInvariants demands of absent seats.
    const std::regex state(R"(state [0-9]+ [0-9]+ [0-9]+ \| 9 9 9 \| [0-9]+ [0-9]+ [0-9]+ )"
                           R"(\| 9 9 9 standing)" +
                           seats + " finished " + list);
    const std::regex end("end turns [0-9]+ finished " + list + " winner (-1|0|2)");
    std::istringstream in(trace);
    std::string line;
    int games = 0;
    // Set by a turn line and used by the cand and move lines after it, so the check relies on the
    // order turn, cands, move.
    int candsExpected = 0;
    int cands = 0;
    while (std::getline(in, line)) {
        SCOPED_TRACE(line);
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test.
        if (line.rfind("game ", 0) == 0) {
            EXPECT_TRUE(std::regex_match(line, header));
            ++games;
        } else if (line.rfind("turn ", 0) == 0) {
            EXPECT_TRUE(std::regex_match(line, turn));
            const std::string movable = line.substr(line.rfind(' ') + 1);
            // One more than the number of commas: "0,2" has one comma and expects two cand lines.
            // The dash has none either, so it needs its own case.
            candsExpected =
                movable == "-"
                    ? 0
                    : 1 + static_cast<int>(std::count(movable.begin(), movable.end(), ','));
            cands = 0;
        } else if (line.rfind("cand ", 0) == 0) {
            EXPECT_TRUE(std::regex_match(line, cand));
            // Candidates are numbered from 0 within each turn. One digit is enough, as three
            // pieces give at most three candidates.
            EXPECT_EQ(line.substr(5, 1), std::to_string(cands));
            ++cands;
        } else if (line.rfind("move ", 0) == 0) {
            EXPECT_TRUE(std::regex_match(line, move));
            EXPECT_EQ(cands, candsExpected);
            // The move is -1 exactly when nothing could move; a turn with candidates must choose
            // one of them.
            EXPECT_EQ(line == "move -1", candsExpected == 0);
        } else if (line.rfind("state ", 0) == 0) {
            EXPECT_TRUE(std::regex_match(line, state));
        } else {
            // Any line without a known prefix must be an end line, so a new or stray kind of line
            // fails here.
            EXPECT_TRUE(std::regex_match(line, end));
        }
    }
    // Without this count an empty trace would pass, since the loop would have nothing to check.
    EXPECT_EQ(games, 2);
}

// Relies on the default of two players: only seats 0 and 2 play, so all Novice wins belong to seat
// 0 and all Expert wins to seat 2.
TEST(SimSummary, CountsGamesWinsAndTies) {
    int code = -1;
    const std::string summary =
        RunTool({"--games", "40", "--quiet", "--levels", "0,0,2,0", "--pieces", "2"}, &code);
    ASSERT_EQ(code, 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(summary, m, std::regex(R"(^games 40  mean turns [0-9.]+ )")));
    ASSERT_TRUE(std::regex_search(
        summary, m,
        std::regex(R"(wins by seat: 0: ([0-9]+)  1: 0  2: ([0-9]+)  3: 0  ties: ([0-9]+))")));
    // The numbers are copied out here because the next regex_search overwrites m.
    const int seat0 = std::stoi(m[1]);
    const int seat2 = std::stoi(m[2]);
    EXPECT_EQ(seat0 + seat2 + std::stoi(m[3]), 40);
    ASSERT_TRUE(std::regex_search(summary, m,
                                  std::regex(R"(wins by level: novice ([0-9]+)  medium 0  )"
                                             R"(expert ([0-9]+))")));
    EXPECT_EQ(std::stoi(m[1]), seat0);
    EXPECT_EQ(std::stoi(m[2]), seat2);
}

// Covers both ways of giving a value, "--seed 0" and "--seed=0", and levels as numbers or as names
// in any mix of case. Seed 0 is valid, although 0 games is not.
TEST(SimOptions, GoodValuesAreTaken) {
    const sim::ParsedOptions p = sim::ParseSimOptions(
        {"--games", "12", "--seed=0", "--shape", "circle", "--size", "7", "--players", "3",
         "--pieces", "1", "--max-throw", "11", "--levels", "Novice,1,expert,MEDIUM", "--quiet"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.games, 12);
    EXPECT_EQ(p.options.seed, 0);
    EXPECT_EQ(p.options.shape, 1);
    EXPECT_EQ(p.options.size, 7);
    EXPECT_EQ(p.options.players, 3);
    EXPECT_EQ(p.options.pieces, 1);
    EXPECT_EQ(p.options.maxThrow, 11);
    EXPECT_EQ(p.options.levels,
              (std::array<Level, 4>{Level::Novice, Level::Medium, Level::Expert, Level::Medium}));
    EXPECT_TRUE(p.options.quiet);
    EXPECT_FALSE(p.options.trace);
    EXPECT_EQ(p.options.resumeAfter, 0);
    EXPECT_EQ(sim::ParseSimOptions({"--resume-after", "9", "--humans", "2"}).options.resumeAfter,
              9);

    // The Master by name or number; the replay line of a failed game names it back.
    const sim::ParsedOptions master = sim::ParseSimOptions({"--levels", "master,3,Master,2"});
    ASSERT_EQ(master.error, "");
    EXPECT_EQ(master.options.levels,
              (std::array<Level, 4>{Level::Master, Level::Master, Level::Master, Level::Expert}));
    // The report writes every level as a lower-case name, whether it was given as a number or
    // capitalised.
    EXPECT_NE(sim::FailureReport(master.options, 0, sim::GameResult{})
                  .find("--levels master,master,master,expert"),
              std::string::npos);

    const sim::ParsedOptions none = sim::ParseSimOptions({});
    EXPECT_EQ(none.error, "");
    EXPECT_EQ(none.options.size, 5);
    EXPECT_EQ(none.options.players, 2);
}

TEST(SimOptions, BadValuesExitWithCode2AndAMessage) {
    // Many values lie just outside what is accepted: 1 and 12 for the throw, 0 and 5 for the
    // pieces, level 4 after Master's 3. Others are malformed, such as "5x", an empty level, or a
    // value given to the plain switch --trace.
    const std::vector<std::vector<std::string>> bad{{"--games", "0"},
                                                    {"--games", "ten"},
                                                    {"--games", "5x"},
                                                    {"--games"},
                                                    {"--seed", "-1"},
                                                    {"--shape", "hexagon"},
                                                    {"--size", "4"},
                                                    {"--size", "9"},
                                                    {"--players", "1"},
                                                    {"--players", "5"},
                                                    {"--pieces", "0"},
                                                    {"--pieces", "5"},
                                                    {"--max-throw", "1"},
                                                    {"--max-throw", "12"},
                                                    {"--levels", "0,1,2"},
                                                    {"--levels", "0,1,2,4"},
                                                    {"--levels", "0,1,2,2,2"},
                                                    {"--levels", "0,,1,2"},
                                                    {"--levels", "genius,0,0,0"},
                                                    {"--colour", "red"},
                                                    {"games"},
                                                    {"--trace=yes"}};
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_NE(sim::ParseSimOptions(args).error, "");
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(sim::RunSim(args, out, err), sim::kExitBadOption);
        EXPECT_NE(err.str(), "");
        // Nothing may reach the output, so a refused run cannot be mistaken for a result.
        EXPECT_EQ(out.str(), "");
    }
}

// An option the tool does not know is named as unknown, whatever follows it; a known option
// without its value is told so.
// A continued game needs people in it (a game of computers alone is a demonstration, which is
// never kept) and one configuration.
TEST(SimOptions, ResumeAfterIsRefusedWithoutPeopleOrWithTheSweep) {
    const std::vector<std::vector<std::string>> bad{
        {"--resume-after", "0", "--humans", "1"},
        {"--resume-after", "5"},
        {"--resume-after", "5", "--humans", "1", "--sweep"}};
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + " " + args[1] + (args.size() > 2 ? " " + args[2] : ""));
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(sim::RunSim(args, out, err), sim::kExitBadOption);
        EXPECT_NE(err.str(), "");
    }
}

// Messages are compared in full. Option names are case-sensitive, unlike level names: --Seed is
// unknown although --seed exists.
TEST(SimOptions, UnknownOptionsAreReportedAsUnknown) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "tolvix-sim: unknown option --bogus (see --help)"},
        {{"--bogus", "5"}, "tolvix-sim: unknown option --bogus (see --help)"},
        {{"--bogus=5"}, "tolvix-sim: unknown option --bogus (see --help)"},
        {{"--games", "3", "--Seed", "4"}, "tolvix-sim: unknown option --Seed (see --help)"},
        {{"--seed"}, "tolvix-sim: --seed needs a value"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args[0]);
        EXPECT_EQ(sim::ParseSimOptions(args).error, message);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(sim::RunSim(args, out, err), sim::kExitBadOption);
        EXPECT_EQ(err.str(), message + "\n");
        EXPECT_EQ(out.str(), "");
    }
}

TEST(SimOptions, HelpPrintsUsageAndPlaysNothing) {
    int code = -1;
    const std::string out = RunTool({"--help"}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_NE(out.find("--max-throw"), std::string::npos);
    EXPECT_EQ(out.rfind("Usage: tolvix-sim", 0), 0u);
    // The words "mean turns" belong to the summary, so their absence shows that no games were
    // reported.
    EXPECT_EQ(out.find("mean turns"), std::string::npos);
}

// An output that takes `room` characters and then fails, as a full disk or a closed pipe.
class FailingOutput : public std::streambuf {
  public:
    explicit FailingOutput(std::size_t room) : room_(room) {}

  protected:
    int_type overflow(int_type c) override {
        if (room_ == 0) {
            // Returning eof is how a stream buffer reports failure; the ostream using it then sets
            // its badbit, which the tool can test.
            return traits_type::eof();
        }
        --room_;
        // not_eof keeps a successful write from returning the eof value, which the stream would
        // take for a failure.
        return traits_type::not_eof(c);
    }

  private:
    std::size_t room_;
};

// What the run prints is its result: when it cannot be written, the run fails with a message
// on the error stream, whether nothing or only a part got out.
TEST(SimOutput, AnUnwritableOutputFailsTheRun) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::size_t room;
    };
    // Each room is smaller than the text that run prints; the usage line alone is longer than 10
    // characters. A case with room to spare would not fail as expected.
    const std::vector<Case> cases{
        {"summary, nothing written", {"--games", "5", "--quiet"}, 0},
        {"summary, first line only", {"--games", "5", "--quiet"}, 40},
        {"trace", {"--games", "3", "--trace"}, 100},
        {"usage", {"--help"}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailingOutput sink(c.room);
        std::ostream out(&sink);
        std::ostringstream err;
        EXPECT_EQ(sim::RunSim(c.args, out, err), sim::kExitOutputFailed);
        EXPECT_EQ(err.str().rfind("tolvix-sim: cannot write the output", 0), 0u) << err.str();
    }
    // With room for all of it the same runs succeed and say nothing on the error stream.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // About a million characters, far more than these short runs print. This shows that the
        // failures above came from the lack of room and not from the arguments.
        FailingOutput sink(std::size_t{1} << 20);
        std::ostream out(&sink);
        std::ostringstream err;
        EXPECT_EQ(sim::RunSim(c.args, out, err), 0);
        EXPECT_EQ(err.str(), "");
    }
}

} // namespace
} // namespace tolvix::test

namespace tolvix::test {
namespace {

// Four Novices, four pieces each, on the smallest board with throws of 1 or 2 keep sending
// each other back and never finish: the run stops at the turn cap and says so.
TEST(SimEndlessGameTest, StopsAtTheTurnCapAndReportsTheGame) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = sim::RunSim({"--games", "1", "--size", "3", "--players", "4", "--pieces", "4",
                                  "--max-throw", "2", "--levels", "0,0,0,0", "--quiet"},
                                 out, err);
    EXPECT_EQ(code, sim::kExitRunFailed);
    // Only the start of the error text is compared, so more lines may follow. No seed was given,
    // so the message shows the default seed 1.
    EXPECT_EQ(
        err.str().rfind("tolvix-sim: game 0 (seed 1) turn 100000: no end within 100000 turns\n", 0),
        0u)
        << err.str();
}

} // namespace
} // namespace tolvix::test
