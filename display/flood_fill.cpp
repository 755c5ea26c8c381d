// Span flood fill with an explicit work list: whole runs of a row at a time, no recursion.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/flood_fill.h"

#include <algorithm>

namespace tolvix::paint {

namespace {

constexpr QRgb kColourBits = 0x00ffffffu;

} // namespace

FloodFiller::FloodFiller(QImage& image, const QRect& clip) {
    if (image.format() != QImage::Format_RGB32) {
        return;
    }
    area_ = clip.intersected(image.rect());
    if (area_.isEmpty()) {
        return;
    }
    bits_ = image.bits();
    bytesPerLine_ = static_cast<std::size_t>(image.bytesPerLine());
}

void FloodFiller::Set(QRgb* row, const Run& run) {
    std::fill(row + run.left, row + run.right + 1, mark_);
    runs_.push_back(run);
}

void FloodFiller::Push(int y, int left, int right, int dy) {
    if (y >= area_.top() && y <= area_.bottom() && left <= right) {
        spans_.push_back({y, left, right, dy});
    }
}

// Every run set is whole (as far left and right as it is open), and every pixel above and
// below a run is looked at: by the span pushed onward, by the run it was reached from, or
// by the spans pushed back where the run reaches past that one.
void FloodFiller::Fill(QPoint seed, QRgb fill, QRgb boundary) {
    if (bits_ == nullptr || !area_.contains(seed)) {
        return;
    }
    boundary_ = boundary & kColourBits;
    mark_ = fill & kColourBits;
    QRgb* row = Row(seed.y());
    if (!Open(row[seed.x()])) {
        return;
    }
    const int leftmost = area_.left();
    const int rightmost = area_.right();
    runs_.clear();
    spans_.clear();
    {
        int left = seed.x();
        while (left > leftmost && Open(row[left - 1])) {
            --left;
        }
        int right = seed.x();
        while (right < rightmost && Open(row[right + 1])) {
            ++right;
        }
        Set(row, {seed.y(), left, right});
        Push(seed.y() - 1, left, right, -1);
        Push(seed.y() + 1, left, right, 1);
    }
    while (!spans_.empty()) {
        const Span span = spans_.back();
        spans_.pop_back();
        row = Row(span.y);
        for (int x = span.left; x <= span.right; ++x) {
            if (!Open(row[x])) {
                continue;
            }
            int left = x;
            if (x == span.left) { // else the pixel before was looked at and is closed
                while (left > leftmost && Open(row[left - 1])) {
                    --left;
                }
            }
            int right = x;
            while (right < rightmost && Open(row[right + 1])) {
                ++right;
            }
            Set(row, {span.y, left, right});
            Push(span.y + span.dy, left, right, span.dy);
            Push(span.y - span.dy, left, span.left - 1, -span.dy);
            Push(span.y - span.dy, span.right + 1, right, -span.dy);
            x = right + 1; // closed or the clip's edge
        }
    }
    const QRgb value = fill | ~kColourBits;
    for (const Run& run : runs_) {
        QRgb* pixels = Row(run.y);
        std::fill(pixels + run.left, pixels + run.right + 1, value);
    }
}

void FloodFill(QImage& image, QPoint seed, QRgb fill, QRgb boundary, const QRect& clip) {
    FloodFiller(image, clip).Fill(seed, fill, boundary);
}

} // namespace tolvix::paint
