// Crafted photo files for the parser tests and the fuzzer seeds, and the pixels they must show.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "crafted_photos.h"

#include <algorithm>
#include <cstdlib>

namespace tolvix::test {

namespace {

// Builds bitmap files byte by byte from a PhotoRecipe and works out, without reading the file
// back, which pixels a decoder has to show. MakePhotoFile writes the headers, the colour table and
// then the rows through PutRow. CraftedPixel answers for a single position. Both sides take their
// values from Index, TableColour and TrueColour, so a change to those patterns moves file and
// expectation together. There is no shared state: the same recipe gives the same bytes. Numbers
// are stored low byte first.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8 & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

bool Core(const PhotoRecipe& recipe) {
    return recipe.headerSize != 40;
}

// The smaller of table size and 2^bitCount, so a generated index fits both the pixel and the
// table: 8 bits with 16 colours used gives 16. The lower bound of 1 keeps the modulo in Index from
// dividing by zero when no colours are implied.
int Levels(const PhotoRecipe& recipe) {
    const int table =
        recipe.table.empty() ? ImpliedColours(recipe) : static_cast<int>(recipe.table.size());
    return std::clamp(std::min(table, 1 << std::min<int>(recipe.bitCount, 8)), 1, 256);
}

Rgb TableColour(const PhotoRecipe& recipe, int i) {
    return recipe.table.empty() ? CraftedColour(i) : recipe.table[static_cast<std::size_t>(i)];
}

// The casts wrap modulo 256. At (20, 5) the colour is 40, 16, 107.
Rgb TrueColour(int x, int y) {
    return {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 3 + 1),
            static_cast<std::uint8_t>(x * y + 7)};
}

std::uint32_t Argb(Rgb c) {
    return 0xFF000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

// Repeats the top bits in the low ones so the full range is reached: 31 becomes 255, 16 becomes
// 132, 0 stays 0.
std::uint32_t Widen(std::uint32_t five) {
    return five << 3 | five >> 2;
}

// Moving one column adds 1 and moving one row adds 2, so a shifted column or flipped rows change
// the picture. With 16 levels, (12, 6) gives 24 % 16 = 8.
int Index(const PhotoRecipe& recipe, int x, int y) {
    return (x + 2 * y) % Levels(recipe);
}

// Appends one image row (top row 0) in the stored layout, without padding.
void PutRow(std::vector<std::uint8_t>& out, const PhotoRecipe& recipe, int y, int width) {
    if (recipe.bitCount <= 8) {
        const int bits = recipe.bitCount;
        std::uint32_t acc = 0;
        int filled = 0;
        for (int x = 0; x < width; ++x) {
            acc = acc << bits | static_cast<std::uint32_t>(Index(recipe, x, y));
            filled += bits;
            // Meets exactly 8 only for bit counts that divide 8. A recipe with another count, such
            // as 7, has to bring rawBits.
            if (filled == 8) {
                out.push_back(static_cast<std::uint8_t>(acc));
                acc = 0;
                filled = 0;
            }
        }
        if (filled > 0) {
            // Moves the leftover pixels to the high bits: 37 one-bit pixels leave 5 in the last
            // byte, shifted up by 3.
            out.push_back(static_cast<std::uint8_t>(acc << (8 - filled)));
        }
        return;
    }
    for (int x = 0; x < width; ++x) {
        const Rgb c = TrueColour(x, y);
        switch (recipe.bitCount) {
        case 16:
            Put16(out, std::uint32_t{c.r} >> 3 << 10 | std::uint32_t{c.g} >> 3 << 5 | c.b >> 3);
            break;
        case 24:
            out.insert(out.end(), {c.b, c.g, c.r});
            break;
        default:
            // The fourth byte is filler. CraftedPixel expects 0xFF there, so a decoder that passed
            // the stored byte through would be noticed.
            out.insert(out.end(), {c.b, c.g, c.r, 0xAA});
            break;
        }
    }
}

} // namespace

Rgb CraftedColour(int i) {
    return {static_cast<std::uint8_t>(i * 37 + 11), static_cast<std::uint8_t>((i * 91) ^ 0x55),
            static_cast<std::uint8_t>(255 - i)};
}

int ImpliedColours(const PhotoRecipe& recipe) {
    if (!Core(recipe) && recipe.coloursUsed != 0) {
        // The cap keeps a count like 0xFFFFFFFF from becoming negative as an int.
        return static_cast<int>(std::min<std::uint32_t>(recipe.coloursUsed, 1u << 20));
    }
    switch (recipe.bitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

std::uint32_t CraftedPixel(const PhotoRecipe& recipe, int x, int y) {
    if (recipe.bitCount <= 8) {
        return Argb(TableColour(recipe, Index(recipe, x, y)));
    }
    const Rgb c = TrueColour(x, y);
    if (recipe.bitCount == 16) {
        // Loses the same low three bits that PutRow drops when it stores 5-5-5.
        return 0xFF000000u | Widen(c.r >> 3u) << 16 | Widen(c.g >> 3u) << 8 | Widen(c.b >> 3u);
    }
    return Argb(c);
}

std::vector<std::uint8_t> MakePhotoFile(const PhotoRecipe& recipe) {
    std::vector<std::uint8_t> out{'B', 'M'};
    Put32(out, 0); // sizes and offsets of the file header are never read
    Put32(out, 0);
    Put32(out, 0);

    Put32(out, recipe.headerSize);
    if (Core(recipe)) {
        Put16(out, static_cast<std::uint32_t>(recipe.width));
        Put16(out, static_cast<std::uint32_t>(recipe.height));
        Put16(out, 1);
        Put16(out, recipe.bitCount);
        // Fills the header up to its announced size so that the table follows it. Sizes below 12
        // or above 4096 still get just the 12 bytes, and the size field then disagrees with the
        // file.
        if (recipe.headerSize > 12 && recipe.headerSize <= 4096) {
            out.resize(out.size() + (recipe.headerSize - 12), 0);
        }
    } else {
        Put32(out, static_cast<std::uint32_t>(recipe.width));
        Put32(out, static_cast<std::uint32_t>(recipe.height));
        Put16(out, 1);
        Put16(out, recipe.bitCount);
        Put32(out, recipe.compression);
        Put32(out, 0);
        Put32(out, 2835);
        Put32(out, 2835);
        Put32(out, recipe.coloursUsed);
        Put32(out, 0);
    }

    const int entries = recipe.tableEntries >= 0 ? recipe.tableEntries
                        : recipe.table.empty()   ? std::min(ImpliedColours(recipe), 1024)
                                                 : static_cast<int>(recipe.table.size());
    for (int i = 0; i < entries; ++i) {
        const Rgb c = TableColour(recipe, i);
        out.insert(out.end(), {c.b, c.g, c.r});
        if (!Core(recipe)) {
            out.push_back(0);
        }
    }

    if (!recipe.rawBits.empty()) {
        out.insert(out.end(), recipe.rawBits.begin(), recipe.rawBits.end());
    } else {
        // Negative sides still get a complete set of rows, so the sign is what a parser has to
        // judge.
        const int width = std::abs(recipe.width);
        const int height = std::abs(recipe.height);
        // Above 2^26 bits (8 MiB) no pixels are written. The product is taken in 64 bits because
        // huge sides would overflow an int.
        if (std::int64_t{width} * height * recipe.bitCount <= (std::int64_t{1} << 26)) {
            // Rows are rounded up to 4 bytes: 3 pixels of 8 bits take 4, 37 of 1 bit take 8.
            const std::size_t stride =
                (static_cast<std::size_t>(width) * recipe.bitCount + 31) / 32 * 4;
            for (int row = height - 1; row >= 0; --row) { // bottom-up
                const std::size_t start = out.size();
                PutRow(out, recipe, row, width);
                if (row > 0 || recipe.lastRowPadded) {
                    out.resize(start + stride, 0);
                }
            }
        }
    }
    out.resize(out.size() - std::min(recipe.cutBytes, out.size()));
    return out;
}

} // namespace tolvix::test
