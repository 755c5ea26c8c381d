// What the painting code needs from the window that shows it (the view implements this).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

namespace tolvix {

// What the painting reads of the play controller's flags (the controller alone sets them).
struct CaptionFlags {
    bool throwVisible = true; // false while the Click Me square is painted with its throw hidden
    bool reasonShown = false; // the status pane holds why a move was refused: the captions keep it
};

class DisplayHost {
  public:
    virtual ~DisplayHost() = default;
    // Repaint rect of the window from the window image at once, without composing.
    virtual void ShowNow(const QRect& rect) = 0;
    // Mark rect for composing at the next paint (the program's own invalidation).
    virtual void Invalidate(const QRect& rect) = 0;
    // First status pane, visible immediately (also during waits).
    virtual void SetStatusText(const QString& text) = 0;
    // Wait without taking user input, keeping the window painted.
    virtual void Delay(int milliseconds) = 0;
    // How the Click Me square's captions are to be drawn now.
    virtual CaptionFlags Captions() const = 0;
};

} // namespace tolvix
