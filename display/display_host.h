// What the painting code needs from the window that shows it (the view implements this).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

namespace tolvix {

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
};

} // namespace tolvix
