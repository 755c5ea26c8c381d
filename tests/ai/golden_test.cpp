// Whole traced games on every board hash to the text the engine gave before it was made fast.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tolvix::test {
namespace {

// FNV-1a over every byte fed to it.
class Fnv {
  public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t k = 0; k < size; ++k) {
            hash_ = (hash_ ^ p[k]) * 0x100000001b3ULL;
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

struct GoldenCase {
    int shape;
    int size;
    std::uint64_t trace; // hash of the --trace text of the games: every choice and figure
};

class GoldenTest : public ::testing::TestWithParam<GoldenCase> {};

// Players 2..4, pieces 1..4, largest throws 2, 6 and 11, and four line-ups of levels: one game
// of each on the board, every game from its own seed.
TEST_P(GoldenTest, TracesMatchTheReferenceEngine) {
    const GoldenCase& c = GetParam();
    const std::array<std::array<Level, 4>, 4> lineUps{{
        {Level::Novice, Level::Novice, Level::Novice, Level::Novice},
        {Level::Medium, Level::Medium, Level::Medium, Level::Medium},
        {Level::Expert, Level::Expert, Level::Expert, Level::Expert},
        {Level::Expert, Level::Novice, Level::Medium, Level::Expert},
    }};
    std::ostringstream trace;
    std::int64_t seed = 7 * c.size + c.shape;
    for (int players = 2; players <= 4; ++players) {
        for (int pieces = 1; pieces <= 4; ++pieces) {
            // Sixteen pieces on the nine cells of the small board can lock each other in
            // until the turn cap: too slow for a test, and it shows nothing more.
            if (c.size == 3 && players * pieces == 16) {
                continue;
            }
            for (int maxThrow : {2, 6, 11}) {
                for (const auto& levels : lineUps) {
                    sim::SimOptions o;
                    o.shape = c.shape;
                    o.size = c.size;
                    o.players = players;
                    o.pieces = pieces;
                    o.maxThrow = maxThrow;
                    o.levels = levels;
                    o.seed = seed;
                    seed += 101;
                    sim::Simulator game(o);
                    const sim::GameResult r = game.PlayGame(0, &trace, {});
                    ASSERT_FALSE(r.capped);
                }
            }
        }
    }
    Fnv text;
    const std::string all = trace.str();
    text.Bytes(all.data(), all.size());
    EXPECT_EQ(text.value(), c.trace) << std::hex << "trace 0x" << text.value();
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GoldenTest,
    ::testing::Values(GoldenCase{0, 3, 0xe340e6a25f0467df}, GoldenCase{0, 5, 0x06c87e2efeeaf627},
                      GoldenCase{0, 7, 0xf9f8a1d74be0fc5e}, GoldenCase{1, 3, 0x47b60f26ed6449b1},
                      GoldenCase{1, 5, 0xa83752adeb4002b1}, GoldenCase{1, 7, 0xfdcef5b0b768a96e}),
    [](const auto& board) {
        return std::string(board.param.shape == 0 ? "Square" : "Circle") +
               std::to_string(board.param.size);
    });

} // namespace
} // namespace tolvix::test
