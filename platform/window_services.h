// Interfaces of the window-system services the view's controller calls (Qt or test fakes).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/point_rect.h"

#include <string_view>

namespace tolvix {

// The exclamation beep that goes with a refused move.
class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void Beep() = 0;
};

// The mouse cursor, in client coordinates of the view.
class CursorControl {
  public:
    virtual ~CursorControl() = default;
    virtual Point Position() const = 0;
    virtual void MoveTo(Point client) = 0;
};

// The fixed message pumps of the play controller: let input and timers through for a moment.
class MessagePump {
  public:
    virtual ~MessagePump() = default;
    // Dispatches "messages" pending messages (one pass of the event queue each), never waiting.
    virtual void Pump(int messages) = 0;
};

// The game's sounds ("APPLAUSE", "CHIMES", "DICE", "OPEN", "PLUCK_C", "TADA").
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays the named sound to its end, keeping the window painted meanwhile. Returns false at
    // once when the sound is unknown or cannot be played (no device, no sound server).
    virtual bool PlaySound(std::string_view name) = 0;
};

} // namespace tolvix
