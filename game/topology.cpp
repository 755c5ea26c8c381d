// Board topology: cell counts, track positions and the safe cells.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/topology.h"

#include "game/doc.h"
#include "game/tables.h"

#include <algorithm>

namespace tolvix {

namespace {

int ShapeIndex(int shape) {
    return shape == 1 ? 1 : 0;
}

// Ring 1..3 of cell or track number n on that shape, 0 when n lies in no ring.
int RingOf(int shapeIndex, int n) {
    for (int r = 0; r < kRings; ++r) {
        if (n >= kRingFirst[shapeIndex][r] && n <= kRingLast[shapeIndex][r]) {
            return r + 1;
        }
    }
    return 0;
}

} // namespace

int CellCount(int shape, int size) {
    return ShapeIndex(shape) == 0 ? size * size : 16 * (size / 2) + 1;
}

// Each seat's track is the board's numbering turned back by seat quarters of every ring.
int CellOfTrack(int shape, int cells, int trackPos, int seat) {
    if (trackPos == 0 || trackPos == cells) {
        return trackPos;
    }
    const int s = ShapeIndex(shape);
    const int r = RingOf(s, trackPos);
    if (r == 0) {
        return trackPos; // no position of this board: left as it is
    }
    const int first = kRingFirst[s][r - 1];
    const int length = kRingLast[s][r - 1] - first + 1;
    int c = trackPos - seat * (length / 4);
    if (c < first) {
        c += length;
    }
    return c;
}

int SizeIndex(int size) {
    return (size == 3 || size == 5 || size == 7) ? NearestSizeIndex(size) : -1;
}

int NearestSizeIndex(int size) {
    return std::clamp(size / 2 - 1, 0, 2);
}

bool IsSafeCellOn(int shape, int size, int cell) {
    if (cell == 0 || cell == CellCount(shape, size)) {
        return true;
    }
    const int sizeIndex = SizeIndex(size);
    if (sizeIndex < 0) {
        return false;
    }
    for (int c : kSafeCells[ShapeIndex(shape)][sizeIndex]) {
        if (c == cell) {
            return true;
        }
    }
    return false;
}

int CVeskDoc::ComputeCell(int trackPos, int seat) const {
    return CellOfTrack(ShapeNumber(settings.boardShape), nCells, trackPos, seat);
}

int CVeskDoc::ComputeTrackPos(int cell, int seat) const {
    if (cell == 0 || cell == nCells) {
        return cell;
    }
    const int s = ShapeIndex(ShapeNumber(settings.boardShape));
    const int r = RingOf(s, cell);
    if (r == 0) {
        return cell;
    }
    const int last = kRingLast[s][r - 1];
    const int length = last - kRingFirst[s][r - 1] + 1;
    int t = cell + seat * (length / 4);
    if (t > last) {
        t -= length;
    }
    return t;
}

void CVeskDoc::BuildSafeCells() {
    ++boardGeneration; // what was judged on the old safe cells is judged again
    safeCell.fill(0);
    safeCell[0] = 1;
    if (nCells > 0 && nCells < kMaxCells) {
        safeCell[nCells] = 1;
    }
    const int sizeIndex = SizeIndex(SizeNumber(settings.boardSize));
    if (sizeIndex < 0) {
        return;
    }
    for (int c : kSafeCells[ShapeIndex(ShapeNumber(settings.boardShape))][sizeIndex]) {
        safeCell[c] = 1;
    }
}

} // namespace tolvix
