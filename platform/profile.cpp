// Profile text: finding, reading and replacing keys in the lines of an INI-style file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace tolvix {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

bool HasOuterQuotes(std::string_view s) {
    return s.size() >= 2 && IsQuote(s.front()) && s.front() == s.back();
}

// One line of the text: its characters [begin, end) and its line ending [end, next).
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

// A line ends at LF, CR LF or a CR alone (files saved on old Macs use nothing else).
Line LineAt(std::string_view text, std::size_t begin) {
    const std::size_t end = text.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) {
        return {begin, text.size(), text.size()};
    }
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    return {begin, end, end + (crlf ? 2 : 1)};
}

// Editors elsewhere often start a UTF-8 file with this mark; it is no part of the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::size_t TextStart(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

enum class Kind { Other, Section, Key };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;      // section or key name, trimmed
    std::string_view value;     // key's value, trimmed
    std::size_t valueBegin = 0; // offset in the line of the value's first non-blank
};

Parsed Classify(std::string_view line) {
    std::size_t first = 0;
    while (first < line.size() && IsBlank(line[first])) {
        ++first;
    }
    if (first == line.size() || line[first] == ';' || line[first] == '#') {
        return {};
    }
    if (line[first] == '[') {
        const std::size_t close = line.find(']', first + 1);
        if (close == std::string_view::npos) {
            return {};
        }
        return {Kind::Section, Trim(line.substr(first + 1, close - first - 1)), {}, 0};
    }
    const std::size_t eq = line.find('=', first);
    if (eq == std::string_view::npos) {
        return {};
    }
    const std::string_view name = Trim(line.substr(first, eq - first));
    if (name.empty()) {
        return {};
    }
    std::size_t valueBegin = eq + 1;
    while (valueBegin < line.size() && IsBlank(line[valueBegin])) {
        ++valueBegin;
    }
    return {Kind::Key, name, Trim(line.substr(valueBegin)), valueBegin};
}

struct Lookup {
    std::optional<Line> key;    // the first line holding the key in a matching section
    Parsed parsed;              // that line, classified
    std::optional<Line> anchor; // last key line (or the header) of the first matching section
};

// One pass over the text; stops at the key's first occurrence.
Lookup Find(std::string_view text, std::string_view section, std::string_view key) {
    Lookup found;
    bool inSection = false; // inside any section of that name
    bool inFirst = false;   // inside the first one
    for (std::size_t at = TextStart(text); at < text.size();) {
        const Line line = LineAt(text, at);
        at = line.next;
        const Parsed parsed = Classify(text.substr(line.begin, line.end - line.begin));
        if (parsed.kind == Kind::Section) {
            inSection = SameName(parsed.name, section);
            inFirst = inSection && !found.anchor;
            if (inFirst) {
                found.anchor = line;
            }
        } else if (parsed.kind == Kind::Key && inSection) {
            if (SameName(parsed.name, key)) {
                found.key = line;
                found.parsed = parsed;
                return found;
            }
            if (inFirst) {
                found.anchor = line;
            }
        }
    }
    return found;
}

std::optional<std::string_view> RawValue(std::string_view text, std::string_view section,
                                         std::string_view key) {
    const Lookup found = Find(text, section, key);
    if (!found.key || found.parsed.value.empty()) {
        return std::nullopt;
    }
    return found.parsed.value;
}

std::string_view Unquote(std::string_view s) {
    return HasOuterQuotes(s) ? s.substr(1, s.size() - 2) : s;
}

// Leading blanks, optional sign, decimal digits; saturates instead of overflowing.
int ParseInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<int>::min()}
                                        : std::int64_t{std::numeric_limits<int>::max()};
    std::int64_t magnitude = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        magnitude = std::min(magnitude * 10 + (s[i] - '0'), limit);
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

bool ValidSection(std::string_view s) {
    return !s.empty() && Trim(s).size() == s.size() &&
           s.find_first_of("]\r\n") == std::string_view::npos;
}

bool ValidKey(std::string_view s) {
    return !s.empty() && Trim(s).size() == s.size() && s.front() != '[' && s.front() != ';' &&
           s.front() != '#' && s.find_first_of("=\r\n") == std::string_view::npos;
}

// The value as written after '=', so that ReadString gives back exactly `value`
// (line breaks aside, which would split the line).
std::string EncodeValue(std::string_view value) {
    std::string out(value);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (out.empty() || IsBlank(out.front()) || IsBlank(out.back()) || HasOuterQuotes(out)) {
        out = '"' + out + '"';
    }
    return out;
}

// The ending of the text's first line that has one; LF for a text without any.
std::string_view LineEnding(std::string_view text) {
    const Line first = LineAt(text, TextStart(text));
    return first.next > first.end ? text.substr(first.end, first.next - first.end) : "\n";
}

bool EndsLine(std::string_view text) {
    return text.size() == TextStart(text) || text.back() == '\n' || text.back() == '\r';
}

} // namespace

ProfileData ProfileData::Parse(std::string_view text) {
    ProfileData data;
    data.text_.assign(text);
    return data;
}

int ProfileData::ReadInt(std::string_view section, std::string_view key, int def) const {
    const auto raw = RawValue(text_, section, key);
    if (!raw) {
        return def;
    }
    const std::string_view value = Unquote(*raw);
    return value.empty() ? def : ParseInt(value);
}

std::string ProfileData::ReadString(std::string_view section, std::string_view key,
                                    std::string_view def) const {
    const auto raw = RawValue(text_, section, key);
    return std::string(raw ? Unquote(*raw) : def);
}

bool ProfileData::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!ValidSection(section) || !ValidKey(key)) {
        return false;
    }
    const std::string encoded = EncodeValue(value);
    const Lookup found = Find(text_, section, key);
    if (found.key) {
        // Keep the key's own spelling and spacing; replace only what follows them.
        const std::size_t from = found.key->begin + found.parsed.valueBegin;
        text_.replace(from, found.key->end - from, encoded);
        return true;
    }
    const std::string eol(LineEnding(text_));
    const std::string head = std::string(key) + '=' + encoded;
    if (found.anchor) {
        const Line& anchor = *found.anchor;
        if (anchor.next > anchor.end) {
            // Ended as the anchor is: a lone CR put before an LF here would fuse into CR LF.
            const std::string_view ending(text_.data() + anchor.end, anchor.next - anchor.end);
            text_.insert(anchor.next, head + std::string(ending));
        } else {
            text_.insert(anchor.end, eol + head + eol); // the file's last line had no ending
        }
        return true;
    }
    if (!EndsLine(text_)) {
        text_ += eol;
    }
    text_ += '[' + std::string(section) + ']' + eol + head + eol;
    return true;
}

} // namespace tolvix
