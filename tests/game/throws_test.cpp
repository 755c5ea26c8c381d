// Throws: the generator, the drawn distributions, the probability table and the Novice handicap.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"
#include "support/board_fixture.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tolvix::test {
namespace {

// Checks the random source against fixed sequences, then the throws that CVeskDoc builds on it.
// ThrowProbability is compared value by value, while DrawThrow is judged by statistics over many
// draws. The handicap test foretells each raw draw with a second Random started from the game's
// own state, then looks at what DrawThrow made of it. Both sampling tests set randomState to a
// fixed number first, so a failure repeats on the next run.
constexpr double kPair = 0.02777777798473835; // 1/36 in single precision

TEST(Random, KnownFirstValues) {
    Random fresh; // unseeded, as after srand(1)
    Random one;
    one.srand(1);
    // The two generators draw by turns, so a state shared between them would fail at once: the
    // second would return 18467 where 41 is wanted.
    for (int want : {41, 18467, 6334, 26500, 19169, 15724}) {
        EXPECT_EQ(fresh.rand(), want);
        EXPECT_EQ(one.rand(), want);
    }
    Random other;
    other.srand(12345);
    for (int want : {7584, 19164, 25795}) {
        EXPECT_EQ(other.rand(), want);
    }
}

class ThrowTest : public BoardTest {};

TEST_F(ThrowTest, ProbabilityTable) {
    struct Case {
        int maxThrow;
        int value;
        double want;
    };
    // Up to maxThrow 6 the value is not looked at, so 5 with maxThrow 2 still gives 0.5. Above 6
    // the setting no longer matters: 8 and 11 share one two-dice table, which gives 0 outside
    // 1..11.
    const Case cases[] = {
        {2, 1, 0.5},    {2, 2, 0.5},        {2, 5, 0.5},        {6, 1, 1.0 / 6}, {6, 9, 1.0 / 6},
        {11, 1, kPair}, {11, 6, 6 * kPair}, {11, 7, 5 * kPair}, {11, 11, kPair}, {11, 12, 0.0},
        {11, 0, 0.0},   {11, -3, 0.0},      {8, 6, 6 * kPair},  {8, 11, kPair},
    };
    CVeskDoc& d = SetUpBoard({});
    for (const Case& c : cases) {
        d.settings.maxThrow = c.maxThrow;
        EXPECT_DOUBLE_EQ(d.ThrowProbability(c.value), c.want)
            << "maxThrow " << c.maxThrow << " value " << c.value;
    }
    d.settings.maxThrow = 11;
    EXPECT_EQ(d.ThrowProbability(1), kPair) << "held in single precision, not 1/36";
}

// Share of each value 1..11 for a setting: one fair die up to 6, two dice less one above.
double Expected(int maxThrow, int v) {
    if (maxThrow <= 6) {
        return v <= maxThrow ? 1.0 / maxThrow : 0.0;
    }
    // The sum of two dice less one is 6 in six of 36 ways (a sum of 7) and 1 in only one way. For
    // v = 12 the formula reaches exactly 0.
    return (6 - std::abs(v - 6)) / 36.0;
}

TEST_F(ThrowTest, DrawnValuesFollowTheDice) {
    constexpr int kDraws = 36000;
    for (int maxThrow : {2, 6, 11, 8}) {
        CVeskDoc& d = SetUpBoard({.maxThrow = maxThrow});
        d.settings.PlayLevel = Level::Novice;
        d.state.curPlayer = 0; // a human: no handicap
        d.state.randomState = 2024;
        std::array<int, 13> count{};
        for (int k = 0; k < kDraws; ++k) {
            const int v = d.DrawThrow();
            ASSERT_GE(v, 1);
            ASSERT_LE(v, 11);
            ++count[v];
        }
        double chiSquare = 0.0;
        int categories = 0;
        for (int v = 1; v <= 12; ++v) {
            const double expected = Expected(maxThrow, v) * kDraws;
            // Comparing with 0.0 is exact, since the share is then the literal 0.0 or 0 / 36.0.
            // Skipping the value also avoids a division by zero in the chi-square term.
            if (expected == 0.0) {
                EXPECT_EQ(count[v], 0) << "maxThrow " << maxThrow << " value " << v;
                continue;
            }
            ++categories;
            chiSquare += (count[v] - expected) * (count[v] - expected) / expected;
        }
        // Far above the 99.9% point of chi-square for these degrees of freedom (<= 10).
        EXPECT_LT(chiSquare, 40.0) << "maxThrow " << maxThrow << ", " << categories << " values";
    }
}

struct HandicapCase {
    const char* name;
    BoardSetup board;
    int level;
    int seat;
    std::vector<int> tracks; // the seat's pieces
    int homeThrow;           // the drawn value that would bring the only movable piece Home
    int adjustedTo;          // what it becomes in eight of nine cases; 0 = never adjusted
};

void PrintTo(const HandicapCase& c, std::ostream* os) {
    *os << c.name;
}

// An adjusted throw moves one up, or one down when the home throw is already maxThrow: with
// maxThrow 6, 5 becomes 6 but 6 becomes 5. In tracks {0, 2} one piece is Home and the other needs
// a 2. In {2, 10} the piece at 10 can also use the 2, so the throw stays.
const HandicapCase kHandicapCases[] = {
    {"novice_computer_max2_goes_down", {.pieces = 2, .maxThrow = 2}, 0, 2, {0, 2}, 2, 1},
    {"novice_computer_max6_goes_up", {.pieces = 2, .maxThrow = 6}, 0, 2, {0, 2}, 2, 3},
    {"novice_computer_max2_goes_up", {.pieces = 1, .maxThrow = 2}, 0, 2, {1}, 1, 2},
    {"novice_computer_below_top_goes_up", {.pieces = 1, .maxThrow = 6}, 0, 2, {5}, 5, 6},
    {"novice_computer_at_top_goes_down", {.pieces = 1, .maxThrow = 6}, 0, 2, {6}, 6, 5},
    {"human_never", {.pieces = 2, .maxThrow = 6}, 0, 0, {0, 2}, 2, 0},
    {"medium_computer_never", {.pieces = 2, .maxThrow = 6}, 1, 2, {0, 2}, 2, 0},
    {"demonstration_never", {.pieces = 2, .maxThrow = 6, .humans = 0}, 0, 2, {0, 2}, 2, 0},
    {"two_movable_never", {.pieces = 2, .maxThrow = 6}, 0, 2, {2, 10}, 2, 0},
};

class HandicapTest : public BoardTest, public ::testing::WithParamInterface<HandicapCase> {};

TEST_P(HandicapTest, EightOfNineHomeThrowsAreSpoiled) {
    const HandicapCase& c = GetParam();
    CVeskDoc& d = SetUpBoard(c.board);
    d.settings.PlayLevel = RepairedLevel(c.level);
    d.state.curPlayer = c.seat;
    for (int i = 0; i < static_cast<int>(c.tracks.size()); ++i) {
        d.state.piecePos[c.seat][i] = c.tracks[i];
    }
    // The previous turn's throw, with which no piece could move: the test must use the new value.
    constexpr int kPreviousThrow = 5;
    constexpr int kTrials = 27000;
    std::map<int, int> homeOutcomes;
    d.state.randomState = 77;
    for (int trial = 0; trial < kTrials; ++trial) {
        d.state.curThrow = kPreviousThrow;
        // The probe must copy the state before DrawThrow advances it, and afresh in each trial, or
        // it would drift if DrawThrow took more than one number. One rand() foretells the throw
        // only because every case here has maxThrow of 6 or less, which means a single die.
        Random probe = Random(d.state.randomState);
        const int drawn = probe.rand() % c.board.maxThrow + 1;
        const int v = d.DrawThrow();
        ASSERT_EQ(d.state.curThrow, kPreviousThrow) << "DrawThrow leaves curThrow to its caller";
        if (drawn == c.homeThrow) {
            ++homeOutcomes[v];
        } else {
            ASSERT_EQ(v, drawn) << "trial " << trial;
        }
    }
    int homeDraws = 0;
    for (const auto& [value, n] : homeOutcomes) {
        homeDraws += n;
    }
    // About 4500 home draws are expected with maxThrow 6 and 13500 with maxThrow 2. At 4500 the
    // standard deviation of the spoiled share is near 0.005, so the 0.02 tolerance below leaves
    // about four of them.
    ASSERT_GT(homeDraws, 2000);
    if (c.adjustedTo == 0) {
        EXPECT_EQ(homeOutcomes, (std::map<int, int>{{c.homeThrow, homeDraws}}));
        return;
    }
    // The size must be checked before the lookup below, because operator[] on a map inserts a
    // missing key.
    ASSERT_EQ(homeOutcomes.size(), 2u) << "only the home throw or its neighbour";
    const double spoiled = static_cast<double>(homeOutcomes[c.adjustedTo]) / homeDraws;
    EXPECT_NEAR(spoiled, 8.0 / 9.0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Throws, HandicapTest, ::testing::ValuesIn(kHandicapCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace tolvix::test
