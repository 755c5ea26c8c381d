// Turns: the human throw with and without a move, the computer's throw and move ticks.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/play_texts.h"
#include "play_suite.h"

#include <algorithm>

using namespace tolvix;
using test::Q;

namespace {

bool Played(const test::PlayFixture& fx, std::string_view name) {
    const auto& played = fx.shell.player.played;
    return std::find(played.begin(), played.end(), std::string(name)) != played.end();
}

} // namespace

class TurnsTest : public test::PlaySuite {
    Q_OBJECT

  private slots:
    // A click on the square throws; a throw that moves nothing passes the turn at once,
    // after the one-second panel, and an end of game that pass brings follows at once.
    void humanThrow_data() {
        QTest::addColumn<QList<int>>("seat0");
        QTest::addColumn<int>("throwValue");
        QTest::addColumn<bool>("seat2Finished");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("ends");
        QTest::newRow("a piece can move") << QList<int>{25, 25} << 3 << false << false << false;
        QTest::newRow("nothing can move") << QList<int>{0, 3} << 6 << false << true << false;
        QTest::newRow("the pass ends the game") << QList<int>{0, 3} << 6 << true << true << true;
    }
    void humanThrow() {
        QFETCH(QList<int>, seat0);
        QFETCH(int, throwValue);
        QFETCH(bool, seat2Finished);
        QFETCH(bool, passes);
        QFETCH(bool, ends);
        test::PlayFixture& fx = *fx_;
        fx.Configure({});
        CVeskDoc& doc = fx.Doc();
        fx.Put(0, {seat0[0], seat0[1]});
        doc.state.firstPlayer = 2;
        if (seat2Finished) {
            fx.Put(2, {0, 0});
            doc.state.finishOrder[0] = 2;
            doc.state.nFinished = 1;
        }
        fx.TurnOf(0);
        fx.RigThrow(throwValue);
        const auto before = fx.Now();

        fx.Click(fx.SquarePoint());

        QCOMPARE(doc.state.curThrow, throwValue);
        QVERIFY(Played(fx, sound::kDice));
        QCOMPARE(fx.Now() - before, passes ? 1000 : 0); // the "Sorry!" panel stands a second
        QCOMPARE(doc.state.curPlayer, passes ? 2 : 0);
        QCOMPARE(doc.state.stage == TurnStage::Thrown ? 1 : 0, passes ? 0 : 1);
        QCOMPARE(doc.state.gameOver, ends ? 1 : 0);
        QCOMPARE(fx.Flags().endShown, ends ? 1 : 0);
        QCOMPARE(fx.shell.questions.endAsked, ends ? 1 : 0);
        if (ends) {
            QCOMPARE(fx.Pane(), Q(text::kCongratulations[2]));
        }
        QCOMPARE(doc.state.piecePos[0][0], seat0[0]); // a throw moves nothing by itself
        QCOMPARE(doc.state.piecePos[0][1], seat0[1]);
    }

    // Clicks on the square that must not throw.
    void clicksThatDoNotThrow_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("a throw is showing") << "awaiting move";
        QTest::newRow("outside the square") << "outside";
        QTest::newRow("the game is over") << "over";
    }
    void clicksThatDoNotThrow() {
        QFETCH(QString, state);
        test::PlayFixture& fx = *fx_;
        fx.Configure({});
        CVeskDoc& doc = fx.Doc();
        fx.TurnOf(0, state == "awaiting move" ? 4 : -1);
        if (state == "over") {
            doc.state.gameOver = 1;
            fx.Flags().endShown = 1;
        }
        const int throwBefore = doc.state.curThrow;
        const QPoint at = state == "outside" ? QPoint(fx.Layout().clickMeRect.left - 3,
                                                      fx.Layout().clickMeRect.top)
                                             : fx.SquarePoint();
        fx.Click(at);
        QCOMPARE(doc.state.curThrow, throwBefore);
        QCOMPARE(doc.state.stage == TurnStage::Thrown ? 1 : 0, state == "awaiting move" ? 1 : 0);
        QVERIFY(!Played(fx, sound::kDice));
    }

    // The first click on the square starts the game and throws nothing.
    void firstClickStarts() {
        test::PlayFixture& fx = *fx_;
        fx.Configure({});
        CVeskDoc& doc = fx.Doc();
        QCOMPARE(doc.state.gameStarted, 0);
        fx.Click(fx.SquarePoint());
        fx.Frame().StopTurnTimer();
        QCOMPARE(doc.state.gameStarted, 1);
        QCOMPARE(doc.state.stage, TurnStage::BeforeThrow);
        QVERIFY(!Played(fx, sound::kDice));
        QCOMPARE(fx.Pane(), QString());
        fx.Click(fx.SquarePoint());
        QCOMPARE(doc.state.stage == TurnStage::Thrown ? 1 : 0,
                 doc.isHuman[doc.state.curPlayer] != 0 ? 1 : 0);
    }

    // A computer throws only on a tick of phase 1 and moves only on a tick of phase 0.
    void computerTicks_data() {
        QTest::addColumn<int>("awaiting");
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<bool>("moves");
        QTest::newRow("phase 0 before the throw") << 0 << 0 << false << false;
        QTest::newRow("phase 1 throws") << 0 << 1 << true << false;
        QTest::newRow("phase 0 moves") << 1 << 0 << false << true;
        QTest::newRow("phase 1 after the throw") << 1 << 1 << false << false;
    }
    void computerTicks() {
        QFETCH(int, awaiting);
        QFETCH(int, phase);
        QFETCH(bool, throws);
        QFETCH(bool, moves);
        test::PlayFixture& fx = *fx_;
        fx.Configure({.humans = 1});
        CVeskDoc& doc = fx.Doc();
        fx.Put(2, {25, 20});
        fx.TurnOf(2, awaiting == 1 ? 3 : -1);
        fx.Flags().tickPhase = phase;

        fx.View().OnTurnTimer();

        QCOMPARE(fx.Flags().tickPhase, 1 - phase);
        QCOMPARE(Played(fx, sound::kDice), throws);
        const bool moved = doc.state.piecePos[2][0] != 25 || doc.state.piecePos[2][1] != 20;
        QCOMPARE(moved, moves);
        QCOMPARE(doc.state.curPlayer, moves ? 0 : 2);
        QCOMPARE(doc.state.stage == TurnStage::Thrown ? 1 : 0, throws ? 1 : (moves ? 0 : awaiting));
        QCOMPARE(fx.Flags().computerBusy, 0);
        if (throws) {
            QCOMPARE(fx.Pane(), QString()); // the throw's own text after "Computer's turn to throw"
        }
    }

    // A whole computer turn over ticks: one throw, then one move, on different ticks.
    void computerTurnTakesTwoTicks() {
        test::PlayFixture& fx = *fx_;
        fx.Configure({.humans = 1});
        CVeskDoc& doc = fx.Doc();
        fx.TurnOf(2);
        fx.Flags().tickPhase = 0;
        int throwTick = -1;
        int moveTick = -1;
        for (int tick = 0; tick < 6 && moveTick < 0; ++tick) {
            const int awaitingBefore = (doc.state.stage == TurnStage::Thrown ? 1 : 0);
            fx.View().OnTurnTimer();
            if (awaitingBefore == 0 && doc.state.stage == TurnStage::Thrown) {
                throwTick = tick;
            } else if (awaitingBefore == 1 && doc.state.curPlayer == 0) {
                moveTick = tick;
            }
        }
        QCOMPARE(throwTick, 1);
        QCOMPARE(moveTick, 2);
        QCOMPARE(doc.state.curPlayer, 0);
        QCOMPARE(fx.Flags().moveReady, 1);
    }

    // The move tick plays the level of the Options dialog: in this race the Expert captures
    // on cell 6 and the Master brings its other piece Home.
    void computerMovesAtItsLevel_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("computerAfter");
        QTest::addColumn<QList<int>>("humanAfter");
        QTest::newRow("expert captures") << 2 << QList<int>{2, 1} << QList<int>{25, 8};
        QTest::newRow("master goes home") << 3 << QList<int>{3, 0} << QList<int>{6, 8};
    }
    void computerMovesAtItsLevel() {
        QFETCH(int, level);
        QFETCH(QList<int>, computerAfter);
        QFETCH(QList<int>, humanAfter);
        test::PlayFixture& fx = *fx_;
        fx.Configure({.humans = 1, .level = level});
        CVeskDoc& doc = fx.Doc();
        fx.Put(2, {3, 1});
        fx.Put(0, {6, 8});
        fx.TurnOf(2, 1);
        doc.state.firstPlayer = 0;
        doc.EvaluateAll();
        fx.Flags().tickPhase = 0;
        fx.View().OnTurnTimer();
        QCOMPARE((QList<int>{doc.state.piecePos[2][0], doc.state.piecePos[2][1]}), computerAfter);
        QCOMPARE((QList<int>{doc.state.piecePos[0][0], doc.state.piecePos[0][1]}), humanAfter);
        QCOMPARE(doc.state.curPlayer, 0);
    }

    // A computer without a move says so on its move tick and passes.
    void computerWithoutAMove() {
        test::PlayFixture& fx = *fx_;
        fx.Configure({.humans = 1});
        CVeskDoc& doc = fx.Doc();
        fx.Put(2, {0, 3});
        fx.TurnOf(2, 6);
        fx.Flags().tickPhase = 0;
        fx.View().OnTurnTimer();
        QCOMPARE(fx.Pane(), Q(text::kNoMovesForThrow));
        QCOMPARE(doc.state.curPlayer, 0);
        QCOMPARE(doc.state.stage, TurnStage::BeforeThrow);
        QCOMPARE(fx.Flags().selPiece, -1);
        QCOMPARE(doc.state.piecePos[2][1], 3);
        QCOMPARE(fx.Flags().computerBusy, 0);
    }

    // Whose turn it is is not asked: a click on the square throws for the computer too,
    // and its next move tick moves.
    void clickThrowsForTheComputer() {
        test::PlayFixture& fx = *fx_;
        fx.Configure({.humans = 1});
        CVeskDoc& doc = fx.Doc();
        fx.TurnOf(2);
        fx.RigThrow(5);
        fx.Click(fx.SquarePoint());
        QCOMPARE(doc.state.stage, TurnStage::Thrown);
        QCOMPARE(doc.state.curThrow, 5);
        QCOMPARE(doc.state.curPlayer, 2);
        fx.Flags().tickPhase = 0;
        fx.View().OnTurnTimer();
        QCOMPARE(doc.state.piecePos[2][0] + doc.state.piecePos[2][1], 2 * doc.nCells - 5);
        QCOMPARE(doc.state.curPlayer, 0);
    }

    // Enter acts where the cursor is: on the square it throws, elsewhere nothing.
    void enterThrowsOnTheSquare_data() {
        QTest::addColumn<bool>("onSquare");
        QTest::newRow("cursor on the square") << true;
        QTest::newRow("cursor elsewhere") << false;
    }
    void enterThrowsOnTheSquare() {
        QFETCH(bool, onSquare);
        test::PlayFixture& fx = *fx_;
        fx.Configure({});
        fx.TurnOf(0);
        fx.shell.cursor.position = onSquare ? fx.ToPoint(fx.SquarePoint()) : Point{5, 5};
        fx.Key(Qt::Key_Return);
        QCOMPARE(fx.Doc().state.stage == TurnStage::Thrown ? 1 : 0, onSquare ? 1 : 0);
        QCOMPARE(Played(fx, sound::kDice), onSquare);
    }
};

QTEST_MAIN(TurnsTest)
#include "tst_turns.moc"
