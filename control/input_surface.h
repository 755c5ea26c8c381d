// InputSurface: what the play input needs from the board window (the view implements this).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRect;
class QWidget;

namespace tolvix {

class ViewDisplay;

class InputSurface {
  public:
    virtual ~InputSurface() = default;
    // The widget that takes the pointer: it holds the mouse during a drag and its cursor shows
    // whether the pointer is on a piece that may move.
    virtual QWidget& Widget() = 0;
    // The window image, background and pieces that the hover numbers and the outline draw on.
    virtual ViewDisplay& display() = 0;
    // Repaint rect of the window from the window image at once, without composing.
    virtual void ShowNow(const QRect& rect) = 0;
    // Mark the whole window for composing at the next paint.
    virtual void InvalidateAll() = 0;
    // Compose what is pending and show it at once.
    virtual void UpdateNow() = 0;
};

} // namespace tolvix
