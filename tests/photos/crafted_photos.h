// Crafted photo files for the parser tests and the fuzzer seeds, and the pixels they must show.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/types.h"

#include <cstdint>
#include <vector>

namespace tolvix::test {

struct PhotoRecipe {
    std::uint32_t headerSize = 40; // 40 information header; anything else gets the core layout
    std::int32_t width = 128;      // stored as 16 bits in a core header
    std::int32_t height = 128;
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0; // information header only
    std::uint32_t coloursUsed = 0; // information header only
    int tableEntries = -1;         // entries written; -1 = as many as the header implies
    std::size_t cutBytes = 0;      // bytes dropped from the end of the file
    bool lastRowPadded = true;
    std::vector<Rgb> table{};            // when not empty: the colour table written
    std::vector<std::uint8_t> rawBits{}; // when not empty: written instead of generated pixels
};

// Colour i of a generated colour table.
Rgb CraftedColour(int i);
// The colours the header implies (colours used, else 2/16/256 by bit count, else 0).
int ImpliedColours(const PhotoRecipe& recipe);
// The pixel a decoder must show at (x, y), top row 0, for generated pixels.
std::uint32_t CraftedPixel(const PhotoRecipe& recipe, int x, int y);
// The photo file: a 14-byte file header, the packed image, minus cutBytes.
std::vector<std::uint8_t> MakePhotoFile(const PhotoRecipe& recipe);

} // namespace tolvix::test
