// Undo: the position and throw of the last human throw back, by the menu or Escape, and when not.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"
#include "control/play_texts.h"
#include "play_suite.h"

using namespace tolvix;
using test::Q;

class UndoTest : public test::PlaySuite {
    Q_OBJECT

  private:
    // One human (seat 0) against the computer (seat 2), two pieces each, seat 0 to throw.
    CVeskDoc& HumanToThrow(std::initializer_list<int> human, std::initializer_list<int> computer) {
        test::PlayFixture& fx = *fx_;
        fx.Configure({.humans = 1});
        fx.Put(0, human);
        fx.Put(2, computer);
        fx.TurnOf(0);
        return fx.Doc();
    }
    // Seat 0 throws `value` with the click on the square.
    void Throw(int value) {
        fx_->RigThrow(value);
        fx_->Click(fx_->SquarePoint());
    }
    CVeskDoc& HumanThrows(std::initializer_list<int> human, std::initializer_list<int> computer,
                          int value) {
        CVeskDoc& doc = HumanToThrow(human, computer);
        Throw(value);
        return doc;
    }

    bool UndoOffered() {
        fx_->Frame().SyncCheckMarks(); // as when the menu opens
        return fx_->Frame().Action(cmd::kUndo)->isEnabled();
    }

    void Undo(const QString& way) {
        if (way == "menu") {
            fx_->Trigger("actionUndo");
        } else if (way == "ctrl+z") {
            QTest::keyClick(&fx_->View(), Qt::Key_Z, Qt::ControlModifier);
        } else {
            fx_->Key(Qt::Key_Escape);
        }
    }

    // The computer's throw tick and move tick.
    void ComputerReplies() {
        CVeskDoc& doc = fx_->Doc();
        for (int tick = 0; tick < 4 && doc.state.curPlayer == 2; ++tick) {
            fx_->View().OnTurnTimer();
        }
        QCOMPARE(doc.state.curPlayer, 0);
    }

  private slots:
    // After a move, and after the computer's reply too, Undo puts every piece back where it
    // stood at the human's throw and shows that throw again; the same throw then moves.
    void undoAfterAMove_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("reply");
        QTest::newRow("menu, before the reply") << "menu" << false;
        QTest::newRow("menu, after the reply") << "menu" << true;
        QTest::newRow("Escape, before the reply") << "escape" << false;
        QTest::newRow("Escape, after the reply") << "escape" << true;
        QTest::newRow("Ctrl+Z, before the reply") << "ctrl+z" << false;
        QTest::newRow("Ctrl+Z, after the reply") << "ctrl+z" << true;
    }
    void undoAfterAMove() {
        QFETCH(QString, way);
        QFETCH(bool, reply);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = HumanThrows({20, 25}, {25, 18}, 3);
        const PerPiece<int> atThrow = doc.state.piecePos;
        QVERIFY(!UndoOffered()); // a throw is waiting for its move
        fx.DoubleClick(fx.PiecePoint(0, 0));
        QCOMPARE(doc.state.piecePos[0][0], 17);
        if (reply) {
            ComputerReplies();
            QCOMPARE(doc.state.stage, TurnStage::BeforeThrow);
        }
        QVERIFY(UndoOffered());

        Undo(way);

        QCOMPARE(doc.state.piecePos, atThrow);
        QCOMPARE(doc.state.curPlayer, 0);
        QCOMPARE(doc.state.curThrow, 3);
        QCOMPARE(doc.state.stage, TurnStage::Thrown);
        for (int seat : {0, 2}) {
            for (int k = 0; k < 2; ++k) {
                const Rect r = fx.Layout().pieceRect[seat][k];
                fx.Layout().SettlePiece(seat, k);
                QCOMPARE(r, fx.Layout().pieceRect[seat][k]); // every rectangle on its restored cell
            }
        }
        QVERIFY(!UndoOffered());
        fx.DoubleClick(fx.PiecePoint(0, 1)); // the same throw, another piece
        QCOMPARE(doc.state.piecePos[0][1], 22);
        QCOMPARE(doc.state.curPlayer, 2);
    }

    // A capture taken back returns both the capturing and the captured piece.
    void undoAfterACapture() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = HumanToThrow({15, 25}, {25, 21});
        const int cell = doc.ToCell(13, 0);
        QVERIFY(!doc.IsSafe(cell));
        fx.Put(2, {doc.ToTrackPos(cell, 2)}); // in the way of seat 0's piece 0
        fx.SettleAll();
        const PerPiece<int> atThrow = doc.state.piecePos;
        Throw(2);
        fx.DoubleClick(fx.PiecePoint(0, 0));
        QCOMPARE(doc.state.piecePos[0][0], 13);
        QCOMPARE(doc.state.piecePos[2][0], doc.nCells); // sent back

        fx.Key(Qt::Key_Escape);

        QCOMPARE(doc.state.piecePos, atThrow);
        QCOMPARE(doc.state.curPlayer, 0);
        QCOMPARE(doc.state.stage, TurnStage::Thrown);
    }

    // A throw without a move is taken back like any other: the same throw, still no move,
    // and the next attempt passes the turn again.
    void undoAfterAThrowWithoutAMove() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = HumanThrows({2, 1}, {25, 25}, 6);
        QCOMPARE(doc.state.curPlayer, 2); // passed at once
        QCOMPARE(doc.state.stage, TurnStage::BeforeThrow);
        QVERIFY(UndoOffered());

        fx.Trigger("actionUndo");

        QCOMPARE(doc.state.curPlayer, 0);
        QCOMPARE(doc.state.curThrow, 6);
        QCOMPARE(doc.state.stage, TurnStage::Thrown);
        QCOMPARE(doc.state.piecePos[0][0], 2);
        fx.Key(Qt::Key_Tab);
        QCOMPARE(fx.Pane(), Q(text::kNoMovesForThrow));
        QCOMPARE(doc.state.curPlayer, 2);
    }

    // Without a snapshot, with a throw waiting, and after the end, neither the command nor
    // Escape changes anything, and the menu item is grey.
    void undoUnavailable_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("no human throw yet") << "no snapshot";
        QTest::newRow("a throw waiting") << "throw";
        QTest::newRow("the game is over") << "over";
    }
    void undoUnavailable() {
        QFETCH(QString, state);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        if (state == "no snapshot") {
            fx.Configure({.humans = 1});
            fx.Put(2, {20, 25});
            fx.TurnOf(2);
        } else if (state == "throw") {
            HumanThrows({20, 25}, {25, 25}, 3);
        } else {
            // Seat 0 opens the round and finishes; seat 2's throw without a move ends it.
            HumanThrows({3, 0}, {1, 2}, 3);
            doc.state.firstPlayer = 0;
            fx.DoubleClick(fx.PiecePoint(0, 0));
            fx.RigThrow(6);
            fx.Flags().tickPhase = 1;
            fx.View().OnTurnTimer(); // throws
            fx.View().OnTurnTimer(); // no move: the pass ends the game
            QCOMPARE(doc.state.gameOver, 1);
            QCOMPARE(doc.state.stage, TurnStage::BeforeThrow);
        }
        const PerPiece<int> before = doc.state.piecePos;
        const int player = doc.state.curPlayer;
        const int awaiting = (doc.state.stage == TurnStage::Thrown ? 1 : 0);
        fx.Frame().SetPaneText(QStringLiteral("unchanged"));
        QVERIFY(!UndoOffered());

        fx.Key(Qt::Key_Escape);
        Undo("ctrl+z");
        fx.Frame().Dispatch(cmd::kUndo); // the handler itself, greyed or not

        QCOMPARE(doc.state.piecePos, before);
        QCOMPARE(doc.state.curPlayer, player);
        QCOMPARE(doc.state.stage == TurnStage::Thrown ? 1 : 0, awaiting);
        QCOMPARE(fx.Pane(), QStringLiteral("unchanged"));
    }

    // Ctrl+Z follows the rule when it is pressed, not when a menu last opened: the item grey
    // while a throw waited, the move made since offers Undo to the key at once.
    void ctrlZUndoesByTheRuleOfTheMoment() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = HumanThrows({20, 25}, {25, 18}, 3);
        const PerPiece<int> atThrow = doc.state.piecePos;
        QVERIFY(!UndoOffered()); // the menu opened while the throw waited
        fx.DoubleClick(fx.PiecePoint(0, 0));
        QCOMPARE(doc.state.piecePos[0][0], 17);

        Undo("ctrl+z");
        QCOMPARE(doc.state.piecePos, atThrow);
        QCOMPARE(doc.state.stage, TurnStage::Thrown);

        fx.DoubleClick(fx.PiecePoint(0, 1));
        QCOMPARE(doc.state.piecePos[0][1], 22);
        ComputerReplies();
        Undo("ctrl+z"); // the undo before left the item grey, with a throw waiting again
        QCOMPARE(doc.state.piecePos, atThrow);
        Undo("ctrl+z"); // a throw is waiting now: nothing to take back
        QCOMPARE(doc.state.piecePos, atThrow);
        QCOMPARE(doc.state.curThrow, 3);
        QCOMPARE(doc.state.stage, TurnStage::Thrown);
    }

    // The snapshot stays after an undo: undo, another move, undo again, the same position.
    void undoTwice() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = HumanThrows({20, 25}, {25, 18}, 3);
        const PerPiece<int> atThrow = doc.state.piecePos;
        fx.DoubleClick(fx.PiecePoint(0, 0));
        fx.Key(Qt::Key_Escape);
        QCOMPARE(doc.state.piecePos, atThrow);
        fx.DoubleClick(fx.PiecePoint(0, 1));
        ComputerReplies();
        fx.Key(Qt::Key_Escape);
        QCOMPARE(doc.state.piecePos, atThrow);
        QCOMPARE(doc.state.curPlayer, 0);
        QCOMPARE(doc.state.stage, TurnStage::Thrown);
    }

    // A player who finished after the snapshot gets the pieces back on the board but stays
    // recorded as finished, once; the round still ends the game.
    void aFinishedPlayerStaysFinished() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = HumanThrows({3, 0}, {20, 25}, 3);
        doc.state.firstPlayer = 0; // seat 2 still has its turn in this round
        fx.DoubleClick(fx.PiecePoint(0, 0));
        QCOMPARE(doc.state.nFinished, 1);
        QCOMPARE(doc.state.gameOver, 0);

        fx.Key(Qt::Key_Escape);

        QCOMPARE(doc.state.piecePos[0][0], 3);
        QCOMPARE(doc.state.nFinished, 1);
        QCOMPARE(doc.state.finishOrder[0], 0);
        fx.DoubleClick(fx.PiecePoint(0, 0)); // Home again: not recorded twice
        QCOMPARE(doc.state.nFinished, 1);
        QCOMPARE(doc.state.finishOrder[1], -1);
        ComputerReplies();
        QCOMPARE(doc.state.gameOver, 1);
        QCOMPARE(doc.state.curPlayer, 0);
    }
};

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
