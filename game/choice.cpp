// Computer move choice: trying every candidate and picking one by level.
// PLACEHOLDER: empty definitions so the tree links; the owner replaces this file.
#include "game/doc.h"

namespace tolvix {

void CVeskDoc::TrialMove(int) {}
void CVeskDoc::EvaluateCandidates() {}
void CVeskDoc::ChooseMove(int) {}
int CVeskDoc::ComputerLevel() const { return 0; }

} // namespace tolvix
