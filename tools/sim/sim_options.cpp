// Parsing tolvix-sim's command line: every option, its range and its error message.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tolvix::sim {

namespace {

// Also the upper limit of --turn-cap and --resume-after.
constexpr std::int64_t kMaxGames = 1'000'000'000;
constexpr std::int64_t kMaxSeed = 4'000'000'000'000; // keeps seed + game far from overflow

// Accepts a number only if the whole text is one and it lies within lo..hi, both included. An
// empty text, "12x", " 5" and "+5" are all refused, and so is a number too large for 64 bits,
// which from_chars reports through ec.
std::optional<std::int64_t> ParseInt(std::string_view text, std::int64_t lo, std::int64_t hi) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end || value < lo || value > hi) {
        return std::nullopt;
    }
    return value;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which a plain char can hold for bytes beyond ASCII.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return out;
}

// Takes a name in any case or its index, so "Expert" and "2" give the same level. The index is
// compared as text, hence "02" is no match.
std::optional<Level> ParseLevel(std::string_view text) {
    static constexpr std::array<std::string_view, kLevels> kNames{"novice", "medium", "expert",
                                                                  "master"};
    const std::string word = Lower(text);
    for (int level = 0; level < kLevels; ++level) {
        if (word == kNames[level] || word == std::to_string(level)) {
            return LevelOf(level);
        }
    }
    return std::nullopt;
}

// Splits at the commas and wants exactly one level for each of the four seats. Any bad item
// discards the whole list.
std::optional<std::array<Level, 4>> ParseLevels(std::string_view text) {
    std::array<Level, 4> levels{};
    std::size_t seat = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // For the last item comma is npos, and the huge length that results is cut off by substr
        // at the end of the text.
        const std::string_view item = text.substr(start, comma - start);
        // Stops a fifth item before it is stored past the array. "0,1,2,3," ends here too, because
        // the trailing comma opens another, empty item.
        if (seat == levels.size()) {
            return std::nullopt;
        }
        const auto level = ParseLevel(item);
        if (!level) {
            return std::nullopt;
        }
        levels[seat++] = *level;
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    // Reached with too few items: "0,1,2" leaves seat at 3.
    if (seat != levels.size()) {
        return std::nullopt;
    }
    return levels;
}

std::string Unknown(std::string_view name) {
    return "tolvix-sim: unknown option --" + std::string(name) + " (see --help)";
}

// Applies one option with its value; returns the error text, empty on success.
std::string Apply(SimOptions& o, std::string_view name, std::string_view value) {
    const auto bad = [&](std::string_view expected) {
        return "tolvix-sim: bad value '" + std::string(value) + "' for --" + std::string(name) +
               " (expected " + std::string(expected) + ")";
    };
    // Generic over the field so that options of different integer types share one parser. The
    // range is checked on the 64-bit value before the cast, and on failure the field keeps its old
    // value.
    const auto setInt = [&](auto& field, std::int64_t lo, std::int64_t hi,
                            std::string_view expected) -> std::string {
        const auto v = ParseInt(value, lo, hi);
        if (!v) {
            return bad(expected);
        }
        field = static_cast<std::remove_reference_t<decltype(field)>>(*v);
        return {};
    };
    if (name == "games") {
        return setInt(o.games, 1, kMaxGames, "a whole number from 1 to 1000000000");
    }
    if (name == "seed") {
        return setInt(o.seed, 0, kMaxSeed, "a whole number from 0 to 4000000000000");
    }
    if (name == "shape") {
        const std::string word = Lower(value);
        if (word == "square" || word == "circle") {
            // The shape is stored as a number, 0 for square and 1 for circle.
            o.shape = word == "circle" ? 1 : 0;
            return {};
        }
        return bad("square or circle");
    }
    if (name == "size") {
        // The range leaves 3 to 7 and the parity test removes 4 and 6.
        const auto v = ParseInt(value, 3, 7);
        if (!v || *v % 2 == 0) {
            return bad("3, 5 or 7");
        }
        o.size = static_cast<int>(*v);
        return {};
    }
    if (name == "players") {
        return setInt(o.players, 2, 4, "2, 3 or 4");
    }
    if (name == "pieces") {
        return setInt(o.pieces, 1, 4, "1 to 4");
    }
    if (name == "max-throw") {
        // The limit does not look at the board size, because --size may still follow later on the
        // command line.
        return setInt(o.maxThrow, 2, 11, "2 to 11");
    }
    if (name == "humans") {
        return setInt(o.humans, 0, 4, "0 to 4");
    }
    if (name == "turn-cap") {
        return setInt(o.turnCap, 1, kMaxGames, "a whole number from 1 to 1000000000");
    }
    if (name == "resume-after") {
        return setInt(o.resumeAfter, 1, kMaxGames, "a whole number from 1 to 1000000000");
    }
    if (name == "levels") {
        const auto levels = ParseLevels(value);
        if (!levels) {
            return bad(
                "four comma-separated levels, each 0, 1, 2, 3, novice, medium, expert or master");
        }
        o.levels = *levels;
        return {};
    }
    // ParseSimOptions refuses unknown names before calling, so this is met only by a name that
    // TakesValue lists and no branch above handles.
    return Unknown(name);
}

// A name added here also needs its own line among the flags in ParseSimOptions, or it would be
// accepted and have no effect.
bool IsFlag(std::string_view name) {
    return name == "trace" || name == "quiet" || name == "help" || name == "check" ||
           name == "sweep";
}

// The options that pick one configuration, which --sweep sets itself.
constexpr std::array<std::string_view, 7> kConfigOptions{"shape",     "size",   "players", "pieces",
                                                         "max-throw", "levels", "humans"};

// Decides whether an option consumes a value, so each name listed needs a branch in Apply. One in
// kConfigOptions is in addition refused together with --sweep.
bool TakesValue(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kOthers{"games", "seed", "turn-cap",
                                                             "resume-after"};
    return std::find(kOthers.begin(), kOthers.end(), name) != kOthers.end() ||
           std::find(kConfigOptions.begin(), kConfigOptions.end(), name) != kConfigOptions.end();
}

} // namespace

// Builds the full product of the settings. Size 3 has 5 throws and the other sizes 10 each, so a
// shape has 25 pairs of size and throw; times 2 shapes, 3 player counts, 4 piece counts, 3 levels
// and 2 values for humans, that makes 3600 configurations. The order is fixed, with humans
// changing fastest.
std::vector<SimOptions> SweepConfigurations(const SimOptions& base) {
    std::vector<SimOptions> configs;
    for (int shape : {0, 1}) {
        for (int size : {3, 5, 7}) {
            for (int players = 2; players <= 4; ++players) {
                for (int pieces = 1; pieces <= 4; ++pieces) {
                    for (int maxThrow = 2; maxThrow <= (size == 3 ? 6 : 11); ++maxThrow) {
                        for (int level = 0; level <= 2; ++level) {
                            for (int humans : {0, 1}) {
                                // Copying the base carries over what the sweep does not set, such
                                // as the seed and the check flag.
                                SimOptions o = base;
                                o.shape = shape;
                                o.size = size;
                                o.players = players;
                                o.pieces = pieces;
                                o.maxThrow = maxThrow;
                                // Without people the levels go round the seats, so that
                                // every seat plays every level and no game is Novice
                                // against Novice alone, which the program never plays and
                                // which need not end. With one, the person (played as the
                                // hint would) meets computer seats of one level.
                                for (std::size_t seat = 0; seat < o.levels.size(); ++seat) {
                                    // For level 1 without people the seats get 1, 2, 0, 1; with
                                    // one person they get expert, 1, 1, 1. Master does not occur
                                    // in a sweep.
                                    o.levels[seat] =
                                        humans == 0 ? LevelOf((level + static_cast<int>(seat)) % 3)
                                        : seat == 0 ? Level::Expert
                                                    : LevelOf(level);
                                }
                                o.humans = humans;
                                // Each entry describes a single configuration, so it must not ask
                                // for a sweep again.
                                o.sweep = false;
                                configs.push_back(o);
                            }
                        }
                    }
                }
            }
        }
    }
    return configs;
}

// Reads the arguments from left to right and stops at the first error, leaving the options read so
// far in place; a caller must look at `error` before using them. A repeated value option
// overwrites the earlier one. --help does not end the reading, so a mistake after it is still
// reported.
ParsedOptions ParseSimOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    std::string configOption; // the first option that picks a configuration
    for (std::size_t k = 0; k < args.size(); ++k) {
        std::string_view arg = args[k];
        // Refuses plain words, single-dash options and a bare "--", which would leave an empty
        // name.
        if (arg.substr(0, 2) != "--" || arg.size() == 2) {
            parsed.error = "tolvix-sim: unexpected argument '" + args[k] + "' (see --help)";
            return parsed;
        }
        arg.remove_prefix(2);
        const std::size_t eq = arg.find('=');
        // Without '=' eq is npos and the name is the rest of the argument; "--games=5" gives the
        // name "games".
        const std::string_view name = arg.substr(0, eq);
        if (IsFlag(name)) {
            if (eq != std::string_view::npos) {
                parsed.error = "tolvix-sim: --" + std::string(name) + " takes no value";
                return parsed;
            }
            // Flags are combined with |= so that a later one does not clear an earlier one: in
            // "--quiet --check" the second round leaves quiet set.
            parsed.options.trace |= name == "trace";
            parsed.options.quiet |= name == "quiet";
            parsed.options.check |= name == "check";
            parsed.options.sweep |= name == "sweep";
            parsed.help |= name == "help";
            continue;
        }
        // Asked before a value is looked for, so a misspelt last option is called unknown and not
        // short of a value.
        if (!TakesValue(name)) {
            parsed.error = Unknown(name);
            return parsed;
        }
        std::string_view value;
        if (eq != std::string_view::npos) {
            // "--games=" yields an empty value, which Apply then rejects with the expected range.
            value = arg.substr(eq + 1);
        } else if (k + 1 < args.size()) {
            // The next argument is taken whatever it looks like, and the loop passes over it.
            // "--games --quiet" therefore fails with '--quiet' as a bad value for --games.
            value = args[++k];
        } else {
            parsed.error = "tolvix-sim: --" + std::string(name) + " needs a value";
            return parsed;
        }
        parsed.error = Apply(parsed.options, name, value);
        if (!parsed.error.empty()) {
            return parsed;
        }
        // Remembers just the first such option, which is the one the message below names.
        if (configOption.empty() &&
            std::find(kConfigOptions.begin(), kConfigOptions.end(), name) != kConfigOptions.end()) {
            configOption = name;
        }
    }
    // Combinations are judged after the loop because the options may come in any order, with
    // --sweep before or after the option it excludes.
    if (parsed.options.sweep && !configOption.empty()) {
        parsed.error =
            "tolvix-sim: --sweep plays every configuration; it takes no --" + configOption;
    } else if (parsed.options.resumeAfter > 0 &&
               (parsed.options.sweep || parsed.options.humans == 0)) {
        // A game without people is a demonstration, which is never saved.
        parsed.error = "tolvix-sim: --resume-after needs --humans 1 or more, and no --sweep";
    }
    return parsed;
}

// The ranges are written out by hand here, in Apply and in its messages, so a changed limit has to
// be changed in each place.
std::string SimUsage() {
    return "Usage: tolvix-sim [options]\n"
           "Plays whole games between computer seats and prints a summary.\n"
           "  --games N          games to play (default 1000)\n"
           "  --seed S           game g starts from calendar time S + g (default 1)\n"
           "  --shape square|circle   board shape (default square)\n"
           "  --size 3|5|7       board size (default 5)\n"
           "  --players 2|3|4    players (default 2)\n"
           "  --pieces 1..4      pieces per player (default 4)\n"
           "  --max-throw 2..11  largest throw (default 6; a size 3 board caps it at 6)\n"
           "  --levels L0,L1,L2,L3   level of seats 0 to 3: 0, 1, 2, 3 or novice, medium,\n"
           "                     expert, master (default expert,expert,expert,expert)\n"
           "  --humans 0..4      seats counted as people (still played here): a Novice\n"
           "                     computer seat then gets the Novice handicap (default 0)\n"
           "  --check            verify the game's invariants after set-up and every turn;\n"
           "                     a broken one stops the run with its game, seed and turn\n"
           "  --turn-cap N       a game not over after N turns fails the run (default 100000)\n"
           "  --sweep            divide --games over every configuration: both shapes, sizes\n"
           "                     3, 5, 7, 2..4 players, 1..4 pieces, max throws 2..11 (2..6\n"
           "                     on size 3), levels 0..2; with no human the levels go round\n"
           "                     the seats (0,1,2,0 / 1,2,0,1 / 2,0,1,2), with one human\n"
           "                     (seat 0, played at expert) the computer seats share a\n"
           "                     level; game g keeps seed S + g, so each has its own seed\n"
           "  --resume-after K   save every game after turn K, read it back into a new\n"
           "                     document and play on there (needs --humans 1 or more)\n"
           "  --trace            print every turn instead of the summary\n"
           "  --quiet            print only the summary, no progress\n"
           "  --help             show this text\n";
}

} // namespace tolvix::sim
