// A document on a chosen board and its layout for a chosen window, for the geometry tests.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/board_geometry.h"
#include "support/fakes.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace tolvix {

inline void PrintTo(const Point& p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

} // namespace tolvix

namespace tolvix::test {

struct BoardKind {
    int shape; // 0 square, 1 circle
    int size;
    int cells; // nCells of that board
};

inline constexpr std::array<BoardKind, 6> kAllBoards{{
    {0, 3, 9},
    {0, 5, 25},
    {0, 7, 49},
    {1, 3, 17},
    {1, 5, 33},
    {1, 7, 49},
}};

inline std::string BoardName(const BoardKind& b) {
    return std::string(b.shape == 1 ? "circle" : "square") + std::to_string(b.size);
}

inline std::ostream& operator<<(std::ostream& out, const BoardKind& b) {
    return out << BoardName(b);
}

inline Point Centre(const Rect& r) {
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class GeometryTest : public ::testing::Test {
  protected:
    GeometryTest() {
        harness.screen.info.screenWidth = 1024;
        harness.screen.info.screenHeight = 768;
        harness.screen.info.fullClientWidth = 800;
        harness.screen.info.fullClientHeight = 600;
        harness.screen.info.captionHeight = 18;
        harness.screen.info.menuHeight = 18;
        harness.MakeDoc();
        layout.emplace(doc(), harness.screen, harness.notifier);
        harness.notifier.messages.clear();
    }

    CVeskDoc& doc() { return *harness.doc; }
    BoardGeometry& geo() { return *layout; }

    // The board's own fields as a new game sets them, every piece at its start.
    CVeskDoc& UseBoard(const BoardKind& b, int pieces = 4, int players = 4) {
        CVeskDoc& d = doc();
        d.settings.boardShape = BoardShapeOf(b.shape);
        d.settings.boardSize = BoardSizeOf(b.size);
        d.nCells = b.cells;
        d.settings.nPieces = pieces;
        d.settings.nPlayers = players;
        d.settings.Southpaw = false;
        d.safeCell.fill(0);
        d.BuildSafeCells();
        for (auto& seat : d.state.piecePos) {
            seat.fill(b.cells);
        }
        return d;
    }

    // Board b laid out by a resize of the view to w x h with 18-pixel bars.
    BoardGeometry& LayOut(const BoardKind& b, int w = 800, int h = 600, int pieces = 4) {
        UseBoard(b, pieces);
        geo().LayoutForResize(w, h, 18, 18);
        return geo();
    }

    // Puts piece k of seat p on board cell `cell` (0 Home, nCells the start).
    void PutOnCell(int p, int k, int cell) {
        doc().state.piecePos[p][k] = doc().ToTrackPos(cell, p);
    }

    DocHarness harness;
    std::optional<BoardGeometry> layout; // the view's part, on the harness's screen
};

} // namespace tolvix::test
