// The empty board of either shape: cells, seat routes, frame or rings, and the labels.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/board_geometry.h"
#include "game/doc.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <array>

namespace tolvix::paint {

// Everything of the document and its layout that PaintBoard reads: an empty board painted for
// one layout stays right exactly as long as the layout of today compares equal to it.
struct BoardLayout {
    int shape = 0;
    int size = 0;
    int cells = 0;
    int cellSize = 0;
    int pieceSize = 0;
    Point centre{};
    Point corner{};             // boardLeft, boardTop
    int screenHeight = 0;       // whether and how the circle's spokes are drawn
    bool labels = false;        // "Home" and "Safe" belong to the background
    PerSeat<int> routeColour{}; // colour index of each seat's route, -1 for a seat not in play
    std::array<int, kMaxCells> safe{};
    std::array<Point, kMaxCells - 1> cellCentre{};
    friend bool operator==(const BoardLayout&, const BoardLayout&) = default;
};

BoardLayout BoardLayoutOf(const CVeskDoc& doc, const BoardGeometry& g);

// Paints the empty board into surface (Format_RGB32) within clip, over what is there (the
// caller has filled clip with grey 128). Reads only the layout and the document's settings.
// clip is in the window's logical pixels; the surface's top left shows the window's logical
// point origin, whose coordinates times the surface's device pixel ratio are whole numbers.
void PaintBoard(QImage& surface, const QRect& clip, const CVeskDoc& doc, const BoardGeometry& g,
                const QPoint& origin = {});

// The window's logical pixels the empty board may change: PaintBoard leaves every pixel
// outside grey (cells, frame or rings, routes and the labels the background holds). Its
// corner lies on a multiple of four logical pixels.
QRect BoardBounds(const CVeskDoc& doc, const BoardGeometry& g);

// "Home" on the centre and "Safe" on every safe cell, in white.
void DrawLabels(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g);

// Whether the level hides the labels once a game has started: Expert and Master do.
bool LabelsGoAtStart(int playLevel);
// Whether the labels belong to the background: with nobody human, or below Expert level.
// Otherwise they are written by each paint until the game starts.
bool LabelsInBackground(const CVeskDoc& doc);

} // namespace tolvix::paint
