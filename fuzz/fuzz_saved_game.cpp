// libFuzzer target: the saved game's reader refuses calmly, and what it accepts reads back alike.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/saved_game.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

} // namespace

// Input: the file's bytes. An accepted game is written again: that text must read back to the
// same game, and a reading must say why it refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tolvix::SaveReading reading = tolvix::ReadSavedGame(text);
    Check(reading.game.has_value() == (reading.problem == tolvix::SaveProblem::None));
    if (!reading.game) {
        Check(!reading.detail.empty());
        return 0;
    }
    const tolvix::SaveReading again = tolvix::ReadSavedGame(tolvix::WriteSavedGame(*reading.game));
    Check(again.game.has_value() && *again.game == *reading.game);
    return 0;
}
