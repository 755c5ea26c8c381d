// What the view asks of the main frame: status panes, turn timer, menu state, player selection.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvix {

class FrameLink {
  public:
    virtual ~FrameLink() = default;
    // The first status pane, visible at once (also during waits).
    virtual void SetPaneText(const QString& text) = 0;
    // The score pane, repainted at once from the document.
    virtual void RepaintScores() = 0;
    // The one turn timer (300 ms); starting it again restarts it.
    virtual void StartTurnTimer() = 0;
    virtual void StopTurnTimer() = 0;
    // "&Demo!" enabled or greyed; the menu bar is redrawn.
    virtual void EnableDemo(bool enabled) = 0;
    // The "Select &Players..." procedure with what follows it, as the Options dialog runs it.
    virtual void SelectPlayers() = 0;
};

} // namespace tolvix
