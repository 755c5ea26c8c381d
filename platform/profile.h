// TOLVIX.INI: our reader and writer of INI-style profile files.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvix {

// A profile larger than this is not ours: it reads as empty and is never overwritten.
// Ours is a few hundred bytes; at this size every read still scans the text in well under
// a second even when it is millions of tiny lines.
inline constexpr std::size_t kMaxProfileBytes = std::size_t{4} << 20;

// One copy of a profile file, kept byte for byte as it was read.
//
// A line is `[section]`, `key=value`, a comment (first non-blank ';' or '#'), or anything
// else, which is kept but ignored. Lines end in LF, CR LF or a lone CR; a UTF-8 byte-order
// mark at the start is skipped (and kept). Section and key names match
// case-insensitively (ASCII); the first of duplicate keys wins, also across repeated
// sections of the same name. Keys before the first section belong to none.
class ProfileData {
  public:
    ProfileData() = default;
    static ProfileData Parse(std::string_view text);

    // Missing section, key or empty value gives def. The integer is read from leading
    // blanks, an optional sign and decimal digits ("12abc" is 12, "abc" is 0) and
    // saturates at the 32-bit limits.
    int ReadInt(std::string_view section, std::string_view key, int def) const;
    // The value trimmed, one pair of matching surrounding quotes removed. An empty value
    // gives def; a quoted empty value ("") gives the empty string.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;

    // Sets key in section, keeping every other line in place: an existing key is
    // replaced where it stands, a new key goes after the last key of its section, a new
    // section at the end of the file. New lines use the file's own line ending.
    // The value reads back exactly as given: it is quoted when it is empty, has outer
    // blanks or outer matching quotes; CR and LF in it become spaces. Returns false and
    // changes nothing when the section or key name could not be read back (empty, outer
    // blanks, line breaks, '=' or a leading '[', ';', '#' in a key, ']' in a section).
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Serialize() const { return text_; }

  private:
    std::string text_; // the file as it was, with every change spliced in
};

using ProfileWrites = std::vector<std::pair<std::string, std::string>>; // key, value

// Where the document keeps its settings and scores: TOLVIX.INI on disk, or memory for the
// simulator and the tests. Keys are read from a snapshot (ReadInt, ReadString of
// ProfileData), so one Load sees one consistent profile.
class ProfileStore {
  public:
    virtual ~ProfileStore() = default;
    // The profile as it is now; one that cannot be read is empty.
    virtual ProfileData Load() const = 0;
    // Sets every key of `writes` in section, keeping everything else; all or nothing.
    // Returns false when nothing was written.
    virtual bool Write(std::string_view section, const ProfileWrites& writes) = 0;
};

class ProfileFile : public ProfileStore {
  public:
    explicit ProfileFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

    // The file as it is on disk now; a missing, unreadable, non-regular or oversized
    // (kMaxProfileBytes) file reads as empty.
    ProfileData Load() const override;

    // Applies every write to the file as it is on disk at this moment and replaces it
    // atomically (temporary file beside it, written, fsync'ed, renamed; folder fsync'ed),
    // keeping the old file's permissions (0644 for a new file). Creates the file and its
    // folder (0700) when missing. A symbolic link is followed and the file it names is
    // replaced, or created when missing (its folder is not). Concurrent writers in other
    // processes are serialised by a lock on the folder; the temporaries that earlier,
    // killed saves left beside the file are removed.
    // Returns false, leaving the old file untouched, when the file cannot be read, is
    // oversized, is not a regular file, is read-only, a name is invalid, a chain of links
    // does not end, or any step of writing fails.
    bool Write(std::string_view section, const ProfileWrites& writes) override;

  private:
    std::filesystem::path path_;
};

// $XDG_CONFIG_HOME/tolvix/TOLVIX.INI, or $HOME/.config/tolvix/TOLVIX.INI when that variable
// is unset, empty or not absolute (the home folder comes from the user database when HOME
// is unset or not absolute).
std::filesystem::path DefaultProfilePath();

inline constexpr std::string_view kProfileSection = "Tolvix";

} // namespace tolvix
