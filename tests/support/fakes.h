// Test doubles for the platform services, and a document built on them with its profile in memory.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"
#include "platform/memory_profile.h"
#include "platform/services.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tolvix::test {

class FakeClock : public Clock {
  public:
    std::int64_t calendar = 1000000;
    std::int64_t millis = 0;
    std::int64_t CalendarSeconds() const override { return calendar; }
    std::int64_t Milliseconds() const override { return millis; }
};

class FakeSound : public SoundDevices {
  public:
    int devices = 1;
    int WaveOutputCount() const override { return devices; }
};

class FakeScreen : public ScreenMetrics {
  public:
    ScreenInfo info{};
    ScreenInfo Read() const override { return info; }
};

class FakeNotifier : public Notifier {
  public:
    std::vector<std::string> messages;
    void Message(const std::string& text) override { messages.push_back(text); }
};

// The profile in memory; failWrites makes it refuse every batch, as a full disk would.
class FakeProfile : public MemoryProfile {
  public:
    bool failWrites = false;
    bool Write(std::string_view section, const ProfileWrites& writes) override {
        return !failWrites && MemoryProfile::Write(section, writes);
    }
};

// A fresh folder under the system's temporary directory, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Everything a CVeskDoc needs, with its TOLVIX.INI in memory.
// Write the profile text first (WriteProfile), then MakeDoc().
class DocHarness {
  public:
    void WriteProfile(const std::string& text) { profile.Replace(text); }
    std::string ReadProfile() const { return profile.Text(); }
    CVeskDoc& MakeDoc(); // constructs (or reconstructs) the document
    void DestroyDoc() { doc.reset(); }

    FakeProfile profile;
    FakeClock clock;
    FakeSound sound;
    FakeScreen screen;
    FakeNotifier notifier;
    std::unique_ptr<CVeskDoc> doc;
};

} // namespace tolvix::test
