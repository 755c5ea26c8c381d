// Moves: drops, refusals, travel by double click, captures, cancelled drags, click and drag.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/play_texts.h"
#include "play_suite.h"

#include <algorithm>

using namespace tolvix;
using test::Q;

namespace {

int Count(const test::PlayFixture& fx, std::string_view name) {
    const auto& played = fx.shell.player.played;
    return static_cast<int>(std::count(played.begin(), played.end(), std::string(name)));
}

std::vector<int> Range(int from, int to) { // inclusive, either direction
    std::vector<int> r;
    for (int v = from;; v += from < to ? 1 : -1) {
        r.push_back(v);
        if (v == to) {
            break;
        }
    }
    return r;
}

// The track position of the cell the piece is shown on: where the centre of its rectangle
// lies (off the board: the start).
int ShownTrackPos(const tolvix::CVeskDoc& doc, const tolvix::BoardGeometry& layout, int seat,
                  int piece) {
    const tolvix::Rect& r = layout.pieceRect[seat][piece];
    return doc.ToTrackPos(layout.CellAtPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), seat);
}

} // namespace

class MovesTest : public test::PlaySuite {
    Q_OBJECT

  private:
    // Two people with two pieces each on the 25-cell square board; seat 0 is to move.
    CVeskDoc& SeatZeroToMove(int p0, int p1, int throwValue) {
        fx_->Configure({});
        fx_->Put(0, {p0, p1});
        fx_->TurnOf(0, throwValue);
        return fx_->Doc();
    }

  private slots:
    // A drop on the right cell jumps there; every other attempt is refused with a beep and
    // its reason, and keeps the throw, unless nothing could move at all.
    void attempts_data() {
        QTest::addColumn<int>("p0");
        QTest::addColumn<int>("p1");
        QTest::addColumn<int>("throwValue");
        QTest::addColumn<int>("dropSteps"); // -1: a double click on piece 0 instead of a drop
        QTest::addColumn<QString>("pane");
        QTest::addColumn<int>("p0After");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<int>("beeps");
        QTest::newRow("right cell") << 25 << 25 << 3 << 3 << Q(text::kBlank) << 22 << true << 0;
        QTest::newRow("one short")
            << 25 << 25 << 3 << 2 << Q(text::kWrongSquare) << 25 << false << 1;
        QTest::newRow("one too far")
            << 25 << 25 << 3 << 4 << Q(text::kWrongSquare) << 25 << false << 1;
        QTest::newRow("throw too high")
            << 2 << 25 << 3 << -1 << Q(text::kTooHigh) << 2 << false << 1;
        QTest::newRow("own piece there")
            << 25 << 22 << 3 << 3 << Q(text::kOccupied) << 25 << false << 1;
        QTest::newRow("wrong cell, nothing can move")
            << 2 << 0 << 3 << 1 << Q(text::kNoLuckWrongSquare) << 2 << true << 1;
        QTest::newRow("refused, nothing can move")
            << 2 << 0 << 3 << -1 << Q(text::kNoLuckRefused) << 2 << true << 1;
    }
    void attempts() {
        QFETCH(int, p0);
        QFETCH(int, p1);
        QFETCH(int, throwValue);
        QFETCH(int, dropSteps);
        QFETCH(QString, pane);
        QFETCH(int, p0After);
        QFETCH(bool, passes);
        QFETCH(int, beeps);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = SeatZeroToMove(p0, p1, throwValue);
        QVERIFY(!doc.IsSafe(doc.ToCell(22, 0))); // the own-piece row needs an ordinary cell
        const Rect settled = fx.Layout().pieceRect[0][0];

        if (dropSteps >= 0) {
            fx.Drag(fx.PiecePoint(0, 0), fx.AheadPoint(0, 0, dropSteps));
        } else {
            fx.DoubleClick(fx.PiecePoint(0, 0));
        }

        QVERIFY2(fx.panes->Showed(pane), qPrintable(fx.panes->shown.join('|')));
        if (beeps > 0 && !passes) {
            QCOMPARE(fx.Pane(), pane); // the reason stays readable after the board's repaint
        }
        QCOMPARE(fx.shell.beeper.beeps, beeps);
        QCOMPARE(doc.state.piecePos[0][0], p0After);
        QCOMPARE(doc.state.piecePos[0][1], p1);
        QCOMPARE(doc.state.curPlayer, passes ? 2 : 0);
        QCOMPARE(doc.state.stage == TurnStage::Thrown ? 1 : 0, passes ? 0 : 1);
        QCOMPARE(doc.state.curThrow, throwValue);
        QCOMPARE(fx.Flags().selPiece, -1);
        QCOMPARE(fx.Flags().moveReady, 1);
        QVERIFY(!fx.Flags().dragOutline);
        if (p0After == p0) {
            QCOMPARE(fx.Layout().pieceRect[0][0], settled); // put back on its cell
        }
    }

    // A dropped piece counts where the centre of its rectangle lands, not where the pointer is.
    void theRectangleCentreDecides() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = SeatZeroToMove(25, 25, 4);
        const QPoint grip =
            fx.PiecePoint(0, 0) + QPoint(fx.Layout().pieceSize / 3, fx.Layout().pieceSize / 3);
        const QPoint target = fx.AheadPoint(0, 0, 4);
        fx.Drag(grip, target + QPoint(fx.Layout().pieceSize / 3, fx.Layout().pieceSize / 3));
        QCOMPARE(doc.state.piecePos[0][0], 21);
        QCOMPARE(fx.shell.beeper.beeps, 0);
    }

    // A double click travels curThrow cells, one Delay of stepDelay * 10 ms per cell, and
    // plucks only when the last step reaches Home.
    void doubleClickTravels_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("throwValue");
        QTest::addColumn<int>("speed");
        QTest::newRow("six from the start") << 25 << 6 << 1;
        QTest::newRow("six to Home") << 6 << 6 << 1;
        QTest::newRow("three to one short of Home, slow") << 4 << 3 << 0;
        QTest::newRow("one to Home, fast") << 1 << 1 << 2;
    }
    void doubleClickTravels() {
        QFETCH(int, from);
        QFETCH(int, throwValue);
        QFETCH(int, speed);
        test::PlayFixture& fx = *fx_;
        fx.Doc().settings.animationSpeed = speed;
        CVeskDoc& doc = SeatZeroToMove(from, 25, throwValue);
        const int perCell = std::array{400, 200, 50}[static_cast<std::size_t>(speed)];
        QCOMPARE(doc.settings.stepDelay * 10, perCell);
        fx.SampleDuringWaits([&] { return ShownTrackPos(doc, fx.Layout(), 0, 0); });
        const auto before = fx.Now();

        fx.DoubleClick(fx.PiecePoint(0, 0));

        QCOMPARE(doc.state.piecePos[0][0], from - throwValue);
        QCOMPARE(fx.Now() - before, throwValue * perCell);
        QCOMPARE(fx.samples, Range(from - 1, from - throwValue)); // one cell per Delay
        QCOMPARE(Count(fx, sound::kPluck), from == throwValue ? 1 : 0);
        QCOMPARE(doc.state.curPlayer, 2);
        QCOMPARE(fx.shell.beeper.beeps, 0);
    }

    // A capture sounds "TADA" and walks the captured piece back to its start cell by cell,
    // however the mover was picked and whatever asked the rules before the move.
    void capture_data() {
        QTest::addColumn<QString>("prelude");
        QTest::addColumn<QString>("how");
        QTest::newRow("double click") << ""
                                      << "double";
        QTest::newRow("drop") << ""
                              << "drop";
        QTest::newRow("hover, then double click") << "hover"
                                                  << "double";
        QTest::newRow("hover, then drop") << "hover"
                                          << "drop";
        QTest::newRow("hint, then drop") << "hint"
                                         << "drop";
        QTest::newRow("F1, then Enter") << "F1"
                                        << "enter";
        QTest::newRow("Tab to the piece, then Enter") << "tab"
                                                      << "enter";
        QTest::newRow("right click") << "hover"
                                     << "right";
    }
    void capture() {
        QFETCH(QString, prelude);
        QFETCH(QString, how);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = SeatZeroToMove(25, 15, 2);
        const int q = doc.ToTrackPos(13, 2); // seat 2's piece 0 stands on cell 13
        fx.Put(2, {q, 21});
        fx.SettleAll();
        QVERIFY(!doc.IsSafe(13));

        if (prelude == "hover") {
            fx.MoveTo(fx.PiecePoint(0, 0));
            fx.MoveTo(fx.PiecePoint(0, 1));
            fx.MoveTo(QPoint(2, 2));
            fx.MoveTo(fx.PiecePoint(0, 1));
        } else if (prelude == "hint") {
            fx.Trigger("actionHint");
            QCOMPARE(fx.shell.cursor.position, fx.ToPoint(fx.PiecePoint(0, 1))); // the capture
        } else if (prelude == "F1") {
            fx.Key(Qt::Key_F1);
            QCOMPARE(fx.shell.cursor.position, fx.ToPoint(fx.PiecePoint(0, 1)));
        } else if (prelude == "tab") {
            for (int i = 0; i < 3 && fx.Flags().selPiece != 1; ++i) {
                fx.Key(Qt::Key_Tab);
            }
            QCOMPARE(fx.Flags().selPiece, 1);
        }
        QCOMPARE(doc.state.piecePos[2][0], q);
        fx.shell.player.played.clear();
        fx.SampleDuringWaits([&] { return ShownTrackPos(doc, fx.Layout(), 2, 0); });

        const QPoint piece = fx.PiecePoint(0, 1);
        if (how == "double") {
            fx.DoubleClick(piece);
        } else if (how == "drop") {
            fx.Drag(piece, fx.AheadPoint(0, 1, 2));
        } else if (how == "enter") {
            fx.Key(Qt::Key_Return);
        } else {
            fx.Press(piece, Qt::RightButton);
            fx.Release(piece, Qt::RightButton);
        }

        QCOMPARE(doc.state.piecePos[0][1], 13);
        QCOMPARE(doc.state.piecePos[2][0], doc.nCells);
        QCOMPARE(doc.state.piecePos[2][1], 21);
        QCOMPARE(Count(fx, sound::kTada), 1);
        // The captured piece stood on cell 13 while the mover travelled, then went back one cell
        // per Delay.
        std::vector<int> back = Range(q + 1, doc.nCells);
        if (how != "drop") {
            back.insert(back.begin(), q);
        }
        QCOMPARE(fx.samples, back);
        QCOMPARE(doc.bumpPlayer, -1);
        QCOMPARE(doc.bumpPiece, -1);
        QCOMPARE(doc.state.curPlayer, 2);
    }

    // "TADA" sounds before the captured piece starts back.
    void tadaBeforeTheWalkBack() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = SeatZeroToMove(25, 15, 2);
        const int q = doc.ToTrackPos(13, 2);
        fx.Put(2, {q, 21});
        fx.SettleAll();
        bool walkedBeforeTada = false;
        fx.shell.idle = [&](int ms) {
            const auto& played = fx.shell.player.played;
            const bool tada = std::find(played.begin(), played.end(), "TADA") != played.end();
            walkedBeforeTada = walkedBeforeTada || (doc.state.piecePos[2][0] != q && !tada);
            fx.shell.clock.millis += ms;
        };
        fx.Drag(fx.PiecePoint(0, 1), fx.AheadPoint(0, 1, 2));
        QCOMPARE(doc.state.piecePos[2][0], doc.nCells);
        QVERIFY(!walkedBeforeTada);
    }

    // Escape or the right button lets go of a dragged piece: back on its cell, no attempt. On
    // the screen only the inverted outline has changed meanwhile, wherever it went (over the
    // piece's own cell too), and the cancel takes it away at once, pixel for pixel.
    void cancelledDrag_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::addColumn<int>("shape");
        QTest::newRow("Escape, square") << true << 0;
        QTest::newRow("right button, square") << false << 0;
        QTest::newRow("Escape, circle") << true << 1;
        QTest::newRow("right button, circle") << false << 1;
    }
    void cancelledDrag() {
        QFETCH(bool, byEscape);
        QFETCH(int, shape);
        test::PlayFixture& fx = *fx_;
        fx.Configure({.shape = shape});
        fx.Put(0, {25, 25});
        fx.TurnOf(0, 3);
        CVeskDoc& doc = fx.Doc();
        const Rect settled = fx.Layout().pieceRect[0][0];
        const QPoint grip = fx.PiecePoint(0, 0);
        const QPoint target = fx.AheadPoint(0, 0, 3);
        const QImage before = fx.View().display().screen().copy();
        fx.Press(grip);
        const int third = fx.Layout().pieceSize / 3;
        for (const QPoint to : {grip + QPoint(third, third), grip + QPoint(2 * third, third),
                                target, grip + QPoint(-third, 0)}) {
            fx.MoveTo(to, Qt::LeftButton);
            fx.Settle(); // whatever the drag asked to be painted, as between two events
            const QImage& during = fx.View().display().screen();
            int inverted = 0;
            for (int y = 0; y < before.height(); ++y) {
                for (int x = 0; x < before.width(); ++x) {
                    const QRgb was = before.pixel(x, y) & RGB_MASK;
                    const QRgb now = during.pixel(x, y) & RGB_MASK;
                    if (now != was) {
                        QCOMPARE(now, ~was & RGB_MASK);
                        ++inverted;
                    }
                }
            }
            QVERIFY(inverted > 0); // the outline shows
        }
        QVERIFY(fx.View().input().Dragging());
        QVERIFY(fx.Flags().dragOutline.has_value());
        fx.Key(Qt::Key_Tab); // swallowed while a piece is held
        QCOMPARE(fx.Flags().selPiece, -1);
        if (byEscape) {
            fx.Key(Qt::Key_Escape);
        } else {
            fx.Press(target, Qt::RightButton);
            fx.Release(target, Qt::RightButton);
        }
        fx.Settle();
        QVERIFY(fx.View().display().screen() == before); // the button still held
        fx.Release(target);
        fx.Settle();

        QVERIFY(fx.View().display().screen() == before);
        QVERIFY(!fx.View().input().Dragging());
        QVERIFY(!fx.Flags().dragOutline);
        QCOMPARE(fx.Layout().pieceRect[0][0], settled);
        QCOMPARE(doc.state.piecePos[0][0], 25);
        QCOMPARE(doc.state.stage, TurnStage::Thrown);
        QCOMPARE(doc.state.curPlayer, 0);
        QCOMPARE(fx.shell.beeper.beeps, 0);
        QVERIFY(fx.Pane() != Q(text::kWrongSquare));
    }

    // A click on a piece leaves it on the pointer; the next click at the target moves it.
    void clickAndDrag() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = SeatZeroToMove(25, 25, 5);
        const QPoint piece = fx.PiecePoint(0, 1);
        const QPoint target = fx.AheadPoint(0, 1, 5);
        fx.Click(piece);
        QVERIFY(fx.View().input().Dragging());
        QCOMPARE(doc.state.piecePos[0][1], 25);
        fx.MoveTo(target);
        fx.Click(target);
        QVERIFY(!fx.View().input().Dragging());
        QCOMPARE(doc.state.piecePos[0][1], 20);
        QCOMPARE(doc.state.piecePos[0][0], 25);
        QCOMPARE(fx.shell.beeper.beeps, 0);
        QCOMPARE(doc.state.curPlayer, 2);
    }

    // Presses that pick nothing up: on a piece at Home, on an empty cell, with no throw.
    void pressesThatStartNothing_data() {
        QTest::addColumn<int>("throwValue");
        QTest::addColumn<int>("p0");
        QTest::newRow("no throw showing") << -1 << 25;
        QTest::newRow("piece at Home") << 3 << 0;
    }
    void pressesThatStartNothing() {
        QFETCH(int, throwValue);
        QFETCH(int, p0);
        test::PlayFixture& fx = *fx_;
        fx.Configure({});
        fx.Put(0, {p0, 25});
        fx.TurnOf(0, throwValue);
        fx.Press(fx.PiecePoint(0, 0));
        QVERIFY(!fx.View().input().Dragging());
        fx.Release(fx.PiecePoint(0, 0));
        fx.Press(fx.AheadPoint(0, 1, 1)); // an empty cell
        QVERIFY(!fx.View().input().Dragging());
        fx.Release(fx.AheadPoint(0, 1, 1));
        QCOMPARE(fx.Doc().state.piecePos[0][0], p0);
        QCOMPARE(fx.shell.beeper.beeps, 0);
    }
};

QTEST_MAIN(MovesTest)
#include "tst_moves.moc"
