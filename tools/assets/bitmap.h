// 256-colour pictures: quantising a drawing to a colour table and writing it as a BMP file.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raster.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace tolvix::assets {

using PaletteColour = std::array<std::uint8_t, 3>; // r, g, b

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<PaletteColour> palette; // always 256 entries, unused ones black
    std::vector<std::uint8_t> index;    // top row first
};

// Exact when the picture has at most 256 colours, otherwise a median cut to 256.
IndexedImage Quantise(const RgbImage& image);

// A complete file: 14-byte file header, 40-byte information header, 256 four-byte colours
// (blue, green, red, 0), bottom-up rows padded to 4 bytes.
std::vector<std::uint8_t> EncodeBmp(const IndexedImage& image);

// Writes the bytes; false on any failure.
bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

} // namespace tolvix::assets
