// The game's sounds played from the program's resources, through the sound plugin.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wave_file.h"
#include "platform/window_services.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tolvix {

class SoundStack;
class WaitLoop;

// One sound as loaded from the resources: its samples and their format.
struct SoundClip {
    WaveFormat format;
    QByteArray samples;
    int durationMs = 0;
};

// Where a clip is heard: Qt Multimedia's default output (in the sound plugin), or a test double.
class SoundOutput {
  public:
    enum class Progress {
        Playing,
        Drained, // everything has gone to the device
        Failed,  // the device gave up; nothing more will be heard
    };
    virtual ~SoundOutput() = default;
    // Starts the clip, ending whatever played before; false at once when there is no output
    // device or it refuses the clip. The clip stays alive while it plays.
    virtual bool Start(const SoundClip& clip) = 0;
    virtual Progress Check() = 0;
};

// ":/sounds/NAME.wav" for the six sound names, empty for any other name.
QString SoundResource(std::string_view name);

class QtSoundPlayer : public SoundPlayer {
  public:
    // How long past its own length a sound may keep PlaySound waiting for the device: a
    // device that never reports the end (a hung sound server) costs no more than this.
    static constexpr int kMarginMs = 250;
    // How often a playing sound is checked.
    static constexpr int kPollMs = 20;

    // The stack's output, loaded at the first sound; the stack outlives the player.
    QtSoundPlayer(WaitLoop& waits, SoundStack& stack);
    QtSoundPlayer(WaitLoop& waits, std::unique_ptr<SoundOutput> output);
    ~QtSoundPlayer() override;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

    // Waits through the WaitLoop for the sound's length and then at most kMarginMs for the
    // device to finish. Returns false at once for an unknown or unreadable sound, when no
    // device takes it or after the program began closing; false as soon as the device fails.
    bool PlaySound(std::string_view name) override;

  private:
    const SoundClip* Clip(std::string_view name);

    WaitLoop& waits_;
    std::unique_ptr<SoundOutput> output_;
    // Each sound is read once; a sound that could not be read is remembered as such.
    std::map<std::string, std::optional<SoundClip>, std::less<>> clips_;
};

} // namespace tolvix
