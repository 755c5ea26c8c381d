// Replacing a small file on disk atomically: a temporary beside it, fsync, rename, fsync.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace tolvix {
namespace {

namespace fs = std::filesystem;

// Removes a temporary file unless it has been renamed into place.
class TempFileGuard {
  public:
    explicit TempFileGuard(std::string path) : path_(std::move(path)) {}
    ~TempFileGuard() {
        if (!path_.empty()) {
            ::unlink(path_.c_str());
        }
    }
    TempFileGuard(const TempFileGuard&) = delete;
    TempFileGuard& operator=(const TempFileGuard&) = delete;
    void Keep() { path_.clear(); }

  private:
    std::string path_;
};

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

} // namespace

Fd::~Fd() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool Fd::Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
}

SmallFile ReadSmallFile(const fs::path& path, std::size_t maxBytes) {
    SmallFile out;
    // O_NONBLOCK: a FIFO in the file's place must not stall us before fstat refuses it.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid()) {
        out.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Refused;
        return out;
    }
    if (::fstat(fd.get(), &out.info) != 0 || !S_ISREG(out.info.st_mode) ||
        static_cast<std::size_t>(out.info.st_size) > maxBytes) {
        return out;
    }
    out.text.reserve(static_cast<std::size_t>(out.info.st_size));
    char chunk[65536];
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
        if (out.text.size() > maxBytes) { // grew while we were reading
            return out;
        }
    }
    out.status = ReadStatus::Ok;
    return out;
}

std::string TempPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".";
}

bool MakeFolders(const fs::path& dir) {
    struct stat info {};
    if (::stat(dir.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode);
    }
    if (errno != ENOENT) {
        return false;
    }
    const fs::path parent = dir.parent_path();
    if (!parent.empty() && parent != dir && !MakeFolders(parent)) {
        return false;
    }
    if (::mkdir(dir.c_str(), 0700) == 0) {
        return true;
    }
    return errno == EEXIST && ::stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ReplaceFileAtomically(const fs::path& dir, int dirFd, const fs::path& target,
                           std::string_view text, const struct stat* old, mode_t mode) {
    std::string name = (dir / (TempPrefix(target) + "XXXXXX")).string();
    Fd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd.valid()) {
        return false;
    }
    TempFileGuard guard(name);
    // Marks it as being written, so that no other copy's save takes it for stale.
    ::flock(fd.get(), LOCK_EX | LOCK_NB);
    if (old != nullptr) {
        mode = old->st_mode & 07777;
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
            ::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
            // Not allowed for us: the new file simply stays ours.
        }
    }
    if (::fchmod(fd.get(), mode) != 0 || !WriteAll(fd.get(), text) || ::fsync(fd.get()) != 0 ||
        !fd.Close()) {
        return false;
    }
    if (::rename(name.c_str(), target.c_str()) != 0) {
        return false;
    }
    guard.Keep();
    ::fsync(dirFd); // the rename itself reaches the disk; the new file is in place either way
    return true;
}

bool WriteFileAtomically(const fs::path& path, std::string_view text, mode_t mode) {
    if (path.filename().empty()) {
        return false;
    }
    fs::path dir = path.parent_path();
    if (dir.empty()) {
        dir = ".";
    }
    if (!MakeFolders(dir)) {
        return false;
    }
    Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dirFd.valid() && ReplaceFileAtomically(dir, dirFd.get(), path, text, nullptr, mode);
}

} // namespace tolvix
