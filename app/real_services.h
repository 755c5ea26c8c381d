// The program's real platform services, owned together by the application object.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialog_questions.h"
#include "control/view_services.h"
#include "game/doc.h"
#include "platform/profile.h"
#include "platform/qt_cursor.h"
#include "platform/qt_devices.h"
#include "platform/qt_feedback.h"
#include "platform/qt_message_pump.h"
#include "platform/qt_sound.h"
#include "platform/qt_wait_loop.h"
#include "platform/sound_stack.h"
#include "platform/system_clock.h"

#include <filesystem>

namespace tolvix {

struct RealServices {
    explicit RealServices(std::filesystem::path profilePath)
        : profile(std::move(profilePath)), sound(soundStack), waits(clock),
          player(waits, soundStack) {}

    DocServices ForDocument() { return {profile, clock, sound, notifier}; }
    ViewServices ForView() { return {screen, waits, pump, beeper, cursor, player, questions}; }

    ProfileFile profile;
    SystemClock clock;
    SoundStack soundStack; // before its users: the player's output comes from it
    QtSoundDevices sound;
    QtScreenMetrics screen;
    QtNotifier notifier;
    QtBeeper beeper;
    QtCursor cursor;
    QtMessagePump pump;
    WaitLoop waits;
    QtSoundPlayer player;
    DialogQuestions questions;
};

} // namespace tolvix
