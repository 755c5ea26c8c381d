// Loading the ten photos: player files from the current directory, built-in pictures, palettes.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/photo_format.h"
#include "display/photo_set.h"
#include "game/doc.h"

#include <QImage>
#include <cstdint>
#include <filesystem>

namespace tolvix {

// A photo file larger than this is ignored like one of the wrong size.
inline constexpr std::uint64_t kMaxPhotoFileBytes = std::uint64_t{16} << 20;
inline constexpr int kPhotoSide = 128; // the only size a photo file may have

// Fills every photo index of photos (pictures, packed images, palettes) from the
// photo files in folder and the built-in pictures; players without a picture are deselected,
// at most four stay selected. nHumans and nPlayers are kept as they are.
void LoadPhotos(CVeskDoc& doc, PhotoSet& photos, const std::filesystem::path& folder);

// Photo i (0..7) from "Player<i+1>.zbk" in folder; a null image when there is none usable.
// A read error shows "Failed to open document."; a missing or short file is silent.
// Its packed image goes to photos.packed[i].
QImage LoadPhotoFile(CVeskDoc& doc, PhotoSet& photos, int i, const std::filesystem::path& folder);

// The built-in picture of photo index i (0..3, 8, 9); a null image for any other index.
QImage LoadBuiltInPhoto(CVeskDoc& doc, PhotoSet& photos, int i);

// The decoded picture as an image the painter can stretch.
QImage ToQImage(const DecodedImage& decoded);

} // namespace tolvix
