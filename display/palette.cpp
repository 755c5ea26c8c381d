// Photo palettes: the logical palette record made from a photo's colour table.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/palette.h"

namespace tolvix {

std::optional<PaletteRecord> MakePhotoPalette(Bytes packed) {
    const auto colours = ReadColourTable(packed);
    if (!colours) {
        return std::nullopt;
    }
    PaletteRecord record;
    record.entries.reserve(colours->size());
    for (const Rgb& c : *colours) {
        record.entries.push_back(PaletteEntry{c.r, c.g, c.b, 0});
    }
    return record;
}

} // namespace tolvix
