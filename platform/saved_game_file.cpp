// Where the unfinished game is kept on disk, and reading, setting aside and removing that file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/saved_game_file.h"

#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <utility>

namespace tolvix {

namespace fs = std::filesystem;

// Works out one path from the environment and offers four small operations on whatever path the
// caller passes. An empty path stands for no home: reading it gives Missing and writing it gives
// false, both before the disk is touched. Reading folds the statuses of ReadSmallFile into three
// kinds, and the two operations that take a file away swallow their errors.
fs::path DefaultSavedGamePath() {
    const fs::path leaf = fs::path("tolvix") / "game";
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative value is passed over, since the saved game's place would then change with the
    // working directory.
    if (state != nullptr && state[0] == '/') {
        return fs::path(state) / leaf;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return fs::path(home) / ".local" / "state" / leaf;
    }
    passwd entry{};
    passwd* found = nullptr;
    std::string buffer(16384, '\0');
    // getpwuid_r also returns 0 when the user has no entry and then leaves found null, so both are
    // tested. pw_dir points into buffer, so the path is built while buffer still lives.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return fs::path(found->pw_dir) / ".local" / "state" / leaf;
    }
    return {};
}

SavedGameFile ReadSavedGameFile(const fs::path& path) {
    SavedGameFile out;
    if (path.empty()) {
        return out;
    }
    SmallFile file = ReadSmallFile(path, kMaxSavedGameBytes);
    if (file.status == ReadStatus::Missing) {
        out.kind = SavedGameFile::Kind::Missing;
    } else if (file.status == ReadStatus::Ok) {
        out.kind = SavedGameFile::Kind::Text;
        out.text = std::move(file.text);
    } else {
        out.kind = SavedGameFile::Kind::Unusable;
    }
    return out;
}

bool WriteSavedGameFile(const fs::path& path, const std::string& text) {
    return !path.empty() && WriteFileAtomically(path, text, 0600);
}

void SetAsideSavedGame(const fs::path& path) {
    fs::path bad = path;
    bad += ".bad";
    std::error_code ec;
    fs::rename(path, bad, ec);
    if (ec) {
        fs::remove(path, ec);
    }
}

void RemoveSavedGame(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

} // namespace tolvix
