// The Click Me square and its photo, its captions and status texts, and the "Sorry!" panel.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/fonts.h"
#include "display/messages.h"
#include "expected_colours.h"
#include "paint_fixture.h"
#include "suites.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QTest>

namespace tolvix::test {

namespace {

// Paints the board into an in-memory picture through PaintRig and checks the pixels of the Click
// Me square, its photo, its captions and the no-moves panel. Each test builds its own rig, sets
// the game state through references to the document and geometry, paints, and then reads the
// screen image back. Bevels and photos are probed at single points, while texts are compared as
// masks of exactly black pixels against the same word drawn alone. State has to be set before the
// paint, since the checks read the picture that the paint left behind.
QRect ToQ(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// The ink of colour c inside box as a mask anchored at the box's top-left.
std::vector<std::vector<bool>> Mask(const QImage& image, const QRect& box, const QColor& c) {
    // Rows come first, so entries are read as m[y][x]. The match is exact: a smoothed edge pixel
    // of a near shade counts as no ink. A null box has zero width and height and gives an empty
    // mask.
    std::vector<std::vector<bool>> m(box.height(), std::vector<bool>(box.width()));
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            m[y][x] = image.pixelColor(box.left() + x, box.top() + y) == c;
        }
    }
    return m;
}

// The ink of word written in font, as the square should carry it.
std::vector<std::vector<bool>> WordMask(const QFont& font, const QString& word) {
    // The word has to fit on this canvas from x 20 and baseline 70, because ink past the edge
    // would be cut from the reference. The position itself does not matter, since the mask is
    // cropped to the ink.
    QImage image(400, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read back.
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(20, 70, word);
    }
    const QRect box = InkBox(image, image.rect(), colours::kBlack);
    return Mask(image, box, colours::kBlack);
}

// Finds the black ink in region, compares its shape with word drawn in font, then checks where its
// centre lies. The region must leave out the square's black outline, which would otherwise count
// as ink. A failing check returns from this helper alone: the test is marked as failed, but the
// calling slot runs on.
void CheckInk(const QImage& image, const QRect& region, const QFont& font, const QString& word,
              int centreX, int centreY) {
    const QRect box = InkBox(image, region, colours::kBlack);
    // An empty word asserts the opposite: not one black pixel may lie in the region.
    if (word.isEmpty()) {
        QVERIFY2(box.isNull(), "no text expected");
        return;
    }
    QVERIFY2(!box.isNull(), qPrintable("no ink for " + word));
    // The masks differ in size as soon as the ink boxes do, so a wrong font size fails here as
    // well as a wrong word.
    if (Mask(image, box, colours::kBlack) != WordMask(font, word)) {
        // Keeps an enlarged picture of the mismatch with 30 pixels of surroundings on each side.
        // The 60 extra pixels at a scale of 4 are the 240 added here.
        image.copy(region.adjusted(-30, -30, 30, 30))
            .scaled(region.width() * 4 + 240, region.height() * 4 + 240)
            .save("/tmp/paint/mismatch-" + word + ".png");
        QFAIL(qPrintable("the ink is not \"" + word + "\""));
    }
    // The centre is that of the ink, not of the text's layout box, so a few pixels of slack are
    // allowed: 3 across and 5 down, where ascenders and descenders shift it more.
    QVERIFY2(
        std::abs(box.center().x() - centreX) <= 3,
        qPrintable(
            QString("%1 centred at x %2, want %3").arg(word).arg(box.center().x()).arg(centreX)));
    QVERIFY2(
        std::abs(box.center().y() - centreY) <= 5,
        qPrintable(
            QString("%1 centred at y %2, want %3").arg(word).arg(box.center().y()).arg(centreY)));
}

QImage Solid(const QColor& c) {
    QImage image(128, 128, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// Gives each photo index its own red, so a single pixel tells which photo was drawn: index 0 has
// red 20, index 8 has red 180. The formula holds up to index 11 (red 240); index 12 would ask for
// 260, beyond the range of a colour.
QColor PhotoColour(int i) {
    return QColor(20 + 20 * i, 200, 90);
}

// Fills each photo slot with its plain colour. The stored size has to agree with the 128-pixel
// side that Solid makes.
void GiveEveryPhoto(ViewDisplay& view) {
    for (int i = 0; i < kPhotos; ++i) {
        view.photos().image[i] = Solid(PhotoColour(i));
        view.photos().size[i] = 128;
    }
}

// Points on the middle row of a bevelled figure, one for each part whose colour is checked.
struct Probes {
    QPoint face, highlight, shadow, outlineLeft, outlineInner, outlineRight;
};

// The right edge of Rect is exclusive, so the last column is right - 1. For left 100 and right 200
// the probes are face 110, highlight 104, shadow 196, and outline 100, 101 and 199. The face is
// probed a tenth of the way in, away from the centred caption.
Probes BevelProbes(const Rect& r) {
    const int mid = (r.top + r.bottom) / 2;
    return {{r.left + r.width() / 10, mid},
            {r.left + 4, mid},
            {r.right - 4, mid},
            {r.left, mid},
            {r.left + 1, mid},
            {r.right - 1, mid}};
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data function once for
// each row. The rigs are local to the slots, so no game state carries over from one row to the
// next.
class ClickMeTest : public QObject {
    Q_OBJECT

  private slots:
    void square_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("seat");
        for (int shape : {0, 1}) {
            const char* s = shape == 0 ? "square" : "circle";
            // The seat has no meaning before the start; 0 merely fills the column.
            QTest::addRow("%s-before-start", s) << shape << false << 0;
            for (int seat = 0; seat < 4; ++seat) {
                QTest::addRow("%s-seat%d", s, seat) << shape << true << seat;
            }
        }
    }
    // Green bevel before play on both shapes; during play the seat's colour family as a bevel
    // on the square board and a plain disc of the seat's colour on the circle board.
    void square() {
        QFETCH(int, shape);
        QFETCH(bool, started);
        QFETCH(int, seat);
        PaintRig rig({.shape = shape, .size = 3, .players = 4, .photos = 0, .clientWidth = 900});
        if (started) {
            rig.Start(seat);
        }
        rig.PaintAll();
        const CVeskDoc& d = rig.doc();
        const BoardGeometry& g = rig.geo();
        const QImage& screen = rig.view().screen();
        const Probes at = BevelProbes(g.clickMeRect);
        // The seat does not index the colour table directly: settings.color first turns it into a
        // colour index.
        const colours::Family& family =
            started ? colours::kSeat[d.settings.color[seat]] : colours::kGreen;
        if (!started || shape == 0) {
            QCOMPARE(screen.pixelColor(at.face), family.face);
            QCOMPARE(screen.pixelColor(at.highlight), family.highlight);
            QCOMPARE(screen.pixelColor(at.shadow), family.shadow);
            QCOMPARE(screen.pixelColor(at.outlineLeft), colours::kBlack);
            QCOMPARE(screen.pixelColor(at.outlineInner), colours::kBlack);
            QCOMPARE(screen.pixelColor(at.outlineRight), colours::kBlack);
        } else {
            // The face and highlight probes must agree here, which shows a flat disc without a
            // bevel. The corner pixel lies outside the disc and keeps the grey of the board.
            QCOMPARE(screen.pixelColor(at.face), family.highlight);
            QCOMPARE(screen.pixelColor(at.highlight), family.highlight);
            QCOMPARE(screen.pixelColor(g.clickMeRect.left + 1, g.clickMeRect.top + 1),
                     colours::kGrey128);
        }
    }

    void photo_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("humans");
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("displayPhotos");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("expected"); // photo index, -1 none
        QTest::newRow("before-start") << 0 << 1 << 0 << 1 << false << -1;
        // The -2 stands for a photo that is known only once the rig has its settings; photo()
        // replaces it with the real index.
        QTest::newRow("human-seat") << 0 << 1 << 0 << 1 << true << -2; // the seat's player
        QTest::newRow("computer-seat-with-humans") << 0 << 1 << 2 << 1 << true << 8;
        QTest::newRow("demo-seat-shows-its-player") << 0 << 0 << 2 << 1 << true << -2;
        QTest::newRow("circle-computer-seat") << 1 << 1 << 2 << 1 << true << 8;
        QTest::newRow("photos-off") << 0 << 1 << 0 << 0 << true << -1;
    }
    // The photo of the seat to play fills photoRect during play only, when photos are on.
    void photo() {
        QFETCH(int, shape);
        QFETCH(int, humans);
        QFETCH(int, seat);
        QFETCH(int, displayPhotos);
        QFETCH(bool, started);
        QFETCH(int, expected);
        PaintRig rig({.shape = shape, .size = 5, .humans = humans, .photos = displayPhotos});
        // The photos must be in place before PaintAll, which draws from them.
        GiveEveryPhoto(rig.view());
        CVeskDoc& d = rig.doc();
        BoardGeometry& g = rig.geo();
        if (started) {
            rig.Start(seat);
        }
        rig.PaintAll();
        // Goes from the seat to its image number and from there to the photo index, both read from
        // the rig's settings.
        if (expected == -2) {
            expected = d.settings.photoList[d.settings.seatImage[seat]];
        }
        const QImage& screen = rig.view().screen();
        const QRect photo = ToQ(g.photoRect);
        const QPoint inside(photo.left() + 3, photo.bottom() - 3);
        // Exactly the expected photo may match at this point. With -1 no index equals expected, so
        // a match with any photo fails.
        for (int i = 0; i < kPhotos; ++i) {
            QCOMPARE(screen.pixelColor(inside) == PhotoColour(i), i == expected);
        }
        // Two opposite corners in the photo's colour and their outer neighbours in another one pin
        // down the sides of the drawn photo, so a photo one pixel too wide is caught.
        if (expected >= 0) {
            QCOMPARE(screen.pixelColor(photo.topLeft()), PhotoColour(expected));
            QCOMPARE(screen.pixelColor(photo.bottomRight()), PhotoColour(expected));
            QVERIFY(screen.pixelColor(photo.left() - 1, photo.top()) != PhotoColour(expected));
            QVERIFY(screen.pixelColor(photo.right() + 1, photo.bottom()) != PhotoColour(expected));
        }
    }

    void texts_data() {
        QTest::addColumn<int>("humans");
        QTest::addColumn<int>("seat");
        QTest::addColumn<int>("started");
        QTest::addColumn<int>("awaiting");
        QTest::addColumn<int>("over");
        QTest::addColumn<int>("finished");
        QTest::addColumn<int>("paused");
        QTest::addColumn<int>("visible");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("statuses");
        // Seat 0 is the human with one human player; seat 2 is a computer.
        QTest::newRow("before-start") << 1 << 0 << 0 << 0 << 0 << 0 << 0 << 1 << "Start"
                                      << "" << QStringList{"Click Start or Demo!"};
        QTest::newRow("hidden-throw") << 1 << 0 << 0 << 0 << 0 << 0 << 0 << 0 << ""
                                      << "" << QStringList{};
        QTest::newRow("human-throws") << 1 << 0 << 1 << 0 << 0 << 0 << 0 << 1 << "Click Me"
                                      << "" << QStringList{};
        QTest::newRow("computer-throws") << 1 << 2 << 1 << 0 << 0 << 0 << 0 << 1 << "My Click"
                                         << "" << QStringList{};
        QTest::newRow("demo-throws") << 0 << 2 << 1 << 0 << 0 << 0 << 0 << 1 << "My Click"
                                     << "" << QStringList{"Press any key to pause Demo!"};
        QTest::newRow("demo-paused") << -1 << 2 << 1 << 0 << 0 << 0 << 1 << 1 << "My Click"
                                     << "" << QStringList{"Press 'G' to continue Demo!"};
        QTest::newRow("human-moves") << 1 << 0 << 1 << 1 << 0 << 0 << 0 << 1 << "Move By"
                                     << "4" << QStringList{"Please Select a piece for moving"};
        QTest::newRow("computer-moves") << 1 << 2 << 1 << 1 << 0 << 0 << 0 << 1 << "My Move"
                                        << "4" << QStringList{};
        QTest::newRow("human-wins") << 1 << 0 << 1 << 0 << 1 << 1 << 0 << 1 << "YOU WIN"
                                    << "" << QStringList{};
        QTest::newRow("computer-wins") << 1 << 2 << 1 << 0 << 1 << 1 << 0 << 1 << "WINS"
                                       << "" << QStringList{};
        QTest::newRow("tied") << 1 << 0 << 1 << 0 << 1 << 2 << 0 << 1 << "TIED"
                              << "" << QStringList{};
    }
    // Which caption, where, and which status text, for each situation of a game.
    void texts() {
        QFETCH(int, humans);
        QFETCH(int, seat);
        QFETCH(int, started);
        QFETCH(int, awaiting);
        QFETCH(int, over);
        QFETCH(int, finished);
        QFETCH(int, paused);
        QFETCH(int, visible);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        QFETCH(QStringList, statuses);
        // -1: a paused demonstration, which has turned nHumans back to 1 with no human seat.
        PaintRig rig({.shape = 0, .size = 5, .humans = humans < 0 ? 0 : humans, .photos = 0});
        CVeskDoc& d = rig.doc();
        BoardGeometry& g = rig.geo();
        if (humans < 0) {
            d.state.mode = GameMode::Normal; // every seat the computer's, after a demonstration
        }
        // The state is written directly instead of through Start, so that each row can set up its
        // situation without playing up to it.
        d.state.gameStarted = started;
        d.state.curPlayer = seat;
        d.state.stage = (awaiting) != 0 ? TurnStage::Thrown : TurnStage::BeforeThrow;
        d.state.gameOver = over;
        d.state.nFinished = finished;
        // Comes after the reset to Normal above, so the paused row ends in DemonstrationPaused.
        if (paused != 0) {
            d.state.mode = GameMode::DemonstrationPaused;
        }
        rig.host.captions.throwVisible = visible != 0;
        // Set in every row, also where no value is expected: this shows that a throw is not drawn
        // merely because curThrow holds one.
        d.state.curThrow = 4;
        rig.PaintAll();

        QStringList got;
        for (const QString& s : rig.host.Statuses()) {
            got << s;
        }
        // Compares the whole list, so a surplus, repeated or misordered status fails too.
        QCOMPARE(got, statuses);

        const QImage& screen = rig.view().screen();
        const Rect& sq = g.clickMeRect;
        const int centreX = sq.left + g.clickMeSide / 2;
        const int half = (sq.top + sq.bottom) / 2;
        // The halves meet at the middle row without overlapping, and the inset keeps the black
        // outline out. For a square from 100 to 200 both ways, half is 150, upper covers rows 107
        // to 149 and lower rows 150 to 196.
        const QRect upper(sq.left + 7, sq.top + 7, sq.width() - 14, half - sq.top - 7);
        const QRect lower(sq.left + 7, half, sq.width() - 14, sq.bottom - 3 - half);
        const QFont font = paint::SystemFont();
        // This caption sits in the middle of the square and crosses the border between the halves,
        // so both are searched as one. Any other black ink in either half would change the mask
        // and fail.
        if (caption == "Start") {
            CheckInk(screen, upper.united(lower), font, caption, centreX,
                     sq.top + g.clickMeSide / 2);
            return;
        }
        // The caption is centred in the strip between the square's top edge and the photo's place,
        // even with photos off. With the square's top at 100 and photoRect.top at 130 the wanted
        // centre is 117.
        CheckInk(screen, upper, font, caption, centreX, (g.photoRect.top + sq.top + 4) / 2);
        const QFont valueFont = paint::ValueFont(std::min(sq.height() / 5, 30));
        CheckInk(screen, lower, valueFont, value, centreX,
                 (g.photoRect.bottom + sq.bottom - 4) / 2);
    }

    // On a square too narrow for eight average characters the captions use an Arial scaled to
    // the square; the value keeps its own bold font.
    void narrowSquareUsesReducedFont() {
        PaintRig rig({.shape = 0, .size = 3, .photos = 0, .clientWidth = 400, .clientHeight = 270});
        CVeskDoc& d = rig.doc();
        BoardGeometry& g = rig.geo();
        const QFontMetrics system(paint::SystemFont());
        // Guards the set-up: if the system font or the layout changed so that the square was no
        // longer narrow, the test would check the wrong case. With an average width of 7 the limit
        // is 56, so a side of 60 (54) is narrow and one of 63 (56) is not.
        QVERIFY2(g.clickMeSide * 9 / 10 < 8 * system.averageCharWidth(),
                 qPrintable(QString("square side %1 is not narrow").arg(g.clickMeSide)));
        rig.Start(0);
        d.state.stage = TurnStage::Thrown;
        d.state.curThrow = 3;
        rig.PaintAll();
        // Scales the system font's height so that an average character becomes a tenth of the side
        // wide. The cast keeps the fraction of the ratio, while side / 10 is cut to a whole
        // number: height 16, width 7 and side 58 give 16 / 7 * 5, cut to 11.
        const int height = static_cast<int>(static_cast<double>(system.height()) /
                                            system.averageCharWidth() * (g.clickMeSide / 10));
        const Rect& sq = g.clickMeRect;
        const int half = (sq.top + sq.bottom) / 2;
        // A smaller inset than in texts(), as there is little room to spare; 2 pixels still clear
        // the two outline columns on the left.
        const QRect upper(sq.left + 2, sq.top + 2, sq.width() - 4, half - sq.top - 2);
        const QRect lower(sq.left + 2, half, sq.width() - 4, sq.bottom - 2 - half);
        const int centreX = sq.left + g.clickMeSide / 2;
        CheckInk(rig.view().screen(), upper, paint::ReducedCaptionFont(height), "Move By", centreX,
                 (g.photoRect.top + sq.top + 4) / 2);
        CheckInk(rig.view().screen(), lower, paint::ValueFont(sq.height() / 5), "3", centreX,
                 (g.photoRect.bottom + sq.bottom - 4) / 2);
    }

    // The old fonts were asked for by their character cell: a font of 30 has a 30-pixel cell
    // (line height), not a 30-pixel em that comes out a tenth taller.
    void fontsAskedByHeightGetThatCell_data() {
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("height");
        for (const int height : {8, 13, 30, 47}) {
            QTest::addRow("value %d", height) << true << height;
            QTest::addRow("caption %d", height) << false << height;
        }
    }
    void fontsAskedByHeightGetThatCell() {
        QFETCH(bool, value);
        QFETCH(int, height);
        const QFont font = value ? paint::ValueFont(height) : paint::ReducedCaptionFont(height);
        const int cell = QFontMetrics(font).height();
        // The cell may fall short by about a tenth but never exceed the request: 30 allows 26 to
        // 30, and 8 allows 6 to 8.
        QVERIFY2(cell <= height && cell >= height * 9 / 10 - 1,
                 qPrintable(QString("cell %1 for %2").arg(cell).arg(height)));
        QCOMPARE(font.bold(), value);
    }

    // The value's font is never taller than 30 pixels, however large the square.
    void valueFontIsCapped() {
        PaintRig rig({.shape = 0,
                      .size = 7,
                      .photos = 0,
                      .clientWidth = 1900,
                      .clientHeight = 1040,
                      .screenWidth = 1920,
                      .screenHeight = 1080});
        CVeskDoc& d = rig.doc();
        BoardGeometry& g = rig.geo();
        // Guards the set-up: the side must be at least 155, so that a fifth of it exceeds 30 and
        // the cap takes effect.
        QVERIFY(g.clickMeSide / 5 > 30);
        rig.Start(0);
        d.state.stage = TurnStage::Thrown;
        d.state.curThrow = 6;
        rig.PaintAll();
        const Rect& sq = g.clickMeRect;
        const int half = (sq.top + sq.bottom) / 2;
        const QRect lower(sq.left + 7, half, sq.width() - 14, sq.bottom - 3 - half);
        CheckInk(rig.view().screen(), lower, paint::ValueFont(30), "6", sq.left + g.clickMeSide / 2,
                 (g.photoRect.bottom + sq.bottom - 4) / 2);
    }

    void sorryPanel_data() {
        QTest::addColumn<int>("seat");
        for (int seat = 0; seat < 4; ++seat) {
            QTest::addRow("seat%d", seat) << seat;
        }
    }
    // The panel above the square in the seat's colours, shown at once, kept for one second
    // and handed to the next paint, which removes it.
    void sorryPanel() {
        QFETCH(int, seat);
        PaintRig rig({.shape = 0, .size = 3, .players = 4, .photos = 0});
        CVeskDoc& d = rig.doc();
        BoardGeometry& g = rig.geo();
        rig.Start(seat);
        rig.PaintAll();
        // The reference for the final comparison, taken as a copy of its own because later
        // painting changes the screen.
        const QImage before = rig.view().screen().copy();
        // Drops the calls recorded by the first paint, so the count below covers ShowNoMoves
        // alone.
        rig.host.calls.clear();
        QImage during;
        // The panel is photographed from inside the delay, the moment at which a player would be
        // looking at it.
        rig.host.onDelay = [&](int) { during = rig.view().screen().copy(); };
        rig.view().ShowNoMoves();

        using Call = RecordingHost::Call;
        // Checked before the entries are indexed: a wrong count ends the test here instead of
        // reading past the end.
        QCOMPARE(rig.host.calls.size(), std::size_t{3});
        QCOMPARE(rig.host.calls[0].kind, Call::ShowNow);
        QCOMPARE(rig.host.calls[1].kind, Call::Delay);
        QCOMPARE(rig.host.calls[1].ms, 1000);
        QCOMPARE(rig.host.calls[2].kind, Call::Invalidate);
        const QRect panel = paint::NoMovesPanel(g);
        QVERIFY(rig.host.calls[0].rect.contains(panel));
        QCOMPARE(rig.host.calls[2].rect, rig.host.calls[0].rect);

        // Above the square, half a side clear of it, centred on it.
        QCOMPARE(panel.bottom() + 1, g.clickMeRect.top - g.clickMeSide / 2);
        QVERIFY(std::abs(panel.center().x() - (g.clickMeRect.left + g.clickMeSide / 2)) <= 1);
        const QFontMetrics fm(paint::SystemFont());
        QCOMPARE(panel.width(), 24 * fm.averageCharWidth());
        QCOMPARE(panel.height(), fm.height() * 7 / 2);

        const colours::Family& family = colours::kSeat[d.settings.color[seat]];
        QCOMPARE(during.pixelColor(panel.left() + 10, panel.top() + 9), family.face);
        QCOMPARE(during.pixelColor(panel.left() + 4, panel.center().y()), family.highlight);
        QCOMPARE(during.pixelColor(panel.right() - 3, panel.center().y()), family.shadow);
        QCOMPARE(during.pixelColor(panel.left(), panel.center().y()), colours::kBlack);
        // The inset leaves out the panel's black outline, so the box found belongs to the text.
        const QRect text = InkBox(during, panel.adjusted(8, 8, -8, -8), colours::kBlack);
        QVERIFY(!text.isNull());
        QVERIFY(text.height() > fm.height()); // two lines
        QVERIFY(std::abs(text.center().x() - panel.center().x()) <= 3);

        // The paint of what it invalidated leaves no trace of it.
        rig.view().Paint(rig.host.calls[2].rect);
        QCOMPARE(rig.view().screen().copy(rig.client()), before.copy(rig.client()));
        QVERIFY(!AnyPixel(rig.view().screen(), panel, family.face));
    }
};

// Hands the test over as a plain QObject, so callers need not see the class defined here. Qt finds
// the slots through the meta-object, and the caller owns the result.
std::unique_ptr<QObject> MakeClickMeTest() {
    return std::make_unique<ClickMeTest>();
}

} // namespace tolvix::test

#include "click_me_test.moc"
