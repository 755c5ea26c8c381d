// The score table: placement with ties, the winning score, reset, and the nine keys on disk.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/score_table.h"
#include "support/fakes.h"
#include "support/permissions.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <memory>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvix::test {
namespace {

ScoreRows Rows(std::array<std::string, 3> names, ScoreValues scores, ScoreValues photos) {
    return {std::move(names), scores, photos};
}

const ScoreRows kFirstRun = Rows({"Gold", "Silver", "Bronze"}, {10, 10, 10}, {-1, -1, -1});
// Names, scores and photos differ in every row, so a shift that moved one column without the
// others would not go unnoticed.
const ScoreRows kRanked = Rows({"Ann", "Bob", "Cy"}, {900, 500, 200}, {0, 1, 2});

// `row` is the index PlaceScore returns, 0 for the top. With -1 the table must come back
// unchanged.
struct PlaceCase {
    const char* name;
    ScoreRows before;
    int score;
    int row; // -1: not placed
    ScoreRows after;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaceScoreTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceScoreTest, PlacesAboveEqualScoresAndShiftsPhotos) {
    const PlaceCase& c = GetParam();
    // PlaceScore changes the table it is given, so it works on a copy of the case's table.
    ScoreRows table = c.before;
    EXPECT_EQ(PlaceScore(table, c.score, "Neo", 7), c.row);
    EXPECT_EQ(table, c.after);
}

// A new score takes the first row whose score it reaches, equality included. 500 is below 900 but
// equals Bob's 500, so it takes row 1, Bob moves to row 2 and Cy drops out. 199 reaches none. Zero
// reaches the zeros of an empty session and takes row 0, while -100 finds no place even in a reset
// table. The lambda makes the case names part of the test names, so they must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlaceScoreTest,
    ::testing::Values(PlaceCase{"first_run_ten_becomes_gold", kFirstRun, 10, 0,
                                Rows({"Neo", "Gold", "Silver"}, {10, 10, 10}, {7, -1, -1})},
                      PlaceCase{"first_run_below_ten", kFirstRun, 9, -1, kFirstRun},
                      PlaceCase{"beats_gold", kRanked, 1000, 0,
                                Rows({"Neo", "Ann", "Bob"}, {1000, 900, 500}, {7, 0, 1})},
                      PlaceCase{"equals_gold", kRanked, 900, 0,
                                Rows({"Neo", "Ann", "Bob"}, {900, 900, 500}, {7, 0, 1})},
                      PlaceCase{"between_gold_and_silver", kRanked, 600, 1,
                                Rows({"Ann", "Neo", "Bob"}, {900, 600, 500}, {0, 7, 1})},
                      PlaceCase{"equals_silver", kRanked, 500, 1,
                                Rows({"Ann", "Neo", "Bob"}, {900, 500, 500}, {0, 7, 1})},
                      PlaceCase{"equals_bronze", kRanked, 200, 2,
                                Rows({"Ann", "Bob", "Neo"}, {900, 500, 200}, {0, 1, 7})},
                      PlaceCase{"below_bronze", kRanked, 199, -1, kRanked},
                      PlaceCase{"negative_into_reset_table",
                                Rows({"Gold", "Silver", "Bronze"}, {0, 0, 0}, {-1, -1, -1}), -100,
                                -1, Rows({"Gold", "Silver", "Bronze"}, {0, 0, 0}, {-1, -1, -1})},
                      PlaceCase{"zero_into_empty_session", ScoreRows{}, 0, 0,
                                Rows({"Neo", "", ""}, {0, 0, 0}, {7, -1, -1})}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(PlaceInBothTest, SessionAndAllTimeTakeTheSameEntry) {
    // Constant, since PlaceInBoth returns new tables and leaves its argument alone; the winner's
    // dialog relies on this for its preview.
    const WinnersTables before{kRanked, ScoreRows{}};
    const WinnersTables after = PlaceInBoth(before, 700, "Neo", 3);
    // The same 700 lands in different rows: below Ann's 900 here, at the top of the empty session.
    EXPECT_EQ(after.allTime, Rows({"Ann", "Neo", "Bob"}, {900, 700, 500}, {0, 3, 1}));
    EXPECT_EQ(after.session, Rows({"Neo", "", ""}, {700, 0, 0}, {3, -1, -1}));
}

TEST(ResetScoresTest, MedalsAtZeroAndEmptySession) {
    WinnersTables tables{kRanked, kRanked};
    ResetScores(tables);
    // The medal names return with 0, not with the 10 of a first run, so after a reset any score
    // from 0 up finds a place.
    EXPECT_EQ(tables.allTime, Rows({"Gold", "Silver", "Bronze"}, {0, 0, 0}, {-1, -1, -1}));
    EXPECT_EQ(tables.session, Rows({"", "", ""}, {0, 0, 0}, {-1, -1, -1}));
}

// `standing` has a value for all four seats, but only the seats that play count. The 99.0 and
// -50.0 in the cases stand in seats that must be ignored.
struct ScoreCase {
    const char* name;
    PerSeat<double> standing;
    int players;
    int winner;
    int score;
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
    *os << c.name;
}

class WinningScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(WinningScoreTest, HundredsOfWholeLeads) {
    const ScoreCase& c = GetParam();
    EXPECT_EQ(WinningScore(c.standing, c.players, c.winner), c.score);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Two players: 0.96 + 0.05 = 1.01 gives 100, while 0.94 + 0.05 = 0.99 gives 0. Four players: the
// leads 3.98, 7.2 and 0.5 become 3.99, 7.21 and 0.51, whose whole parts 3 + 7 + 0 make 1000. Each
// lead is cut before the sum, so two leads of 0.98 give 0 and not 100. A lead too large for an int
// stops at its maximum; a standing that is not a number, or winner 4, gives 0.
INSTANTIATE_TEST_SUITE_P(
    Standings, WinningScoreTest,
    ::testing::Values(
        // Two players: the lead over the other of seats 0 and 2, plus 0.05.
        ScoreCase{"two_players_lead_12_96", {20.0, 99.0, 7.04, 99.0}, 2, 0, 1300},
        ScoreCase{"two_players_winner_on_seat_2", {7.04, 99.0, 20.0, 99.0}, 2, 2, 1300},
        ScoreCase{"two_players_lead_0_96", {10.96, 0.0, 10.0, 0.0}, 2, 0, 100},
        ScoreCase{"two_players_lead_0_94", {10.94, 0.0, 10.0, 0.0}, 2, 0, 0},
        ScoreCase{"two_players_negative_loser", {8.0, 0.0, -3.5, 0.0}, 2, 0, 1100},
        // Three or four: every seat's whole lead plus 0.01, the winner's own term 0.
        ScoreCase{"four_players_example", {10.0, 6.02, 2.8, 9.5}, 4, 0, 1000},
        ScoreCase{"four_players_winner_on_seat_3", {6.02, 2.8, 9.5, 10.0}, 4, 3, 1000},
        ScoreCase{"three_players_ignore_seat_3", {10.0, 8.995, 5.0, -50.0}, 3, 0, 600},
        ScoreCase{"three_players_just_below_one", {10.0, 9.02, 9.02, 0.0}, 3, 0, 0},
        ScoreCase{
            "huge_lead_saturates", {1e300, 0.0, 0.0, 0.0}, 2, 0, std::numeric_limits<int>::max()},
        ScoreCase{"not_a_number", {kNaN, 0.0, 1.0, 0.0}, 2, 0, 0},
        ScoreCase{"winner_outside_the_seats", {10.0, 0.0, 0.0, 0.0}, 2, 4, 0}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(NameTooLongTest, CountsCharactersNotBytes) {
    EXPECT_FALSE(NameTooLong(""));
    // Twenty characters still fit; the next line shows that 21 do not.
    EXPECT_FALSE(NameTooLong(std::string(20, 'x')));
    EXPECT_TRUE(NameTooLong(std::string(21, 'x')));
    // Twenty accented letters take 40 bytes, so a limit counted in bytes would turn this name
    // down.
    std::string accented;
    for (int i = 0; i < 20; ++i) {
        accented += "\xC3\xA9"; // é: two bytes, one character
    }
    EXPECT_FALSE(NameTooLong(accented));
    // One more character makes 21.
    EXPECT_TRUE(NameTooLong(accented + "e"));
}

// The score keys read at start and written by StoreScores, on a real TOLVIX.INI.
class ScoreKeysTest : public ::testing::Test {
  protected:
    DocHarness h;
};

TEST_F(ScoreKeysTest, FirstRunDefaults) {
    const CVeskDoc& d = h.MakeDoc();
    EXPECT_EQ(d.scores.tables.allTime, kFirstRun);
    EXPECT_EQ(d.scores.tables.session, ScoreRows{});
    // The starting value of the last winner's name, which is different from an empty name typed by
    // a player.
    EXPECT_EQ(d.scores.lastWinnerName, "XYZZYXP");
}

// Section and key match without regard to case. Names are kept as they stand, markup included, and
// a pair of quotes alone reads as an empty name. Numbers are read from their leading digits:
// "12abc" gives 12 and "junk" gives 0, while -40 keeps its sign.
TEST_F(ScoreKeysTest, ReadsEveryKeyAsWritten) {
    h.WriteProfile("[tolvix]\noldwinner0=<b>x</b>\nOldWinner1=<img src=x>\nOldWinner2=\"\"\n"
                   "OldScore0=2500\nOldScore1=-40\nOldScore2=12abc\n"
                   "WinnerImages0=-1\nWinnerImages1=8\nWinnerImages2=junk\n");
    const CVeskDoc& d = h.MakeDoc();
    EXPECT_EQ(d.scores.tables.allTime,
              Rows({"<b>x</b>", "<img src=x>", ""}, {2500, -40, 12}, {-1, 8, 0}));
}

TEST_F(ScoreKeysTest, StoreWritesNineKeysInOrderAndKeepsTheRest) {
    // Comments, other keys and other sections must survive the store. OldScore1 is already present
    // and has to be changed where it stands.
    h.WriteProfile("; mine\n[Tolvix]\nboardSize=7\nOldScore1=3\n[Other]\nx=1\n");
    CVeskDoc& d = h.MakeDoc();
    // Values that are easily lost on the way to disk and back: an empty name, blanks around a
    // name, a score of 0 and a negative one.
    d.scores.tables = {Rows({"Ann", "", "  Cy "}, {1300, 0, -1}, {4, -1, 8}), ScoreRows{}};
    ASSERT_TRUE(d.scores.Store());

    const std::string text = h.ReadProfile();
    // rfind with start 0 can match only at the beginning, so this checks that the file still opens
    // with the same three lines.
    EXPECT_EQ(text.rfind("; mine\n[Tolvix]\nboardSize=7\n", 0), 0U) << text;
    EXPECT_NE(text.find("[Other]\nx=1\n"), std::string::npos) << text;
    // The place of the last key found; each later key, apart from OldScore1, must lie beyond it.
    std::size_t at = 0;
    for (const char* key : {"OldWinner0=", "OldWinner1=", "OldWinner2=", "OldScore0=", "OldScore1=",
                            "OldScore2=", "WinnerImages0=", "WinnerImages1=", "WinnerImages2="}) {
        const std::size_t next = text.find(key);
        ASSERT_NE(next, std::string::npos) << key;
        if (std::string_view(key) != "OldScore1=") { // already stood before the others
            EXPECT_GT(next, at) << key;
            at = next;
        }
    }
    // What was written reads back exactly, the empty name and the blanks included.
    h.DestroyDoc();
    const CVeskDoc& again = h.MakeDoc();
    EXPECT_EQ(again.scores.tables.allTime, Rows({"Ann", "", "  Cy "}, {1300, 0, -1}, {4, -1, 8}));
    // The store left boardSize=7 in place, and it still reads as the large board.
    EXPECT_EQ(again.settings.boardSize, BoardSize::Large);
}

TEST_F(ScoreKeysTest, DocumentResetClearsBothTables) {
    CVeskDoc& d = h.MakeDoc();
    d.scores.tables = {kRanked, kRanked};
    d.scores.Reset();
    EXPECT_EQ(d.scores.tables.allTime, Rows({"Gold", "Silver", "Bronze"}, {0, 0, 0}, {-1, -1, -1}));
    EXPECT_EQ(d.scores.tables.session, ScoreRows{});
}

// Run as root too: the store sets aside root's power to ignore permission bits.
TEST(ScoreKeysFailureTest, ReadOnlyFolderLeavesTheFileUnchanged) {
    TempDir dir;
    const std::filesystem::path path = dir.path() / "TOLVIX.INI";
    const std::string old = "[Tolvix]\nOldWinner0=Ann\nOldScore0=900\n";
    {
        // The inner block closes the stream, so the text is on disk before the profile is opened.
        std::ofstream out(path, std::ios::binary);
        out << old;
    }
    ProfileFile profile(path);
    FakeClock clock;
    FakeSound sound;
    FakeNotifier notifier;
    auto d = std::make_unique<CVeskDoc>(DocServices{profile, clock, sound, notifier});
    // Makes the scores in memory differ from the file; otherwise a store that went through could
    // leave the same rows and look like a failure.
    d->scores.Reset();
    const std::string folder = dir.path().string();
    // Starts as true, so the check below passes only if Store really reported a failure.
    bool stored = true;
    {
        // Must be in force before the store and until the document is gone. As root the folder's
        // mode alone would stop nothing, so the test ends here if the bind does not hold.
        const PermissionsBind bind;
        ASSERT_TRUE(bind.Held());
        // Mode 0500 allows reading and entering the folder but no new file in it. The mode goes
        // back to 0700 after the writes, so the folder can be emptied again.
        ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
        stored = d->scores.Store();
        d.reset(); // the settings written at exit fail the same way
        ::chmod(folder.c_str(), 0700);
    }
    EXPECT_FALSE(stored);
    std::ifstream in(path, std::ios::binary);
    // The parentheses around the first iterator keep the line from being parsed as a function
    // declaration.
    const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Compares the whole file, so a shortened or half-written one fails as surely as a changed
    // score.
    EXPECT_EQ(now, old);
}

// The same failure for a reason root cannot override: no temporary file fits beside a file
// whose name is already as long as a name can be.
TEST(ScoreKeysFailureTest, UnwritableProfileLeavesTheFileUnchanged) {
    TempDir dir;
    // Linux file systems commonly allow 255 bytes for a name. After 250 only five are left for
    // whatever a temporary file adds.
    const std::filesystem::path path = dir.path() / std::string(250, 'T');
    const std::string old = "[Tolvix]\nOldWinner0=Ann\n";
    {
        std::ofstream out(path, std::ios::binary);
        out << old;
    }
    ProfileFile profile(path);
    FakeClock clock;
    FakeSound sound;
    FakeNotifier notifier;
    auto doc = std::make_unique<CVeskDoc>(DocServices{profile, clock, sound, notifier});
    // Reading still works with such a name, so the failure below belongs to the write alone.
    EXPECT_EQ(doc->scores.tables.allTime.name[0], "Ann");
    doc->scores.Reset();
    EXPECT_FALSE(doc->scores.Store());
    doc.reset(); // the settings written at exit fail the same way
    std::ifstream in(path, std::ios::binary);
    const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Read only after the document is gone, so this covers the score store and the settings
    // written at exit.
    EXPECT_EQ(now, old);
}

} // namespace
} // namespace tolvix::test
