// Interfaces of the operating-system services the model calls (Qt, POSIX or test fakes).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace tolvix {

// Calendar time and a process clock. Tests and the simulator set both.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t CalendarSeconds() const = 0; // seconds since the epoch
    virtual std::int64_t Milliseconds() const = 0;    // since the program started
};

// Sound output as far as the model needs it: is there any device at all.
class SoundDevices {
  public:
    virtual ~SoundDevices() = default;
    virtual int WaveOutputCount() const = 0;
};

// What the first layout reads from the display.
struct ScreenInfo {
    int screenWidth = 1024;
    int screenHeight = 768;
    int fullClientWidth = 1024; // client area of a maximized main window
    int fullClientHeight = 700;
    int captionHeight = 18;
    int menuHeight = 18;
    int colourCount = 1 << 24; // colours the display shows; <= 16 earns a warning
};

class ScreenMetrics {
  public:
    virtual ~ScreenMetrics() = default;
    virtual ScreenInfo Read() const = 0;
};

// A message box with an OK button.
class Notifier {
  public:
    virtual ~Notifier() = default;
    virtual void Message(const std::string& text) = 0;
};

} // namespace tolvix
