// The fixed message pumps of the play controller, on the Qt event queue.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window_services.h"

namespace tolvix {

// One "message" is one pass of the Qt event dispatcher without waiting: everything that is
// pending at that instant (posted events, window-system input, due timers) is delivered.
// Qt cannot take exactly one event off its queue; a pass is the nearest unit and never
// blocks, so "one message" lets through at most what had already arrived.
class QtMessagePump : public MessagePump {
  public:
    void Pump(int messages) override;
};

} // namespace tolvix
