// Hint: the Expert's choice for a human's turn, and where a piece's centre is.
// PLACEHOLDER: empty definitions so the tree links; the owner replaces this file.
#include "game/doc.h"

namespace tolvix {

int CVeskDoc::SuggestMove() { return -1; }
Point CVeskDoc::PieceCentre(int) const { return {}; }

} // namespace tolvix
