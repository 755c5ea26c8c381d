// Throws: drawing a value and the probability table of the evaluation.
// PLACEHOLDER: empty definitions so the tree links; the owner replaces this file.
#include "game/doc.h"

namespace tolvix {

int CVeskDoc::DrawThrow() { return 1; }
double CVeskDoc::ThrowProbability(int) const { return 0.0; }

} // namespace tolvix
