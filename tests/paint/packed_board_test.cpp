// The packed empty board: every pixel kept exactly, as indices while a board has few colours.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/board_painter.h"
#include "display/packed_board.h"
#include "display/paint_util.h"
#include "display/view_display.h"
#include "expected_colours.h"
#include "paint_fixture.h"
#include "suites.h"

#include <QTest>
#include <algorithm>

namespace tolvix::test {

namespace {

constexpr QRgb kUntouched = 0xff345678U; // what a target holds where nothing was written

// width x height pixels of `colours` different values inside area (the top byte varying too,
// as a fill leaves it), in runs of three pixels, the last colour repeated past the count; the
// first colour outside area.
QImage Stripes(int width, int height, int colours, const QRect& area) {
    QImage image(width, height, QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int at = area.contains(x, y) ? n++ : 0;
            const auto k = static_cast<QRgb>(std::min(at / 3, colours - 1));
            row[x] = (k % 2 == 0 ? 0xff000000U : 0U) | (k * 2654435761U & 0x00ffffffU);
        }
    }
    return image;
}

// The image's device pixels in rect, as the packed board writes them into a target.
QImage Unpacked(const paint::PackedBoard& board, const QSize& target, const QPoint& origin,
                const QRect& area) {
    QImage out(target, QImage::Format_RGB32);
    out.fill(kUntouched);
    board.CopyTo(out, origin, area);
    return out;
}

// Whether rect of a and rect of b hold the same 32 bits in every pixel (QImage's comparison
// leaves out the top byte of Format_RGB32).
bool SameBits(const QImage& a, const QRect& inA, const QImage& b, const QPoint& inB) {
    for (int y = 0; y < inA.height(); ++y) {
        const auto* rowA =
            reinterpret_cast<const QRgb*>(a.constScanLine(inA.top() + y)) + inA.left();
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(inB.y() + y)) + inB.x();
        if (!std::equal(rowA, rowA + inA.width(), rowB)) {
            return false;
        }
    }
    return true;
}

} // namespace

class PackedBoardTest : public QObject {
    Q_OBJECT

  private slots:
    void keepsEveryPixel_data() {
        QTest::addColumn<int>("colours");
        QTest::addColumn<bool>("indexed");
        QTest::newRow("one colour") << 1 << true;
        QTest::newRow("a board's few") << 12 << true;
        QTest::newRow("all indices") << 256 << true;
        QTest::newRow("one too many") << 257 << false;
        QTest::newRow("many") << 3000 << false;
    }
    // A part of a picture packed and written back at an offset, whole and in part, is the
    // picture's pixels bit for bit, whether it is kept as indices or as it is.
    void keepsEveryPixel() {
        QFETCH(int, colours);
        QFETCH(bool, indexed);
        const QRect area(5, 3, 90, 97);
        const QImage source = Stripes(97, 101, colours, area);
        paint::PackedBoard board;
        board.Pack(source, area);
        QCOMPARE(board.indexed(), indexed);
        QCOMPARE(board.size(), area.size());

        const QPoint origin(7, 11);
        const QImage whole = Unpacked(board, QSize(110, 120), origin, QRect(origin, area.size()));
        QVERIFY(SameBits(whole, QRect(origin, area.size()), source, area.topLeft()));

        const QRect part(origin.x() + 20, origin.y() + 30, 41, 17);
        const QImage some = Unpacked(board, QSize(110, 120), origin, part);
        QVERIFY(SameBits(some, part, source, part.topLeft() + area.topLeft() - origin));
        QCOMPARE(some.pixel(part.left() - 1, part.top()), kUntouched); // nothing more written
        QCOMPARE(some.pixel(part.right() + 1, part.bottom()), kUntouched);
    }

    // What it cannot keep or write leaves nothing kept and the target untouched.
    void refusesCalmly() {
        const QImage source = Stripes(20, 20, 5, QRect(0, 0, 20, 20));
        paint::PackedBoard board;
        board.Pack(source.convertToFormat(QImage::Format_ARGB32), source.rect());
        QVERIFY(board.isNull());
        board.Pack(source, QRect(10, 10, 20, 5)); // past the picture
        QVERIFY(board.isNull());
        board.Pack(source, QRect());
        QVERIFY(board.isNull());

        board.Pack(source, source.rect());
        QVERIFY(board.indexed());
        const QImage outside = Unpacked(board, QSize(20, 20), QPoint(5, 5), QRect(0, 0, 10, 10));
        QCOMPARE(outside.pixel(5, 5), kUntouched); // the area reaches past the kept picture
        QImage wrong(20, 20, QImage::Format_RGB16);
        wrong.fill(0);
        const QImage before = wrong.copy();
        board.CopyTo(wrong, QPoint(), QRect(0, 0, 5, 5));
        QCOMPARE(wrong, before);
    }

    void realBoardsAreIndexed_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("level");
        QTest::addColumn<qreal>("ratio");
        for (const int shape : {0, 1}) {
            for (const int size : {3, 5, 7}) {
                const QByteArray tag =
                    (shape == 0 ? "square" : "circle") + QByteArray::number(size);
                QTest::newRow(tag + "-labels") << shape << size << 0 << 1.0;
                QTest::newRow(tag + "-expert") << shape << size << 2 << 1.0;
                QTest::newRow(tag + "-ratio-1.5") << shape << size << 0 << 1.5;
            }
        }
    }
    // Every board, its labels' antialiased text included, has few enough colours to be kept
    // as indices: a quarter of the memory of its picture.
    void realBoardsAreIndexed() {
        QFETCH(int, shape);
        QFETCH(int, size);
        QFETCH(int, level);
        QFETCH(qreal, ratio);
        PaintRig rig({.shape = shape,
                      .size = size,
                      .players = 4,
                      .level = level,
                      .clientWidth = 1200,
                      .clientHeight = 900,
                      .screenWidth = 1200,
                      .screenHeight = 960,
                      .devicePixelRatio = ratio});
        const QRect bounds = paint::BoardBounds(rig.doc(), rig.geo());
        QImage surface(paint::DeviceRect(rig.view().screen(), bounds).size(), QImage::Format_RGB32);
        surface.setDevicePixelRatio(ratio);
        surface.fill(colours::kGrey128);
        paint::PaintBoard(surface, bounds, rig.doc(), rig.geo(), bounds.topLeft());
        paint::PackedBoard board;
        board.Pack(surface, surface.rect());
        QVERIFY(board.indexed());
        QImage unpacked = Unpacked(board, surface.size(), QPoint(), surface.rect());
        unpacked.setDevicePixelRatio(ratio);
        QCOMPARE(unpacked, surface);
    }

    // The first paint after the board changed may cover a part of it only: the board is then
    // painted aside, the background is that of a whole paint, and the window image changes
    // within the painted part only, to the pixels of a whole paint.
    void partialFirstPaintSameAsWhole() {
        for (const int shape : {0, 1}) {
            const GameSetup setup{.shape = shape, .size = 7, .level = 0};
            PaintRig whole(setup);
            whole.PaintAll();
            PaintRig part(setup);
            const QRect bounds = paint::BoardBounds(part.doc(), part.geo());
            const QRect some(bounds.center(), QSize(bounds.width() / 3, bounds.height() / 4));
            QImage expected = part.view().screen().copy();
            part.view().Paint(some);
            QCOMPARE(part.view().background(), whole.view().background());
            const QRect device = paint::DeviceRect(expected, some);
            for (int y = device.top(); y <= device.bottom(); ++y) {
                std::copy_n(reinterpret_cast<const QRgb*>(whole.view().screen().constScanLine(y)) +
                                device.left(),
                            device.width(),
                            reinterpret_cast<QRgb*>(expected.scanLine(y)) + device.left());
            }
            QCOMPARE(part.view().screen(), expected);
        }
    }
};

std::unique_ptr<QObject> MakePackedBoardTest() {
    return std::make_unique<PackedBoardTest>();
}

} // namespace tolvix::test

#include "packed_board_test.moc"
