// RecordWin and ShowScoreBoard step by step, with the winners dialogs answered by the test.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/record_win.h"
#include "support/fakes.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace tolvix::test {
namespace {

// Answers the winners dialogs as a player would; records what each dialog was shown.
class ScriptedDialogs : public WinnersDialogs {
  public:
    // "You are a Winner!": the name box ends as `typed` (nullopt: left as it started).
    std::optional<std::string> typed;
    // The name dialog has its own way to close, apart from the computer win and the winners
    // circle, which share otherClose.
    WinnersClose winnerClose = WinnersClose::Ok;
    WinnersClose otherClose = WinnersClose::Ok;

    int repaints = 0;
    int winnerDialogs = 0;
    int computerDialogs = 0;
    int circleDialogs = 0;
    std::string startName;
    // The starting values of shownScore and shownPhoto are not ones a dialog is given here. For
    // the photo -1 would not do, since rows without a photo carry it.
    int shownScore = -1;
    int shownPhoto = -99;
    WinnersTables shownTables;
    int computerScoreShown = -1;

    void RepaintStandings() override { ++repaints; }

    // Plays the dialog without a window. The tables arrive without the new win; a preview places
    // it in a copy that goes back in the answer.
    WinnerAnswer AskWinnerName(const WinnersTables& tables, int score, int winnerPhoto,
                               const std::string& start) override {
        ++winnerDialogs;
        startName = start;
        shownScore = score;
        shownPhoto = winnerPhoto;
        WinnerAnswer answer;
        answer.close = winnerClose;
        // With nothing typed the name is the one offered, which may be empty.
        answer.name = typed.value_or(start);
        // The preview runs at the opening with a name in the box, and at every change.
        answer.previewed = !start.empty() || (typed && *typed != start);
        // Only a preview fills `shown`. The caller then gets tables that already hold the win and
        // must not place it again; without a preview it has to place the win itself.
        if (answer.previewed) {
            answer.shown = PlaceInBoth(tables, score, answer.name, winnerPhoto);
        }
        return answer;
    }
    WinnersClose ShowComputerWin(const CVeskDoc& doc, int winnerPhoto) override {
        ++computerDialogs;
        shownPhoto = winnerPhoto;
        // Copies the tables as they stand when the dialog opens, so a test can still see them
        // after a reset has cleared the document.
        shownTables = doc.scores.tables;
        computerScoreShown = doc.scores.computerScore;
        return otherClose;
    }
    WinnersClose ShowWinnersCircle(const CVeskDoc& doc) override {
        ++circleDialogs;
        shownTables = doc.scores.tables;
        return otherClose;
    }
};

ScoreRows Rows(std::array<std::string, 3> names, ScoreValues scores, ScoreValues photos) {
    return {std::move(names), scores, photos};
}

// A reset leaves the medal names with score 0, unlike a first run, where they start at 10.
const ScoreRows kResetAllTime = Rows({"Gold", "Silver", "Bronze"}, {0, 0, 0}, {-1, -1, -1});

class RecordWinTest : public ::testing::Test {
  protected:
    // A finished two-player game: seat `winner` home first with a lead of 12.96 (1300).
    CVeskDoc& FinishGame(int winner, bool human) {
        // Keeps an existing document, so a second game in the same test still sees the session
        // table and the last name typed.
        CVeskDoc& d = h.doc ? *h.doc : h.MakeDoc();
        d.NewGame();
        d.isHuman = {0, 0, 0, 0};
        // Only the winner's flag decides between the name dialog and the computer's announcement.
        d.isHuman[winner] = human ? 1 : 0;
        d.state.gameStarted = d.state.gameOver = 1;
        d.state.nFinished = 1;
        // One seat is home; -1 fills the places not taken yet.
        d.state.finishOrder = {winner, -1, -1, -1};
        d.state.curPlayer = winner;
        PerSeat<double> standing{};
        standing[winner] = 20.0;
        // Two players sit on seats 0 and 2, so `winner` has to be one of them. The lead is 20.0 -
        // 7.04 = 12.96; with 0.05 added that is 13.01, of which 13 whole points count 100 each:
        // 1300.
        standing[2 - winner] = 7.04;
        d.AdoptStandings(standing);
        return d;
    }
    // The all-time table as the next start reads it from TOLVIX.INI.
    ScoreRows StoredAllTime() {
        // A second document reads the same profile, so a score kept only in the first document's
        // memory does not show up here.
        return CVeskDoc(DocServices{h.profile, h.clock, h.sound, h.notifier}).scores.tables.allTime;
    }

    DocHarness h;
    // The counters run on through a test and are not cleared between two games.
    ScriptedDialogs dialogs;
};

TEST_F(RecordWinTest, HumanTypesANameThatBecomesGoldAndIsStored) {
    CVeskDoc& d = FinishGame(0, true);
    d.settings.player = {0, 0, 1, 0, 0, 0, 0, 0}; // photo 2 plays seat 0
    d.BuildPhotoList();
    // Seat 0 shows entry 0 of the photo list, and photo 2 leads that list as the only one ticked.
    // This is why the dialog must be given 2 and not the seat number.
    d.settings.seatImage = {0, 1, 2, 3};
    dialogs.typed = "Ann";
    RecordWin(d, dialogs);

    EXPECT_EQ(dialogs.repaints, 1);
    EXPECT_EQ(dialogs.winnerDialogs, 1);
    EXPECT_EQ(dialogs.computerDialogs, 0);
    EXPECT_EQ(dialogs.startName, "") << "no name typed yet in this run";
    EXPECT_EQ(dialogs.shownScore, 1300);
    EXPECT_EQ(dialogs.shownPhoto, 2);
    EXPECT_EQ(d.scores.lastWinnerName, "Ann");
    // The first run holds three scores of 10. Ann's 1300 takes the top row, Gold and Silver move
    // down with their photos, and Bronze drops out.
    const ScoreRows allTime = Rows({"Ann", "Gold", "Silver"}, {1300, 10, 10}, {2, -1, -1});
    EXPECT_EQ(d.scores.tables.allTime, allTime);
    EXPECT_EQ(d.scores.tables.session, Rows({"Ann", "", ""}, {1300, 0, 0}, {2, -1, -1}));
    EXPECT_EQ(StoredAllTime(), allTime);
}

// A name offered at the opening is previewed at once, so the answer already holds the second win.
// Placing it again would give three rows named Ann instead of two.
TEST_F(RecordWinTest, SecondWinStartsWithTheFirstNameAndPlacesOnce) {
    dialogs.typed = "Ann";
    RecordWin(FinishGame(0, true), dialogs);
    dialogs.typed.reset(); // keeps the name offered
    CVeskDoc& d = FinishGame(0, true);
    RecordWin(d, dialogs);

    EXPECT_EQ(dialogs.startName, "Ann");
    EXPECT_EQ(d.scores.tables.allTime, Rows({"Ann", "Ann", "Gold"}, {1300, 1300, 10}, {0, 0, -1}));
    EXPECT_EQ(d.scores.tables.session, Rows({"Ann", "Ann", ""}, {1300, 1300, 0}, {0, 0, -1}));
}

// With no name offered or typed there is no preview, so this is the path on which RecordWin places
// the win itself.
TEST_F(RecordWinTest, EmptyBoxLeftAloneIsPlacedWithAnEmptyName) {
    CVeskDoc& d = FinishGame(2, true);
    RecordWin(d, dialogs);
    EXPECT_EQ(d.scores.lastWinnerName, "");
    EXPECT_EQ(d.scores.tables.allTime.name[0], "");
    EXPECT_EQ(d.scores.tables.allTime.score[0], 1300);
    EXPECT_EQ(d.scores.tables.session.score[0], 1300);
}

// The stored row keeps the word as typed, but the next winner starts with an empty box.
TEST_F(RecordWinTest, ComputerTypedAsANameIsEnteredButNotOfferedAgain) {
    dialogs.typed = "Computer";
    RecordWin(FinishGame(0, true), dialogs);
    EXPECT_EQ(StoredAllTime().name[0], "Computer");
    dialogs.typed.reset();
    RecordWin(FinishGame(0, true), dialogs);
    EXPECT_EQ(dialogs.startName, "");
}

TEST_F(RecordWinTest, ResetScoreLeavesNoEntryOfThisGame) {
    // The two passes differ in whether a preview had placed the win before the reset; neither may
    // leave a trace of it.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "after typing" : "empty box");
        dialogs.typed = typed ? std::optional<std::string>("Ann") : std::nullopt;
        dialogs.winnerClose = WinnersClose::ResetScore;
        CVeskDoc& d = FinishGame(0, true);
        // A new document starts with this value, for which the dialog offers an empty box. It is
        // set by hand because both passes use the same document.
        d.scores.lastWinnerName = "XYZZYXP";
        RecordWin(d, dialogs);
        EXPECT_EQ(d.scores.tables.allTime, kResetAllTime);
        EXPECT_EQ(d.scores.tables.session, ScoreRows{});
        EXPECT_EQ(StoredAllTime(), kResetAllTime);
        EXPECT_EQ(d.scores.lastWinnerName, "XYZZYXP") << "a reset names nobody";
    }
}

// Closing the dialog without OK does not give up the win: table and name are stored as they would
// be after OK.
TEST_F(RecordWinTest, EscapeKeepsTheTableAndTheWin) {
    dialogs.typed = "Ann";
    dialogs.winnerClose = WinnersClose::Closed;
    CVeskDoc& d = FinishGame(0, true);
    RecordWin(d, dialogs);
    EXPECT_EQ(StoredAllTime(), Rows({"Ann", "Gold", "Silver"}, {1300, 10, 10}, {0, -1, -1}));
    EXPECT_EQ(d.scores.lastWinnerName, "Ann");
}

TEST_F(RecordWinTest, ComputerWinIsAnnouncedWithItsPhoto) {
    struct Case {
        WinnersClose close;
        ScoreRows stored;
    };
    const Case cases[] = {
        {WinnersClose::Ok, Rows({"Computer", "Gold", "Silver"}, {1300, 10, 10}, {8, -1, -1})},
        {WinnersClose::Closed, Rows({"Computer", "Gold", "Silver"}, {1300, 10, 10}, {8, -1, -1})},
        {WinnersClose::ResetScore, kResetAllTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.close));
        // An empty profile and a new document, in this order because the scores are read when the
        // document is made. FinishGame then picks up that same document.
        h.WriteProfile("");
        h.MakeDoc();
        dialogs.otherClose = c.close;
        CVeskDoc& d = FinishGame(2, false);
        d.scores.lastWinnerName = "Ann";
        RecordWin(d, dialogs);
        EXPECT_EQ(dialogs.winnerDialogs, 0);
        EXPECT_EQ(dialogs.shownPhoto, kComputerPhoto);
        EXPECT_EQ(d.scores.computerScore, 1300);
        // The score must be in the document before the dialog opens, since the dialog is handed
        // nothing but the document and the photo.
        EXPECT_EQ(dialogs.computerScoreShown, 1300);
        // Holds for the reset case too: the win is placed first and shown, and only the closing of
        // the dialog clears it.
        EXPECT_EQ(dialogs.shownTables.session,
                  Rows({"Computer", "", ""}, {1300, 0, 0}, {8, -1, -1}))
            << "the dialog shows the tables with the win placed";
        EXPECT_EQ(StoredAllTime(), c.stored);
        EXPECT_EQ(d.scores.lastWinnerName, "Ann") << "a computer win keeps the last typed name";
    }
}

TEST_F(RecordWinTest, ScoreBelowTheTablesChangesNothingButIsStillWritten) {
    h.WriteProfile("[Tolvix]\nOldScore0=5000\nOldScore1=4000\nOldScore2=3000\n");
    h.MakeDoc();
    CVeskDoc& d = FinishGame(0, true);
    // The session table is not read from the profile, so it is filled in memory. The win of 1300
    // lies below its lowest score, 1800, and below the 3000 in the all-time table.
    d.scores.tables.session.score = {2000, 1900, 1800};
    d.scores.tables.session.name = {"a", "b", "c"};
    dialogs.typed = "Zed";
    RecordWin(d, dialogs);
    EXPECT_EQ(d.scores.tables.allTime,
              Rows({"Gold", "Silver", "Bronze"}, {5000, 4000, 3000}, {-1, -1, -1}));
    EXPECT_EQ(d.scores.tables.session, Rows({"a", "b", "c"}, {2000, 1900, 1800}, {-1, -1, -1}));
    // The profile written above has no WinnerImages keys, so finding one proves that the table was
    // stored although no row changed.
    EXPECT_NE(h.ReadProfile().find("WinnerImages2=-1"), std::string::npos);
}

TEST_F(RecordWinTest, NoSingleWinnerRecordsNothing) {
    struct Case {
        const char* name;
        int finished;
        int curPlayer;
    };
    // Two finishers are a tie and none means no winner yet. Seats 7 and -1 lie outside 0 to 3 and
    // must be turned down before they index anything.
    for (const Case& c : {Case{"tie", 2, 0}, Case{"nobody", 0, 0}, Case{"bad seat", 1, 7},
                          Case{"negative seat", 1, -1}}) {
        SCOPED_TRACE(c.name);
        CVeskDoc& d = FinishGame(0, true);
        // FinishGame leaves a valid win; these two lines then spoil only the part under test.
        d.state.nFinished = c.finished;
        d.state.curPlayer = c.curPlayer;
        const WinnersTables before = d.scores.tables;
        RecordWin(d, dialogs);
        EXPECT_EQ(dialogs.repaints + dialogs.winnerDialogs + dialogs.computerDialogs, 0);
        EXPECT_EQ(d.scores.tables, before);
    }
    // The profile was never filled, and the document, which writes its settings at exit, still
    // lives. Any text here would come from a score stored by mistake.
    EXPECT_EQ(h.ReadProfile(), "");
}

TEST_F(RecordWinTest, ScoreBoardKeepsOrResetsAndAlwaysWrites) {
    struct Case {
        WinnersClose close;
        ScoreRows stored;
    };
    const ScoreRows ranked = Rows({"Ann", "Bob", "Cy"}, {900, 500, 200}, {0, 1, 2});
    for (const Case& c : {Case{WinnersClose::Ok, ranked}, Case{WinnersClose::Closed, ranked},
                          Case{WinnersClose::ResetScore, kResetAllTime}}) {
        SCOPED_TRACE(static_cast<int>(c.close));
        h.WriteProfile("[Tolvix]\nOldWinner0=Ann\nOldWinner1=Bob\nOldWinner2=Cy\nOldScore0=900\n"
                       "OldScore1=500\nOldScore2=200\nWinnerImages0=0\nWinnerImages1=1\n"
                       "WinnerImages2=2\n");
        CVeskDoc& d = h.MakeDoc();
        // The session exists only in memory; 300 marks it, so that a reset can be told from a
        // table left alone.
        d.scores.tables.session.score = {300, 0, 0};
        dialogs.otherClose = c.close;
        ShowScoreBoard(d, dialogs);
        // The dialog sees the ranked rows even in the reset case, because the reset follows its
        // closing.
        EXPECT_EQ(dialogs.shownTables.allTime, ranked);
        EXPECT_EQ(StoredAllTime(), c.stored);
        // A reset clears the session together with the all-time table; both other ways to close
        // leave the 300.
        EXPECT_EQ(d.scores.tables.session.score[0], c.close == WinnersClose::ResetScore ? 0 : 300);
    }
}

} // namespace
} // namespace tolvix::test
