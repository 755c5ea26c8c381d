// Where the unfinished game is kept on disk, and reading, setting aside and removing that file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/saved_game_file.h"

#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace tolvix {

namespace fs = std::filesystem;

fs::path DefaultSavedGamePath() {
    const fs::path leaf = fs::path("tolvix") / "game";
    const char* state = std::getenv("XDG_STATE_HOME");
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
    // O_NONBLOCK: a FIFO in the file's place must not stall the start before fstat refuses it.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid()) {
        out.kind = errno == ENOENT ? SavedGameFile::Kind::Missing : SavedGameFile::Kind::Unusable;
        return out;
    }
    out.kind = SavedGameFile::Kind::Unusable;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::size_t>(info.st_size) > kMaxSavedGameBytes) {
        return out;
    }
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return out;
        }
        if (got == 0) {
            break;
        }
        out.text.append(chunk, static_cast<std::size_t>(got));
        if (out.text.size() > kMaxSavedGameBytes) {
            return out;
        }
    }
    out.kind = SavedGameFile::Kind::Text;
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
