// Delay: waits that keep the window painted but take no user input and start no turn-timer work.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services.h"

#include <QObject>
#include <functional>

namespace tolvix {

// A wait runs a local loop until the Clock has advanced by the asked time. The loop
// dispatches window-system and posted events except user input (mouse, keys, wheel, touch:
// they stay queued and are handled afterwards, in order), so the window repaints and
// answers the window manager. Code that must not run inside a wait (turn-timer ticks,
// composing the board) asks Waiting() and defers itself to waitsEnded().
class WaitLoop : public QObject {
    Q_OBJECT

  public:
    // Blocks for at most the given real milliseconds, waking early for any event. Tests
    // replace it with one that advances their fake clock instead.
    using Idle = std::function<void(int milliseconds)>;

    explicit WaitLoop(const Clock& clock, Idle idle = {});

    // Returns once the clock has advanced by milliseconds, or at once after Abort().
    void Delay(int milliseconds);
    bool Waiting() const { return depth_ > 0; }

    // The program is closing: the running waits end now and later ones return at once.
    void Abort() { aborted_ = true; }
    bool Aborted() const { return aborted_; }

    // The real idle step: wait for events, for at most the given time.
    static void WaitForEvents(int milliseconds);

  signals:
    // The outermost wait has returned; deferred work may run now.
    void waitsEnded();

  private:
    const Clock& clock_;
    Idle idle_;
    int depth_ = 0;
    bool aborted_ = false;
};

} // namespace tolvix
