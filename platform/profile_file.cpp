// Profile on disk: reading TOLVIX.INI, replacing it atomically, and where it lives.
#include "platform/profile.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvix {
namespace {

namespace fs = std::filesystem;

// A file descriptor closed when it goes out of scope.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (it may report a late write error).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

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

enum class ReadStatus { Ok, Missing, Refused };

struct Contents {
    ReadStatus status = ReadStatus::Refused;
    std::string text;
    struct stat info {};
};

Contents ReadContents(const fs::path& path) {
    Contents out;
    // O_NONBLOCK: a FIFO in the profile's place must not stall us before fstat refuses it.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid()) {
        out.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Refused;
        return out;
    }
    if (::fstat(fd.get(), &out.info) != 0 || !S_ISREG(out.info.st_mode) ||
        static_cast<std::size_t>(out.info.st_size) > kMaxProfileBytes) {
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
        if (out.text.size() > kMaxProfileBytes) { // grew while we were reading
            return out;
        }
    }
    out.status = ReadStatus::Ok;
    return out;
}

// Creates the folder and any missing parents with mode 0700, as XDG asks for config folders.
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

// Two copies of the game saving at once must not lose each other's keys: each holds the
// folder's lock from reading the file to renaming the new one. Waits at most about 2 s for
// a copy that has stopped while holding it, then goes ahead without the lock.
void LockFolder(int dirFd) {
    constexpr int kTries = 200;
    const timespec pause{0, 10'000'000};
    for (int i = 0; i < kTries; ++i) {
        if (::flock(dirFd, LOCK_EX | LOCK_NB) == 0) {
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return; // this file system has no locks
        }
        ::nanosleep(&pause, nullptr);
    }
}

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

// The file a symbolic link names is the one to replace, so the link survives.
fs::path ReplacedFile(const fs::path& path) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        fs::path target = fs::canonical(path, ec);
        if (!ec) {
            return target;
        }
    }
    return path;
}

// Writes text to a new file in dir and renames it over target.
bool ReplaceFile(const fs::path& dir, int dirFd, const fs::path& target, std::string_view text,
                 const Contents& old) {
    std::string name = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    Fd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd.valid()) {
        return false;
    }
    TempFileGuard guard(name);
    const bool existed = old.status == ReadStatus::Ok;
    const mode_t mode = existed ? (old.info.st_mode & 07777) : 0644;
    if (existed && (old.info.st_uid != ::geteuid() || old.info.st_gid != ::getegid())) {
        if (::fchown(fd.get(), old.info.st_uid, old.info.st_gid) != 0) {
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

} // namespace

ProfileData ProfileFile::Load() const {
    Contents contents = ReadContents(path_);
    return contents.status == ReadStatus::Ok ? ProfileData::Parse(contents.text) : ProfileData{};
}

bool ProfileFile::Write(std::string_view section, const ProfileWrites& writes) {
    if (writes.empty()) {
        return true;
    }
    const fs::path target = ReplacedFile(path_);
    fs::path dir = target.parent_path();
    if (dir.empty()) {
        dir = ".";
    }
    if (!MakeFolders(dir)) {
        return false;
    }
    Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd.valid()) {
        return false;
    }
    LockFolder(dirFd.get());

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
    return ReplaceFile(dir, dirFd.get(), target, text, old);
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
