// PLACEHOLDER: loads nothing so the tree links; the photo work replaces this file.
#include "display/photo_loader.h"

namespace tolvix {

void LoadPhotos(CVeskDoc&, PhotoSet&, const std::filesystem::path&) {}

} // namespace tolvix
