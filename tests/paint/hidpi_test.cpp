// A device pixel ratio of 2: pictures at the screen's own resolution, sharp, the layout logical.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/bevel.h"
#include "display/paint_tables.h"
#include "display/paint_util.h"
#include "expected_colours.h"
#include "paint_fixture.h"
#include "suites.h"

#include <QPainter>
#include <QSet>
#include <QTest>

namespace tolvix::test {

namespace {

GameSetup Setup(int shape, qreal dpr) {
    // Expert with a human: no labels in the background, so the board has no smoothed text.
    return {.shape = shape, .size = 7, .level = 2, .devicePixelRatio = dpr};
}

QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            out.insert(image.pixel(x, y));
        }
    }
    return out;
}

// True when every aligned 2 x 2 block of area is one colour: a half-size picture scaled up.
bool Doubled(const QImage& image, const QRect& area) {
    const QRect a = area.intersected(image.rect());
    for (int y = a.top() & ~1; y + 1 <= a.bottom(); y += 2) {
        for (int x = a.left() & ~1; x + 1 <= a.right(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c) {
                return false;
            }
        }
    }
    return true;
}

QRect Twice(const QRect& r) {
    return QRect(2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height());
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

  private slots:
    void boards_data() {
        QTest::addColumn<int>("shape");
        QTest::addRow("square") << 0;
        QTest::addRow("circle") << 1;
    }

    // Both images have the device size, the document keeps its logical layout, every cell holds
    // the colour it has at ratio 1 (the circle's fills start and stay in device pixels), no
    // pixel is a half-tone that ratio 1 lacks, and the edges are not pairs of device pixels.
    void boards() {
        QFETCH(int, shape);
        PaintRig one(Setup(shape, 1.0));
        PaintRig two(Setup(shape, 2.0));
        one.PaintAll();
        two.PaintAll();
        QCOMPARE(two.view().screen().size(), QSize(2048, 1536));
        QCOMPARE(two.view().background().size(), QSize(2048, 1536));
        QCOMPARE(two.view().screen().devicePixelRatio(), 2.0);
        QCOMPARE(paint::LogicalRect(two.view().screen()), QRect(0, 0, 1024, 768));
        QCOMPARE(two.geo().cellSize, one.geo().cellSize);
        QCOMPARE(two.geo().centreX, one.geo().centreX);

        const QImage& low = one.view().background();
        const QImage& high = two.view().background();
        const CVeskDoc& d = two.doc();
        const BoardGeometry& g = two.geo();
        for (int c = 0; c < d.nCells; ++c) {
            const QPoint centre(g.cellCentre[c].x, g.cellCentre[c].y);
            QVERIFY2(high.pixel(paint::DevicePoint(high, centre)) == low.pixel(centre),
                     qPrintable(QString("cell %1").arg(c)));
        }
        const QSet<QRgb> lowColours = Colours(low.copy(one.client()));
        QVERIFY2(Colours(high.copy(Twice(two.client()))).subtract(lowColours).isEmpty(),
                 "half-tones at ratio 2");

        // The square board is all whole-pixel rectangles; the circle's curves show the grain.
        const int L = g.cellSize;
        const QRect board(g.centreX - SizeNumber(d.settings.boardSize) * L / 2 - 4,
                          g.centreY - SizeNumber(d.settings.boardSize) * L / 2 - 4,
                          SizeNumber(d.settings.boardSize) * L + 8,
                          SizeNumber(d.settings.boardSize) * L + 8);
        QCOMPARE(Doubled(high, Twice(board)), shape == 0);
    }

    // The Click Me square's caption is drawn with the font at twice the pixels, not enlarged.
    void texts() {
        PaintRig one(Setup(0, 1.0));
        PaintRig two(Setup(0, 2.0));
        one.PaintAll();
        two.PaintAll();
        const QRect square = paint::ToQRect(two.geo().clickMeRect).adjusted(10, 10, -10, -10);
        const QRect inkLow = InkBox(one.view().screen(), square, colours::kBlack);
        const QRect inkHigh = InkBox(two.view().screen(), Twice(square), colours::kBlack);
        QVERIFY(!inkLow.isNull());
        QVERIFY(!inkHigh.isNull());
        QVERIFY2(std::abs(inkHigh.height() - 2 * inkLow.height()) <= 2,
                 qPrintable(QString("%1 against %2").arg(inkHigh.height()).arg(inkLow.height())));
        QVERIFY(!Doubled(two.view().screen(), inkHigh));
    }

    // A paint of part of the window at ratio 2 repaints exactly that part's device pixels and
    // shows there what the same paint shows at ratio 1, the circle board's fills included.
    void partialPaint() {
        PaintRig one(Setup(1, 1.0));
        PaintRig two(Setup(1, 2.0));
        one.PaintAll();
        two.PaintAll();
        const QRect damage(300, 200, 157, 131);
        for (PaintRig* rig : {&one, &two}) {
            rig->view().windowImage().fill(Qt::black);
            rig->view().Paint(damage);
        }
        const QImage& low = one.view().screen();
        const QImage& high = two.view().screen();
        int compared = 0;
        for (int y = damage.top() + 1; y < damage.bottom(); ++y) {
            for (int x = damage.left() + 1; x < damage.right(); ++x) {
                const QRgb c = low.pixel(x, y);
                bool inside = true; // away from any edge of the ratio 1 picture
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        inside = inside && low.pixel(x + dx, y + dy) == c;
                    }
                }
                if (inside) {
                    ++compared;
                    QVERIFY2(high.pixel(2 * x, 2 * y) == c && high.pixel(2 * x + 1, 2 * y + 1) == c,
                             qPrintable(QString("at %1, %2").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(compared > damage.width() * damage.height() / 2);
        QVERIFY(AnyPixel(low, damage, colours::kNavy)); // a fill ran inside the part
        const QRect device = Twice(damage);
        const int w = device.width();
        const int h = device.height();
        for (const QRect& strip : {device.adjusted(0, -1, 0, -h), device.adjusted(0, h, 0, 1),
                                   device.adjusted(-1, 0, -w, 0), device.adjusted(w, 0, 1, 0)}) {
            QCOMPARE(InkBox(high, strip, colours::kBlack), strip); // untouched around it
        }
    }

    // A bevelled figure stays inside its rectangle at either ratio: its thin corner strokes,
    // drawn to the corner, must not stick out of the black outline.
    void bevelStaysInside_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::addRow("ratio 1") << qreal(1);
        QTest::addRow("ratio 2") << qreal(2);
    }
    void bevelStaysInside() {
        QFETCH(qreal, dpr);
        const QRect logical(20, 20, 100, 100);
        QImage image(QSize(140, 140) * dpr, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::gray);
        {
            QPainter painter(&image);
            paint::DrawBevel(
                painter, {logical.left(), logical.top(), logical.left() + 100, logical.top() + 100},
                paint::kGreenFamily);
        }
        const QRect inside(logical.topLeft() * dpr, logical.size() * dpr);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!inside.contains(x, y)) {
                    QVERIFY2(image.pixel(x, y) == QColor(Qt::gray).rgb(),
                             qPrintable(QString("at %1, %2").arg(x).arg(y)));
                }
            }
        }
    }
};

std::unique_ptr<QObject> MakeHiDpiTest() {
    return std::make_unique<HiDpiTest>();
}

} // namespace tolvix::test

#include "hidpi_test.moc"
