// Photo palettes: the logical palette record made from a photo's colour table.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/photo_format.h"
#include "game/types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tolvix {

inline constexpr std::uint16_t kPaletteVersion = 0x300;

// Version 0x300 and one (red, green, blue, 0) entry per colour of the photo.
struct PaletteRecord {
    std::uint16_t version = kPaletteVersion;
    std::vector<PaletteEntry> entries;
    std::size_t count() const { return entries.size(); }
};

// The palette of a packed image, one entry per colour of its colour table (counted by the
// colours-used rule) read at the table's real place; nullopt when the header is unreadable,
// the count exceeds 256 or the table lies beyond the block. A picture without a colour table
// gets a record with no entries.
std::optional<PaletteRecord> MakePhotoPalette(Bytes packed);

} // namespace tolvix
