// Settings: the profile keys, their repairs and the values derived from them.
// PLACEHOLDER: empty definitions so the tree links; the owner replaces this file.
#include "game/doc.h"

namespace tolvix {

CVeskDoc::CVeskDoc(DocServices s) : services(s) {}
CVeskDoc::~CVeskDoc() = default;
void CVeskDoc::Load() {}
bool CVeskDoc::Save() { return false; }
void CVeskDoc::FixColours(int) {}
void CVeskDoc::UpdateSeatColours() {}
void CVeskDoc::LimitPhotoSelection(int) {}
void CVeskDoc::BuildPhotoList() {}
void CVeskDoc::FixImages(int) {}
void CVeskDoc::CommitImages() {}
void CVeskDoc::DeriveDelays() {}
int CVeskDoc::SeatPhoto(int) const { return 0; }

} // namespace tolvix
