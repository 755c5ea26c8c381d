// The hint: the Expert's choice whatever the play level, with the position left alone.
#include "simulator.h"
#include "support/board_fixture.h"

namespace tolvix::test {
namespace {

using HintTest = BoardTest;

TEST_F(HintTest, SuggestsTheExpertsPieceAtEveryPlayLevel) {
    CVeskDoc& d = SetUpCapturePosition();
    d.awaitingMove = 1;
    const auto position = d.piecePos;
    const auto standing = d.standing;
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        d.PlayLevel = level;
        EXPECT_EQ(d.SuggestMove(), 1);
        EXPECT_EQ(d.SuggestMove(), 1) << "asking twice gives the same piece";
        EXPECT_EQ(d.piecePos, position);
        EXPECT_EQ(d.standing, standing);
        EXPECT_EQ(d.curPlayer, 0);
        EXPECT_EQ(d.awaitingMove, 1);
        EXPECT_EQ(d.savedPlayer, -1);
    }
    // What a Novice computer would play here differs.
    d.ChooseMove(0);
    EXPECT_EQ(d.selPiece, 0);
}

TEST_F(HintTest, SingleMovablePieceIsTheSuggestion) {
    CVeskDoc& d = SetUpBoard({0, 5, 2, 3, 6});
    d.piecePos[0] = {0, 2, 0, 25, 25, 25}; // only piece 1 can move a 2 (Home by exact count)
    d.curPlayer = 0;
    d.curThrow = 2;
    EXPECT_EQ(d.SuggestMove(), 1);
}

TEST_F(HintTest, NoMovablePieceGivesMinusOne) {
    CVeskDoc& d = SetUpBoard({0, 5, 2, 2, 6});
    d.piecePos[0][0] = 0;
    d.piecePos[0][1] = 3;
    d.curPlayer = 0;
    d.curThrow = 4;
    const auto position = d.piecePos;
    EXPECT_EQ(d.SuggestMove(), -1);
    EXPECT_EQ(d.movableCount, 0);
    EXPECT_EQ(d.piecePos, position);
}

// Along whole games on every board shape: at each turn the hint equals the Expert's choice of
// the same position, at every play level, and changes nothing a player can see.
TEST_F(HintTest, MatchesTheExpertAlongWholeGames) {
    for (int shape : {0, 1}) {
        sim::SimOptions o;
        o.shape = shape;
        o.players = 3;
        o.levels = {0, 1, 2, 2};
        sim::Simulator game(o);
        game.SetUpGame(0);
        CVeskDoc& d = game.doc();
        int compared = 0;
        for (int turn = 1; d.gameOver == 0 && turn < 2000; ++turn) {
            d.curThrow = d.DrawThrow();
            const auto position = d.piecePos;
            const auto standing = d.standing;
            const int seat = d.curPlayer;
            d.BuildMovableList();
            int expert = -1;
            if (d.movableCount > 0) {
                d.EvaluateCandidates();
                d.ChooseMove(2);
                expert = d.selPiece;
            }
            for (int level : {0, 1, 2}) {
                d.PlayLevel = level;
                ASSERT_EQ(d.SuggestMove(), expert) << "turn " << turn << " level " << level;
                ASSERT_EQ(d.piecePos, position);
                ASSERT_EQ(d.standing, standing);
                ASSERT_EQ(d.curPlayer, seat);
            }
            compared += d.movableCount > 1 ? 1 : 0;
            if (expert < 0) {
                d.NextPlayer();
            } else {
                d.CheckMove(seat, expert, d.curThrow);
                d.ApplyMove(seat, expert, d.curThrow);
            }
        }
        EXPECT_EQ(d.gameOver, 1);
        EXPECT_GT(compared, 10);
    }
}

struct CentreCase {
    Rect rect;
    Point centre;
};

TEST_F(HintTest, PieceCentreIsTheMiddleOfTheChosenPiecesRectangle) {
    CVeskDoc& d = SetUpBoard({});
    const CentreCase cases[] = {
        {{10, 20, 30, 40}, {20, 30}},
        {{10, 20, 31, 41}, {20, 30}}, // odd sums round down
        {{-5, -7, 2, 0}, {-1, -3}},   // and toward zero left of and above the client area
    };
    for (const CentreCase& c : cases) {
        d.selPiece = 2;
        d.pieceRect[3][2] = c.rect;
        d.pieceRect[3][1] = {900, 900, 1000, 1000};
        EXPECT_EQ(d.PieceCentre(3), c.centre);
    }
    d.selPiece = -1;
    EXPECT_EQ(d.PieceCentre(3), (Point{0, 0})) << "no chosen piece points nowhere in particular";
}

} // namespace
} // namespace tolvix::test
