// The undo snapshot: what a restore brings back, what it leaves, and when Undo is offered.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/board_fixture.h"

namespace tolvix::test {
namespace {

// Each test takes a snapshot with SaveUndo or goes without one, changes the state by ApplyMove or
// by hand, and then looks at what RestoreUndo brings back. SnapshotAtThrow builds the common
// position and keeps its own copy of the pieces in saved, which ExpectSnapshotBack compares with
// the restored state. A test that moves pieces before its real starting point must therefore renew
// both the snapshot and saved. The last tests cover when UndoAvailable offers a restore.
class UndoTest : public BoardTest {
  protected:
    // Square 5, two players with two pieces; seat 0 has thrown 3 and the snapshot is taken.
    CVeskDoc& SnapshotAtThrow() {
        CVeskDoc& d = SetUpBoard({.pieces = 2});
        d.state.piecePos[0] = {20, 25};
        d.state.piecePos[2] = {17, 11};
        d.state.curPlayer = 0;
        d.state.curThrow = 3;
        d.state.stage = TurnStage::Thrown;
        d.SaveUndo();
        saved = d.state.piecePos;
        return d;
    }
    void ExpectSnapshotBack() {
        EXPECT_EQ(doc().state.piecePos, saved);
        EXPECT_EQ(doc().state.curPlayer, 0);
        EXPECT_EQ(doc().state.curThrow, 3);
        EXPECT_EQ(doc().state.stage, TurnStage::Thrown);
    }

    PerPiece<int> saved{};
};

TEST_F(UndoTest, RestoreBringsBackEveryPieceAndTheThrow) {
    CVeskDoc& d = SnapshotAtThrow();
    ASSERT_TRUE(d.ApplyMove(0, 0, 3).legal); // 20 -> 17
    d.state.piecePos[2][1] = 4;              // the reply
    d.state.curThrow = 5;
    d.RestoreUndo();
    ExpectSnapshotBack();
}

TEST_F(UndoTest, RestoreUndoesACaptureBothWays) {
    CVeskDoc& d = SnapshotAtThrow();
    // Seat 0's piece at 20 lands, three ahead, on the cell of seat 2's piece.
    const int cell = d.ToCell(17, 0);
    // The seats number their tracks differently, so the shared cell has to be converted. Cell 17
    // is track position 17 for seat 0 but 9 for seat 2.
    d.state.piecePos[2][0] = d.ToTrackPos(cell, 2);
    // The helper's snapshot still has this piece at 17 on its own track, so it is taken again with
    // the piece on the cell to be captured.
    d.SaveUndo();
    saved = d.state.piecePos;
    ASSERT_FALSE(d.IsSafe(cell));
    const MoveVerdict v = d.ApplyMove(0, 0, 3);
    ASSERT_TRUE(v.legal);
    ASSERT_EQ(d.state.piecePos[2][0], d.nCells); // sent to its start
    d.RestoreUndo();
    ExpectSnapshotBack();
}

TEST_F(UndoTest, TwoRestoresGoBackToTheSamePosition) {
    CVeskDoc& d = SnapshotAtThrow();
    ASSERT_TRUE(d.ApplyMove(0, 0, 3).legal);
    d.RestoreUndo();
    // This needs the snapshot to outlive the first restore. If it were used up, the second restore
    // would send every piece to its start, and the piece from 20 would end on 25.
    ASSERT_TRUE(d.ApplyMove(0, 1, 3).legal); // the other piece this time
    d.RestoreUndo();
    ExpectSnapshotBack();
}

TEST_F(UndoTest, AFinisherStaysFinished) {
    CVeskDoc& d = SetUpBoard({.pieces = 1});
    d.state.piecePos[0][0] = 2;
    d.state.piecePos[2][0] = 20;
    // Seats 0 and 2 play, so with seat 2 first, seat 0's finish also completes the round and ends
    // the game. That lets the test see that gameOver, like the finishing record, outlasts the
    // restore.
    d.state.firstPlayer = 2; // seat 0 closes the round
    d.state.curPlayer = 0;
    d.state.curThrow = 2;
    d.state.stage = TurnStage::Thrown;
    d.SaveUndo();
    ASSERT_TRUE(d.ApplyMove(0, 0, 2).legal);
    ASSERT_EQ(d.state.nFinished, 1);
    d.RestoreUndo();
    EXPECT_EQ(d.state.piecePos[0][0], 2); // back on the board
    EXPECT_EQ(d.state.nFinished, 1);      // the finishing record is not part of the snapshot
    EXPECT_EQ(d.state.finishOrder[0], 0);
    EXPECT_EQ(d.state.gameOver, 1);
}

TEST_F(UndoTest, WithoutASnapshotEveryPieceGoesToItsStartAndTheTurnStays) {
    CVeskDoc& d = SetUpBoard({.players = 4, .pieces = 3});
    d.state.piecePos[1][2] = 7;
    d.state.curPlayer = 3;
    d.state.stage = TurnStage::BeforeThrow;
    d.state.curThrow = 4;
    d.RestoreUndo();
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int k = 0; k < d.settings.nPieces; ++k) {
            EXPECT_EQ(d.state.piecePos[seat][k], d.nCells);
        }
    }
    EXPECT_EQ(d.state.curPlayer, 3);
    EXPECT_EQ(d.state.stage, TurnStage::BeforeThrow);
    EXPECT_EQ(d.state.curThrow, 4);
}

// Each refused case differs from after_a_move in one field, so each condition is tested alone:
// undoThrow -1 means no snapshot, awaitingMove 1 a throw not yet played, and gameOver 1 a finished
// game.
struct AvailableCase {
    const char* name;
    int undoThrow;
    int awaitingMove;
    int gameOver;
    bool available;
};

class UndoAvailable : public BoardTest, public ::testing::WithParamInterface<AvailableCase> {};

TEST_P(UndoAvailable, FollowsSnapshotThrowAndEnd) {
    const AvailableCase& c = GetParam();
    CVeskDoc& d = SetUpBoard({});
    d.state.undo.curThrow = c.undoThrow;
    d.state.stage = (c.awaitingMove) != 0 ? TurnStage::Thrown : TurnStage::BeforeThrow;
    d.state.gameOver = c.gameOver;
    EXPECT_EQ(d.UndoAvailable(), c.available);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoAvailable,
                         ::testing::Values(AvailableCase{"after_a_move", 4, 0, 0, true},
                                           AvailableCase{"no_snapshot", -1, 0, 0, false},
                                           AvailableCase{"throw_waiting", 4, 1, 0, false},
                                           AvailableCase{"game_over", 4, 0, 1, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(UndoTest, NewGameLeavesNoSnapshot) {
    CVeskDoc& d = SnapshotAtThrow();
    // The helper leaves the stage at Thrown, where Undo is refused anyway. Without this change the
    // check after NewGame could pass even if the snapshot were still there.
    d.state.stage = TurnStage::BeforeThrow;
    ASSERT_TRUE(d.UndoAvailable());
    d.NewGame();
    EXPECT_FALSE(d.UndoAvailable());
    EXPECT_EQ(d.state.undo.curThrow, -1);
}

} // namespace
} // namespace tolvix::test
