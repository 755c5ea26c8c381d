// The photo surfaces by photo index, as loaded from the photo files or the built-in pictures.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

namespace tolvix {

struct PhotoSet {
    std::array<QImage, kPhotos> image{}; // null = no picture for that index
    std::array<int, kPhotos> size{};     // min(width, height) of the loaded picture
    // The packed image each picture was decoded from (its palette is made from it); empty = none.
    std::array<std::vector<std::uint8_t>, kPhotos> packed{};
};

} // namespace tolvix
