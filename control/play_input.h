// PlayInput: the view's mouse and keyboard handling during play — drags, clicks, hover, keys, hint.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/input_surface.h"
#include "control/play_controller.h"
#include "game/doc.h"

#include <QPoint>
#include <optional>

class QKeyEvent;
class QString;

namespace tolvix {

// A piece held by the pointer: from the press that picked it to the release that drops it.
// Only the outline follows the pointer: the piece keeps its rectangle on its cell until the
// drop, so whatever is painted meanwhile shows it there.
struct Drag {
    int piece = -1;
    Rect start{};   // the piece's rectangle when it was picked up
    Rect at{};      // where the outline shows it now
    Point offset{}; // from the rectangle's corner to the press point
    Point press{};
    bool acted = false; // the pointer moved, or a plain click let go (click and drag)
    int serial = 0;     // the throw it belongs to
};

class PlayInput {
  public:
    PlayInput(CVeskDoc& doc, BoardGeometry& layout, PlayController& controller,
              InputSurface& surface, const ViewServices& services);

    void LeftPress(Point p);
    void LeftRelease(Point p);
    void LeftDoubleClick(Point p);
    void RightPress(Point p);
    void MouseMove(Point p);
    // False when the key is left to the window (the framework's handling).
    bool KeyPress(const QKeyEvent& event);
    // The demonstration's pause keys, by the character typed; false for any other.
    bool TypeCharacter(const QString& typed);
    // The mouse grab went elsewhere.
    void GrabLost();
    void Hint();

    bool Dragging() const { return drag_.has_value(); }
    // Removes the numbers from the board (the numbers display for no piece).
    void ClearNumbers() { ShowNumbers(-1); }

  private:
    void DragTo(Point p);
    void EndDrag(bool cancelled);
    void DrawOutline(const Rect& r);
    void EraseOutline();
    void InvertShape(const Rect& r);
    void ShowNumbers(int hovered);
    void UpdateHoverSizes(Point p);
    void PickNextPiece();
    bool OnPiece(int piece, Point p, bool edgesIncluded) const;
    int HoveredPiece(Point p) const;
    // A move of this throw is being executed: from its start until the turn has passed.
    bool MoveUnderway() const;

    CVeskDoc& doc_;
    BoardGeometry& layout_;
    PlayController& controller_;
    PlayFlags& flags_; // the controller's
    InputSurface& surface_;
    ViewServices services_;
    std::optional<Drag> drag_;
};

} // namespace tolvix
