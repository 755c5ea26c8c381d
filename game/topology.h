// Board topology as free functions: cell counts, size indices, each seat's track, safe cells.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/types.h"

namespace tolvix {

// Cells of a board including Home: square size², circle 16·(size/2) + 1. Also the track
// position of the start. Sizes other than 3, 5, 7 are not boards.
int CellCount(int shape, int size);

// Index 0..2 of a board size 3, 5, 7 in the per-size tables; -1 for a size that is no board,
// which has no safe cells.
int SizeIndex(int size);

// The row of the per-size layout tables for any size: the one whose ring count (size / 2) is
// nearest, so that a board of any size can be laid out and drawn.
int NearestSizeIndex(int size);

// The cell under track position trackPos of seat, on a board of that shape with `cells` cells
// (CellCount): Home and the start are the same for every seat. A number in no ring is left as
// it is.
int CellOfTrack(int shape, int cells, int trackPos, int seat);

// Whether the cell is Home, the start or one of the board's "Safe" cells, where pieces share.
bool IsSafeCellOn(int shape, int size, int cell);

} // namespace tolvix
