// Profile on disk: reading TOLVIX.INI, replacing it atomically, and where it lives.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomic_file.h"
#include "platform/profile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tolvix {
namespace {

namespace fs = std::filesystem;

using Contents = SmallFile;

Contents ReadContents(const fs::path& path) {
    return ReadSmallFile(path, kMaxProfileBytes);
}

// Two copies of the game saving at once must not lose each other's keys: each holds the
// folder's lock from reading the file to renaming the new one. Waits at most about 2 s for
// a copy that has stopped while holding it, then goes ahead without the lock; a holder that
// keeps replacing the file is busy, not stopped, and is waited for afresh each time.
// Returns whether the lock is held.
bool LockFolder(int dirFd, const fs::path& target) {
    constexpr int kTries = 200;
    const timespec pause{0, 10'000'000};
    const auto version = [&target] {
        struct stat info {};
        return ::stat(target.c_str(), &info) == 0
                   ? std::pair(info.st_ino,
                               info.st_mtim.tv_sec * 1'000'000'000 + info.st_mtim.tv_nsec)
                   : std::pair(ino_t{0}, decltype(info.st_mtim.tv_sec){0});
    };
    auto seen = version();
    for (int i = 0; i < kTries; ++i) {
        if (::flock(dirFd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false; // this file system has no locks
        }
        ::nanosleep(&pause, nullptr);
        if (const auto now = version(); now != seen) {
            seen = now;
            i = 0;
        }
    }
    return false;
}

bool IsOurTempName(std::string_view name, std::string_view prefix) {
    constexpr std::size_t kRandomChars = 6;
    if (name.size() != prefix.size() + kRandomChars || !name.starts_with(prefix)) {
        return false;
    }
    return std::all_of(
        name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
}

// A temporary is stale when it is a plain file of ours that nobody holds locked: a copy
// writing one holds its lock until the rename, and a killed copy's lock died with it.
bool IsStaleTemp(int dirFd, const char* name) {
    struct stat named {};
    if (::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::geteuid() || named.st_nlink != 1) {
        return false;
    }
    Fd fd(::openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK));
    struct stat opened {};
    return fd.valid() && ::fstat(fd.get(), &opened) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
}

// Removes what earlier saves, killed before their rename, left beside the target. Called
// only while holding the folder's lock, so no locked writer can be between creating its
// temporary and locking it.
void RemoveStaleTemps(int dirFd, const fs::path& target) {
    const int listFd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) {
        return;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> list(::fdopendir(listFd), ::closedir);
    if (!list) {
        ::close(listFd);
        return;
    }
    const std::string prefix = TempPrefix(target);
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(list.get())) {
        if (IsOurTempName(entry->d_name, prefix) && IsStaleTemp(dirFd, entry->d_name)) {
            stale.emplace_back(entry->d_name);
        }
    }
    for (const std::string& name : stale) {
        ::unlinkat(dirFd, name.c_str(), 0);
    }
}

struct Replaced {
    fs::path file;       // the file to replace or create
    bool linked = false; // reached through a symbolic link
};

// The file a symbolic link names is the one to replace, so the link survives; a link to a
// missing file names the file to create. Nothing for a chain of links that does not end.
std::optional<Replaced> ReplacedFile(const fs::path& path) {
    constexpr int kMaxLinks = 40; // as the kernel's own limit
    Replaced out{path, false};
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(out.file, ec))) {
            return out; // anything unreadable here fails later, when it is opened
        }
        const fs::path next = fs::read_symlink(out.file, ec);
        if (ec || next.empty()) {
            return std::nullopt;
        }
        out.file = next.is_absolute() ? next : out.file.parent_path() / next;
        out.linked = true;
    }
    return std::nullopt;
}

} // namespace

ProfileData ProfileFile::Load() const {
    Contents contents = ReadContents(path_);
    return contents.status == ReadStatus::Ok ? ProfileData::Parse(contents.text) : ProfileData{};
}

bool ProfileFile::Write(std::string_view section, const ProfileWrites& writes) {
    if (writes.empty()) {
        return true;
    }
    const std::optional<Replaced> replaced = ReplacedFile(path_);
    if (!replaced || replaced->file.filename().empty()) {
        return false;
    }
    const fs::path& target = replaced->file;
    fs::path dir = target.parent_path();
    if (dir.empty()) {
        dir = ".";
    }
    // Our own folder is ours to make; a link's target folder is someone else's choice.
    if (!replaced->linked && !MakeFolders(dir)) {
        return false;
    }
    Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd.valid()) {
        return false;
    }
    if (LockFolder(dirFd.get(), target)) {
        RemoveStaleTemps(dirFd.get(), target);
    }

    const Contents old = ReadContents(target);
    if (old.status == ReadStatus::Refused) {
        return false; // unreadable, not a file or too large: never replace what we cannot keep
    }
    if (old.status == ReadStatus::Ok &&
        ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return false; // a read-only profile stays as it is
    }
    ProfileData data = ProfileData::Parse(old.text);
    for (const auto& [key, value] : writes) {
        if (!data.Set(section, key, value)) {
            return false;
        }
    }
    const std::string text = data.Serialize();
    if (old.status == ReadStatus::Ok && text == old.text) {
        return true;
    }
    if (text.size() > kMaxProfileBytes) {
        return false;
    }
    return ReplaceFileAtomically(dir, dirFd.get(), target, text,
                                 old.status == ReadStatus::Ok ? &old.info : nullptr);
}

std::filesystem::path DefaultProfilePath() {
    const fs::path leaf = fs::path("tolvix") / "TOLVIX.INI";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') {
        return fs::path(config) / leaf;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return fs::path(home) / ".config" / leaf;
    }
    passwd entry{};
    passwd* found = nullptr;
    std::string buffer(16384, '\0');
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return fs::path(found->pw_dir) / ".config" / leaf;
    }
    return "TOLVIX.INI"; // no home at all: the current folder, where the game always kept it
}

} // namespace tolvix
