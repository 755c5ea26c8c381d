// Span flood fill with an explicit work list: whole runs of a row at a time, no recursion.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/flood_fill.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tolvix::paint {

namespace {

constexpr QRgb kColourBits = 0x00ffffffu;

// Rows are looked at and set four pixels at a time where the processor can (every x86-64
// can), sixteen at a time along the long runs inside the cells; one at a time otherwise and
// for the last few pixels of a stretch.
#if defined(__SSE2__)
constexpr int kLanes = 4;
constexpr int kBlock = 4 * kLanes;

__m128i Load(const QRgb* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// All ones in the lanes of the four pixels from p on that are of the boundary colour.
__m128i Walls(const QRgb* p, __m128i boundary) {
    const __m128i colour = _mm_set1_epi32(static_cast<int>(kColourBits));
    return _mm_cmpeq_epi32(_mm_and_si128(Load(p), colour), boundary);
}

// One bit a lane, lowest for the leftmost pixel.
int Lanes(__m128i mask) {
    return _mm_movemask_ps(_mm_castsi128_ps(mask));
}
#endif

void SetPixels(QRgb* first, QRgb* last, QRgb value) {
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; last - first >= kBlock; first += kBlock) {
        auto* p = reinterpret_cast<__m128i*>(first);
        _mm_storeu_si128(p, v);
        _mm_storeu_si128(p + 1, v);
        _mm_storeu_si128(p + 2, v);
        _mm_storeu_si128(p + 3, v);
    }
    for (; last - first >= kLanes; first += kLanes) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first), v);
    }
#endif
    for (; first != last; ++first) {
        *first = value;
    }
}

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

int FloodFiller::FirstClosed(const QRgb* row, int from, int to) const {
    int x = from;
#if defined(__SSE2__)
    const __m128i boundary = _mm_set1_epi32(static_cast<int>(boundary_));
    for (; to - x >= kBlock - 1; x += kBlock) {
        const __m128i walls =
            _mm_or_si128(_mm_or_si128(Walls(row + x, boundary), Walls(row + x + 4, boundary)),
                         _mm_or_si128(Walls(row + x + 8, boundary), Walls(row + x + 12, boundary)));
        if (Lanes(walls) != 0) {
            break; // the lanes below find which
        }
    }
    for (; to - x >= kLanes - 1; x += kLanes) {
        if (const int walls = Lanes(Walls(row + x, boundary)); walls != 0) {
            return x + std::countr_zero(static_cast<unsigned>(walls));
        }
    }
#endif
    for (; x <= to && Open(row[x]); ++x) {
    }
    return x;
}

int FloodFiller::FirstOpen(const QRgb* row, int from, int to) const {
    int x = from;
#if defined(__SSE2__)
    const __m128i boundary = _mm_set1_epi32(static_cast<int>(boundary_));
    for (; to - x >= kLanes - 1; x += kLanes) {
        if (const int open = Lanes(Walls(row + x, boundary)) ^ 0xf; open != 0) {
            return x + std::countr_zero(static_cast<unsigned>(open));
        }
    }
#endif
    for (; x <= to && !Open(row[x]); ++x) {
    }
    return x;
}

int FloodFiller::LastClosed(const QRgb* row, int from, int to) const {
    int x = to;
#if defined(__SSE2__)
    const __m128i boundary = _mm_set1_epi32(static_cast<int>(boundary_));
    for (; x - from >= kLanes - 1; x -= kLanes) {
        if (const int walls = Lanes(Walls(row + x - (kLanes - 1), boundary)); walls != 0) {
            return x - (kLanes - 1) + std::bit_width(static_cast<unsigned>(walls)) - 1;
        }
    }
#endif
    for (; x >= from && Open(row[x]); --x) {
    }
    return x;
}

void FloodFiller::Set(QRgb* row, const Run& run) {
    SetPixels(row + run.left, row + run.right + 1, boundary_);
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
    QRgb* row = Row(seed.y());
    if (!Open(row[seed.x()])) {
        return;
    }
    const int leftmost = area_.left();
    const int rightmost = area_.right();
    runs_.clear();
    spans_.clear();
    {
        const int left = LastClosed(row, leftmost, seed.x() - 1) + 1;
        const int right = FirstClosed(row, seed.x() + 1, rightmost) - 1;
        Set(row, {seed.y(), left, right});
        Push(seed.y() - 1, left, right, -1);
        Push(seed.y() + 1, left, right, 1);
    }
    while (!spans_.empty()) {
        const Span span = spans_.back();
        spans_.pop_back();
        row = Row(span.y);
        for (int x = FirstOpen(row, span.left, span.right); x <= span.right;
             x = FirstOpen(row, x, span.right)) {
            // Past the span's first pixel, the pixel before was looked at and is closed.
            const int left = x == span.left ? LastClosed(row, leftmost, x - 1) + 1 : x;
            const int right = FirstClosed(row, x + 1, rightmost) - 1;
            Set(row, {span.y, left, right});
            Push(span.y + span.dy, left, right, span.dy);
            Push(span.y - span.dy, left, span.left - 1, -span.dy);
            Push(span.y - span.dy, span.right + 1, right, -span.dy);
            x = right + 2; // right + 1 is closed or the clip's edge
        }
    }
    const QRgb value = fill | ~kColourBits;
    for (const Run& run : runs_) {
        QRgb* pixels = Row(run.y);
        SetPixels(pixels + run.left, pixels + run.right + 1, value);
    }
}

void FloodFill(QImage& image, QPoint seed, QRgb fill, QRgb boundary, const QRect& clip) {
    FloodFiller(image, clip).Fill(seed, fill, boundary);
}

} // namespace tolvix::paint
