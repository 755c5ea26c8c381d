// The figures of the status bar's score pane, computed from the document.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

#include <array>
#include <string>

namespace tolvix {

// trunc(value * 10) in decimal, "*" appended for the seat that opened a started game.
// A value that is not finite shows 0; figures beyond the 32-bit range are held at its ends.
std::string ScoreFigure(double value, bool opener);

// The candidate whose standings the pane shows while the pointer is over a movable piece
// (hoveredPiece, the piece whose numbers are on the board): the last c with
// movable[c] == hoveredPiece, or -1 (also when no piece is hovered, hoveredPiece -1).
int HoveredCandidate(const CVeskDoc& doc, int hoveredPiece);

// The four cells' texts, for that candidate; empty for the seats that are not in play.
std::array<std::string, kSeats> ScoreTexts(const CVeskDoc& doc, int hoveredPiece);

} // namespace tolvix
