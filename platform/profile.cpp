// Profile text: finding, reading and replacing keys in the lines of an INI-style file.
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

Line LineAt(std::string_view text, std::size_t begin) {
    const std::size_t lf = text.find('\n', begin);
    if (lf == std::string_view::npos) {
        return {begin, text.size(), text.size()};
    }
    const std::size_t end = (lf > begin && text[lf - 1] == '\r') ? lf - 1 : lf;
    return {begin, end, lf + 1};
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
    for (std::size_t at = 0; at < text.size();) {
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

std::string_view LineEnding(std::string_view text) {
    const std::size_t lf = text.find('\n');
    return (lf != std::string_view::npos && lf > 0 && text[lf - 1] == '\r') ? "\r\n" : "\n";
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
    const std::string entry = std::string(key) + '=' + encoded + eol;
    if (found.anchor) {
        if (found.anchor->next > found.anchor->end) {
            text_.insert(found.anchor->next, entry);
        } else {
            text_.insert(found.anchor->end, eol + entry); // the file's last line had no ending
        }
        return true;
    }
    if (!text_.empty() && text_.back() != '\n') {
        text_ += eol;
    }
    text_ += '[' + std::string(section) + ']' + eol + entry;
    return true;
}

} // namespace tolvix
