// Whole traced games on every board hash to the figures the engine gave before it was made fast.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tolvix::test {
namespace {

// FNV-1a over every byte fed to it; doubles go in as their bit patterns, so a change in the
// last bit of any figure changes the hash.
class Fnv {
  public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t k = 0; k < size; ++k) {
            hash_ = (hash_ ^ p[k]) * 0x100000001b3ULL;
        }
    }
    template <class Array> void Doubles(const Array& values) {
        for (const double v : values) {
            const auto bits = std::bit_cast<std::uint64_t>(v);
            Bytes(&bits, sizeof bits);
        }
    }
    template <class Array> void Ints(const Array& values) {
        for (const int v : values) {
            Bytes(&v, sizeof v);
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// Every table the evaluation and the choice leave behind after a turn.
void HashTables(Fnv& h, const CVeskDoc& d) {
    h.Doubles(d.risk);
    h.Doubles(d.standing);
    h.Doubles(d.progress);
    h.Doubles(d.exposure);
    h.Doubles(d.savedStanding);
    for (int k = 0; k < 4; ++k) {
        h.Doubles(d.safety[k]);
        h.Doubles(d.candExposure[k]);
        h.Doubles(d.candStanding[k]);
    }
    h.Ints(d.marks);
    for (const auto& seat : d.state.piecePos) {
        h.Ints(seat);
    }
    h.Ints(std::array<int, 2>{d.state.curPlayer, d.state.gameOver});
}

struct GoldenCase {
    int shape;
    int size;
    std::uint64_t tables; // hash of the tables after every turn of every game
    std::uint64_t trace;  // hash of the --trace text of the same games
};

class GoldenTest : public ::testing::TestWithParam<GoldenCase> {};

// Players 2..4, pieces 1..4, largest throws 2, 6 and 11, and four line-ups of levels: one game
// of each on the board, every game from its own seed.
TEST_P(GoldenTest, TracesAndTablesMatchTheReferenceEngine) {
    const GoldenCase& c = GetParam();
    const std::array<std::array<Level, 4>, 4> lineUps{{
        {Level::Novice, Level::Novice, Level::Novice, Level::Novice},
        {Level::Medium, Level::Medium, Level::Medium, Level::Medium},
        {Level::Expert, Level::Expert, Level::Expert, Level::Expert},
        {Level::Expert, Level::Novice, Level::Medium, Level::Expert},
    }};
    Fnv tables;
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
                    const sim::GameResult r =
                        game.PlayGame(0, &trace, [&](const CVeskDoc& d) { HashTables(tables, d); });
                    ASSERT_FALSE(r.capped);
                }
            }
        }
    }
    Fnv text;
    const std::string all = trace.str();
    text.Bytes(all.data(), all.size());
    EXPECT_EQ(tables.value(), c.tables) << std::hex << "tables 0x" << tables.value();
    EXPECT_EQ(text.value(), c.trace) << std::hex << "trace 0x" << text.value();
}

INSTANTIATE_TEST_SUITE_P(Boards, GoldenTest,
                         ::testing::Values(GoldenCase{0, 3, 0xc26aa94a17f92444, 0xe340e6a25f0467df},
                                           GoldenCase{0, 5, 0xdf9e74d853870dcb, 0x06c87e2efeeaf627},
                                           GoldenCase{0, 7, 0x3faa438652afdc5b, 0xf9f8a1d74be0fc5e},
                                           GoldenCase{1, 3, 0x4b3ffc1c8ee011a6, 0x47b60f26ed6449b1},
                                           GoldenCase{1, 5, 0x7f3d8d192bce812b, 0xa83752adeb4002b1},
                                           GoldenCase{1, 7, 0xe0da3ca0da7fc019,
                                                      0xfdcef5b0b768a96e}),
                         [](const auto& board) {
                             return std::string(board.param.shape == 0 ? "Square" : "Circle") +
                                    std::to_string(board.param.size);
                         });

} // namespace
} // namespace tolvix::test
