// Loading the ten photos: player files from the current directory, built-in pictures, palettes.
#pragma once

#include "display/photo_set.h"
#include "game/doc.h"

#include <filesystem>

namespace tolvix {

// Fills every photo index of photos (and the document's packed images and palettes) from the
// photo files in folder and the built-in pictures; players without a picture are deselected.
void LoadPhotos(CVeskDoc& doc, PhotoSet& photos, const std::filesystem::path& folder);

} // namespace tolvix
