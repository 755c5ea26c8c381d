// The platform services the view and its play controller use; all outlive the view.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/play_questions.h"
#include "platform/services.h"
#include "platform/window_services.h"

namespace tolvix {

class WaitLoop;

struct ViewServices {
    ScreenMetrics& screen;
    WaitLoop& waits;
    MessagePump& pump;
    Beeper& beeper;
    CursorControl& cursor;
    SoundPlayer& sound;
    PlayQuestions& questions;
};

} // namespace tolvix
