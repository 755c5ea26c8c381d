// The repairs the dialogs share: FixColours, LimitPhotoSelection, BuildPhotoList, FixImages.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/board_fixture.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <set>

namespace tolvix::test {
namespace {

using Four = PerSeat<int>;
using Flags = std::array<int, 8>;

bool PairwiseDifferent(const Four& v) {
    return std::set<int>(v.begin(), v.end()).size() == 4;
}

struct SeatFixCase {
    Four in;
    int keptSeat;
    int humans; // FixImages only
    Four want;
};

void PrintTo(const SeatFixCase& c, std::ostream* os) {
    *os << "{" << c.in[0] << c.in[1] << c.in[2] << c.in[3] << "} kept " << c.keptSeat << " humans "
        << c.humans;
}

class SettingsFixTest : public BoardTest {
  protected:
    void SetUp() override { harness.MakeDoc(); }
};

TEST_F(SettingsFixTest, FixColoursHandComputedCases) {
    const SeatFixCase cases[] = {
        {{2, 2, 2, 2}, 0, 0, {2, 0, 3, 1}}, // opposite seat first, then after, then before
        {{0, 9, 2, 3}, 0, 0, {0, 1, 2, 3}}, // out of range becomes the seat's own number
        {{0, 0, -1, 5}, 0, 0, {0, 1, 2, 3}},
        {{3, 0, 3, 1}, 0, 0, {3, 1, 0, 2}}, // the opposite seat wraps 3 -> 0
        {{1, 1, 1, 1}, 1, 0, {3, 1, 0, 2}}, // seat 1 keeps its colour
        {{3, 3, 0, 3}, 2, 0, {3, 2, 0, 1}},
        {{3, 2, 1, 0}, 3, 0, {3, 2, 1, 0}}, // already different: untouched
    };
    for (const SeatFixCase& c : cases) {
        doc().settings.color = c.in;
        doc().FixColours(c.keptSeat);
        EXPECT_EQ(doc().settings.color, c.want) << ::testing::PrintToString(c);
    }
}

// Every input, every kept seat: four different colours, and the kept seat's colour stays.
TEST_F(SettingsFixTest, FixColoursAlwaysEndsPairwiseDifferent) {
    for (int code = 0; code < 6 * 6 * 6 * 6; ++code) {
        Four in{};
        for (int p = 0, rest = code; p < kSeats; ++p, rest /= 6) {
            in[p] = rest % 6 - 1; // -1..4: two values out of range
        }
        for (int k = 0; k < kSeats; ++k) {
            doc().settings.color = in;
            doc().FixColours(k);
            ASSERT_TRUE(PairwiseDifferent(doc().settings.color)) << code << " kept " << k;
            const int kept = (in[k] >= 0 && in[k] <= 3) ? in[k] : k;
            ASSERT_EQ(doc().settings.color[k], kept) << code << " kept " << k;
        }
    }
}

TEST_F(SettingsFixTest, LimitPhotoSelectionKeepsFourCountingBackFromTheFirst) {
    struct Case {
        Flags in;
        int first;
        int playersBefore;
        Flags want;
        int humans;
        int players;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1, 0, 0}, 0, 2, {1, 0, 0, 1, 1, 1, 0, 0}, 4, 4},
        {{1, 1, 1, 1, 1, 1, 0, 0}, 3, 2, {1, 1, 1, 1, 0, 0, 0, 0}, 4, 4},
        {{1, 1, 1, 1, 1, 1, 1, 1}, 5, 4, {0, 0, 1, 1, 1, 1, 0, 0}, 4, 4},
        {{1, 1, 1, 1, 1, 1, 0, 0}, 8, 2, {1, 0, 0, 1, 1, 1, 0, 0}, 4, 4},  // 8 acts as 0
        {{1, 1, 1, 1, 1, 1, 0, 0}, -1, 2, {1, 0, 0, 1, 1, 1, 0, 0}, 4, 4}, // outside: 0
        {{1, 1, 1, 1, 1, 1, 0, 0}, 9, 2, {1, 0, 0, 1, 1, 1, 0, 0}, 4, 4},
        {{0, 0, 0, 0, 1, 0, 1, 0}, 0, 3, {0, 0, 0, 0, 1, 0, 1, 0}, 2, 3}, // players not lowered
        {{0, 1, 1, 1, 0, 0, 0, 0}, 0, 2, {0, 1, 1, 1, 0, 0, 0, 0}, 3, 3}, // players raised
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0, 4, {1, 0, 0, 0, 0, 0, 0, 0}, 1, 2}, // none: player1
    };
    for (const Case& c : cases) {
        doc().settings.player = c.in;
        doc().settings.nPlayers = c.playersBefore;
        doc().LimitPhotoSelection(c.first);
        EXPECT_EQ(doc().settings.player, c.want) << "first " << c.first;
        EXPECT_EQ(doc().settings.nHumans, c.humans) << "first " << c.first;
        EXPECT_EQ(doc().settings.nPlayers, c.players) << "first " << c.first;
    }
}

TEST_F(SettingsFixTest, BuildPhotoListPutsSelectedFirstThenLowestFree) {
    const std::pair<Flags, Four> cases[] = {
        {{0, 0, 0, 0, 1, 0, 1, 0}, {4, 6, 0, 1}}, {{1, 0, 1, 0, 0, 0, 0, 0}, {0, 2, 1, 3}},
        {{0, 0, 0, 1, 0, 1, 1, 1}, {3, 5, 6, 7}}, {{0, 1, 1, 1, 0, 0, 0, 0}, {1, 2, 3, 0}},
        {{1, 1, 1, 1, 1, 1, 0, 0}, {0, 1, 2, 3}}, // more than four: the list stays four long
    };
    for (const auto& [flags, want] : cases) {
        doc().settings.player = flags;
        doc().BuildPhotoList();
        EXPECT_EQ(doc().settings.photoList, want);
    }
}

TEST_F(SettingsFixTest, FixImagesHandComputedCases) {
    const SeatFixCase cases[] = {
        {{3, 2, 1, 0}, 0, 1, {0, 2, 1, 3}},
        {{1, 2, 0, 3}, 2, 1, {1, 2, 0, 3}}, // seat 2 kept: seat 0 gives way again
        {{1, 0, 2, 3}, 0, 2, {1, 0, 2, 3}}, // a = 1, c = 2 is left alone
        {{1, 3, 0, 2}, 0, 2, {1, 3, 0, 2}}, // {a, c} already {0, 1}
        {{0, 1, 2, 3}, 0, 2, {0, 2, 1, 3}}, // a = 0: seat 2 gets entry 1
        {{3, 1, 0, 2}, 0, 2, {1, 2, 0, 3}}, // c = 0: seat 0 gets entry 1
        {{2, 1, 0, 3}, 0, 3, {2, 1, 0, 3}}, // an arrangement of 0, 1, 2
        {{0, 2, 3, 1}, 0, 3, {0, 2, 1, 3}}, // (a, b) = (0, 2)
        {{3, 0, 2, 1}, 0, 3, {1, 0, 2, 3}}, // (b, c) = (0, 2)
        {{2, 3, 0, 1}, 0, 3, {2, 1, 0, 3}}, // (c, a) = (0, 2)
        {{0, 3, 1, 2}, 0, 3, {0, 2, 1, 3}}, // a = 0
        {{3, 0, 1, 2}, 0, 3, {1, 0, 2, 3}}, // b = 0
        {{1, 3, 0, 2}, 0, 3, {2, 1, 0, 3}}, // c = 0
        {{3, 3, 3, 3}, 0, 3, {3, 1, 0, 2}}, // no rule: only made different
        {{9, 9, 9, 9}, 0, 4, {0, 1, 2, 3}}, // out of range: own seat numbers
        {{3, 2, 1, 0}, 0, 7, {3, 2, 1, 0}}, // any other count: no rule
    };
    for (const SeatFixCase& c : cases) {
        doc().settings.Image = c.in;
        doc().settings.nHumans = c.humans;
        doc().FixImages(c.keptSeat);
        EXPECT_EQ(doc().settings.Image, c.want) << ::testing::PrintToString(c);
        EXPECT_TRUE(PairwiseDifferent(doc().settings.Image)) << ::testing::PrintToString(c);
    }
}

TEST_F(SettingsFixTest, CommitImagesCopiesTheWorkingValues) {
    doc().settings.Image = {3, 1, 0, 2};
    EXPECT_NE(doc().settings.seatImage, doc().settings.Image);
    doc().CommitImages();
    EXPECT_EQ(doc().settings.seatImage, (Four{3, 1, 0, 2}));
}

} // namespace
} // namespace tolvix::test
