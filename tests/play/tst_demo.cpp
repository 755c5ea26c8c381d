// The demonstration: a whole game unattended, the interrupting key, pause and continue.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"
#include "control/play_texts.h"
#include "display/board_texts.h"
#include "play_suite.h"

#include <set>

using namespace tolvix;
using test::Q;

namespace {

// What a computer turn would change.
struct TurnState {
    int curPlayer;
    int awaitingMove;
    PerPiece<int> piecePos;
    friend bool operator==(const TurnState&, const TurnState&) = default;
};

TurnState StateOf(const CVeskDoc& d) {
    return {d.state.curPlayer, (d.state.stage == TurnStage::Thrown ? 1 : 0), d.state.piecePos};
}

} // namespace

class DemoTest : public test::PlaySuite {
    Q_OBJECT

  private:
    QAction* DemoItem() { return fx_->Frame().Action(cmd::kDemo); }

    // "&Demo!" from the menu; ticks then come from the test alone.
    void StartDemo(const test::GameSetup& setup) {
        test::PlayFixture& fx = *fx_;
        fx.Configure(setup);
        fx.Trigger("actionDemo");
        QVERIFY(fx.Frame().TurnTimerActive());
        fx.Frame().StopTurnTimer();
    }
    // Ticks until a throw is showing (a computer's throw tick has run).
    void TickToAThrow() {
        CVeskDoc& doc = fx_->Doc();
        for (int tick = 0; tick < 4 && doc.state.stage == TurnStage::BeforeThrow; ++tick) {
            fx_->View().OnTurnTimer();
        }
        QCOMPARE(doc.state.stage, TurnStage::Thrown);
    }

  private slots:
    // Left alone, a demonstration of four seats with two pieces each plays to its end, every
    // seat moving, and asks "Game Over" once. It leaves one human seat whether it ended after
    // a move or on a pass, so that "&No" keeps no game without a person; every other setting
    // is as it was.
    void wholeDemoPlaysToTheEnd_data() {
        QTest::addColumn<bool>("newGame");
        QTest::newRow("Yes afterwards") << true;
        QTest::newRow("No afterwards") << false;
    }
    void wholeDemoPlaysToTheEnd() {
        QFETCH(bool, newGame);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        fx.shell.questions.newGameAfterEnd = newGame;
        StartDemo({.players = 4, .humans = 2, .pieces = 2, .size = 3, .level = 0});
        QCOMPARE(doc.state.gameStarted, 1);
        QVERIFY(doc.Demonstrating());
        QCOMPARE(doc.isHuman, (PerSeat<int>{0, 0, 0, 0}));
        QVERIFY(!DemoItem()->isEnabled());

        std::set<int> movers;
        for (int tick = 0; tick < 5000 && fx.shell.questions.endAsked == 0; ++tick) {
            const TurnState before = StateOf(doc);
            fx.View().OnTurnTimer();
            if (before.awaitingMove == 1 &&
                doc.state.piecePos[before.curPlayer] != before.piecePos[before.curPlayer]) {
                movers.insert(before.curPlayer);
            }
        }

        QCOMPARE(fx.shell.questions.endAsked, 1);
        QCOMPARE(movers.size(), std::size_t{4});
        QVERIFY(fx.panes->Showed(QString::fromUtf8(paint::text::kStatusPauseDemo)));
        QCOMPARE(doc.settings.nPlayers, 4);
        QCOMPARE(doc.settings.nPieces, 2);
        QCOMPARE(SizeNumber(doc.settings.boardSize), 3);
        QCOMPARE(LevelNumber(doc.settings.PlayLevel), 0);
        if (newGame) {
            QCOMPARE(doc.settings.nHumans, 1);
            QCOMPARE(doc.state.gameStarted, 0);
            QCOMPARE(doc.isHuman, (PerSeat<int>{1, 0, 0, 0}));
            QVERIFY(DemoItem()->isEnabled());
        } else {
            QCOMPARE(doc.state.gameOver, 1);
            QCOMPARE(doc.settings.nHumans, 1);
            QCOMPARE(fx.Frame().TurnTimerActive(), false);
            QVERIFY(!DemoItem()->isEnabled()); // grey until the next reset
        }
    }

    // Any key during a running demonstration pauses it while "Demo Interrupted!" asks (ticks
    // meanwhile play nothing); the key does nothing else. "&Continue Demo" goes on, also after
    // a P; "&Quit Demo" leaves a new game with one human seat.
    void keyInterrupts_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<char>("letter");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<int>("paused");
        QTest::newRow("space, continue") << int(Qt::Key_Space) << '\0' << true << 0;
        QTest::newRow("Tab, continue") << int(Qt::Key_Tab) << '\0' << true << 0;
        QTest::newRow("Escape, continue") << int(Qt::Key_Escape) << '\0' << true << 0;
        QTest::newRow("F1, continue") << int(Qt::Key_F1) << '\0' << true << 0;
        QTest::newRow("p, continue") << 0 << 'p' << true << 0;
        QTest::newRow("P, continue") << 0 << 'P' << true << 0;
        QTest::newRow("space, quit") << int(Qt::Key_Space) << '\0' << false << 0;
        QTest::newRow("P, quit") << 0 << 'P' << false << 0;
    }
    void keyInterrupts() {
        QFETCH(int, key);
        QFETCH(char, letter);
        QFETCH(bool, goOn);
        QFETCH(int, paused);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        StartDemo({.humans = 1});
        TickToAThrow();
        const TurnState before = StateOf(doc);
        const Point cursor = fx.shell.cursor.position;
        int pausedWhileAsked = -1;
        int humansWhileAsked = -1;
        bool turnWhileAsked = true;
        fx.shell.questions.continueDemo = goOn;
        fx.shell.questions.whileDemoAsked = [&] {
            pausedWhileAsked = doc.DemonstrationPaused() ? 1 : 0;
            humansWhileAsked = doc.settings.nHumans;
            const int phase = fx.Flags().tickPhase;
            for (int tick = 0; tick < 3; ++tick) {
                fx.View().OnTurnTimer();
            }
            turnWhileAsked = !(StateOf(doc) == before) || fx.Flags().tickPhase == phase;
        };

        if (letter != '\0') {
            fx.Type(letter);
        } else {
            fx.Key(Qt::Key(key));
        }

        QCOMPARE(fx.shell.questions.demoAsked, 1);
        QCOMPARE(pausedWhileAsked, 1);
        QCOMPARE(humansWhileAsked, 1);
        QVERIFY2(!turnWhileAsked, "a computer turn ran, or the phase stood, while asking");
        QCOMPARE(doc.DemonstrationPaused() ? 1 : 0, paused);
        if (goOn) {
            QCOMPARE(doc.Demonstrating(), paused == 0);
            QCOMPARE(fx.Pane(),
                     paused == 1 ? Q(paint::text::kStatusContinueDemo) : Q(text::kDemoPause));
            QVERIFY(StateOf(doc) == before); // the key itself did nothing
            QCOMPARE(fx.Flags().selPiece, -1);
            QVERIFY(fx.shell.cursor.position == cursor);
            QCOMPARE(doc.state.gameStarted, 1);
        } else {
            fx.Settle();
            QCOMPARE(doc.settings.nHumans, 1);
            QCOMPARE(doc.state.gameStarted, 0);
            QCOMPARE(doc.isHuman, (PerSeat<int>{1, 0, 0, 0}));
            QCOMPARE(doc.state.piecePos[0][0], doc.nCells);
            QCOMPARE(fx.Pane(), QString::fromUtf8(paint::text::kStatusStart));
            QVERIFY(DemoItem()->isEnabled());
        }
    }

    // Paused (as "Demo Interrupted!" leaves it while it asks), the timer still toggles the
    // phase but no computer turn runs; G, g or Escape goes on, and the next ticks play again.
    void pauseAndContinue_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<char>("letter");
        QTest::newRow("G") << 0 << 'G';
        QTest::newRow("g") << 0 << 'g';
        QTest::newRow("Escape") << int(Qt::Key_Escape) << '\0';
    }
    void pauseAndContinue() {
        QFETCH(int, key);
        QFETCH(char, letter);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        StartDemo({.humans = 1});
        fx.View().controller().PauseDemo();
        QVERIFY(doc.DemonstrationPaused());
        QCOMPARE(fx.Pane(), Q(paint::text::kStatusContinueDemo));
        const TurnState before = StateOf(doc);
        fx.shell.player.played.clear();
        for (int tick = 0; tick < 6; ++tick) {
            const int phase = fx.Flags().tickPhase;
            fx.View().OnTurnTimer();
            QCOMPARE(fx.Flags().tickPhase, 1 - phase);
        }
        QVERIFY(StateOf(doc) == before);
        QVERIFY(fx.shell.player.played.empty()); // not even a throw

        if (letter != '\0') {
            fx.Type(letter);
        } else {
            fx.Key(Qt::Key(key));
        }

        QVERIFY(doc.Demonstrating());
        QCOMPARE(fx.Pane(), Q(text::kDemoPause));
        QCOMPARE(fx.shell.questions.demoAsked, 0); // going on asks nothing
        for (int tick = 0; tick < 2 && StateOf(doc) == before; ++tick) {
            fx.View().OnTurnTimer();
        }
        QVERIFY(!(StateOf(doc) == before));
    }

    // A key pressed while a piece travels waits for the pump after the move: the question
    // comes with the piece arrived and the turn not yet passed. "&Quit Demo" there leaves the
    // new game untouched by the interrupted move's bookkeeping.
    void keyDuringTravelWaitsForThePump_data() {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("continue") << true;
        QTest::newRow("quit") << false;
    }
    void keyDuringTravelWaitsForThePump() {
        QFETCH(bool, goOn);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        StartDemo({.humans = 1});
        TickToAThrow();
        const int mover = doc.state.curPlayer;
        const int throwValue = doc.state.curThrow;
        const auto steps = [&doc, mover] {
            int sum = 0;
            for (int k = 0; k < doc.settings.nPieces; ++k) {
                sum += doc.nCells - doc.state.piecePos[mover][k];
            }
            return sum;
        };
        int movedWhileAsked = -1;
        int playerWhileAsked = -1;
        fx.shell.questions.continueDemo = goOn;
        fx.shell.questions.whileDemoAsked = [&] {
            movedWhileAsked = steps();
            playerWhileAsked = doc.state.curPlayer;
        };
        QCOMPARE(fx.Flags().tickPhase, 0); // the next tick moves
        fx.QueueKey(Qt::Key_Space);

        fx.View().OnTurnTimer();

        QCOMPARE(fx.shell.questions.demoAsked, 1);
        QCOMPARE(movedWhileAsked, throwValue);
        QCOMPARE(playerWhileAsked, mover);
        QCOMPARE(fx.Flags().computerBusy, 0);
        QCOMPARE(fx.Flags().pieceMoving, 0);
        if (goOn) {
            QVERIFY(doc.state.curPlayer != mover);
            QVERIFY(doc.Demonstrating());
            QCOMPARE(doc.state.stage, TurnStage::BeforeThrow);
            QCOMPARE(fx.Flags().moveReady, 1);
        } else {
            QCOMPARE(doc.state.gameStarted, 0);
            QCOMPARE(doc.state.curPlayer, doc.state.firstPlayer);
            QCOMPARE(doc.state.stage, TurnStage::BeforeThrow);
            QCOMPARE(fx.Flags().moveReady, 1);
            QCOMPARE(steps(), 0);
        }
    }

    // "&Demo!" is grey while a game has started, and its handler refuses then too; a reset
    // offers it again.
    void demoOnlyBeforeAGame() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        fx.Configure({.humans = 1});
        QVERIFY(DemoItem()->isEnabled());
        fx.Click(fx.SquarePoint());
        QCOMPARE(doc.state.gameStarted, 1);
        QVERIFY(!DemoItem()->isEnabled());
        const TurnState before = StateOf(doc);

        fx.Frame().Dispatch(cmd::kDemo);

        QCOMPARE(doc.settings.nHumans, 1);
        QCOMPARE(doc.isHuman, (PerSeat<int>{1, 0, 0, 0}));
        QVERIFY(StateOf(doc) == before);
        fx.Key(Qt::Key_F2); // asks, and starts afresh
        QCOMPARE(doc.state.gameStarted, 0);
        QVERIFY(DemoItem()->isEnabled());
    }
};

QTEST_MAIN(DemoTest)
#include "tst_demo.moc"
