// Changing profile text in memory: where new keys and sections go, and what stays untouched.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace tolvix {
namespace {

// Checks how ProfileData::Set changes profile text, by parsing a text, setting a key and either
// comparing the serialized result byte for byte or parsing it again and reading the value.
// AfterSet is the short path for whole-text comparisons and expects Set to succeed. A table covers
// where a key lands and which line ending it gets; the tests after it cover awkward values,
// refused names, extreme integers and very long or binary lines.
std::string AfterSet(const std::string& text, const char* key, const char* value,
                     const char* section = "Tolvix") {
    ProfileData data = ProfileData::Parse(text);
    EXPECT_TRUE(data.Set(section, key, value));
    return data.Serialize();
}

struct PlaceCase {
    const char* name;
    std::string before;
    const char* key;
    std::string after;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ProfileSetPlaceTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(ProfileSetPlaceTest, PutsKeyInPlace) {
    const PlaceCase& c = GetParam();
    // Every row writes the value 7, so a row needs only the text before, the key and the text
    // after.
    EXPECT_EQ(AfterSet(c.before, c.key, "7"), c.after);
}

// The rows fix these rules. An existing key is changed where it stands, even in a repeated
// section, and the first duplicate wins. A new key follows the last key of the first matching
// section, ahead of trailing comments and blank lines, or the header if there is no key. A missing
// section is added at the end. An added key takes the line ending before it: after "a=1\n" it ends
// in LF although the header ended in CR.
const PlaceCase kPlaceCases[] = {
    {"empty_file", "", "boardSize", "[Tolvix]\nboardSize=7\n"},
    {"replaced_where_it_stands", "[Tolvix]\na=1\nboardSize=5\nb=2\n", "boardSize",
     "[Tolvix]\na=1\nboardSize=7\nb=2\n"},
    {"spelling_and_spacing_kept", "[Tolvix]\n  BOARDSIZE  =  5  \n", "boardSize",
     "[Tolvix]\n  BOARDSIZE  =  7\n"},
    {"blank_value_replaced", "[Tolvix]\nboardSize=\n", "boardSize", "[Tolvix]\nboardSize=7\n"},
    {"first_duplicate_replaced", "[Tolvix]\nboardSize=3\nboardSize=9\n", "boardSize",
     "[Tolvix]\nboardSize=7\nboardSize=9\n"},
    {"new_key_after_last_key", "[Tolvix]\na=1\n; note\nb=2\n\n; about Other\n[Other]\nc=3\n",
     "boardSize", "[Tolvix]\na=1\n; note\nb=2\nboardSize=7\n\n; about Other\n[Other]\nc=3\n"},
    {"new_key_in_empty_section", "[Tolvix]\n[Other]\nc=3\n", "boardSize",
     "[Tolvix]\nboardSize=7\n[Other]\nc=3\n"},
    {"new_key_in_first_of_repeated_sections", "[Tolvix]\na=1\n[Other]\n[Tolvix]\nb=2\n",
     "boardSize", "[Tolvix]\na=1\nboardSize=7\n[Other]\n[Tolvix]\nb=2\n"},
    {"key_of_repeated_section_replaced_there", "[Tolvix]\na=1\n[Tolvix]\nboardSize=2\n",
     "boardSize", "[Tolvix]\na=1\n[Tolvix]\nboardSize=7\n"},
    {"header_is_last_line", "[Other]\nc=3\n[Tolvix]", "boardSize",
     "[Other]\nc=3\n[Tolvix]\nboardSize=7\n"},
    {"last_key_without_line_end", "[Tolvix]\na=1", "boardSize", "[Tolvix]\na=1\nboardSize=7\n"},
    {"new_section_at_end", "; top\n[Other]\nboardSize=1\n", "boardSize",
     "; top\n[Other]\nboardSize=1\n[Tolvix]\nboardSize=7\n"},
    {"new_section_after_unended_line", "[Other]\nc=3", "boardSize",
     "[Other]\nc=3\n[Tolvix]\nboardSize=7\n"},
    {"crlf_file_gets_crlf", "[Tolvix]\r\na=1\r\n", "boardSize",
     "[Tolvix]\r\na=1\r\nboardSize=7\r\n"},
    {"crlf_new_section", "[Other]\r\nc=3", "boardSize",
     "[Other]\r\nc=3\r\n[Tolvix]\r\nboardSize=7\r\n"},
    {"crlf_kept_on_replace", "[Tolvix]\r\nboardSize=5\r\n", "boardSize",
     "[Tolvix]\r\nboardSize=7\r\n"},
    {"cr_file_gets_cr", "[Tolvix]\ra=1\r[Other]\r", "boardSize",
     "[Tolvix]\ra=1\rboardSize=7\r[Other]\r"},
    {"cr_new_section", "[Other]\rc=3", "boardSize", "[Other]\rc=3\r[Tolvix]\rboardSize=7\r"},
    {"final_lone_cr_ends_the_file", "[Other]\nc=3\r", "boardSize",
     "[Other]\nc=3\r[Tolvix]\nboardSize=7\n"},
    // A CR put before the empty line's LF would fuse with it into one CR LF.
    {"new_key_ends_as_the_line_before", "[Tolvix]\ra=1\n\n[Other]\n", "boardSize",
     "[Tolvix]\ra=1\nboardSize=7\n\n[Other]\n"},
    {"mark_kept_on_replace", "\xEF\xBB\xBF[Tolvix]\r\nboardSize=5\r\n", "boardSize",
     "\xEF\xBB\xBF[Tolvix]\r\nboardSize=7\r\n"},
    {"mark_alone", "\xEF\xBB\xBF", "boardSize", "\xEF\xBB\xBF[Tolvix]\nboardSize=7\n"},
    {"mark_then_unended_header", "\xEF\xBB\xBF[Tolvix]", "boardSize",
     "\xEF\xBB\xBF[Tolvix]\nboardSize=7\n"},
    {"commented_key_is_not_the_key", "[Tolvix]\n;boardSize=5\n", "boardSize",
     "[Tolvix]\nboardSize=7\n;boardSize=5\n"},
};

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, ProfileSetPlaceTest, testing::ValuesIn(kPlaceCases),
                         [](const testing::TestParamInfo<PlaceCase>& param) {
                             return std::string(param.param.name);
                         });

// Whatever a winner types must come back as typed.
TEST(ProfileSet, StringValuesReadBackExactly) {
    // Outer spaces and quotes are the hard values, because spaces around a value otherwise count
    // as layout. The byte 0xFF is not valid UTF-8, so values must pass through as plain bytes.
    const std::string values[] = {"Ann",      "",      " Ann",     "Ann ", "\"Ann\"", "'Ann'",
                                  "\"",       "'x\"",  "a=b ; c",  "\t",   "\"\"",    "-1",
                                  "[Tolvix]", "#hash", "\x01\xff", "ü Zoë"};
    for (const std::string& value : values) {
        ProfileData data = ProfileData::Parse("[Tolvix]\nOldWinner0=old\n");
        ASSERT_TRUE(data.Set(kProfileSection, "OldWinner0", value));
        const ProfileData back = ProfileData::Parse(data.Serialize());
        // The default differs from every value in the list, so a lost key cannot pass for the
        // empty string.
        EXPECT_EQ(back.ReadString(kProfileSection, "OldWinner0", "(default)"), value)
            << "file:\n"
            << data.Serialize();
    }
}

TEST(ProfileSet, LineBreaksInValueCannotSplitTheLine) {
    ProfileData data = ProfileData::Parse("[Tolvix]\nOldWinner0=old\nOldWinner1=Bob\n");
    ASSERT_TRUE(data.Set(kProfileSection, "OldWinner0", "Ann\n[Other]\r\nOldWinner1=Eve"));
    const ProfileData back = ProfileData::Parse(data.Serialize());
    // Each break character turns into one space, so "\n" gives one and "\r\n" gives two. The
    // would-be section and key remain part of the value, and OldWinner1 keeps Bob.
    EXPECT_EQ(back.ReadString(kProfileSection, "OldWinner0", ""), "Ann [Other]  OldWinner1=Eve");
    EXPECT_EQ(back.ReadString(kProfileSection, "OldWinner1", ""), "Bob");
}

TEST(ProfileSet, NamesThatCouldNotBeReadBackAreRefused) {
    const std::string text = "[Tolvix]\na=1\n";
    // Outer spaces would be lost on reading, "=" would end the key early, a leading bracket,
    // semicolon or hash would make the line a header or comment, and a line break would split it.
    const char* badKeys[] = {"", " a", "a ", "a=b", "[a", ";a", "#a", "a\nb", "a\rb"};
    for (const char* key : badKeys) {
        ProfileData data = ProfileData::Parse(text);
        EXPECT_FALSE(data.Set(kProfileSection, key, "1")) << key;
        EXPECT_EQ(data.Serialize(), text);
    }
    // A "]" inside the name would close the section header too soon.
    const char* badSections[] = {"", " Tolvix", "Tolvix ", "a]b", "a\nb"};
    for (const char* section : badSections) {
        ProfileData data = ProfileData::Parse(text);
        EXPECT_FALSE(data.Set(section, "a", "1")) << section;
        EXPECT_EQ(data.Serialize(), text);
    }
}

TEST(ProfileSet, IntegersRoundTrip) {
    ProfileData data;
    // The first value creates the section and key, and the later ones replace it in the same data.
    // The smallest int is written as a subtraction because 2147483648 does not fit an int.
    for (const int value : {0, -1, 10, 2147483647, -2147483647 - 1}) {
        ASSERT_TRUE(data.Set(kProfileSection, "OldScore0", std::to_string(value)));
        EXPECT_EQ(ProfileData::Parse(data.Serialize()).ReadInt(kProfileSection, "OldScore0", 3),
                  value);
    }
}

TEST(ProfileSet, MegabyteLineAndBinaryJunkSurvive) {
    // The length 5 is given because the text contains zero bytes, which would otherwise end it at
    // once.
    const std::string junk = std::string(1 << 20, 'q') + std::string("\0\xff\x01;\0", 5);
    const std::string before = "[Tolvix]\n" + junk + "\nboardSize=5\n" + junk;
    EXPECT_EQ(AfterSet(before, "boardSize", "7"), "[Tolvix]\n" + junk + "\nboardSize=7\n" + junk);
    // The new key goes after boardSize, the last key, and not after the junk, which stays last and
    // without a line end.
    EXPECT_EQ(AfterSet(before, "nPieces", "7"),
              "[Tolvix]\n" + junk + "\nboardSize=5\nnPieces=7\n" + junk);
}

} // namespace
} // namespace tolvix
