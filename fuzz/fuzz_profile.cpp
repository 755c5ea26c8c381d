// libFuzzer target: setting one key keeps every other line and every other key's value.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tolvix::ProfileData;

struct Line {
    std::string_view text;
    std::string_view ending;
};

// Lines end in LF, CR LF or a lone CR.
std::vector<Line> SplitLines(std::string_view s) {
    std::vector<Line> lines;
    while (!s.empty()) {
        const std::size_t end = s.find_first_of("\r\n");
        if (end == std::string_view::npos) {
            lines.push_back({s, {}});
            break;
        }
        const std::size_t next =
            (s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ? end + 2 : end + 1;
        lines.push_back({s.substr(0, end), s.substr(end, next - end)});
        s.remove_prefix(next);
    }
    return lines;
}

// The original line survives in `after`; the file's last line may have gained an ending.
bool Survives(const Line& before, const Line& after) {
    return before.text == after.text && (before.ending.empty() || before.ending == after.ending);
}

void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

// Before and after may differ by one replaced line, one inserted line, or a new section
// header and key appended at the end.
void CheckLinesKept(std::string_view beforeText, std::string_view afterText) {
    // A byte-order mark is no part of the first line, and it stays where it was.
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (beforeText.starts_with(kMark)) {
        Check(afterText.starts_with(kMark));
        beforeText.remove_prefix(kMark.size());
        afterText.remove_prefix(kMark.size());
    }
    const std::vector<Line> before = SplitLines(beforeText);
    const std::vector<Line> after = SplitLines(afterText);
    const std::size_t n = before.size();
    const std::size_t m = after.size();
    Check(m >= n && m <= n + 2);
    std::size_t prefix = 0;
    while (prefix < n && Survives(before[prefix], after[prefix])) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < n - prefix && Survives(before[n - 1 - suffix], after[m - 1 - suffix])) {
        ++suffix;
    }
    const std::size_t kept = prefix + suffix;
    if (m == n) {
        Check(kept + 1 >= n);
    } else if (m == n + 1) {
        Check(kept == n);
    } else {
        Check(prefix == n);
    }
}

constexpr std::array<std::string_view, 6> kKeys = {"boardSize", "nPieces", "OldWinner0",
                                                   "OldScore0", "a",       "WinnerImages0"};
constexpr std::array<std::string_view, 2> kSections = {tolvix::kProfileSection, "Other"};
constexpr std::string_view kMissing = "\x01(missing)";

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

// Input: one control byte (key, section, value length), then the profile text; the value is
// taken from the middle of the text so that it may hold quotes, blanks and line breaks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const unsigned control = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string_view key = kKeys[control % kKeys.size()];
    const std::string_view section = kSections[(control >> 3) & 1];
    const std::string_view value = text.substr(text.size() / 2, (control >> 4) & 0x0f);

    const ProfileData before = ProfileData::Parse(text);
    Check(before.Serialize() == text);

    ProfileData changed = before;
    Check(changed.Set(section, key, value));
    const std::string written = changed.Serialize();
    CheckLinesKept(text, written);

    const ProfileData after = ProfileData::Parse(written);
    std::string expected(value);
    for (char& c : expected) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    Check(after.ReadString(section, key, kMissing) == expected);

    for (const std::string_view s : kSections) {
        for (const std::string_view k : kKeys) {
            if (SameName(s, section) && SameName(k, key)) {
                continue;
            }
            Check(after.ReadString(s, k, kMissing) == before.ReadString(s, k, kMissing));
            Check(after.ReadInt(s, k, -7) == before.ReadInt(s, k, -7));
        }
    }

    // Integers are written in decimal and read back as they were (C++20 wraps the cast).
    const int number = static_cast<std::int32_t>(static_cast<std::uint32_t>(control) * 2654435761u);
    ProfileData numbered = before;
    Check(numbered.Set(section, key, std::to_string(number)));
    Check(ProfileData::Parse(numbered.Serialize()).ReadInt(section, key, 0) == number);
    return 0;
}
