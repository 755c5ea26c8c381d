// Board topology: track positions, cell numbers and safe cells.
// PLACEHOLDER: empty definitions so the tree links; the owner replaces this file.
#include "game/doc.h"

namespace tolvix {

int CVeskDoc::ToCell(int t, int) const { return t; }
int CVeskDoc::ToTrackPos(int c, int) const { return c; }
void CVeskDoc::BuildSafeCells() {}

} // namespace tolvix
