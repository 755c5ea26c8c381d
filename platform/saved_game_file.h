// Where the unfinished game is kept on disk, and reading, setting aside and removing that file.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tolvix {

// A saved game is a few hundred bytes; anything far larger is no save of ours.
inline constexpr std::size_t kMaxSavedGameBytes = 64 * 1024;

// $XDG_STATE_HOME/tolvix/game, else ~/.local/state/tolvix/game; empty when there is no home.
std::filesystem::path DefaultSavedGamePath();

// What is at the saved game's place.
struct SavedGameFile {
    enum class Kind { Missing, Text, Unusable } kind = Kind::Missing;
    std::string text; // the whole file when kind is Text
};

// Reads the file: Missing when there is none, Unusable for anything that is not a regular file
// of at most kMaxSavedGameBytes that could be read whole.
SavedGameFile ReadSavedGameFile(const std::filesystem::path& path);

// Replaces the file atomically (as TOLVIX.INI is replaced), readable by its owner alone.
bool WriteSavedGameFile(const std::filesystem::path& path, const std::string& text);

// Renames the file to the same name with ".bad" added, replacing an earlier one; a file that
// cannot be renamed is removed, so that it is not read again at every start.
void SetAsideSavedGame(const std::filesystem::path& path);

void RemoveSavedGame(const std::filesystem::path& path);

} // namespace tolvix
