// The paint sequence: the opening screen, partial repaints, the pieces and their repair.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/board_painter.h"
#include "expected_colours.h"
#include "paint_fixture.h"
#include "platform/random.h"
#include "suites.h"

#include <QTest>
#include <string>

namespace tolvix::test {

namespace {

QRect ToQ(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// Within the client area (what a window can show), a and b differ at most inside hole.
bool SameOutside(const QImage& a, const QImage& b, const QRect& client, const QRect& hole) {
    const QRect area = client.intersected(a.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!hole.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// A token's middle is its full colour whichever tile is loaded.
bool LooksLikeSeat(const QImage& image, const Rect& r, const QColor& full) {
    return AnyPixel(image, ToQ(r).adjusted(1, 1, -1, -1), full);
}

} // namespace

class PaintSequenceTest : public QObject {
    Q_OBJECT

  private slots:
    // Drawn ahead of the first paint (the view does so once the window has its shown size),
    // the opening screen is the same picture from the same draws, drawn once; the paint then
    // only shows it when the window has not already, and waits and hands over as ever.
    void openingScreenDrawnAhead_data() {
        QTest::addColumn<bool>("ahead");
        QTest::addColumn<bool>("onWindow");
        QTest::newRow("at the paint") << false << false;
        QTest::newRow("ahead, not yet on the window") << true << false;
        QTest::newRow("ahead and on the window") << true << true;
    }
    void openingScreenDrawnAhead() {
        QFETCH(bool, ahead);
        QFETCH(bool, onWindow);
        PaintRig reference({.shape = 1, .size = 5}, true);
        PaintRig rig({.shape = 1, .size = 5}, true);
        rig.doc().state.randomState = reference.doc().state.randomState;
        QImage expected;
        reference.host.onDelay = [&](int) { expected = reference.view().screen().copy(); };
        reference.PaintAll();

        QImage during;
        rig.host.onDelay = [&](int) { during = rig.view().screen().copy(); };
        if (ahead) {
            rig.view().DrawOpeningScreen();
            QVERIFY(rig.view().OpeningInImage());
            rig.view().DrawOpeningScreen(); // a second call draws nothing more
            if (onWindow) {
                rig.view().NoteOpeningOnWindow();
            }
        }
        rig.PaintAll();

        QVERIFY(rig.view().OpeningShown());
        QVERIFY(!rig.view().OpeningInImage()); // the board has been painted over it
        QCOMPARE(rig.doc().state.randomState, reference.doc().state.randomState);
        QVERIFY(!during.isNull());
        QVERIFY(SameOutside(during, expected, rig.client(), QRect()));
        using Call = RecordingHost::Call;
        const auto& calls = rig.host.calls;
        const auto delay = std::find_if(calls.begin(), calls.end(),
                                        [](const Call& c) { return c.kind == Call::Delay; });
        QVERIFY(delay != calls.end());
        QCOMPARE(std::any_of(calls.begin(), delay,
                             [&](const Call& c) {
                                 return c.kind == Call::ShowNow && c.rect == rig.client();
                             }),
                 !onWindow);
        QVERIFY(std::any_of(delay, calls.end(), [&](const Call& c) {
            return c.kind == Call::Invalidate && c.rect == rig.client();
        }));
        rig.view().DrawOpeningScreen(); // once shown, never drawn again
        QVERIFY(!rig.view().OpeningInImage());
    }

    // The first paint shows the opening screen, waits three seconds and hands the window to
    // the board; later paints do not show it again.
    void openingScreenOnce() {
        PaintRig rig({.shape = 0, .size = 5}, true);
        CVeskDoc& d = rig.doc();
        BoardGeometry& g = rig.geo();
        Random expected = Random(d.state.randomState);
        for (int i = 0; i < 60 * 5; ++i) {
            expected.rand();
        }
        QImage during;
        rig.host.onDelay = [&](int) { during = rig.view().screen().copy(); };
        rig.PaintAll();

        QVERIFY(rig.view().OpeningShown());
        QCOMPARE(rig.host.Delays(), std::vector<int>{3000});
        using Call = RecordingHost::Call;
        const auto& calls = rig.host.calls;
        const auto delay = std::find_if(calls.begin(), calls.end(),
                                        [](const Call& c) { return c.kind == Call::Delay; });
        QVERIFY(std::any_of(calls.begin(), delay, [&](const Call& c) {
            return c.kind == Call::ShowNow && c.rect == rig.client();
        }));
        QVERIFY(std::any_of(delay, calls.end(), [&](const Call& c) {
            return c.kind == Call::Invalidate && c.rect == rig.client();
        }));
        // 60 pieces of five draws each, from the document's one generator.
        QCOMPARE(d.state.randomState, expected.state());

        // While it waits: the blue panel in the middle over grey with a black edge.
        QCOMPARE(during.pixelColor(g.centreX, g.centreY), colours::kOpening.face);
        QCOMPARE(during.pixelColor(0, 0), colours::kBlack);
        QCOMPARE(during.pixelColor(rig.client().right(), rig.client().bottom()), colours::kBlack);
        // Afterwards the board took its place.
        QCOMPARE(rig.view().screen().pixelColor(g.centreX + 3, g.centreY + 3), colours::kNavy);

        rig.PaintAll();
        rig.Start(0);
        rig.PaintAll();
        QCOMPARE(rig.host.Delays(), std::vector<int>{3000});
    }

    void boardChangedDuringOpening_data() {
        QTest::addColumn<bool>("started");
        QTest::newRow("no game") << false;
        QTest::newRow("a game") << true;
    }
    // A resize during the opening's wait: the paint that brought the opening shows the new
    // board, or grey when a game has started meanwhile (the board it was asked for is gone);
    // the next paint shows the new board either way.
    void boardChangedDuringOpening() {
        QFETCH(bool, started);
        PaintRig rig({.shape = 0, .size = 5}, true);
        BoardGeometry& g = rig.geo();
        rig.host.onDelay = [&](int) {
            g.LayoutForResize(700, 520, 18, 18);
            if (started) {
                rig.Start(0);
            }
        };
        rig.PaintAll();
        rig.host.onDelay = nullptr;
        const QPoint home(g.centreX + 3, g.centreY + 3);
        QCOMPARE(rig.view().screen().pixelColor(home),
                 started ? colours::kGrey128 : colours::kNavy);
        rig.PaintAll();
        QCOMPARE(rig.view().screen().pixelColor(home), colours::kNavy);
    }

    void openingSound_data() {
        QTest::addColumn<int>("playSound");
        QTest::addColumn<bool>("soundWorks");
        QTest::addColumn<int>("plays");
        QTest::addColumn<std::vector<int>>("delays");
        QTest::newRow("sound-on") << 1 << true << 1 << std::vector<int>{};
        QTest::newRow("sound-off") << 0 << true << 0 << std::vector<int>{3000};
        QTest::newRow("sound-fails") << 1 << false << 1 << std::vector<int>{3000};
    }
    // With sounds on, "OPEN" takes the place of the three-second wait.
    void openingSound() {
        QFETCH(int, playSound);
        QFETCH(bool, soundWorks);
        QFETCH(int, plays);
        QFETCH(std::vector<int>, delays);
        PaintRig rig({.shape = 1, .size = 3}, true);
        rig.doc().settings.playSound = playSound;
        std::vector<std::string> played;
        rig.view().SetSoundPlayer([&](std::string_view name) {
            played.emplace_back(name);
            return soundWorks;
        });
        rig.PaintAll();
        QCOMPARE(static_cast<int>(played.size()), plays);
        if (plays > 0) {
            QCOMPARE(played.front(), std::string("OPEN"));
        }
        QCOMPARE(rig.host.Delays(), delays);
    }

    // Whatever changes the board between two paints, the next paint shows the board as it now
    // stands: the background is the empty board of the document as it is, before a game and
    // during one.
    void backgroundFollowsTheBoard() {
        struct Change {
            const char* name;
            void (*apply)(CVeskDoc&, BoardGeometry&);
        };
        const Change changes[] = {
            {"a small circle",
             [](CVeskDoc& d, BoardGeometry& g) {
                 d.settings.boardShape = BoardShape::Circle;
                 d.settings.boardSize = BoardSize::Small;
                 d.NewGame();
                 g.LayOutBoard();
             }},
            {"a large square",
             [](CVeskDoc& d, BoardGeometry& g) {
                 d.settings.boardSize = BoardSize::Large;
                 d.NewGame();
                 g.LayOutBoard();
             }},
            {"four players",
             [](CVeskDoc& d, BoardGeometry& g) {
                 d.settings.nPlayers = 4;
                 d.NewGame();
                 g.LayOutBoard();
             }},
            {"three players",
             [](CVeskDoc& d, BoardGeometry& g) {
                 d.settings.nPlayers = 3;
                 d.NewGame();
                 g.LayOutBoard();
             }},
            {"new colours",
             [](CVeskDoc& d, BoardGeometry&) {
                 d.settings.color = {3, 2, 1, 0};
                 d.UpdateSeatColours();
             }},
            {"labels at Medium",
             [](CVeskDoc& d, BoardGeometry&) { d.settings.PlayLevel = Level::Medium; }},
            {"a resize", [](CVeskDoc&, BoardGeometry& g) { g.LayoutForResize(700, 520, 18, 18); }},
        };
        for (const bool started : {false, true}) {
            for (const Change& c : changes) {
                const QString name = QString("%1%2").arg(c.name, started ? " in a game" : "");
                PaintRig rig({.shape = 0, .size = 5, .players = 2, .level = 2});
                if (started) {
                    rig.Start(0);
                }
                rig.PaintAll();
                const QImage before = rig.view().background().copy(rig.client());
                c.apply(rig.doc(), rig.geo());
                rig.PaintAll();

                QImage expected = rig.view().background().copy();
                expected.fill(colours::kGrey128);
                paint::PaintBoard(expected, rig.client(), rig.doc(), rig.geo());
                const QImage shown = rig.view().background().copy(rig.client());
                QVERIFY2(shown != before, qPrintable(name));
                QVERIFY2(shown == expected.copy(rig.client()), qPrintable(name));
            }
        }
    }

    // A paint of part of the window changes only that part of the window image. When the board
    // itself changed, the background is painted afresh whole, so that no later paint shows a
    // piece of the old board.
    void partialDamage() {
        PaintRig rig({.shape = 0, .size = 5, .players = 4});
        BoardGeometry& g = rig.geo();
        rig.PaintAll();
        const QImage screenBefore = rig.view().screen().copy();
        const QImage backgroundBefore = rig.view().background().copy();

        g.LayoutForResize(700, 520, 18, 18); // the board moves and shrinks
        rig.Start(1);
        const QRect damage(150, 90, 260, 170);
        rig.view().Paint(damage);
        QVERIFY(SameOutside(rig.view().screen(), screenBefore, rig.client(), damage));
        QVERIFY(rig.view().screen().copy(damage) != screenBefore.copy(damage));
        const QImage partial = rig.view().screen().copy(damage);
        const QImage background = rig.view().background().copy();
        QVERIFY(!SameOutside(background, backgroundBefore, rig.client(), damage));

        // The damaged part is exactly what a whole repaint shows there, and the whole repaint
        // finds the background ready.
        rig.view().Paint(QRect(0, 0, 700, 520));
        QCOMPARE(partial, rig.view().screen().copy(damage));
        QCOMPARE(background, rig.view().background());
    }

    // The images start grey over the first client area only; a window that grows into the
    // rest of the screen's size finds it grey in both images, and paints as if it had always
    // been that large.
    void growingWindow() {
        PaintRig rig({.shape = 1, .size = 7, .clientWidth = 600, .clientHeight = 400});
        rig.PaintAll();
        BoardGeometry& g = rig.geo();
        g.LayoutForResize(900, 700, 18, 18);
        rig.view().Prepare(QRect(0, 0, 900, 700));
        const QRect corner(820, 600, 60, 80);
        rig.view().RestoreBackground(corner); // as a piece leaving a spot there would
        QImage grey(corner.size(), QImage::Format_RGB32);
        grey.fill(colours::kGrey128);
        QCOMPARE(rig.view().screen().copy(corner), grey);
        rig.view().Paint(QRect(0, 0, 900, 700));

        PaintRig large({.shape = 1, .size = 7, .clientWidth = 900, .clientHeight = 700});
        large.PaintAll();
        QCOMPARE(rig.view().screen().copy(0, 0, 900, 700),
                 large.view().screen().copy(0, 0, 900, 700));
    }

    // Painting nothing at all, or before the surfaces exist, is harmless.
    void emptyAndEarlyPaints() {
        PaintRig rig({.shape = 1, .size = 7});
        const QImage before = rig.view().screen().copy();
        const QImage backgroundBefore = rig.view().background().copy();
        rig.view().Paint(QRect());
        rig.view().Paint(QRect(-500, -500, 100, 100));
        QCOMPARE(rig.view().screen().copy(rig.client()), before.copy(rig.client()));
        QCOMPARE(rig.view().background().copy(rig.client()), backgroundBefore.copy(rig.client()));

        ViewDisplay fresh(rig.doc(), rig.geo(), rig.host);
        fresh.Paint(rig.client());
        fresh.ShowNoMoves();
        QVERIFY(fresh.screen().isNull());
    }

    void oddWindowSizes_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (int shape : {0, 1}) {
            const char* s = shape == 0 ? "square" : "circle";
            QTest::addRow("%s-0x0", s) << shape << 0 << 0;
            QTest::addRow("%s-1x1", s) << shape << 1 << 1;
            QTest::addRow("%s-1x600", s) << shape << 1 << 600;
            QTest::addRow("%s-800x1", s) << shape << 800 << 1;
            QTest::addRow("%s-37x37", s) << shape << 37 << 37;
            QTest::addRow("%s-larger-than-the-screen", s) << shape << 3000 << 2000;
        }
    }
    // However small or large the window, the opening screen, the board, the texts and the
    // "Sorry!" panel are drawn without harm and the surfaces keep the screen's size.
    void oddWindowSizes() {
        QFETCH(int, shape);
        QFETCH(int, width);
        QFETCH(int, height);
        PaintRig rig({.shape = shape, .size = 7, .clientWidth = width, .clientHeight = height},
                     true);
        rig.PaintAll();
        QVERIFY(rig.view().OpeningShown());
        rig.Start(0);
        rig.doc().state.stage = TurnStage::Thrown;
        rig.doc().state.curThrow = 6;
        rig.PaintAll();
        rig.view().ShowNoMoves();
        rig.doc().state.gameOver = 1;
        rig.PaintAll();
        QCOMPARE(rig.view().screen().size(), QSize(1024, 768));
        QCOMPARE(rig.view().background().size(), QSize(1024, 768));
    }

    void pieceRepair_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("piece");
        QTest::addColumn<int>("beyond"); // added to nCells; negative: below 0
        QTest::newRow("square-seat0-past-start") << 0 << 0 << 1 << 7;
        QTest::newRow("square-seat2-past-start") << 0 << 2 << 3 << 1;
        QTest::newRow("square-seat1-below-home") << 0 << 1 << 0 << -1;
        QTest::newRow("circle-seat3-past-start") << 1 << 3 << 2 << 40;
    }
    // A stored position outside the board is brought back to the start (or Home) and the
    // piece is drawn there, at the full size of a piece.
    void pieceRepair() {
        QFETCH(int, shape);
        QFETCH(int, seat);
        QFETCH(int, piece);
        QFETCH(int, beyond);
        PaintRig rig({.shape = shape, .size = 5, .players = 4});
        CVeskDoc& d = rig.doc();
        BoardGeometry& g = rig.geo();
        rig.Start(0);
        const bool high = beyond >= 0;
        d.state.piecePos[seat][piece] = high ? d.nCells + beyond : beyond;
        rig.PaintAll();

        const int stored = high ? d.nCells : 0;
        QCOMPARE(d.state.piecePos[seat][piece], stored);
        const Point anchor = g.seatPoint[seat][stored];
        const int ps = g.pieceSize;
        const int column = piece % 2;
        const int row = piece / 2;
        const Rect& r = g.pieceRect[seat][piece];
        QCOMPARE(r.left, anchor.x - ((column + 1) * ps) / 2 - (column + 1) * ps);
        QCOMPARE(r.top, anchor.y + ((row + 1) * ps) / 2 + row * ps);
        QCOMPARE(r.width(), ps);
        QCOMPARE(r.height(), ps);
        QVERIFY(LooksLikeSeat(rig.view().screen(), r,
                              colours::kSeat[d.settings.color[seat]].highlight));
    }

    void seatsInPlay_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("players");
        for (int shape : {0, 1}) {
            for (int players : {2, 3, 4}) {
                QTest::addRow("%s-%d", shape == 0 ? "square" : "circle", players)
                    << shape << players;
            }
        }
    }
    // The pieces of the seats in play stand at their starts; the others are never drawn.
    void seatsInPlay() {
        QFETCH(int, shape);
        QFETCH(int, players);
        PaintRig rig({.shape = shape, .size = 5, .players = players});
        CVeskDoc& d = rig.doc();
        BoardGeometry& g = rig.geo();
        rig.PaintAll();
        const bool plays[4] = {true, players >= 3, true, players == 4};
        for (int seat = 0; seat < 4; ++seat) {
            const QColor full = colours::kSeat[d.settings.color[seat]].highlight;
            for (int k = 0; k < d.settings.nPieces; ++k) {
                const Rect& r = g.pieceRect[seat][k];
                QCOMPARE(r.width(), g.pieceSize);
                QCOMPARE(LooksLikeSeat(rig.view().screen(), r, full), plays[seat]);
            }
        }
    }

    // On the circle board a piece is a disc: its colour at the middle, not in the corners.
    void discPieces() {
        PaintRig rig(
            {.shape = 1, .size = 7, .players = 2, .clientWidth = 1000, .clientHeight = 740});
        CVeskDoc& d = rig.doc();
        BoardGeometry& g = rig.geo();
        rig.PaintAll();
        const QImage& screen = rig.view().screen();
        const Rect& r = g.pieceRect[0][0];
        QCOMPARE(screen.pixelColor(ToQ(r).center()), colours::kSeat[d.settings.color[0]].highlight);
        QVERIFY(screen.pixelColor(r.left, r.top) != colours::kSeat[d.settings.color[0]].highlight);
        QVERIFY(screen.pixelColor(r.right - 1, r.bottom - 1) !=
                colours::kSeat[d.settings.color[0]].highlight);
    }
};

std::unique_ptr<QObject> MakePaintSequenceTest() {
    return std::make_unique<PaintSequenceTest>();
}

} // namespace tolvix::test

#include "sequence_test.moc"
