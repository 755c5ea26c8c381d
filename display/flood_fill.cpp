// Scanline flood fill with an explicit stack: one span per row at a time, no recursion.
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
    const auto width = static_cast<std::size_t>(area_.width());
    const auto height = static_cast<std::size_t>(area_.height());
    marks_ = std::make_unique_for_overwrite<std::uint8_t[]>(width * height);
    rowReady_.assign(height, 0);
}

FloodFiller::Line FloodFiller::LineAt(int y) {
    const auto row = static_cast<std::size_t>(y - area_.top());
    const auto width = static_cast<std::size_t>(area_.width());
    std::uint8_t* marks = marks_.get() + row * width;
    if (rowReady_[row] == 0) {
        std::fill(marks, marks + width, std::uint8_t{0});
        rowReady_[row] = 1;
    }
    return {reinterpret_cast<QRgb*>(bits_ + static_cast<std::size_t>(y) * bytesPerLine_), marks,
            area_.left()};
}

// One seed for the start of every open run of row y within left..right.
void FloodFiller::PushRuns(int left, int right, int y) {
    const Line line = LineAt(y);
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        const bool open = Open(line, x);
        if (open && !inRun) {
            stack_.emplace_back(x, y);
        }
        inRun = open;
    }
}

void FloodFiller::Fill(QPoint seed, QRgb fill, QRgb boundary) {
    if (bits_ == nullptr || !area_.contains(seed)) {
        return;
    }
    boundary_ = boundary & kColourBits;
    if ((LineAt(seed.y()).pixels[seed.x()] & kColourBits) == boundary_) {
        return;
    }
    if (pass_ == 255) { // marks are about to repeat: start them afresh
        std::fill(rowReady_.begin(), rowReady_.end(), std::uint8_t{0});
        pass_ = 0;
    }
    ++pass_;
    const QRgb value = fill | ~kColourBits;
    stack_.assign(1, seed);
    while (!stack_.empty()) {
        const QPoint p = stack_.back();
        stack_.pop_back();
        const int y = p.y();
        const Line line = LineAt(y);
        if (!Open(line, p.x())) {
            continue;
        }
        int left = p.x();
        while (left > area_.left() && Open(line, left - 1)) {
            --left;
        }
        int right = p.x();
        while (right < area_.right() && Open(line, right + 1)) {
            ++right;
        }
        std::fill(line.pixels + left, line.pixels + right + 1, value);
        std::fill(line.marks + (left - line.left), line.marks + (right - line.left) + 1, pass_);
        if (y > area_.top()) {
            PushRuns(left, right, y - 1);
        }
        if (y < area_.bottom()) {
            PushRuns(left, right, y + 1);
        }
    }
}

void FloodFill(QImage& image, QPoint seed, QRgb fill, QRgb boundary, const QRect& clip) {
    FloodFiller(image, clip).Fill(seed, fill, boundary);
}

} // namespace tolvix::paint
