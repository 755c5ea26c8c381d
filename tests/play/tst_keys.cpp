// Keys, hover and hint: picking pieces by key, Enter, the numbers ahead, hints, cursor moves.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/play_texts.h"
#include "play_suite.h"

#include <algorithm>

using namespace tolvix;
using test::Q;

class KeysTest : public test::PlaySuite {
    Q_OBJECT

  private slots:
    // The first press picks the first movable piece; the next ones cycle through every piece
    // not at Home, movable or not, in index order. The cursor goes onto the picked piece.
    void pickingKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Left") << int(Qt::Key_Left);
        QTest::newRow("Up") << int(Qt::Key_Up);
        QTest::newRow("Right") << int(Qt::Key_Right);
        QTest::newRow("Down") << int(Qt::Key_Down);
    }
    void pickingKeys() {
        QFETCH(int, key);
        test::PlayFixture& fx = *fx_;
        fx.Configure({.pieces = 4});
        CVeskDoc& doc = fx.Doc();
        // Piece 0 at Home, piece 1 cannot move 3, pieces 2 and 3 can.
        fx.Put(0, {0, 2, 25, 15});
        fx.TurnOf(0, 3);
        const std::vector<int> expected{2, 3, 1, 2, 3};
        std::vector<int> picked;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            fx.Key(static_cast<Qt::Key>(key));
            picked.push_back(fx.Flags().selPiece);
            QCOMPARE(fx.Flags().keySelect, 1);
            QCOMPARE(fx.shell.cursor.position, fx.ToPoint(fx.PiecePoint(0, fx.Flags().selPiece)));
        }
        QCOMPARE(picked, expected);
        QCOMPARE(doc.state.stage, TurnStage::Thrown); // picking moves nothing
        QCOMPARE(doc.state.piecePos[0][2], 25);
    }

    // Picking keys with no throw showing prompt the throw; with nothing movable they pass.
    void pickingKeysOtherwise() {
        test::PlayFixture& fx = *fx_;
        fx.Configure({});
        CVeskDoc& doc = fx.Doc();
        fx.TurnOf(0);
        fx.shell.cursor.position = {1, 1};
        fx.Key(Qt::Key_Tab);
        QCOMPARE(fx.shell.cursor.position, fx.ToPoint(fx.SquarePoint()));
        QCOMPARE(fx.Flags().selPiece, -1);

        fx.Put(0, {0, 2});
        fx.TurnOf(0, 3);
        fx.Key(Qt::Key_Down);
        QCOMPARE(fx.Pane(), Q(text::kNoMovesForThrow));
        QCOMPARE(doc.state.curPlayer, 2);
        QCOMPARE(doc.state.stage, TurnStage::BeforeThrow);
        QCOMPARE(fx.Flags().selPiece, -1);
    }

    // Enter with the cursor on a piece moves it cell by cell; the cursor is nudged first.
    void enterMovesThePieceUnderTheCursor() {
        test::PlayFixture& fx = *fx_;
        fx.Configure({});
        CVeskDoc& doc = fx.Doc();
        fx.Put(0, {25, 20});
        fx.TurnOf(0, 4);
        fx.Key(Qt::Key_Tab);
        fx.Key(Qt::Key_Tab);
        QCOMPARE(fx.Flags().selPiece, 1);
        const auto before = fx.Now();
        fx.Key(Qt::Key_Enter);
        QCOMPARE(doc.state.piecePos[0][1], 16);
        QCOMPARE(doc.state.piecePos[0][0], 25);
        QCOMPARE(fx.Now() - before, 4 * doc.settings.stepDelay * 10);
        QCOMPARE(doc.state.curPlayer, 2);
        // The prompt for seat 2's throw put the cursor back on the square.
        QCOMPARE(fx.shell.cursor.position, fx.ToPoint(fx.SquarePoint()));
    }

    // Keys that must do nothing while a piece travels or the computer plays.
    void keysIgnoredWhileBusy_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("pieceMoving");
        QTest::addColumn<int>("computerBusy");
        QTest::newRow("Enter, moving") << int(Qt::Key_Return) << 1 << 0;
        QTest::newRow("Enter, computer busy") << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("F1, moving") << int(Qt::Key_F1) << 1 << 0;
        QTest::newRow("Tab, both") << int(Qt::Key_Tab) << 1 << 1;
    }
    void keysIgnoredWhileBusy() {
        QFETCH(int, key);
        QFETCH(int, pieceMoving);
        QFETCH(int, computerBusy);
        test::PlayFixture& fx = *fx_;
        fx.Configure({});
        CVeskDoc& doc = fx.Doc();
        fx.TurnOf(0, 3);
        fx.shell.cursor.position = fx.ToPoint(fx.PiecePoint(0, 0));
        fx.Flags().pieceMoving = pieceMoving;
        fx.Flags().computerBusy = computerBusy;
        fx.Frame().SetPaneText(QStringLiteral("unchanged"));
        fx.Key(static_cast<Qt::Key>(key));
        fx.Flags().pieceMoving = fx.Flags().computerBusy = 0;
        QCOMPARE(doc.state.piecePos[0][0], 25);
        QCOMPARE(fx.Flags().selPiece, -1);
        QCOMPARE(fx.Pane(), QStringLiteral("unchanged"));
    }

    // A key pressed while a piece travels is dispatched by the pump after the move, with the
    // piece arrived and the turn not yet passed; there it acts as during the travel and takes
    // no turn away. Seat 2's move leaves it nothing movable by the same throw (piece 0 reaches
    // Home, piece 1 stands too near it), so a pick or a hint there would pass the turn again.
    void keyDuringTravelKeepsTheOrder_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("humans"); // 1: the computer moves seat 2; 2: a person does
        QTest::newRow("Tab, computer") << int(Qt::Key_Tab) << 1;
        QTest::newRow("Up, computer") << int(Qt::Key_Up) << 1;
        QTest::newRow("F1, computer") << int(Qt::Key_F1) << 1;
        QTest::newRow("Tab, person") << int(Qt::Key_Tab) << 2;
        QTest::newRow("Right, person") << int(Qt::Key_Right) << 2;
        QTest::newRow("F1, person") << int(Qt::Key_F1) << 2;
        QTest::newRow("Enter, person") << int(Qt::Key_Return) << 2;
    }
    void keyDuringTravelKeepsTheOrder() {
        QFETCH(int, key);
        QFETCH(int, humans);
        test::PlayFixture& fx = *fx_;
        fx.Configure({.humans = humans});
        CVeskDoc& doc = fx.Doc();
        fx.Put(2, {3, 2});
        fx.TurnOf(2, 3);
        bool queued = false;
        fx.shell.idle = [&](int ms) {
            if (!queued && fx.Flags().pieceMoving == 1) {
                fx.QueueKey(static_cast<Qt::Key>(key));
                queued = true;
            }
            fx.shell.clock.millis += ms;
        };

        if (humans == 2) {
            fx.DoubleClick(fx.PiecePoint(2, 0));
        } else {
            fx.Flags().tickPhase = 0;
            fx.View().OnTurnTimer();
        }
        QCoreApplication::processEvents(); // whatever the pumps left

        QVERIFY(queued);
        QCOMPARE(doc.state.piecePos[2][0], 0);
        QCOMPARE(doc.state.piecePos[2][1], 2);
        QCOMPARE(doc.state.curPlayer, 0); // seat 0 follows seat 2, as without the key
        QCOMPARE(doc.state.stage, TurnStage::BeforeThrow);
        QCOMPARE(fx.Flags().moveReady, 1);
        QCOMPARE(doc.state.gameOver, 0);
    }

    // The hint by command, F1 and the right button, in every state of the turn.
    void hint_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<bool>("cursorOnPiece");
        QTest::newRow("not started") << "not started" << 0 << Q(paint::text::kStatusStart) << false;
        QTest::newRow("throw, square") << "throw" << 0 << Q(text::kClickSquare) << false;
        QTest::newRow("throw, circle") << "throw" << 1 << Q(text::kClickCircle) << false;
        QTest::newRow("move") << "move" << 0 << Q(text::kHowToMove) << true;
        QTest::newRow("move, circle") << "move" << 1 << Q(text::kHowToMove) << true;
        QTest::newRow("no move") << "no move" << 0 << Q(text::kNoMovesForThrow) << false;
        QTest::newRow("game over") << "over" << 0 << Q(text::kGameIsOver) << false;
        QTest::newRow("computer's turn") << "computer" << 0 << QStringLiteral("unchanged") << false;
    }
    void hint() {
        QFETCH(QString, state);
        QFETCH(int, shape);
        QFETCH(QString, pane);
        QFETCH(bool, cursorOnPiece);
        for (const char* way : {"command", "F1", "right button"}) {
            test::PlayFixture& fx = *fx_;
            fx.Configure({.humans = 1, .shape = shape});
            CVeskDoc& doc = fx.Doc();
            if (state == "move") {
                fx.Put(0, {25, 18});
                fx.TurnOf(0, 2);
            } else if (state == "no move") {
                fx.Put(0, {0, 1});
                fx.TurnOf(0, 2);
            } else if (state == "throw") {
                fx.TurnOf(0);
            } else if (state == "over") {
                fx.TurnOf(0);
                doc.state.gameOver = fx.Flags().endShown = 1;
            } else if (state == "computer") {
                fx.TurnOf(2, 3);
            }
            const Point away{3, 3};
            fx.shell.cursor.position = away;
            fx.Frame().SetPaneText(QStringLiteral("unchanged"));
            if (QByteArray(way) == "command") {
                fx.Trigger("actionHint");
            } else if (QByteArray(way) == "F1") {
                fx.Key(Qt::Key_F1);
            } else {
                fx.Press(QPoint(away.x, away.y), Qt::RightButton); // on no piece
                fx.Release(QPoint(away.x, away.y), Qt::RightButton);
            }
            QVERIFY2(fx.Pane() == pane, way);
            QCOMPARE(fx.Flags().selPiece, -1);
            if (cursorOnPiece) {
                const int suggested = doc.SuggestMove();
                QVERIFY2(fx.shell.cursor.position == fx.ToPoint(fx.PiecePoint(0, suggested)), way);
            } else if (state != "no move") {
                QVERIFY2(fx.shell.cursor.position == away, way);
            }
            if (state == "no move") {
                QCOMPARE(doc.state.curPlayer, 2);
                QCOMPARE(doc.state.stage, TurnStage::BeforeThrow);
            }
        }
    }

    // Hovering over a movable piece numbers the cells ahead, one Delay per number and none
    // beyond Home, and says how to move; leaving it asks for a piece. "Do not Display"
    // shows neither, but the piece still grows.
    void hover_data() {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("perNumber");
        QTest::newRow("slow") << 0 << 25 << 3 << 400;
        QTest::newRow("medium") << 1 << 25 << 3 << 200;
        QTest::newRow("fast, two cells to Home") << 2 << 2 << 2 << 50;
        QTest::newRow("do not display") << 3 << 25 << 0 << 0;
    }
    void hover() {
        QFETCH(int, speed);
        QFETCH(int, from);
        QFETCH(int, numbers);
        QFETCH(int, perNumber);
        test::PlayFixture& fx = *fx_;
        fx.Configure({.numbersSpeed = speed});
        fx.Put(0, {from, 25});
        fx.TurnOf(0, 3);
        fx.Frame().SetPaneText(QStringLiteral("unchanged"));
        const int height = fx.Layout().pieceRect[0][0].height();
        const auto before = fx.Now();

        fx.MoveTo(fx.PiecePoint(0, 0));

        QCOMPARE(fx.Now() - before, numbers * perNumber);
        QCOMPARE(fx.Flags().numbersPiece, speed == 3 ? -1 : 0);
        QCOMPARE(fx.Pane(), speed == 3 ? QStringLiteral("unchanged") : Q(text::kHowToMove));
        QCOMPARE(fx.Layout().pieceRect[0][0].height(),
                 height + fx.Layout().pieceSize / 2 * 2); // grown
        QCOMPARE(fx.View().cursor().shape(), Qt::SizeAllCursor);

        fx.MoveTo(QPoint(2, 2));
        QCOMPARE(fx.Flags().numbersPiece, -1);
        QCOMPARE(fx.Pane(),
                 speed == 3 ? QStringLiteral("unchanged") : Q(paint::text::kStatusSelect));
        QCOMPARE(fx.Layout().pieceRect[0][0].height(), height); // shrunk back
        QCOMPARE(fx.View().cursor().shape(), Qt::ArrowCursor);
    }

    // Hovering the same piece again writes no numbers again and evaluates nothing again (the
    // how-to-move text is not set again); with no throw showing nothing grows and nothing is
    // numbered.
    void hoverWithoutEffect() {
        test::PlayFixture& fx = *fx_;
        fx.Configure({});
        fx.TurnOf(0, 3);
        fx.MoveTo(fx.PiecePoint(0, 1));
        QCOMPARE(fx.Pane(), Q(text::kHowToMove));
        fx.Frame().SetPaneText(QStringLiteral("unchanged"));
        const auto before = fx.Now();
        for (const QPoint step : {QPoint(1, 0), QPoint(2, 1), QPoint(0, 2)}) {
            fx.MoveTo(fx.PiecePoint(0, 1) + step);
        }
        QCOMPARE(fx.Now(), before);
        QCOMPARE(fx.Pane(), QStringLiteral("unchanged"));

        fx.TurnOf(0);
        const int height = fx.Layout().pieceRect[0][1].height();
        const auto noThrow = fx.Now();
        fx.MoveTo(fx.PiecePoint(0, 1));
        QCOMPARE(fx.Now(), noThrow);
        QCOMPARE(fx.Layout().pieceRect[0][1].height(), height);
    }

    // The throw prompt: Medium or Expert with a human jumps onto the square's centre;
    // Novice, or a demonstration (humans 0), glides in 20 steps of 1 ms to within 35% of the side.
    void promptCursor_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("humans");
        QTest::addColumn<bool>("glides");
        QTest::newRow("Novice") << 0 << 1 << true;
        QTest::newRow("Medium") << 1 << 1 << false;
        QTest::newRow("Expert") << 2 << 2 << false;
        QTest::newRow("demonstration") << 2 << 0 << true;
    }
    void promptCursor() {
        QFETCH(int, level);
        QFETCH(int, humans);
        QFETCH(bool, glides);
        test::PlayFixture& fx = *fx_;
        fx.Configure({.humans = std::max(humans, 1), .level = level});
        const Point start{4, 4};
        fx.shell.cursor.position = start;
        fx.SampleDuringWaits([&fx] { return fx.shell.cursor.position.x; });
        const auto before = fx.Now();
        if (humans == 0) {
            fx.Doc().NewGame(GameMode::Demonstration);
            fx.View().controller().PromptThrow();
        } else {
            fx.Trigger("actionNew"); // not started: a new game at once, then the prompt
        }

        const Point centre = fx.ToPoint(fx.SquarePoint());
        const Point at = fx.shell.cursor.position;
        if (glides) {
            QCOMPARE(fx.Now() - before, 20);
            QCOMPARE(static_cast<int>(fx.samples.size()), 20); // a new place at every step
            const int reach = fx.Layout().clickMeSide * 35 / 100 + 1;
            QVERIFY(std::abs(at.x - centre.x) <= reach && std::abs(at.y - centre.y) <= reach);
        } else {
            QCOMPARE(fx.Now(), before);
            QCOMPARE(at, centre);
        }
    }

    // The computer shows its choice: a jump at Medium and Expert, a glide of 20 steps of
    // 10 ms at Novice.
    void computerMoveCursor_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("glides");
        QTest::newRow("Novice") << 0 << true;
        QTest::newRow("Medium") << 1 << false;
        QTest::newRow("Expert") << 2 << false;
    }
    void computerMoveCursor() {
        QFETCH(int, level);
        QFETCH(bool, glides);
        test::PlayFixture& fx = *fx_;
        fx.Configure({.humans = 1, .level = level});
        CVeskDoc& doc = fx.Doc();
        fx.Put(2, {25, 20});
        fx.TurnOf(2, 3);
        fx.Flags().tickPhase = 0;
        std::vector<std::int64_t> moved; // clock times of cursor changes before the travel
        Point last = fx.shell.cursor.position;
        fx.shell.idle = [&](int ms) {
            if (!(fx.shell.cursor.position == last) && fx.Flags().pieceMoving == 0) {
                moved.push_back(fx.shell.clock.millis);
                last = fx.shell.cursor.position;
            }
            fx.shell.clock.millis += ms;
        };
        const auto before = fx.Now();
        fx.View().OnTurnTimer();
        const int travel = 3 * doc.settings.stepDelay * 10;
        const int prompt = level == 0 ? 20 : 0; // Novice glides to the square afterwards too
        QCOMPARE(fx.Now() - before, (glides ? 200 : 0) + travel + prompt);
        if (glides) {
            QVERIFY(moved.size() >= 19);
        }
        QCOMPARE(doc.state.curPlayer, 0);
    }
};

QTEST_MAIN(KeysTest)
#include "tst_keys.moc"
