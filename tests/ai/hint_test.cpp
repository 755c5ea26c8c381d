// The hint: the Expert's choice whatever the play level, with the position left alone.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/turn.h"
#include "simulator.h"
#include "support/board_fixture.h"

#include <vector>

namespace tolvix::test {
namespace {

using HintTest = BoardTest;

TEST_F(HintTest, SuggestsTheExpertsPieceAtEveryPlayLevel) {
    CVeskDoc& d = SetUpCapturePosition();
    d.state.stage = TurnStage::Thrown;
    const auto position = d.state.piecePos;
    const auto standing = d.Estimate().Standing();
    for (int level : {0, 1, 2}) { // PlayLevel values
        SCOPED_TRACE(level);
        d.settings.PlayLevel = RepairedLevel(level);
        EXPECT_EQ(d.SuggestMove(), 1);
        EXPECT_EQ(d.SuggestMove(), 1) << "asking twice gives the same piece";
        EXPECT_EQ(d.state.piecePos, position);
        EXPECT_EQ(d.Estimate().Standing(), standing);
        EXPECT_EQ(d.state.curPlayer, 0);
        EXPECT_EQ(d.state.stage, TurnStage::Thrown);
    }
    // What a Novice computer would play here differs.
    d.ChooseMove(Level::Novice);
    EXPECT_EQ(d.chosenPiece, 0);
}

TEST_F(HintTest, SingleMovablePieceIsTheSuggestion) {
    CVeskDoc& d = SetUpBoard({0, 5, 2, 3, 6});
    d.state.piecePos[0] = {0, 2, 0, 25, 25, 25}; // only piece 1 can move a 2 (Home by exact count)
    d.state.curPlayer = 0;
    d.state.curThrow = 2;
    EXPECT_EQ(d.SuggestMove(), 1);
}

TEST_F(HintTest, NoMovablePieceGivesMinusOne) {
    CVeskDoc& d = SetUpBoard({0, 5, 2, 2, 6});
    d.state.piecePos[0][0] = 0;
    d.state.piecePos[0][1] = 3;
    d.state.curPlayer = 0;
    d.state.curThrow = 4;
    const auto position = d.state.piecePos;
    EXPECT_EQ(d.SuggestMove(), -1);
    EXPECT_EQ(d.movableCount, 0);
    EXPECT_EQ(d.state.piecePos, position);
}

// Along whole games on every board shape: before each turn the hint for every throw is asked
// at every play level and changes nothing a player can see; the turn, played by the Expert,
// then moves the piece the hint named for the throw it drew.
TEST_F(HintTest, MatchesTheExpertAlongWholeGames) {
    for (int shape : {0, 1}) {
        sim::SimOptions o;
        o.shape = shape;
        o.players = 3;
        sim::Simulator game(o);
        game.SetUpGame(0);
        CVeskDoc& d = game.doc();
        int compared = 0;
        for (int turn = 1; d.state.gameOver == 0 && turn < 2000; ++turn) {
            const auto position = d.state.piecePos;
            const auto standing = d.Estimate().Standing();
            const int seat = d.state.curPlayer;
            std::vector<int> hint(static_cast<std::size_t>(d.settings.maxThrow) + 1, -2);
            for (int t = 1; t <= d.settings.maxThrow; ++t) {
                d.state.curThrow = t;
                for (int level : {0, 1, 2}) {
                    d.settings.PlayLevel = RepairedLevel(level);
                    const int piece = d.SuggestMove();
                    ASSERT_TRUE(hint[t] == -2 || hint[t] == piece)
                        << "turn " << turn << " level " << level << " throw " << t;
                    hint[t] = piece;
                    ASSERT_EQ(d.state.piecePos, position);
                    ASSERT_EQ(d.Estimate().Standing(), standing);
                    ASSERT_EQ(d.state.curPlayer, seat);
                }
            }
            const TurnRecord played = PlayComputerTurn(d, Level::Expert);
            ASSERT_EQ(played.piece, hint[played.throwValue]) << "turn " << turn;
            compared += played.movableCount > 1 ? 1 : 0;
        }
        EXPECT_EQ(d.state.gameOver, 1);
        EXPECT_GT(compared, 10);
    }
}

} // namespace
} // namespace tolvix::test
