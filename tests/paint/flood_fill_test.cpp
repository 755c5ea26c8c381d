// The flood fill the circle board's cells are painted with: 4-connected, bounded, clipped.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/flood_fill.h"
#include "suites.h"

#include <QPainter>
#include <QTest>
#include <cstdint>
#include <vector>

namespace tolvix::test {

namespace {

const QRgb kWall = qRgb(255, 255, 255);
const QRgb kPaint = qRgb(0, 0, 30);
const QRgb kGround = qRgb(128, 128, 128);

QImage Ground(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kGround);
    return image;
}

int Count(const QImage& image, QRgb c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == c ? 1 : 0;
        }
    }
    return n;
}

// The plainest 4-connected fill, one pixel at a time: what the filler must give.
void ReferenceFill(QImage& image, QPoint seed, QRgb fill, QRgb wall, const QRect& clip) {
    const QRect area = clip.intersected(image.rect());
    if (!area.contains(seed) || image.pixel(seed) == wall) {
        return;
    }
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()));
    std::vector<QPoint> todo{seed};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        const auto at = static_cast<std::size_t>(p.y() * image.width() + p.x());
        if (!area.contains(p) || seen[at] || image.pixel(p) == wall) {
            continue;
        }
        seen[at] = true;
        image.setPixel(p, fill);
        todo.insert(todo.end(),
                    {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
}

// Walls scattered by a fixed sequence, so every run length and wall position occurs.
QImage Scattered(int w, int h, int wallsInTen, std::uint32_t seed) {
    QImage image = Ground(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            if (static_cast<int>((seed >> 16) % 10) < wallsInTen) {
                image.setPixel(x, y, kWall);
            } else if ((seed >> 8) % 7 == 0) {
                image.setPixel(x, y, kPaint); // the fill colour, to be filled through
            }
        }
    }
    return image;
}

} // namespace

class FloodFillTest : public QObject {
    Q_OBJECT

  private slots:
    // A one-pixel diagonal wall holds a 4-connected fill: the other side stays as it was.
    void diagonalWallHolds() {
        QImage image = Ground(40, 40);
        for (int i = 0; i < 40; ++i) {
            image.setPixel(i, i, kWall);
        }
        paint::FloodFill(image, QPoint(30, 5), kPaint, kWall, image.rect());
        QCOMPARE(image.pixel(39, 0), kPaint);
        QCOMPARE(image.pixel(1, 0), kPaint);
        QCOMPARE(image.pixel(0, 1), kGround);
        QCOMPARE(image.pixel(0, 39), kGround);
        QCOMPARE(Count(image, kPaint), 40 * 39 / 2);
    }

    // Everything that is not the wall colour is filled over, other colours included, and a
    // region already in the fill colour is filled again without end.
    void fillsOverAnyOtherColour() {
        QImage image = Ground(20, 20);
        image.setPixel(5, 5, qRgb(255, 0, 0));
        image.setPixel(6, 5, kPaint);
        paint::FloodFill(image, QPoint(0, 0), kPaint, kWall, image.rect());
        QCOMPARE(Count(image, kPaint), 400);
        paint::FloodFill(image, QPoint(3, 3), kPaint, kWall, image.rect());
        QCOMPARE(Count(image, kPaint), 400);
    }

    // Pixels outside the clip are neither changed nor passed through.
    void staysInsideClip() {
        QImage image = Ground(30, 10);
        const QRect clip(0, 0, 15, 10);
        paint::FloodFill(image, QPoint(2, 2), kPaint, kWall, clip);
        QCOMPARE(Count(image, kPaint), 150);
        QCOMPARE(image.pixel(15, 0), kGround);
        // A region whose only link is outside the clip is not reached.
        QImage split = Ground(30, 10);
        for (int y = 0; y < 9; ++y) {
            split.setPixel(10, y, kWall); // open only in the last row
        }
        paint::FloodFill(split, QPoint(2, 2), kPaint, kWall, QRect(0, 0, 30, 9));
        QCOMPARE(split.pixel(20, 2), kGround);
        QCOMPARE(split.pixel(20, 9), kGround);
    }

    void nothingFromABadSeed_data() {
        QTest::addColumn<QPoint>("seed");
        QTest::newRow("on-the-wall") << QPoint(5, 5);
        QTest::newRow("outside-the-clip") << QPoint(15, 2);
        QTest::newRow("outside-the-image") << QPoint(-1, 40);
    }
    void nothingFromABadSeed() {
        QFETCH(QPoint, seed);
        QImage image = Ground(20, 20);
        image.setPixel(5, 5, kWall);
        paint::FloodFill(image, seed, kPaint, kWall, QRect(0, 0, 12, 20));
        QCOMPARE(Count(image, kPaint), 0);
    }

    void sameAsPixelByPixel_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("wallsInTen");
        QTest::addColumn<QRect>("clip");
        // Rows shorter and longer than the filler's blocks, walls sparse and dense, clips
        // whose edges fall anywhere in a block.
        QTest::newRow("narrow-dense") << 7 << 3 << QRect(0, 0, 7, 40);
        QTest::newRow("block-sparse") << 16 << 1 << QRect(0, 0, 16, 40);
        QTest::newRow("wide-sparse") << 83 << 1 << QRect(0, 0, 83, 40);
        QTest::newRow("wide-dense") << 83 << 3 << QRect(0, 0, 83, 40);
        QTest::newRow("wide-odd-clip") << 83 << 1 << QRect(5, 3, 61, 30);
        QTest::newRow("long-runs-odd-clip") << 211 << 0 << QRect(3, 1, 177, 5);
        QTest::newRow("long-runs-few-walls") << 211 << 1 << QRect(1, 0, 209, 40);
    }
    // Every seed of the picture gives the pixels the plainest fill gives, one fill after
    // another on the same image and the same filler, as the board uses it.
    void sameAsPixelByPixel() {
        QFETCH(int, width);
        QFETCH(int, wallsInTen);
        QFETCH(QRect, clip);
        QImage expected = Scattered(width, 40, wallsInTen, static_cast<std::uint32_t>(width));
        QImage actual = expected;
        paint::FloodFiller filler(actual, clip);
        int n = 0;
        for (int y = 0; y < expected.height(); y += 3) {
            for (int x = y % 5; x < width; x += 5) {
                const QRgb colour = qRgb(n % 256, 10, n / 256);
                ++n;
                ReferenceFill(expected, QPoint(x, y), colour, kWall, clip);
                filler.Fill(QPoint(x, y), colour, kWall);
                if (actual != expected) {
                    QFAIL(qPrintable(QString("fill %1 from (%2, %3)").arg(n).arg(x).arg(y)));
                }
            }
        }
    }

    // A long winding corridor (a region far deeper than any call stack) is filled to its end.
    void windingCorridor() {
        const int side = 1001;
        QImage image = Ground(side, side);
        {
            QPainter p(&image);
            p.setPen(QColor(kWall));
            for (int x = 1; x < side; x += 2) {
                // Walls from alternate edges leave a one-pixel serpentine path.
                const bool fromTop = (x / 2) % 2 == 0;
                p.drawLine(x, fromTop ? 0 : 1, x, fromTop ? side - 2 : side - 1);
            }
        }
        const int open = Count(image, kGround);
        paint::FloodFill(image, QPoint(0, 0), kPaint, kWall, image.rect());
        QCOMPARE(Count(image, kPaint), open);
    }

    // One filler for many fills (as the circle board uses it) fills each region once, also in
    // rows that the first fills never reached and over 255 fills, as many as a byte counts.
    void sharedFillerKeepsFillsApart() {
        constexpr int kWidth = 510; // 255 regions a row, as many as the filler has marks
        QImage image = Ground(kWidth, 3);
        for (int x = 0; x < kWidth; ++x) {
            image.setPixel(x, 1, kWall); // row 2 is reached only by the later fills
            if (x % 2 == 1) {
                image.setPixel(x, 0, kWall);
                image.setPixel(x, 2, kWall);
            }
        }
        paint::FloodFiller filler(image, image.rect());
        for (int x = 0; x < kWidth; x += 2) { // every mark once
            filler.Fill(QPoint(x, 0), qRgb(x % 256, 1, 2), kWall);
        }
        for (int x = 0; x < kWidth; x += 2) { // the marks start again
            filler.Fill(QPoint(x, 2), kPaint, kWall);
        }
        for (int x = 0; x < kWidth; x += 2) {
            QCOMPARE(image.pixel(x, 0), qRgb(x % 256, 1, 2));
            QCOMPARE(image.pixel(x, 2), kPaint);
        }
        for (int x = 0; x < kWidth; x += 2) { // the first row again, over its own old marks
            filler.Fill(QPoint(x, 0), kPaint, kWall);
        }
        QCOMPARE(Count(image, kPaint), kWidth);
    }
};

std::unique_ptr<QObject> MakeFloodFillTest() {
    return std::make_unique<FloodFillTest>();
}

} // namespace tolvix::test

#include "flood_fill_test.moc"
