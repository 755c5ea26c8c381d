// Reading keys from profile text: names, sections, integers, strings and hostile input.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile.h"

#include <climits>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace tolvix {
namespace {

// Doesn't occur as a value in the table, so getting it back proves that the default was used. That
// keeps "no value" apart from the 0 that text without digits yields.
constexpr int kIntDefault = 555;
constexpr const char* kStringDefault = "(default)";

// Text with NUL bytes in it, from a literal.
template <std::size_t N> std::string Bytes(const char (&literal)[N]) {
    // N counts the NUL the compiler adds after a literal, so it is left off. "a\0b" has N = 4 and
    // gives 3 bytes, the inner NUL kept; building from the pointer alone would stop after "a".
    return std::string(literal, N - 1);
}

// Chooses between ReadInt and ReadString, which treat the same text differently.
enum class As { Int, String };

// One row of the table: a profile text, the key to look up in kProfileSection and the result
// wanted.
struct ReadCase {
    const char* name;
    // A std::string and not a pointer, so rows can hold NUL bytes and megabyte lines.
    std::string text;
    const char* key;
    As as;
    std::string expected; // ReadInt's result in decimal, or ReadString's
};

// Turns either kind of result into text so that one table and one comparison serve both. An
// integer goes through to_string: the value "+5" is read as 5 and compared as "5".
std::string Read(const ProfileData& data, const ReadCase& c) {
    if (c.as == As::Int) {
        return std::to_string(data.ReadInt(kProfileSection, c.key, kIntDefault));
    }
    return data.ReadString(kProfileSection, c.key, kStringDefault);
}

// Found by the test framework through the argument's namespace. It keeps failure messages to the
// row's name instead of dumping the whole struct, whose text may be a megabyte long.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileReadTest : public testing::TestWithParam<ReadCase> {};

// Runs once per row of kReadCases. The text goes straight to Parse, so no disk is involved and a
// failure lies in parsing or lookup.
TEST_P(ProfileReadTest, ReadsValue) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(Read(ProfileData::Parse(c.text), c), c.expected);
}

// Must stay above kReadCases: both are built at start-up in the order they appear in the file, and
// the rows copy this string.
const std::string kDef = std::to_string(kIntDefault);

// Integers take the leading number and ignore the rest: "12abc" gives 12, "- 5" gives 0 because a
// blank follows the sign, and 2147483648 is held at 2147483647. An empty value gives the default
// in both kinds, but a quoted empty one is a real value for strings and still the default for
// integers. One matching pair of quotes is removed after trimming, so the blanks inside " Ann "
// survive. The first of duplicate keys wins, and sections that share a name are searched as one.
const ReadCase kReadCases[] = {
    // Names and sections.
    {"plain", "[Tolvix]\nboardSize=7\n", "boardSize", As::Int, "7"},
    {"names_ignore_case", "[tOLVIX]\nBOARDSIZE=7\n", "boardSize", As::Int, "7"},
    {"blanks_around_names", "  [ Tolvix ]  \n  boardSize\t=  7  \n", "boardSize", As::Int, "7"},
    {"crlf", "[Tolvix]\r\nboardSize=7\r\n", "boardSize", As::Int, "7"},
    {"no_final_line_end", "[Tolvix]\nboardSize=7", "boardSize", As::Int, "7"},
    {"byte_order_mark", "\xEF\xBB\xBF[Tolvix]\r\nboardSize=7\r\n", "boardSize", As::Int, "7"},
    {"cr_line_ends", "[Other]\rboardSize=1\r[Tolvix]\rnPieces=3\rboardSize=7\r", "boardSize",
     As::Int, "7"},
    {"mixed_line_ends", "[Other]\rboardSize=1\n[Tolvix]\r\nnPieces=3\rboardSize=7", "boardSize",
     As::Int, "7"},
    {"mark_then_cr", "\xEF\xBB\xBF[Tolvix]\rOldWinner0=Ann\rOldWinner1=Bob", "OldWinner0",
     As::String, "Ann"},
    {"empty_text", "", "boardSize", As::Int, kDef},
    {"missing_section", "[Other]\nboardSize=7\n", "boardSize", As::Int, kDef},
    {"missing_key", "[Tolvix]\nnPieces=3\n", "boardSize", As::Int, kDef},
    {"key_before_any_section", "boardSize=7\n[Tolvix]\n", "boardSize", As::Int, kDef},
    {"key_in_later_section", "[Tolvix]\n[Other]\nboardSize=7\n", "boardSize", As::Int, kDef},
    {"unclosed_header_is_junk", "[Other]\n[Tolvix\nboardSize=7\n", "boardSize", As::Int, kDef},
    {"prefix_of_key", "[Tolvix]\nboardSizeX=7\nboard=8\n", "boardSize", As::Int, kDef},
    {"duplicate_first_wins", "[Tolvix]\nboardSize=3\nBoardSize=7\n", "boardSize", As::Int, "3"},
    {"repeated_section", "[Tolvix]\na=1\n[Other]\nboardSize=9\n[TOLVIX]\nboardSize=3\n",
     "boardSize", As::Int, "3"},
    {"comments", "[Tolvix]\n;boardSize=7\n  # boardSize=8\n", "boardSize", As::Int, kDef},
    {"junk_lines_between", "[Tolvix]\nwhat is this\n=5\n\x01\x7f\xff\nboardSize=3\n", "boardSize",
     As::Int, "3"},
    {"nul_bytes",
     Bytes("[Tolvix]\n\0\0\nboardSize=3\0"
           "9\n"),
     "boardSize", As::Int, "3"},
    {"nul_in_key_name", Bytes("[Tolvix]\nboard\0Size=3\n"), "boardSize", As::Int, kDef},
    // Integers.
    {"empty_value", "[Tolvix]\nboardSize=\n", "boardSize", As::Int, kDef},
    {"blank_value", "[Tolvix]\nboardSize=  \t \n", "boardSize", As::Int, kDef},
    {"quoted_empty_int", "[Tolvix]\nboardSize=\"\"\n", "boardSize", As::Int, kDef},
    {"trailing_letters", "[Tolvix]\nboardSize=12abc\n", "boardSize", As::Int, "12"},
    {"letters", "[Tolvix]\nboardSize=abc\n", "boardSize", As::Int, "0"},
    {"sign_alone", "[Tolvix]\nboardSize=-\n", "boardSize", As::Int, "0"},
    {"sign_then_blank", "[Tolvix]\nboardSize=- 5\n", "boardSize", As::Int, "0"},
    {"minus_one", "[Tolvix]\nWinnerImages0=-1\n", "WinnerImages0", As::Int, "-1"},
    {"plus_sign", "[Tolvix]\nboardSize=+5\n", "boardSize", As::Int, "5"},
    {"quoted_int", "[Tolvix]\nboardSize=\" 12\"\n", "boardSize", As::Int, "12"},
    {"int_max", "[Tolvix]\nOldScore0=2147483647\n", "OldScore0", As::Int, "2147483647"},
    {"int_min", "[Tolvix]\nOldScore0=-2147483648\n", "OldScore0", As::Int, "-2147483648"},
    {"just_above_max", "[Tolvix]\nOldScore0=2147483648\n", "OldScore0", As::Int, "2147483647"},
    {"saturates_high", "[Tolvix]\nOldScore0=99999999999\n", "OldScore0", As::Int, "2147483647"},
    {"saturates_low", "[Tolvix]\nOldScore0=-99999999999\n", "OldScore0", As::Int, "-2147483648"},
    {"many_digits", "[Tolvix]\nOldScore0=" + std::string(100000, '9') + "\n", "OldScore0", As::Int,
     "2147483647"},
    {"leading_zeros", "[Tolvix]\nOldScore0=0000000000000000000042\n", "OldScore0", As::Int, "42"},
    // Strings.
    {"string", "[Tolvix]\nOldWinner0=Ann Lee\n", "OldWinner0", As::String, "Ann Lee"},
    {"string_trimmed", "[Tolvix]\nOldWinner0=  Ann  \t\n", "OldWinner0", As::String, "Ann"},
    {"string_crlf", "[Tolvix]\r\nOldWinner0=Ann\r\n", "OldWinner0", As::String, "Ann"},
    {"double_quotes", "[Tolvix]\nOldWinner0= \" Ann \" \n", "OldWinner0", As::String, " Ann "},
    {"single_quotes", "[Tolvix]\nOldWinner0='Ann'\n", "OldWinner0", As::String, "Ann"},
    {"one_pair_only", "[Tolvix]\nOldWinner0=\"\"Ann\"\"\n", "OldWinner0", As::String, "\"Ann\""},
    {"unmatched_quotes", "[Tolvix]\nOldWinner0=\"Ann'\n", "OldWinner0", As::String, "\"Ann'"},
    {"lone_quote", "[Tolvix]\nOldWinner0=\"\n", "OldWinner0", As::String, "\""},
    {"quoted_empty_string", "[Tolvix]\nOldWinner0=\"\"\n", "OldWinner0", As::String, ""},
    {"empty_string", "[Tolvix]\nOldWinner0=\n", "OldWinner0", As::String, kStringDefault},
    {"missing_string", "[Tolvix]\n", "OldWinner0", As::String, kStringDefault},
    {"equals_in_value", "[Tolvix]\nOldWinner0=a=b\n", "OldWinner0", As::String, "a=b"},
    {"semicolon_in_value", "[Tolvix]\nOldWinner0=Ann ; Bob\n", "OldWinner0", As::String,
     "Ann ; Bob"},
    {"megabyte_line_before",
     std::string(1 << 20, 'x') + "\n[Tolvix]\n" + std::string(1 << 20, '[') + "\nOldWinner0=Ann\n",
     "OldWinner0", As::String, "Ann"},
    {"megabyte_value", "[Tolvix]\nOldWinner0=" + std::string(1 << 20, 'a') + "\n", "OldWinner0",
     As::String, std::string(1 << 20, 'a')},
};

INSTANTIATE_TEST_SUITE_P(Table, ProfileReadTest, testing::ValuesIn(kReadCases),
                         [](const testing::TestParamInfo<ReadCase>& param) {
                             // The name becomes part of the test's own, so each row needs a unique
                             // one made of letters, digits and underscores.
                             return std::string(param.param.name);
                         });

// The section argument is honoured and not fixed to the profile's own: the same key gives 2 under
// [Other] although [Tolvix] comes first with 1. Section and key ignore case here as well.
TEST(ProfileRead, OtherSectionsAreTheirOwn) {
    const ProfileData data = ProfileData::Parse("[Tolvix]\na=1\n[Other]\na=2\n");
    EXPECT_EQ(data.ReadInt("Other", "a", 0), 2);
    EXPECT_EQ(data.ReadInt("other", "A", 0), 2);
    EXPECT_EQ(data.ReadInt("Missing", "a", 9), 9);
}

// Data that was never parsed from a text behaves like an empty profile: each read returns the
// default its caller passed.
TEST(ProfileRead, EmptyDataGivesDefaults) {
    const ProfileData data;
    EXPECT_EQ(data.ReadInt(kProfileSection, "boardSize", 5), 5);
    EXPECT_EQ(data.ReadString(kProfileSection, "OldWinner0", "Gold"), "Gold");
}

} // namespace
} // namespace tolvix
