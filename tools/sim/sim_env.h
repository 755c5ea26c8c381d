// The services a simulated document runs on: a scratch profile folder, a settable clock, stubs.
#pragma once

#include "game/doc.h"
#include "platform/profile.h"
#include "platform/services.h"

#include <filesystem>

namespace tolvix::sim {

class SimClock : public Clock {
  public:
    std::int64_t calendar = 0;
    std::int64_t millis = 0;
    std::int64_t CalendarSeconds() const override { return calendar; }
    std::int64_t Milliseconds() const override { return millis; }
};

class OneSoundDevice : public SoundDevices {
  public:
    int WaveOutputCount() const override { return 1; }
};

class DefaultScreen : public ScreenMetrics {
  public:
    ScreenInfo Read() const override { return {}; }
};

class StderrNotifier : public Notifier {
  public:
    void Message(const std::string& text) override;
};

// A fresh folder under the system's temporary directory, removed with the object.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A document on harmless services: its TOLVIX.INI lives in a scratch folder, so no user file
// is read or written. Members are declared so that the document goes first and the folder last.
class SimEnvironment {
  public:
    SimEnvironment();
    CVeskDoc& doc() { return doc_; }
    SimClock& clock() { return clock_; }

  private:
    ScratchFolder folder_;
    ProfileFile profile_;
    SimClock clock_;
    OneSoundDevice sound_;
    DefaultScreen screen_;
    StderrNotifier notifier_;
    CVeskDoc doc_;
};

} // namespace tolvix::sim
