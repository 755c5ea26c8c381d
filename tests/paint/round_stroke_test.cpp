// Round-pen polylines filled as their outlines: the very pixels of Qt's own stroke.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/paint_tables.h"
#include "display/round_stroke.h"
#include "display/seat_routes.h"
#include "paint_fixture.h"
#include "suites.h"

#include <QPainter>
#include <QPen>
#include <QTest>
#include <cstdint>

namespace tolvix::test {

namespace {

using Polylines = std::vector<std::vector<QPoint>>;

const QColor kInk(200, 40, 90);

// How a board paints: a painter translated by -origin and clipped to clip (logical pixels).
struct Canvas {
    QSize size;
    qreal ratio = 1.0;
    QPoint origin;
    QRect clip;
};

QImage Blank(const Canvas& c) {
    QImage image(c.size * c.ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(c.ratio);
    image.fill(QColor(128, 128, 128));
    return image;
}

void Begin(QPainter& p, const Canvas& c) {
    p.translate(-c.origin);
    if (!c.clip.isNull()) {
        p.setClipRect(c.clip);
    }
}

// Qt's stroke of every polyline, and ours, on the same canvas.
std::pair<QImage, QImage> BothWays(const Canvas& c, const Polylines& lines, int width) {
    QImage stroked = Blank(c);
    {
        QPainter p(&stroked);
        Begin(p, c);
        p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const auto& line : lines) {
            p.drawPolyline(line.data(), static_cast<int>(line.size()));
        }
    }
    QImage filled = Blank(c);
    {
        QPainter p(&filled);
        Begin(p, c);
        paint::DrawRoundPolylines(p, lines, kInk, width);
    }
    return {stroked, filled};
}

// The first pixel where the two differ, for the failure message.
QString FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return QString("(%1, %2): stroke %3, fill %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

// Polylines of a fixed pseudo-random sequence: steps of one to span pixels in any direction,
// so sharp turns, repeated points, one-point lines and lines that cross themselves occur.
Polylines Wandering(int count, int span, std::uint32_t seed) {
    const auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 12) % static_cast<std::uint32_t>(n));
    };
    Polylines lines;
    for (int i = 0; i < count; ++i) {
        std::vector<QPoint> line{QPoint(10 + next(100), 10 + next(80))};
        const int points = next(12);
        for (int k = 0; k < points; ++k) {
            line.push_back(line.back() +
                           QPoint(next(2 * span + 1) - span, next(2 * span + 1) - span));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

class RoundStrokeTest : public QObject {
    Q_OBJECT

  private slots:
    void seatSpirals_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("height");
        QTest::addColumn<qreal>("ratio");
        for (int size : {3, 5, 7}) {
            for (int height : {1080, 901, 768, 600, 480, 333, 200}) {
                for (qreal ratio : {1.0, 2.0}) {
                    QTest::addRow("size%d-%d-x%g", size, height, ratio) << size << height << ratio;
                }
            }
        }
    }
    // Every seat's spiral on boards of every size, on screens from large to tiny (where the
    // spiral's points crowd and repeat), at one and two device pixels a logical pixel.
    void seatSpirals() {
        QFETCH(int, size);
        QFETCH(int, height);
        QFETCH(qreal, ratio);
        const int width = height * 4 / 3;
        PaintRig rig({.shape = 1,
                      .size = size,
                      .players = 4,
                      .clientWidth = width,
                      .clientHeight = height - 40,
                      .screenWidth = width,
                      .screenHeight = height});
        Polylines lines;
        for (int seat = 0; seat < kSeats; ++seat) {
            const Polylines spiral = paint::SpiralStrokes(rig.doc(), rig.geo(), seat);
            lines.insert(lines.end(), spiral.begin(), spiral.end());
        }
        const auto [stroked, filled] = BothWays({QSize(width, height), ratio, {}, {}}, lines, 2);
        QVERIFY2(stroked == filled, qPrintable(FirstDifference(stroked, filled)));
    }

    void anyPolylines_data() {
        QTest::addColumn<int>("span");
        QTest::addColumn<int>("width");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QRect>("clip");
        // Long steps and short ones (sharp turns between close points), pens of 2 and 4,
        // a canvas translated and clipped as the board's bounds are; a ratio of 1.5 and a
        // pen 8 device pixels wide are drawn by Qt's stroker itself.
        QTest::newRow("long-steps") << 30 << 2 << 1.0 << QPoint() << QRect();
        QTest::newRow("short-steps") << 3 << 2 << 1.0 << QPoint() << QRect();
        QTest::newRow("one-pixel-steps") << 1 << 2 << 1.0 << QPoint() << QRect();
        QTest::newRow("wide-pen") << 6 << 4 << 1.0 << QPoint() << QRect();
        QTest::newRow("hidpi") << 4 << 2 << 2.0 << QPoint() << QRect();
        QTest::newRow("translated-clipped") << 8 << 2 << 1.0 << QPoint(7, 5) << QRect(9, 4, 61, 50);
        QTest::newRow("hidpi-clipped") << 8 << 2 << 2.0 << QPoint(3, 1) << QRect(20, 9, 37, 60);
        QTest::newRow("ratio-1.5") << 5 << 2 << 1.5 << QPoint() << QRect();
        QTest::newRow("wide-pen-hidpi") << 9 << 4 << 2.0 << QPoint() << QRect();
    }
    void anyPolylines() {
        QFETCH(int, span);
        QFETCH(int, width);
        QFETCH(qreal, ratio);
        QFETCH(QPoint, origin);
        QFETCH(QRect, clip);
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const Polylines lines = Wandering(6, span, seed);
            const auto [stroked, filled] =
                BothWays({QSize(130, 110), ratio, origin, clip}, lines, width);
            QVERIFY2(
                stroked == filled,
                qPrintable(QString("seed %1 %2").arg(seed).arg(FirstDifference(stroked, filled))));
        }
    }
};

std::unique_ptr<QObject> MakeRoundStrokeTest() {
    return std::make_unique<RoundStrokeTest>();
}

} // namespace tolvix::test

#include "round_stroke_test.moc"
