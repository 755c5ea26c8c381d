// True-colour pictures with transparency, written as PNG files (the installed desktop icons).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raster.h"

#include <cstdint>
#include <vector>

namespace tolvix::assets {

// 8-bit RGBA pixels, top row first, not premultiplied.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // r, g, b, a per pixel
};

// Joins a picture with an opacity mask of the same size (its red channel is the alpha).
RgbaImage WithAlpha(const RgbImage& colour, const RgbImage& mask);

// A complete PNG file: 8-bit RGBA, no interlace, one IDAT chunk compressed with our own
// LZ77 and the fixed Huffman codes of deflate.
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);

// The zlib stream (header, deflate blocks, Adler-32) of the bytes; exposed for testing.
std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& bytes);

} // namespace tolvix::assets
