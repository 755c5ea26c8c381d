// Danger estimate: safety, risk, exposure and standing of every seat.
// PLACEHOLDER: empty definitions so the tree links; the owner replaces this file.
#include "game/doc.h"

namespace tolvix {

double CVeskDoc::PieceSafety(int, int) { return 1.0; }
double CVeskDoc::ExpectedLoss(int, int) { return 0.0; }
double CVeskDoc::TwoTurnExposure(int, int) { return 0.0; }
void CVeskDoc::EvaluateAll() {}
void CVeskDoc::ResetEvaluation() {}

} // namespace tolvix
