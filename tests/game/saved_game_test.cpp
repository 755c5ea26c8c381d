// The saved game: its text read back as written, a game continued from it, and every refusal.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/saved_game.h"
#include "game/turn.h"
#include "support/board_fixture.h"

#include <string>
#include <vector>

namespace tolvix::test {
namespace {

// The text with the line of one field replaced (or removed, for an empty replacement).
std::string WithLine(const std::string& text, const std::string& field, const std::string& line) {
    // The newline in front ties the match to the start of a line, so "pieces0" is not found inside
    // "undoPieces0". The blank after the name keeps a longer name from matching; finishOrder is
    // searched without it, so the field is found even when nothing follows its name. The text's
    // first line has no newline before it, which is why the newer format case puts one in front
    // and cuts it off again with substr(1).
    const std::size_t at = text.find('\n' + field + (field == "finishOrder" ? "" : " "));
    EXPECT_NE(at, std::string::npos) << field;
    // The search starts one past the newline just matched, or it would find that same newline
    // again.
    const std::size_t end = text.find('\n', at + 1);
    // The newline before the field stays and the one ending the old line goes with it, so an empty
    // replacement leaves no blank line behind. A replacement may hold a newline of its own, which
    // is how the cases add a second or an unknown field.
    return text.substr(0, at + 1) + line + (line.empty() ? "" : "\n") + text.substr(end + 1);
}

// Supplies two kinds of game: Played gives positions reached by real turns on a live document,
// Reference a fixed one built by hand without a document, whose exact numbers the refusal cases
// edit.
class SavedGameTest : public BoardTest {
  protected:
    // Plays `turns` computer turns on the board (fewer when the game ends first).
    CVeskDoc& Played(const BoardSetup& board, int turns) {
        CVeskDoc& d = SetUpBoard(board);
        // SetUpBoard leaves the game not started, as the last test of this suite shows, so the
        // flag is set by hand before turns are played.
        d.state.gameStarted = 1;
        for (int t = 0; t < turns && d.state.gameOver == 0; ++t) {
            PlayComputerTurn(d, Level::Expert);
        }
        return d;
    }

    // Square 5, two people: seat 2 has thrown 4 and may Undo back to seat 0's throw of 3.
    static SavedGame Reference() {
        SavedGame g;
        g.settings = {.nHumans = 2};
        g.state.gameStarted = 1;
        // Positions run from 25, the start on this board, down to 0, which is Home.
        for (auto& seat : g.state.piecePos) {
            seat.fill(25);
        }
        // Copied while both are still all at the start, so the lines below need to set just the
        // pieces that have left it.
        g.state.undo.piecePos = g.state.piecePos;
        g.state.piecePos[0][1] = 11;
        g.state.piecePos[0][0] = g.state.undo.piecePos[0][0] = 20;
        g.state.piecePos[2][0] = 17;
        g.state.undo.piecePos[0][1] = 15;
        g.state.undo.curThrow = 3;
        g.state.undo.curPlayer = 0;
        g.state.curPlayer = 2;
        g.state.firstPlayer = 0;
        // A throw waits for its move at this stage, so curThrow must hold a real throw: the same
        // text with curThrow 0 is refused as inconsistent.
        g.state.stage = TurnStage::Thrown;
        g.state.curThrow = 4;
        // Larger than a signed 32-bit number can hold, so a reader limited to that range would not
        // bring it back.
        g.state.randomState = 0xDEADBEEF;
        return g;
    }
};

TEST_F(SavedGameTest, EveryBoardAndStageReadsBackAsWritten) {
    // The number after each board is how many computer turns are played before the game is
    // written, from an untouched board up to 40 turns. Both shapes appear with all three sizes.
    const std::vector<std::pair<BoardSetup, int>> cases{
        {{0, 3, 2, 1, 2, 1}, 0},  {{0, 3, 3, 2, 6, 2}, 5}, {{0, 5, 4, 4, 6, 4}, 17},
        {{0, 7, 2, 3, 11, 1}, 9}, {{1, 3, 2, 4, 6, 2}, 3}, {{1, 5, 3, 1, 2, 3}, 11},
        {{1, 7, 4, 2, 11, 2}, 40}};
    for (const auto& [board, turns] : cases) {
        CVeskDoc& d = Played(board, turns);
        for (const TurnStage stage : {TurnStage::BeforeThrow, TurnStage::Thrown}) {
            // The stage is overwritten by hand, so each position is written under both stages
            // wherever the computer's turn left it.
            d.state.stage = stage;
            d.SaveUndo(); // a snapshot of this very position, for the undo fields
            const SavedGame saved = SavedGameOf(d);
            const SaveReading read = ReadSavedGame(WriteSavedGame(saved));
            // An ASSERT, because the next line reads through the optional, which must hold a game.
            ASSERT_TRUE(read.game) << read.detail << " on shape " << board.shape << " size "
                                   << board.size << " after " << turns << " turns";
            EXPECT_EQ(*read.game, saved);
        }
    }
    // SaveUndo made the snapshot equal to the position in the loop above. Here the two differ in
    // pieces, seat and throw, so undo fields mixed up with the current ones would show.
    const SaveReading reference = ReadSavedGame(WriteSavedGame(Reference()));
    ASSERT_TRUE(reference.game) << reference.detail;
    EXPECT_EQ(*reference.game, Reference());
}

TEST_F(SavedGameTest, AFinisherReadsBackWithItsPlaceAndAnUndoThatGaveItsPiecesBack) {
    SavedGame g = Reference();
    g.settings.nPieces = 2;
    // With two pieces a seat, these two zeros bring all of seat 2 Home; the entries for pieces 2
    // and 3 keep their 25.
    g.state.piecePos[2][0] = g.state.piecePos[2][1] = 0;
    g.state.nFinished = 1;
    // The place is the index: seat 2 came first, and -1 marks places not yet taken, so nFinished
    // must be 1.
    g.state.finishOrder = {2, -1, -1, -1};
    const SaveReading finished = ReadSavedGame(WriteSavedGame(g));
    ASSERT_TRUE(finished.game) << finished.detail;
    EXPECT_EQ(*finished.game, g);

    // Undo put seat 2's pieces back, yet it stays a finisher: the seat of the snapshot.
    g.state.piecePos[2][0] = g.state.undo.piecePos[2][0] = 3;
    // Reference left this piece at 25 in the snapshot. At 0 it agrees with the current position,
    // so seat 2 stands the same in both, as after an Undo.
    g.state.undo.piecePos[2][1] = 0;
    // This line makes the position acceptable: a finisher with a piece short of Home is otherwise
    // refused, as "a finisher still playing" below shows, where the snapshot belongs to seat 0.
    g.state.undo.curPlayer = 2;
    EXPECT_TRUE(ReadSavedGame(WriteSavedGame(g)).game);
}

// The game continued in another document plays on exactly as the one that was saved.
TEST_F(SavedGameTest, AContinuedGamePlaysTheSameTurnsToTheEnd) {
    for (const int turns : {0, 1, 8, 23}) {
        CVeskDoc& whole = Played({1, 5, 3, 3, 11, 2}, turns);
        // Set before the text is written, so the continued document receives the same level; the
        // turns before the save were played as Expert.
        whole.settings.PlayLevel = Level::Novice; // the handicap reads the last throw
        const std::string text = WriteSavedGame(SavedGameOf(whole));

        DocHarness other;
        other.clock.calendar = 999; // another time: the continued game must not reseed
        CVeskDoc& continued = other.MakeDoc();
        const SaveReading read = ReadSavedGame(text);
        ASSERT_TRUE(read.game) << read.detail;
        RestoreSavedGame(continued, *read.game);
        EXPECT_EQ(continued.state, whole.state);
        EXPECT_EQ(continued.isHuman, whole.isHuman);
        if (turns > 0) { // standings are evaluated after every turn, and by the restore
            EXPECT_EQ(continued.Estimate().Standing(), whole.Estimate().Standing());
        }
        // Both documents take one turn each and are compared at once, so a difference stops the
        // test at the turn where it arose. If the game was already over when saved, the loop is
        // skipped and the check below looks at the restored flag.
        while (whole.state.gameOver == 0) {
            const TurnRecord a = PlayComputerTurn(whole);
            const TurnRecord b = PlayComputerTurn(continued);
            ASSERT_EQ(a.throwValue, b.throwValue);
            ASSERT_EQ(a.piece, b.piece);
            ASSERT_EQ(continued.state, whole.state);
        }
        EXPECT_EQ(continued.state.gameOver, 1);
    }
}

TEST_F(SavedGameTest, AThrowWaitingForItsMoveComesBackWithItsPiecesAndUndoAsItWas) {
    CVeskDoc& d = SetUpBoard({.humans = 2});
    const SaveReading read = ReadSavedGame(WriteSavedGame(Reference()));
    ASSERT_TRUE(read.game) << read.detail;
    RestoreSavedGame(d, *read.game);
    EXPECT_EQ(d.state, Reference().state);
    EXPECT_EQ(d.isHuman, (PerSeat<int>{1, 0, 1, 0}));
    // movable lies outside state, so the comparison above says nothing about it. Positions count
    // down: seat 2's piece on 17 would go to 13 and those on 25 to 21, so all four are listed.
    EXPECT_EQ(d.movable, (PerSeat<int>{0, 1, 2, 3})); // a 4 moves any of seat 2's, as thrown
    // A snapshot is present, but Undo stays closed while a throw waits for its move; changing the
    // stage alone opens it.
    EXPECT_FALSE(d.UndoAvailable());
    d.state.stage = TurnStage::BeforeThrow; // once the move is made
    EXPECT_TRUE(d.UndoAvailable());
    d.RestoreUndo();
    EXPECT_EQ(d.state.curPlayer, 0);
    EXPECT_EQ(d.state.curThrow, 3);
    EXPECT_EQ(d.state.piecePos, Reference().state.undo.piecePos);
}

TEST_F(SavedGameTest, EveryCutOfTheTextIsRefused) {
    const std::string text = WriteSavedGame(Reference());
    // The cuts run from the empty text to one that lacks just the last byte, so even a loss at the
    // very end has to be noticed.
    for (std::size_t n = 0; n < text.size(); ++n) {
        EXPECT_FALSE(ReadSavedGame(text.substr(0, n)).game) << "cut after " << n << " bytes";
    }
}

TEST_F(SavedGameTest, DamagedNewerAndInconsistentTextsAreRefusedForTheirReason) {
    const std::string good = WriteSavedGame(Reference());
    struct Case {
        const char* what;
        std::string text;
        SaveProblem problem;
    };
    // The lambda is called on the spot so that the converted text can be const.
    const std::string crlf = [&good] {
        std::string out;
        for (char c : good) {
            out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        return out;
    }();
    // Damaged means that the text breaks the format; Inconsistent means that it reads well but
    // describes a game that cannot be. Each edit starts from the accepted text, so the refusal
    // comes from that edit. Where one field is not enough, WithLine is nested: "a finisher twice"
    // first brings seat 2's pieces Home, leaving the repeated seat as the fault, and the size 3
    // board needs maxThrow 11 beside it.
    const std::vector<Case> cases{
        {"empty", "", SaveProblem::Damaged},
        {"another file", "[Tolvix]\nboardSize=5\n", SaveProblem::Damaged},
        {"newer format", WithLine("\n" + good, "TolvixSavedGame", "TolvixSavedGame 2").substr(1),
         SaveProblem::Newer},
        {"CR LF endings", crlf, SaveProblem::Damaged},
        {"a damaged number", WithLine(good, "curThrow", "curThrow 4x"), SaveProblem::Damaged},
        {"a field twice", WithLine(good, "curThrow", "curThrow 4\ncurThrow 4"),
         SaveProblem::Damaged},
        {"a field missing", WithLine(good, "firstPlayer", ""), SaveProblem::Damaged},
        {"an unknown field", WithLine(good, "curThrow", "curThrow 4\nbonus 1"),
         SaveProblem::Damaged},
        {"no stage", WithLine(good, "stage", "stage rolling"), SaveProblem::Damaged},
        {"no generator", WithLine(good, "random", "random -1"), SaveProblem::Damaged},
        {"a double blank", WithLine(good, "pieces0", "pieces0 20  11 25 25"), SaveProblem::Damaged},
        {"a piece off the board", WithLine(good, "pieces0", "pieces0 20 26 25 25"),
         SaveProblem::Inconsistent},
        {"a piece below Home", WithLine(good, "pieces2", "pieces2 -1 25 25 25"),
         SaveProblem::Inconsistent},
        {"a piece too few", WithLine(good, "pieces0", "pieces0 20 11 25"),
         SaveProblem::Inconsistent},
        {"two own pieces on an ordinary cell", WithLine(good, "pieces0", "pieces0 11 11 25 25"),
         SaveProblem::Inconsistent},
        // Seat 2's track position 21 is cell 13 of a size 5 square.
        {"two seats on an ordinary cell",
         WithLine(WithLine(good, "pieces0", "pieces0 13 11 25 25"), "pieces2",
                  "pieces2 21 25 25 25"),
         SaveProblem::Inconsistent},
        {"two in the undo snapshot", WithLine(good, "undoPieces0", "undoPieces0 15 15 25 25"),
         SaveProblem::Inconsistent},
        {"a seat out of play moved", WithLine(good, "pieces1", "pieces1 24 25 25 25"),
         SaveProblem::Inconsistent},
        {"a finisher still playing", WithLine(good, "finishOrder", "finishOrder 2"),
         SaveProblem::Inconsistent},
        {"a finisher out of play", WithLine(good, "finishOrder", "finishOrder 1"),
         SaveProblem::Inconsistent},
        {"a finisher twice",
         WithLine(WithLine(good, "pieces2", "pieces2 0 0 0 0"), "finishOrder", "finishOrder 2,2"),
         SaveProblem::Inconsistent},
        {"the seat to play out of play", WithLine(good, "curPlayer", "curPlayer 3"),
         SaveProblem::Inconsistent},
        {"a throw above the largest", WithLine(good, "curThrow", "curThrow 7"),
         SaveProblem::Inconsistent},
        {"no throw", WithLine(good, "curThrow", "curThrow 0"), SaveProblem::Inconsistent},
        {"an undo seat out of play", WithLine(good, "undoPlayer", "undoPlayer 1"),
         SaveProblem::Inconsistent},
        {"no board of that size", WithLine(good, "boardSize", "boardSize 4"),
         SaveProblem::Inconsistent},
        {"a size 3 board with two dice",
         WithLine(WithLine(good, "boardSize", "boardSize 3"), "maxThrow", "maxThrow 11"),
         SaveProblem::Inconsistent},
        {"a demonstration", WithLine(good, "nHumans", "nHumans 0"), SaveProblem::Inconsistent},
        {"more people than players", WithLine(good, "nHumans", "nHumans 3"),
         SaveProblem::Inconsistent},
    };
    for (const Case& c : cases) {
        const SaveReading read = ReadSavedGame(c.text);
        EXPECT_FALSE(read.game) << c.what;
        EXPECT_EQ(read.problem, c.problem) << c.what << ": " << read.detail;
    }
    // Pieces may share the start, Home and a safe cell (20 on a size 5 square for seat 0).
    EXPECT_TRUE(ReadSavedGame(WithLine(good, "pieces0", "pieces0 20 20 0 0")).game);
}

TEST_F(SavedGameTest, OnlyAStartedUnfinishedGameOfPeopleIsInProgress) {
    CVeskDoc& d = SetUpBoard({});
    EXPECT_FALSE(GameInProgress(d)) << "not started";
    d.state.gameStarted = 1;
    EXPECT_TRUE(GameInProgress(d));
    d.state.gameOver = 1;
    EXPECT_FALSE(GameInProgress(d)) << "over";
    // Cleared again so that the mode alone is what makes the next two checks false.
    d.state.gameOver = 0;
    d.state.mode = GameMode::Demonstration;
    EXPECT_FALSE(GameInProgress(d)) << "a demonstration";
    d.state.mode = GameMode::DemonstrationPaused;
    EXPECT_FALSE(GameInProgress(d)) << "a paused demonstration";
}

} // namespace
} // namespace tolvix::test
