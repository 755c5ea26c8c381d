// Filling a 4-connected region bounded by one colour, as the circle board's cells are painted.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <cstddef>
#include <vector>

namespace tolvix::paint {

// Fills regions of one image within one clip rectangle (device pixels), one seed at a time;
// the work lists are kept between the fills, so many fills cost little more than the pixels
// they set.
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
    // Pixels of one row from left to right inclusive.
    struct Run {
        int y;
        int left;
        int right;
    };
    // A stretch of row y to look for open pixels in, reached from row y - dy.
    struct Span {
        int y;
        int left;
        int right;
        int dy;
    };
    QRgb* Row(int y) const {
        return reinterpret_cast<QRgb*>(bits_ + static_cast<std::size_t>(y) * bytesPerLine_);
    }
    // Not the boundary and not yet set by this fill: while a fill runs, the pixels it set
    // carry the boundary colour, so one comparison tells both; they take the fill colour when
    // it ends.
    bool Open(QRgb pixel) const { return (pixel & 0x00ffffffu) != boundary_; }
    // The first closed pixel of row from from to to (to + 1 when all are open), the first
    // open one (to + 1 when none is), and the last closed one (from - 1 when all are open).
    int FirstClosed(const QRgb* row, int from, int to) const;
    int FirstOpen(const QRgb* row, int from, int to) const;
    int LastClosed(const QRgb* row, int from, int to) const;
    // Sets the run and records it; then the rows above and below are to be looked at.
    void Set(QRgb* row, const Run& run);
    void Push(int y, int left, int right, int dy);

    uchar* bits_ = nullptr;
    std::size_t bytesPerLine_ = 0;
    QRect area_;
    QRgb boundary_ = 0;
    std::vector<Span> spans_;
    std::vector<Run> runs_; // set by the current fill, given its colour when it ends
};

// One fill on its own.
void FloodFill(QImage& image, QPoint seed, QRgb fill, QRgb boundary, const QRect& clip);

} // namespace tolvix::paint
