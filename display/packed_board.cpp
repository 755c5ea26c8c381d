// The empty board as indices into its colours, or as its picture when it has too many.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/packed_board.h"

#include <cstring>

namespace tolvix::paint {

namespace {

// Open addressing over four times the indices: a board's few colours never collide long.
class ColourTable {
  public:
    // The colour's index, a new one when it is first seen; -1 once all 256 are taken.
    int IndexOf(QRgb colour) {
        // Multiplicative hashing: the top ten bits of the 32-bit product pick one of 1024 slots,
        // so colour 1 lands in slot 632.
        std::size_t slot = ((colour * 2654435761U) >> 22U) & (kSlots - 1);
        // At most 256 of the 1024 slots are ever used, so the probe must reach a free one. The
        // separate flags are needed because 0 is a possible key.
        while (used_[slot]) {
            if (keys_[slot] == colour) {
                return values_[slot];
            }
            slot = (slot + 1) & (kSlots - 1);
        }
        // Tested after the search, so colours already known are still found in a full table.
        if (count_ == 256) {
            return -1;
        }
        used_[slot] = true;
        keys_[slot] = colour;
        // count_ is at most 255 here, so it fits the byte.
        values_[slot] = static_cast<std::uint8_t>(count_);
        colours_[static_cast<std::size_t>(count_)] = colour;
        return count_++;
    }
    const std::array<QRgb, 256>& colours() const { return colours_; }

  private:
    static constexpr std::size_t kSlots = 1024;
    std::array<bool, kSlots> used_{};
    std::array<QRgb, kSlots> keys_{};
    std::array<std::uint8_t, kSlots> values_{};
    std::array<QRgb, 256> colours_{};
    int count_ = 0;
};

} // namespace

void PackedBoard::Clear() {
    size_ = QSize();
    index_ = {};
    full_ = QImage();
}

// Clearing first means a refused source leaves an empty board, not the previous one.
void PackedBoard::Pack(const QImage& source, const QRect& area) {
    Clear();
    if (area.isEmpty() || !source.rect().contains(area) ||
        source.format() != QImage::Format_RGB32) {
        return;
    }
    const auto width = static_cast<std::size_t>(area.width());
    // One byte a pixel, rows packed without padding; CopyTo steps through them by this same width.
    index_.resize(width * static_cast<std::size_t>(area.height()));
    ColourTable table;
    std::uint8_t* out = index_.data();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + area.left();
        QRgb last = row[0];
        int lastIndex = table.IndexOf(last);
        for (std::size_t x = 0; x < width; ++x, ++out) {
            if (row[x] != last) { // runs of one colour are the rule on a board
                last = row[x];
                lastIndex = table.IndexOf(last);
            }
            // Reached at the 257th distinct colour, perhaps midway through the area: the partial
            // indices are dropped and the whole area is kept as pixels.
            if (lastIndex < 0) {
                index_ = {};
                full_ = source.copy(area);
                size_ = area.size();
                return;
            }
            *out = static_cast<std::uint8_t>(lastIndex);
        }
    }
    colours_ = table.colours();
    size_ = area.size();
}

// Both origin and area are in the target's coordinates, origin being where the board's top left
// pixel falls. An area not wholly inside both target and board copies nothing.
void PackedBoard::CopyTo(QImage& to, const QPoint& origin, const QRect& area) const {
    if (isNull() || area.isEmpty() || to.format() != QImage::Format_RGB32 ||
        !to.rect().contains(area) || !QRect(origin, size_).contains(area)) {
        return;
    }
    const auto bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    const auto width = static_cast<std::size_t>(size_.width());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* target = reinterpret_cast<QRgb*>(to.scanLine(y)) + area.left();
        const int fromX = area.left() - origin.x();
        const int fromY = y - origin.y();
        // A non-null picture is what marks the unindexed form; its rows are copied as they are.
        if (!full_.isNull()) {
            std::memcpy(target, reinterpret_cast<const QRgb*>(full_.constScanLine(fromY)) + fromX,
                        bytes);
            continue;
        }
        // With origin (10, 20), board width 200 and area left 15, row 22 starts at index 2 * 200 +
        // 5 = 405.
        const std::uint8_t* from = index_.data() + static_cast<std::size_t>(fromY) * width +
                                   static_cast<std::size_t>(fromX);
        for (int x = 0; x < area.width(); ++x) {
            target[x] = colours_[from[x]];
        }
    }
}

} // namespace tolvix::paint
