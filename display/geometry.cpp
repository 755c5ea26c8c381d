// Board layout geometry: cell centres, lanes, piece rectangles, the Click Me square.
// PLACEHOLDER: empty definitions so the tree links; the owner replaces this file.
#include "game/doc.h"

namespace tolvix {

void CVeskDoc::ComputeGeometry() {}
void CVeskDoc::BuildCellTables() {}
int CVeskDoc::PlacePiece(int, int, int) { return 1; }
void CVeskDoc::SettlePiece(int, int) {}
void CVeskDoc::PlaceAllAtStart() {}
int CVeskDoc::CellAtPoint(int, int) const { return -1; }
void CVeskDoc::LayoutForResize(int, int, int, int) {}
void CVeskDoc::CheckColourDepth() {}

} // namespace tolvix
