// BoardGeometry: the board's pixels: cell centres, lanes, piece rectangles, the Click Me square.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/types.h"
#include "platform/point_rect.h"

#include <array>

namespace tolvix {

class CVeskDoc;
class Notifier;
class ScreenMetrics;

// The layout of the document's board in the view's logical pixels. The game knows positions
// only; after each operation that moves pieces (a new game, an undo, a move, a resumed game)
// its caller settles the rectangles here on the game's positions. Reads the document (board,
// Southpaw, positions), never writes it.
class BoardGeometry {
  public:
    // The first layout, from the full-screen metrics, every piece settled on its position. The
    // document and the services must outlive the layout.
    BoardGeometry(const CVeskDoc& doc, ScreenMetrics& screen, Notifier& notifier);
    BoardGeometry(const BoardGeometry&) = delete;
    BoardGeometry& operator=(const BoardGeometry&) = delete;

    int clientWidth = 0;
    int clientHeight = 0;
    int captionHeight = 0;
    int menuHeight = 0;
    int sized = 0; // 1 once a resize gave the client size
    int screenWidth = 0;
    int screenHeight = 0;
    int layoutSize = 0;
    int centreX = 0;
    int centreY = 0;
    int cellSize = 0;
    int pieceSize = 0;
    int clickMeSide = 0;
    Rect clickMeRect{};
    Rect photoRect{};
    int boardLeft = 0;
    int boardTop = 0;
    std::array<Point, kMaxCells - 1> cellCentre{};
    std::array<std::array<Point, kMaxCells>, kSeats> seatPoint{};
    std::array<double, kMaxCells - 1> cellRadius{};
    std::array<double, kMaxCells - 1> cellAngle{};
    std::array<double, kMaxCells - 1> spiralRadius{}; // index 1..48
    PerPiece<Rect> pieceRect{};

    // The scalar fields and the two rectangles. The first layout (sized 0) reads the screen,
    // the full client size and warns once about too few colours; later ones re-read only the
    // bar heights.
    void ComputeGeometry();
    // cellCentre and seatPoint (and the circle's radii and angles) for the board's shape.
    void BuildCellTables();
    // What a new board needs: ComputeGeometry, BuildCellTables, then SettleAll.
    void LayOutBoard();
    // The rectangle of a piece offset cells nearer Home than it stands (farther when negative).
    void PlacePiece(int seat, int piece, int offset);
    // The rectangle of a piece shown at trackPos on its way to or from where the game has
    // put it: a stack on a shared corner counts the seat's other pieces there.
    void PlaceInTransit(int seat, int piece, int trackPos);
    // A piece's rectangle on its position; a stack on a shared corner counts the seat's pieces
    // before it there.
    void SettlePiece(int seat, int piece);
    // SettlePiece for every piece of every seat.
    void SettleAll();
    // The cell under the point, nCells outside the board, -1 on the board between cells.
    int CellAtPoint(int x, int y) const;
    // The centre of a piece's rectangle; (0, 0) for no piece (a seat or index out of range).
    Point PieceCentre(int seat, int piece) const;
    // The resize of the view: store the client size and bar heights, lay everything out again
    // and place every piece where it stands.
    void LayoutForResize(int clientW, int clientH, int captionH, int menuH);

  private:
    void CheckColourDepth();

    const CVeskDoc& doc_;
    ScreenMetrics& screen_;
    Notifier& notifier_;
};

} // namespace tolvix
