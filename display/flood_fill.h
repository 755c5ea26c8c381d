// Filling a 4-connected region bounded by one colour, as the circle board's cells are painted.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tolvix::paint {

// Fills regions of one image within one clip rectangle (device pixels), one seed at a time;
// the bookkeeping is shared between the fills, so many fills cost little more than the pixels
// they set. Marks exist only for the rows a fill reached.
class FloodFiller {
  public:
    // image must be Format_RGB32 and outlive the filler; nothing is filled otherwise.
    FloodFiller(QImage& image, const QRect& clip);

    // Sets to fill every pixel 4-connected to seed that is not of the boundary colour, staying
    // inside the clip (pixels outside it are neither read nor changed, like a clipped
    // surface). Nothing happens when seed lies outside the clip or on the boundary colour.
    // Colours compare by their red, green and blue.
    void Fill(QPoint seed, QRgb fill, QRgb boundary);

  private:
    // One row of the clip: its pixels and marks, both indexed by x.
    struct Line {
        QRgb* pixels;
        std::uint8_t* marks; // marks[x - left]
        int left;
    };
    Line LineAt(int y);
    bool Open(const Line& line, int x) const {
        return line.marks[x - line.left] != pass_ && (line.pixels[x] & 0x00ffffffu) != boundary_;
    }
    void PushRuns(int left, int right, int y);

    uchar* bits_ = nullptr;
    std::size_t bytesPerLine_ = 0;
    QRect area_;
    QRgb boundary_ = 0;
    std::uint8_t pass_ = 0; // the current fill's mark
    // One byte per pixel of the clip: already set by the fill whose mark it holds. The block is
    // left uninitialised and a row is cleared when a fill first reaches it, so the rows no fill
    // reaches are never touched (and a large block goes back to the system untouched).
    std::unique_ptr<std::uint8_t[]> marks_;
    std::vector<std::uint8_t> rowReady_; // by row of the clip
    std::vector<QPoint> stack_;
};

// One fill on its own.
void FloodFill(QImage& image, QPoint seed, QRgb fill, QRgb boundary, const QRect& clip);

} // namespace tolvix::paint
