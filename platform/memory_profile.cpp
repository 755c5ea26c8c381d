// The in-memory profile: a batch of writes applied to a copy and kept only when all succeed.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memory_profile.h"

#include <utility>

namespace tolvix {

bool MemoryProfile::Write(std::string_view section, const ProfileWrites& writes) {
    ProfileData changed = data_;
    for (const auto& [key, value] : writes) {
        if (!changed.Set(section, key, value)) {
            return false;
        }
    }
    data_ = std::move(changed);
    return true;
}

} // namespace tolvix
