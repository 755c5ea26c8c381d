// A profile kept in memory: the simulator's TOLVIX.INI, and the base of the tests' fake.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/profile.h"

#include <string>
#include <string_view>

namespace tolvix {

// Reads and writes exactly like the file, on text that never leaves the process.
class MemoryProfile : public ProfileStore {
  public:
    MemoryProfile() = default;
    explicit MemoryProfile(std::string_view text) : data_(ProfileData::Parse(text)) {}

    ProfileData Load() const override { return data_; }
    bool Write(std::string_view section, const ProfileWrites& writes) override;

    // The profile's text as a file would hold it; Replace starts again from new text.
    std::string Text() const { return data_.Serialize(); }
    void Replace(std::string_view text) { data_ = ProfileData::Parse(text); }

  private:
    ProfileData data_;
};

} // namespace tolvix
