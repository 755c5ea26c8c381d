// The end of a game: winner and tie texts and sounds, the Game Over answers, New and F2.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/play_texts.h"
#include "play_suite.h"

#include <QFile>

using namespace tolvix;
using test::Q;

class EndTest : public test::PlaySuite {
    Q_OBJECT

  private:
    static QString LastSound(const test::PlayFixture& fx) {
        const auto& played = fx.shell.player.played;
        return played.empty() ? QString() : QString::fromStdString(played.back());
    }

  private slots:
    // One winner: the congratulation by colour, applause for a person, chimes for the
    // computer, silence with the sound off; then the Game Over question, once.
    void oneWinner_data() {
        QTest::addColumn<int>("mover");
        QTest::addColumn<int>("humans");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("sound");
        QTest::addColumn<QString>("expectedSound");
        QTest::newRow("red person") << 0 << 2 << 0 << 1 << Q(sound::kApplause);
        QTest::newRow("cyan person") << 0 << 1 << 1 << 1 << Q(sound::kApplause);
        QTest::newRow("yellow computer") << 2 << 1 << 2 << 1 << Q(sound::kChimes);
        QTest::newRow("magenta computer") << 2 << 1 << 3 << 1 << Q(sound::kChimes);
        QTest::newRow("person, sound off") << 0 << 2 << 0 << 0 << QString();
        QTest::newRow("computer, sound off") << 2 << 1 << 2 << 0 << QString();
    }
    void oneWinner() {
        QFETCH(int, mover);
        QFETCH(int, humans);
        QFETCH(int, colour);
        QFETCH(int, sound);
        QFETCH(QString, expectedSound);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        doc.settings.color[static_cast<std::size_t>(mover)] = colour;
        doc.settings.color[static_cast<std::size_t>(2 - mover)] = mover == 0 ? 2 : 0;
        doc.settings.playSound = sound;
        fx_->FinishingMove(mover, humans);

        QCOMPARE(doc.state.gameOver, 1);
        QCOMPARE(fx.Flags().endShown, 1);
        QCOMPARE(doc.state.nFinished, 1);
        QCOMPARE(doc.state.curPlayer, mover);
        QCOMPARE(fx.Flags().moveReady, 0); // stays until the next game
        QVERIFY(fx.panes->Showed(Q(text::kCongratulations[static_cast<std::size_t>(colour)])));
        QCOMPARE(LastSound(fx), expectedSound);
        QCOMPARE(fx.shell.questions.endAsked, 1);
        QVERIFY(!fx.Frame().TurnTimerActive());
    }

    // Two finishers in one round tie: applause, no winner named.
    void tie() {
        test::PlayFixture& fx = *fx_;
        fx.Configure({.pieces = 1});
        CVeskDoc& doc = fx.Doc();
        fx.FirstHomeAndSeat2At(2);
        fx.TurnOf(2, 2);
        fx.DoubleClick(fx.PiecePoint(2, 0));

        QCOMPARE(doc.state.gameOver, 1);
        QCOMPARE(doc.state.nFinished, 2);
        QCOMPARE(doc.state.curPlayer, 0); // the first finisher
        QCOMPARE(fx.Pane(), Q(text::kTied));
        QCOMPARE(LastSound(fx), Q(sound::kApplause));
        QCOMPARE(fx.shell.questions.endAsked, 1);
    }

    // A round that ends on a pass for want of a move ends the game as a move would: the
    // question once, and the turn timer stopped, whoever noticed the pass.
    void endOnAPass_data() {
        QTest::addColumn<QString>("by");
        QTest::addColumn<int>("humans");
        QTest::newRow("Tab") << "Tab" << 2;
        QTest::newRow("hint") << "F1" << 2;
        QTest::newRow("computer's move tick") << "tick" << 1;
    }
    void endOnAPass() {
        QFETCH(QString, by);
        QFETCH(int, humans);
        test::PlayFixture& fx = *fx_;
        fx.Configure({.humans = humans, .pieces = 1});
        CVeskDoc& doc = fx.Doc();
        fx.FirstHomeAndSeat2At(2);
        fx.TurnOf(2, 5); // Home needs exactly 2: nothing can move
        fx.Frame().StartTurnTimer();
        if (by == "tick") {
            fx.Flags().tickPhase = 0;
            fx.View().OnTurnTimer();
        } else {
            fx.Key(by == "Tab" ? Qt::Key_Tab : Qt::Key_F1);
        }
        QCOMPARE(doc.state.gameOver, 1);
        QCOMPARE(doc.state.curPlayer, 0); // the one finisher
        QCOMPARE(fx.shell.questions.endAsked, 1);
        QVERIFY(!fx.Frame().TurnTimerActive());
    }

    // "&No" keeps the finished board: the square does nothing, the hint points at New, and
    // New then starts afresh without asking. "&Yes" starts the new game at once.
    void gameOverAnswer_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }
    void gameOverAnswer() {
        QFETCH(bool, yes);
        test::PlayFixture& fx = *fx_;
        fx.shell.questions.newGameAfterEnd = yes;
        CVeskDoc& doc = fx.Doc();
        fx_->FinishingMove(0, 2);
        QCOMPARE(fx.shell.questions.endAsked, 1);
        if (yes) {
            QCOMPARE(doc.state.gameOver, 0);
            QCOMPARE(doc.state.gameStarted, 0);
            QCOMPARE(doc.state.piecePos[0][0], doc.nCells);
            QCOMPARE(fx.shell.questions.midGameAsked, 0);
            return;
        }
        QCOMPARE(doc.state.gameOver, 1);
        QCOMPARE(doc.state.piecePos[0][0], 0);
        const int throwBefore = doc.state.curThrow;
        fx.shell.player.played.clear();
        fx.Click(fx.SquarePoint());
        QCOMPARE(doc.state.curThrow, throwBefore);
        QVERIFY(fx.shell.player.played.empty());
        fx.Key(Qt::Key_F1);
        QCOMPARE(fx.Pane(), Q(text::kGameIsOver));
        QCOMPARE(fx.shell.questions.endAsked, 1); // the end runs once per game

        fx.Key(Qt::Key_F2);
        QCOMPARE(fx.shell.questions.midGameAsked, 0);
        QCOMPARE(doc.state.gameOver, 0);
        QCOMPARE(doc.state.gameStarted, 0);
        QCOMPARE(fx.Flags().endShown, 0);
        QCOMPARE(doc.state.piecePos[0][0], doc.nCells);
    }

    // Every way to a new game gives the controller's flags of a game afresh: a game that ended
    // on a move leaves moveReady 0 and endShown 1, which would block every move and the next end.
    void newGameStartsTheFlagsAfresh_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("New") << QStringLiteral("actionNew");
        QTest::newRow("Demo") << QStringLiteral("actionDemo");
    }
    void newGameStartsTheFlagsAfresh() {
        QFETCH(QString, action);
        test::PlayFixture& fx = *fx_;
        fx.shell.questions.newGameAfterEnd = false;
        fx_->FinishingMove(0, 2);
        PlayFlags& flags = fx.Flags();
        QCOMPARE(flags.endShown, 1);
        QCOMPARE(flags.moveReady, 0);
        if (action == QStringLiteral("actionDemo")) {
            fx.Trigger("actionNew"); // a demonstration starts only on a board not yet started
            flags.endShown = 1;
            flags.moveReady = 0;
        }
        flags.stepMove = flags.keySelect = flags.reasonShown = flags.tickPhase = 1;
        flags.numbersPiece = 0;
        fx.Trigger(action.toUtf8().constData());
        fx.Frame().StopTurnTimer();
        QCOMPARE(fx.Doc().state.gameOver, 0);
        QCOMPARE(flags.endShown, 0);
        QCOMPARE(flags.moveReady, 1);
        QCOMPARE(flags.stepMove + flags.keySelect + flags.reasonShown + flags.tickPhase, 0);
        QCOMPARE(flags.numbersPiece, -1);
    }

    // On the finished board the keys that pick pieces find nothing to pick: the turn does
    // not pass on, so the square keeps showing the winner.
    void pickingKeysAfterTheEnd_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Down") << int(Qt::Key_Down);
    }
    void pickingKeysAfterTheEnd() {
        QFETCH(int, key);
        test::PlayFixture& fx = *fx_;
        fx.Configure({.players = 3, .humans = 3, .pieces = 1});
        CVeskDoc& doc = fx.Doc();
        fx.FirstHomeAndSeat2At(10);
        fx.TurnOf(2, 3);
        fx.DoubleClick(fx.PiecePoint(2, 0)); // the last move of the round
        QCOMPARE(doc.state.gameOver, 1);
        QCOMPARE(doc.state.curPlayer, 0);

        fx.Frame().SetPaneText(QStringLiteral("unchanged"));
        for (int i = 0; i < 3; ++i) {
            fx.Key(static_cast<Qt::Key>(key));
        }
        QCOMPARE(doc.state.curPlayer, 0);
        QCOMPARE(doc.state.gameOver, 1);
        QCOMPARE(fx.Pane(), QStringLiteral("unchanged"));
    }

    // The seats that TOLVIX.INI gives to people stay theirs in every game of the run, however
    // the next game comes and whoever the photo players are: loading the photos (at the first
    // paint, after the first game was set up) must not count the seats again. Then the second
    // person, yellow, wins alone and is asked for a name.
    void profilesPeoplePlayEveryGame_data() {
        QTest::addColumn<QString>("photos");
        QTest::addColumn<QString>("next");
        QTest::newRow("after a tie, Yes") << QString() << "tie";
        QTest::newRow("after a win, Yes") << QString() << "win";
        QTest::newRow("F2 before the first throw") << QString() << "F2";
        QTest::newRow("three photo players, F2") << "player2=1\nplayer3=1\n"
                                                 << "F2";
    }
    void profilesPeoplePlayEveryGame() {
        QFETCH(QString, photos);
        QFETCH(QString, next);
        test::PlayFixture& fx = *fx_;
        fx.shell.Stop(); // the first session saves on its way out; this profile comes after
        const QString path = QString::fromStdString(DefaultProfilePath().string());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            ("[Tolvix]\nboardSize=3\nnPieces=1\nnPlayers=2\nnHumans=2\nPlayLevel=1\n" + photos)
                .toUtf8());
        file.close();
        fx.shell.Start();
        QTRY_VERIFY(fx.View().PendingRegion().isEmpty()); // the first paint loads the photos
        CVeskDoc& doc = fx.Doc();
        QCOMPARE(doc.settings.nHumans, 2);
        QCOMPARE(doc.settings.nPlayers, 2);
        QCOMPARE(doc.isHuman[2], 1);

        fx.shell.questions.newGameAfterEnd = true;
        if (next == "F2") {
            fx.Key(Qt::Key_F2);
        } else {
            doc.state.firstPlayer = 0;
            fx.Put(0, {next == "tie" ? 0 : doc.nCells});
            doc.state.finishOrder[0] = next == "tie" ? 0 : -1;
            doc.state.nFinished = next == "tie" ? 1 : 0;
            fx.Put(2, {2});
            fx.TurnOf(2, 2);
            fx.DoubleClick(fx.PiecePoint(2, 0)); // the end of the round, then "&Yes"
            QCOMPARE(fx.shell.questions.endAsked, 1);
        }
        QCOMPARE(doc.state.gameOver, 0); // the next game, not started
        QCOMPARE(doc.settings.nHumans, 2);
        QCOMPARE(doc.settings.nPlayers, 2);
        QCOMPARE(doc.isHuman, (PerSeat<int>{1, 0, 1, 0}));

        const test::ScriptedWinners& winners = fx.shell.questions.winners;
        const int asked = winners.winnerAsked;
        fx.shell.questions.newGameAfterEnd = false;
        doc.state.firstPlayer = 0;
        fx.Put(0, {doc.nCells});
        fx.Put(2, {3});
        fx.TurnOf(2, 3);
        fx.DoubleClick(fx.PiecePoint(2, 0));
        QCOMPARE(doc.state.gameOver, 1);
        QCOMPARE(doc.state.nFinished, 1);
        QCOMPARE(fx.Pane(), Q(text::kCongratulations[2]));
        QCOMPARE(winners.winnerAsked, asked + 1);
        QCOMPARE(winners.computerShown, 0);
    }

    // New and F2 ask only while a game runs; refusing keeps the game as it was.
    void newGameAsks_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("abandon");
        QTest::newRow("not started") << "not started" << false << true;
        QTest::newRow("started, before the first throw") << "throw" << true << true;
        QTest::newRow("throw showing") << "move" << true << true;
        QTest::newRow("throw showing, continue") << "move" << true << false;
        QTest::newRow("game over") << "over" << false << true;
    }
    void newGameAsks() {
        QFETCH(QString, state);
        QFETCH(bool, asks);
        QFETCH(bool, abandon);
        for (const bool byKey : {false, true}) {
            test::PlayFixture& fx = *fx_;
            fx.Configure({});
            CVeskDoc& doc = fx.Doc();
            fx.Put(0, {20, 25});
            if (state == "throw") {
                fx.TurnOf(0);
            } else if (state == "move") {
                fx.TurnOf(0, 3);
            } else if (state == "over") {
                fx.TurnOf(0);
                doc.state.gameOver = fx.Flags().endShown = 1;
            }
            fx.shell.questions.abandonGame = abandon;
            fx.shell.questions.midGameAsked = 0;
            if (byKey) {
                fx.Key(Qt::Key_F2);
            } else {
                fx.Trigger("actionNew");
            }
            QCOMPARE(fx.shell.questions.midGameAsked, asks ? 1 : 0);
            const bool reset = !asks || abandon;
            QCOMPARE(doc.state.piecePos[0][0], reset ? doc.nCells : 20);
            QCOMPARE(doc.state.gameStarted, reset ? 0 : 1);
            QCOMPARE(doc.state.stage == TurnStage::Thrown ? 1 : 0, reset ? 0 : 1);
            QCOMPARE(doc.state.gameOver, 0);
        }
    }
};

QTEST_MAIN(EndTest)
#include "tst_end.moc"
