// PLACEHOLDER: empty paint sequence so the tree links; the painting work replaces this file.
#include "display/view_display.h"

namespace tolvix {

ViewDisplay::ViewDisplay(CVeskDoc& doc, DisplayHost& host) : doc_(doc), host_(host) {}
void ViewDisplay::CreateSurfaces() {}
void ViewDisplay::Paint(const QRect&) {}
void ViewDisplay::DrawClickMe() {}
void ViewDisplay::DrawPhoto() {}
void ViewDisplay::ShowNoMoves() {}
void ViewDisplay::Present(const QRect&) {}

} // namespace tolvix
