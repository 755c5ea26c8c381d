// The empty board kept between paints: one byte a pixel and its table of colours.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <vector>

namespace tolvix::paint {

// A board has a few dozen colours; kept as an index a pixel it takes a quarter of the memory
// of its picture. A picture of more than 256 colours is kept as it is.
class PackedBoard {
  public:
    // Keeps the device pixels area (inside source) of source, a Format_RGB32 picture: every
    // pixel's 32 bits, the unused top byte too. An empty area or another format keeps nothing.
    void Pack(const QImage& source, const QRect& area);
    void Clear();

    bool isNull() const { return size_.isEmpty(); }
    // In device pixels.
    QSize size() const { return size_; }
    // Whether the pixels are kept as indices (at most 256 colours).
    bool indexed() const { return !isNull() && full_.isNull(); }

    // Writes the kept pixels into the device pixels area of to (Format_RGB32), the kept
    // picture's top left lying at device pixel origin of to. area lies inside both.
    void CopyTo(QImage& to, const QPoint& origin, const QRect& area) const;

  private:
    QSize size_;
    std::vector<std::uint8_t> index_;
    std::array<QRgb, 256> colours_{};
    QImage full_; // when there are more colours than indices
};

} // namespace tolvix::paint
