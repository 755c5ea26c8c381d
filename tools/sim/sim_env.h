// The services a simulated document runs on: a profile in memory, a settable clock, stubs.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"
#include "platform/memory_profile.h"
#include "platform/services.h"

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

class StderrNotifier : public Notifier {
  public:
    void Message(const std::string& text) override;
};

// A document on harmless services: its TOLVIX.INI lives in memory, so no file is read or
// written and nothing is left behind however the program ends.
class SimEnvironment {
  public:
    SimEnvironment();
    CVeskDoc& doc() { return doc_; }
    SimClock& clock() { return clock_; }

  private:
    MemoryProfile profile_;
    SimClock clock_;
    OneSoundDevice sound_;
    StderrNotifier notifier_;
    CVeskDoc doc_;
};

} // namespace tolvix::sim
