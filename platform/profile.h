// TOLVIX.INI: our reader and writer of INI-style profile files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvix {

// One parsed copy of a profile file. Section and key names match case-insensitively;
// the first of duplicate keys wins.
class ProfileData {
public:
    ProfileData() = default;
    static ProfileData Parse(std::string_view text);

    // Missing section, key or empty value gives def. The integer is read from leading
    // blanks, an optional sign and decimal digits ("12abc" is 12, "abc" is 0) and
    // saturates at the 32-bit limits.
    int ReadInt(std::string_view section, std::string_view key, int def) const;
    // The value trimmed, one pair of matching surrounding quotes removed.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;

    // Sets key in section, keeping every other line in place: an existing key is
    // replaced where it stands, a new key goes at the end of its section, a new
    // section at the end of the file.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    std::string Serialize() const;

private:
    std::vector<std::string> lines_; // the file as it was, line endings stripped
    std::string eol_ = "\n";         // the file's own line ending, kept on save
};

using ProfileWrites = std::vector<std::pair<std::string, std::string>>; // key, value

class ProfileFile {
public:
    explicit ProfileFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

    // The file as it is on disk now; a missing or unreadable file reads as empty.
    ProfileData Load() const;

    // Applies every write to the file as it is on disk at this moment and replaces it
    // atomically (temporary file beside it, flushed, renamed). Creates the file and its
    // folder when missing. On failure the old file is left untouched and false returned.
    bool Write(std::string_view section, const ProfileWrites& writes) const;

private:
    std::filesystem::path path_;
};

// $XDG_CONFIG_HOME/tolvix/TOLVIX.INI, or ~/.config/tolvix/TOLVIX.INI when unset.
std::filesystem::path DefaultProfilePath();

inline constexpr std::string_view kProfileSection = "Tolvix";

} // namespace tolvix
