// The danger estimate by its one-piece definitions: the reference the engine's lanes must match.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

namespace tolvix::test {

// The three measures of piece `piece` of `seat` in doc's position, with curPlayer about to
// throw; ExpectedLoss weighs each threat by the threatening piece's Safety() of the last
// judgement. Pieces past the fourth are left out, as the engine leaves them out.
double PieceSafety(const CVeskDoc& doc, int seat, int piece);
double ExpectedLoss(const CVeskDoc& doc, int seat, int piece);
double TwoTurnExposure(const CVeskDoc& doc, int seat, int piece);

} // namespace tolvix::test
