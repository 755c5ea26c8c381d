// Hint: the Expert's choice for a human's turn.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"

namespace tolvix {

int CVeskDoc::SuggestMove() {
    return DecideMove(Level::Expert); // the hint always answers as the Expert would
}

} // namespace tolvix
