// Broken TOLVIX.INI files load calm values; the save at exit keeps every foreign line.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/board_fixture.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tolvix::test {
namespace {

// Yields the same 4096 bytes on each call, because the seed is fixed; the table relies on it when
// it uses one call as the input and a second as the text to find again.
std::string BinaryJunk() {
    std::string junk;
    std::uint32_t state = 12345;
    for (int i = 0; i < 4096; ++i) {
        // Unsigned arithmetic wraps modulo 2^32. The first step gives 3554416254, whose top byte
        // is 211; the top byte is taken because the low bits of such a generator repeat quickly.
        state = state * 1103515245u + 12345u;
        junk.push_back(static_cast<char>(state >> 24));
    }
    return junk;
}

struct InputCase {
    const char* name;
    std::string text;
    // Fields after load: boardSize, nPieces, PlayLevel, maxThrow, color0.
    int boardSize;
    // 4 when the section has no such key, but 2 where it holds "-", 12 or a huge number.
    int nPieces;
    int playLevel;
    // 4294967298 is 2^32 + 2, so a reader that wrapped to 32 bits would load 2, a value another
    // row accepts; the expected 6 rules that out.
    int maxThrow;
    int color0;
    std::vector<std::string> kept; // pieces of the file the save must leave as they were, in order
};

// GoogleTest finds this by its argument type and prints the name, not a megabyte of text.
void PrintTo(const InputCase& c, std::ostream* os) {
    *os << c.name;
}

// Its boardSize=3 sits in another section, so the size stays 5. Defined above the table, which
// copies it during start-up.
const std::string kOther = "; the user's own notes\r\n[Other]\r\nboardSize=3\r\nname=x=y\r\n";

const InputCase kInputCases[] = {
    {"empty", "", 5, 4, 0, 6, 0, {}},
    {"binary_junk", BinaryJunk(), 5, 4, 0, 6, 0, {BinaryJunk()}},
    {"one_megabyte_line", std::string(1 << 20, 'x'), 5, 4, 0, 6, 0, {std::string(1 << 20, 'x')}},
    {"long_value",
     "[Tolvix]\nnPieces=" + std::string(1 << 20, '7') + "\n",
     5,
     2,
     0,
     6,
     0,
     {"[Tolvix]\n"}},
    {"no_section", kOther, 5, 4, 0, 6, 0, {kOther}},
    {"duplicate_keys_first_wins",
     "[Tolvix]\nboardSize=7\nboardSize=3\nPlayLevel=2\n[Tolvix]\nPlayLevel=1\nmaxThrow=2\n",
     7,
     4,
     2,
     2,
     0,
     {"[Tolvix]\n", "boardSize=3\n", "[Tolvix]\nPlayLevel=1\n"}},
    {"trailing_letters", "[Tolvix]\nmaxThrow=11abc\nnPieces=3 pieces\n", 5, 3, 0, 11, 0, {}},
    {"sign_only", "[Tolvix]\nnPieces=-\nPlayLevel=+\n", 5, 2, 0, 6, 0, {}},
    {"huge_numbers",
     "[Tolvix]\nboardSize=99999999999\nPlayLevel=-99999999999\nmaxThrow=4294967298\n",
     5,
     4,
     1,
     6,
     0,
     {}},
    {"letters_only", "[Tolvix]\nboardSize=seven\ncolor0=abc\n", 5, 4, 0, 6, 0, {}},
    {"digits_then_letters", "[Tolvix]\ncolor0=3abc\nnPieces=12abc\n", 5, 2, 0, 6, 3, {}},
    {"other_sections_around",
     "[Before]\nnPieces=1\n\n[Tolvix]\n; keep me\nunknownKey=5\nnPieces=3\n\n" + kOther,
     5,
     3,
     0,
     6,
     0,
     {"[Before]\nnPieces=1\n\n[Tolvix]\n; keep me\nunknownKey=5\n", kOther}},
};

class ProfileInputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(ProfileInputTest, LoadsCalmValuesAndKeepsForeignLines) {
    const InputCase& c = GetParam();
    DocHarness h;
    h.WriteProfile(c.text);
    const CVeskDoc& d = h.MakeDoc();
    EXPECT_EQ(SizeNumber(d.settings.boardSize), c.boardSize);
    EXPECT_EQ(d.settings.nPieces, c.nPieces);
    EXPECT_EQ(LevelNumber(d.settings.PlayLevel), c.playLevel);
    EXPECT_EQ(d.settings.maxThrow, c.maxThrow);
    EXPECT_EQ(d.settings.color[0], c.color0);
    EXPECT_EQ(d.nCells, SizeNumber(d.settings.boardSize) * SizeNumber(d.settings.boardSize));

    // The save happens as the document goes, so the file is read after this; `d` must not be used
    // from here on.
    h.DestroyDoc();
    const std::string saved = h.ReadProfile();
    std::size_t from = 0;
    // Each search starts where the previous piece ended, so the pieces must also keep their order.
    for (const std::string& piece : c.kept) {
        const std::size_t at = saved.find(piece, from);
        // Ends the test here, as adding to npos would wrap `from`. The text is cut to 60
        // characters because a piece can be a megabyte long.
        ASSERT_NE(at, std::string::npos) << "lost or moved: " << piece.substr(0, 60);
        from = at + piece.size();
    }

    // The saved file reads back to the same settings.
    const CVeskDoc& back = h.MakeDoc();
    EXPECT_EQ(SizeNumber(back.settings.boardSize), c.boardSize);
    EXPECT_EQ(back.settings.nPieces, c.nPieces);
    EXPECT_EQ(LevelNumber(back.settings.PlayLevel), c.playLevel);
    EXPECT_EQ(back.settings.maxThrow, c.maxThrow);
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfileInputTest, ::testing::ValuesIn(kInputCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace tolvix::test
