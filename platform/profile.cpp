// TOLVIX.INI reader and writer.
// PLACEHOLDER: the owner replaces this file.
#include "platform/profile.h"

namespace tolvix {
ProfileData ProfileData::Parse(std::string_view) { return {}; }
int ProfileData::ReadInt(std::string_view, std::string_view, int def) const { return def; }
std::string ProfileData::ReadString(std::string_view, std::string_view, std::string_view def) const { return std::string(def); }
void ProfileData::Set(std::string_view, std::string_view, std::string_view) {}
std::string ProfileData::Serialize() const { return {}; }
ProfileData ProfileFile::Load() const { return {}; }
bool ProfileFile::Write(std::string_view, const ProfileWrites&) const { return false; }
std::filesystem::path DefaultProfilePath() { return "TOLVIX.INI"; }
} // namespace tolvix
