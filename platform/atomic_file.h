// Small files on disk: read whole within a bound, replaced atomically (temporary, fsync, rename).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace tolvix {

// A file descriptor closed when it goes out of scope.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd();
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (it may report a late write error).
    bool Close();

  private:
    int fd_;
};

enum class ReadStatus { Ok, Missing, Refused };

// A small file read whole: its text and its stat when Ok.
struct SmallFile {
    ReadStatus status = ReadStatus::Refused;
    std::string text;
    struct stat info {};
};

// Reads the regular file at path, of at most maxBytes. Missing when it does not exist; Refused
// for anything else that is not such a file (a folder, a FIFO, a device, a larger file, an
// error while reading), without waiting on a FIFO.
SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t maxBytes);

// The temporaries are "." + the file's name + "." + the six letters or digits mkostemp adds.
std::string TempPrefix(const std::filesystem::path& target);

// Writes text to a new temporary file in dir (opened as dirFd) and renames it over target, so
// that the target holds either its old contents or the whole new text, never a part. The file
// and then the rename are synced to the disk. With `old` (the stat of the file replaced) the
// new file keeps its mode and, where allowed, its owner; without it the mode is `mode`.
// Returns false, leaving the target and the folder as they were, when any step failed.
bool ReplaceFileAtomically(const std::filesystem::path& dir, int dirFd,
                           const std::filesystem::path& target, std::string_view text,
                           const struct stat* old, mode_t mode = 0644);

// Creates the folder and any missing parents with mode 0700, as XDG asks for its folders;
// true when it is a folder at the end.
bool MakeFolders(const std::filesystem::path& dir);

// Writes text as the whole of path, atomically (ReplaceFileAtomically), creating the folders
// on the way. The file's mode is `mode`. False when it could not be written.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         mode_t mode = 0600);

} // namespace tolvix
