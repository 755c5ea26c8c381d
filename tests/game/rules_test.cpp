// Move rules and turn order: legality, blocking, capture, finishing, the end of a game, seats.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.h"
#include "support/board_fixture.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace tolvix::test {
namespace {

// A piece put on the board by hand. `track` counts the steps left to Home: 0 is Home, nCells is
// the start, and a move subtracts the throw.
struct Placed {
    int seat;
    int piece;
    int track;
};

struct MoveCase {
    const char* name;
    BoardSetup board;
    std::vector<Placed> pieces; // everything else waits at its start
    Placed move;                // seat, piece and the throw
    int legal;
    // -1 for none, 0 for a throw past Home or by a piece already there, 1 for a landing cell held
    // by an own piece.
    int refusal;
    int bumpPlayer;
    int bumpPiece;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

const BoardSetup kSquare5{.players = 4};
const BoardSetup kSquare3{.size = 3, .players = 4};

// Seat 0's track positions equal the cell numbers; the other seats' need converting. "capture":
// seat 0 goes from 16 to 13, where seat 2's piece 1 stands with its track position 21, so it is
// bumped. "own_piece_blocks": 14 - 4 = 10 is held by piece 0, so refusal 1. On safe cells and at
// Home pieces share.
const MoveCase kMoveCases[] = {
    {"exact_home", kSquare5, {{0, 0, 3}}, {0, 0, 3}, 1, -1, -1, -1},
    {"past_home", kSquare5, {{0, 0, 3}}, {0, 0, 4}, 0, 0, -1, -1},
    {"already_home", kSquare5, {{0, 0, 0}}, {0, 0, 1}, 0, 0, -1, -1},
    {"own_piece_blocks", kSquare5, {{0, 0, 10}, {0, 1, 14}}, {0, 1, 4}, 0, 1, -1, -1},
    {"own_piece_at_home_shares", kSquare5, {{0, 0, 0}, {0, 1, 2}}, {0, 1, 2}, 1, -1, -1, -1},
    {"own_piece_on_safe_shares", kSquare5, {{0, 0, 20}, {0, 1, 23}}, {0, 1, 3}, 1, -1, -1, -1},
    // Seat 2's track position 12 is cell 20, a safe cell.
    {"opponent_on_safe_stays", kSquare5, {{2, 0, 12}, {0, 0, 23}}, {0, 0, 3}, 1, -1, -1, -1},
    // Seat 2's track position 21 is cell 13.
    {"capture", kSquare5, {{2, 1, 21}, {0, 0, 16}}, {0, 0, 3}, 1, -1, 2, 1},
    // Seat 1's track position 13 and seat 3's 21 are both cell 9.
    {"capture_by_seat_3", kSquare5, {{1, 2, 13}, {3, 0, 24}}, {3, 0, 3}, 1, -1, 1, 2},
    {"enter_onto_safe_own_piece", kSquare5, {{0, 0, 24}}, {0, 1, 1}, 1, -1, -1, -1},
    {"enter_small_board_own_piece", kSquare3, {{0, 0, 8}}, {0, 1, 1}, 0, 1, -1, -1},
    // Seat 2's track position 4 is cell 8, seat 0's entry cell on the small board.
    {"enter_small_board_captures", kSquare3, {{2, 0, 4}}, {0, 0, 1}, 1, -1, 2, 0},
    {"enter_with_big_throw", {.players = 4, .maxThrow = 11}, {}, {1, 0, 11}, 1, -1, -1, -1},
    // Circle size 5: seat 1's track position 17 is cell 29, not a multiple of 4.
    {"capture_on_circle",
     {.shape = 1, .players = 4},
     {{1, 0, 17}, {0, 0, 30}},
     {0, 0, 1},
     1,
     -1,
     1,
     0},
    {"circle_safe_cell",
     {.shape = 1, .players = 4},
     {{1, 0, 32}, {0, 0, 30}},
     {0, 0, 2},
     1,
     -1,
     -1,
     -1},
};

class MoveRuleTest : public BoardTest, public ::testing::WithParamInterface<MoveCase> {};

// Puts one question to the document four ways: JudgeMove, which records nothing; CheckMove, which
// records refusal and capture; CheckMove while probing; and MovePiece, which changes positions.
// All four must agree on the verdict.
TEST_P(MoveRuleTest, JudgeCheckAndMove) {
    const MoveCase& c = GetParam();
    CVeskDoc& d = SetUpBoard(c.board);
    for (const Placed& p : c.pieces) {
        d.state.piecePos[p.seat][p.piece] = p.track;
    }
    const auto before = d.state.piecePos;
    const MoveVerdict verdict = d.JudgeMove(c.move.seat, c.move.piece, c.move.track);
    EXPECT_EQ(verdict, (MoveVerdict{c.legal == 1, c.refusal, c.bumpPlayer, c.bumpPiece}));
    EXPECT_EQ(d.refusal, -1) << "judging records nothing";

    EXPECT_EQ(d.CheckMove(c.move.seat, c.move.piece, c.move.track), c.legal);
    EXPECT_EQ(d.refusal, c.refusal);
    EXPECT_EQ(d.bumpPlayer, c.bumpPlayer);
    EXPECT_EQ(d.bumpPiece, c.bumpPiece);
    EXPECT_EQ(d.state.piecePos, before) << "a test changes no position";

    // While probing the same question leaves the refusal alone.
    d.refusal = 7;
    d.probing = 1;
    EXPECT_EQ(d.CheckMove(c.move.seat, c.move.piece, c.move.track), c.legal);
    // 7 is a marker that no case uses, so its survival shows that nothing was written.
    EXPECT_EQ(d.refusal, 7);

    // The move itself, after something else has cleared CheckMove's record of the capture.
    d.bumpPlayer = d.bumpPiece = -1;
    EXPECT_EQ(d.MovePiece(c.move.seat, c.move.piece, c.move.track), verdict);
    auto after = before;
    // A refused move leaves the expected table equal to `before`. For "capture", seat 0's piece 0
    // goes from 16 to 13 and seat 2's piece 1 from 21 back to 25.
    if (c.legal == 1) {
        after[c.move.seat][c.move.piece] -= c.move.track;
    }
    if (c.bumpPlayer >= 0) {
        after[c.bumpPlayer][c.bumpPiece] = d.nCells;
    }
    EXPECT_EQ(d.state.piecePos, after);
    EXPECT_EQ(d.bumpPlayer, -1);
    EXPECT_EQ(d.bumpPiece, -1);
}

INSTANTIATE_TEST_SUITE_P(Rules, MoveRuleTest, ::testing::ValuesIn(kMoveCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

class RulesTest : public BoardTest {
  protected:
    // Fills the first pieces only; later ones keep what they had. Place(0, {0, 1}) after {0, 0,
    // 25, 25} leaves {0, 1, 25, 25}.
    void Place(int seat, std::vector<int> tracks) {
        for (int i = 0; i < static_cast<int>(tracks.size()); ++i) {
            doc().state.piecePos[seat][i] = tracks[i];
        }
    }
    // CheckMove, then the move, as the controller runs them.
    void Move(int piece, int throwValue) {
        // On failure this ends the helper, so a refused move is never applied, but the calling
        // test goes on.
        ASSERT_EQ(doc().CheckMove(doc().state.curPlayer, piece, throwValue), 1);
        doc().ApplyMove(doc().state.curPlayer, piece, throwValue);
    }
};

TEST_F(RulesTest, CaptureSendsTheOpponentToItsStart) {
    CVeskDoc& d = SetUpBoard({});
    // Set by hand, because a new game draws its first player from a generator seeded with the
    // clock.
    d.state.curPlayer = 0;
    Place(2, {25, 21});
    Place(0, {16});
    Move(0, 3);
    EXPECT_EQ(d.state.piecePos[0][0], 13);
    EXPECT_EQ(d.state.piecePos[2][1], 25);
    EXPECT_EQ(d.bumpPlayer, -1);
    EXPECT_EQ(d.bumpPiece, -1);
    EXPECT_EQ(d.state.curPlayer, 2);
}

// The computer's sequence: the movable list and the trials run CheckMove for other pieces and
// clear its record; the move must still capture.
TEST_F(RulesTest, ChosenMoveCapturesAfterTheTrials) {
    CVeskDoc& d = SetUpCapturePosition();
    d.BuildMovableList();
    d.EvaluateCandidates();
    d.ChooseMove(Level::Expert);
    ASSERT_EQ(d.chosenPiece, 1);
    const MoveVerdict applied = d.ApplyMove(0, d.chosenPiece, d.state.curThrow);
    EXPECT_EQ(applied, (MoveVerdict{.legal = true, .bumpPlayer = 2, .bumpPiece = 1}));
    EXPECT_EQ(d.state.piecePos[0][1], 13);
    EXPECT_EQ(d.state.piecePos[2][1], 25) << "the captured piece is back at its start";
    EXPECT_EQ(d.CountOnCell(2, 13, d.settings.nPieces), 0);
    EXPECT_EQ(d.state.curPlayer, 2);
}

// Questions that are no move at all get a refusal without a reason; refused moves change
// nothing, not even whose turn it is.
TEST_F(RulesTest, RefusedAndMeaninglessMovesChangeNothing) {
    struct Case {
        int seat;
        int piece;
        int throwValue;
        int refusal;
    };
    // With seat 0 at 10 and 13, a throw of 11 overshoots (10 - 11 is below 0) and 13 - 3 lands on
    // piece 0. The rest name no seat, piece or throw that exists, so they carry -1.
    const Case cases[] = {
        {0, 0, 11, 0},  // past Home
        {0, 1, 3, 1},   // onto its own piece
        {-1, 0, 1, -1}, // no such seat
        {4, 0, 1, -1},  //
        {0, -1, 1, -1}, // no such piece
        {0, 2, 1, -1},  // a slot beyond nPieces
        {0, 5, 1, -1},  //
        {0, 0, 0, -1},  // no throw
        {0, 0, -3, -1}, // a negative one
    };
    CVeskDoc& d = SetUpBoard({.pieces = 2});
    d.state.curPlayer = 0;
    Place(0, {10, 13});
    Place(2, {25, 21});
    const auto before = d.state.piecePos;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seat << "/" << c.piece << "/" << c.throwValue);
        // A marker: refusals 0 and 1 overwrite it, a question without a reason leaves 7 in place.
        d.refusal = 7;
        EXPECT_EQ(d.JudgeMove(c.seat, c.piece, c.throwValue), (MoveVerdict{.refusal = c.refusal}));
        EXPECT_EQ(d.CheckMove(c.seat, c.piece, c.throwValue), 0);
        EXPECT_EQ(d.refusal, c.refusal < 0 ? 7 : c.refusal);
        // ApplyMove judges the move itself: with CheckMove's 0 ignored, it still moves nothing and
        // keeps the turn.
        EXPECT_FALSE(d.ApplyMove(c.seat, c.piece, c.throwValue).legal);
        EXPECT_EQ(d.state.piecePos, before);
        EXPECT_EQ(d.state.curPlayer, 0);
    }
}

// Track positions 12 for seat 2 and 20 for seat 0 are the same cell, 20. Piece 1 arrives from 23
// with a 3, and all three pieces stay.
TEST_F(RulesTest, PiecesShareASafeCell) {
    CVeskDoc& d = SetUpBoard({});
    d.state.curPlayer = 0;
    Place(2, {12}); // cell 20
    Place(0, {20, 23});
    Move(1, 3);
    EXPECT_EQ(d.CountOnCell(0, 20, d.settings.nPieces), 2);
    EXPECT_EQ(d.ToCell(d.state.piecePos[2][0], 2), 20);
}

TEST_F(RulesTest, BuildMovableListInPieceOrder) {
    CVeskDoc& d = SetUpBoard({});
    d.state.curPlayer = 0;
    d.state.curThrow = 4;
    Place(0, {0, 10, 14, 25}); // home, legal, blocked by piece 1, legal capture
    Place(2, {13});            // cell 21, where piece 3 lands
    // With a throw of 4, piece 1 goes from 10 to 6, piece 2 would land on piece 1 at 10, and piece
    // 3 goes from 25 to 21. Unused places in the list hold -1.
    d.BuildMovableList();
    EXPECT_EQ(d.movableCount, 2);
    EXPECT_EQ(d.movable, (PerSeat<int>{1, 3, -1, -1}));
    EXPECT_EQ(d.refusal, 1) << "as the last refused piece left it";
    EXPECT_EQ(d.bumpPlayer, -1);
    EXPECT_EQ(d.bumpPiece, -1);

    d.state.curThrow = 30; // nothing moves: the list empties
    d.BuildMovableList();
    EXPECT_EQ(d.movableCount, 0);
    EXPECT_EQ(d.movable, (PerSeat<int>{-1, -1, -1, -1}));
    // 30 is more than the 25 of a piece at its start, so each piece would pass Home: refusal 0.
    EXPECT_EQ(d.refusal, 0);
}

TEST_F(RulesTest, AnyMovePossibleNeverTouchesRefusal) {
    CVeskDoc& d = SetUpBoard({});
    d.state.curPlayer = 0;
    d.state.curThrow = 4;
    Place(0, {0, 14, 10, 25}); // piece 1 is blocked by piece 2; piece 2 can move
    Place(2, {2});             // cell 6, where piece 2 lands: a capture, forgotten again
    d.refusal = -1;
    EXPECT_EQ(d.AnyMovePossible(), 1);
    // The blocked piece would normally record refusal 1; probing keeps it out. The flag must be
    // back at 0 afterwards, or later CheckMove calls would record no refusal.
    EXPECT_EQ(d.refusal, -1);
    EXPECT_EQ(d.probing, 0);
    EXPECT_EQ(d.bumpPlayer, -1);

    Place(0, {0, 3, 2, 1}); // every throw of 4 is too high
    // Set to 1 because a recorded overshoot would be 0, so a stray write would show.
    d.refusal = 1;
    EXPECT_EQ(d.AnyMovePossible(), 0);
    EXPECT_EQ(d.refusal, 1);
    EXPECT_EQ(d.probing, 0);
}

// Two players sit on seats 0 and 2, three on 0 to 2, and the order wraps to seat 0 after the last.
TEST_F(RulesTest, TurnOrderSkipsSeatsNotInPlay) {
    const std::pair<int, std::vector<int>> orders[] = {
        {2, {0, 2, 0, 2, 0}},
        {3, {0, 1, 2, 0, 1}},
        {4, {0, 1, 2, 3, 0}},
    };
    for (const auto& [players, order] : orders) {
        CVeskDoc& d = SetUpBoard({.players = players});
        d.state.curPlayer = order[0];
        for (std::size_t k = 1; k < order.size(); ++k) {
            d.NextPlayer();
            EXPECT_EQ(d.state.curPlayer, order[k]) << players << " players, step " << k;
        }
        EXPECT_EQ(d.state.gameOver, 0);
    }
}

// More people than players are cut to the number of players. With two people among three players
// they take seats 0 and 2, not 0 and 1.
TEST_F(RulesTest, InPlayAndHumanSeats) {
    struct Case {
        int players;
        int humans;
        int humansAfter;
        PerSeat<int> isHuman;
    };
    const Case cases[] = {
        {2, 4, 2, {1, 0, 1, 0}}, {2, 3, 2, {1, 0, 1, 0}}, {2, 1, 1, {1, 0, 0, 0}},
        {3, 4, 3, {1, 1, 1, 0}}, {3, 2, 2, {1, 0, 1, 0}}, {4, 4, 4, {1, 1, 1, 1}},
        {4, 3, 3, {1, 1, 1, 0}}, {4, 0, 1, {0, 0, 0, 0}}, // a demonstration: no person's seat, one
                                                          // left for after it
    };
    // Indexed by the number of players; entries 0 and 1 are fillers that no case reads.
    const std::array<PerSeat<int>, 5> inPlay{{{}, {}, {1, 0, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        CVeskDoc& d = SetUpBoard({.players = c.players, .humans = c.humans});
        EXPECT_EQ(d.settings.nHumans, c.humansAfter) << c.players << "/" << c.humans;
        EXPECT_EQ(d.isHuman, c.isHuman) << c.players << "/" << c.humans;
        for (int p = 0; p < kSeats; ++p) {
            EXPECT_EQ(d.InPlay(p), inPlay[c.players][p] == 1) << c.players << " seat " << p;
        }
    }
}

// Seat 2 opened the round, so seat 0 plays last in it. When its last piece gets to 1 - 1 = 0,
// nobody is left to answer and the game ends without passing the turn.
TEST_F(RulesTest, TwoPlayersEndAtOnceWhenTheSeatBeforeTheOpenerFinishes) {
    CVeskDoc& d = SetUpBoard({.players = 2, .pieces = 2});
    d.state.firstPlayer = 2;
    d.state.curPlayer = 0;
    Place(0, {0, 1});
    Move(1, 1);
    EXPECT_EQ(d.state.gameOver, 1);
    EXPECT_EQ(d.state.nFinished, 1);
    EXPECT_EQ(d.state.finishOrder, (PerSeat<int>{0, -1, -1, -1}));
    EXPECT_EQ(d.state.curPlayer, 0);
}

// The round runs 0, 1, 2. Seat 1 finishes with 2 - 2 = 0, seat 2 still plays and finishes with 5 -
// 5 = 0, so both count as finishers; the order keeps who came first.
TEST_F(RulesTest, ThreePlayersTieWhenTwoFinishInOneRound) {
    CVeskDoc& d = SetUpBoard({.players = 3, .pieces = 1, .humans = 3});
    d.state.firstPlayer = 0;
    d.state.curPlayer = 1;
    Place(1, {2});
    Place(2, {5});
    Move(0, 2);
    EXPECT_EQ(d.state.gameOver, 0) << "seat 2 still has its turn in this round";
    EXPECT_EQ(d.state.curPlayer, 2);
    EXPECT_EQ(d.state.finishOrder, (PerSeat<int>{1, -1, -1, -1}));
    Move(0, 5);
    EXPECT_EQ(d.state.gameOver, 1);
    EXPECT_EQ(d.state.nFinished, 2);
    EXPECT_EQ(d.state.finishOrder, (PerSeat<int>{1, 2, -1, -1}));
    EXPECT_EQ(d.state.curPlayer, 1) << "the first finisher";
}

// The round runs 1, 2, 3, 0. Seat 2 finishes, then seats 3 and 0 each take their turn without
// finishing. The game ends when the turn would come back to seat 1, the opener.
TEST_F(RulesTest, LaterSeatsPlayOutTheRoundAfterAFinish) {
    CVeskDoc& d = SetUpBoard({.players = 4, .pieces = 1});
    d.state.firstPlayer = 1;
    d.state.curPlayer = 2;
    Place(2, {3});
    Move(0, 3);
    EXPECT_EQ(d.state.curPlayer, 3);
    EXPECT_EQ(d.state.finishOrder, (PerSeat<int>{2, -1, -1, -1}))
        << "a computer seat finished first";
    Move(0, 4); // seat 3 enters
    EXPECT_EQ(d.state.curPlayer, 0);
    Move(0, 2); // seat 0 enters
    EXPECT_EQ(d.state.gameOver, 1);
    EXPECT_EQ(d.state.nFinished, 1);
    EXPECT_EQ(d.state.curPlayer, 2);
}

TEST_F(RulesTest, CompleteTurnRecordsEachFinisherOnce) {
    CVeskDoc& d = SetUpBoard({.players = 2, .pieces = 2});
    d.state.firstPlayer = 2;
    d.state.curPlayer = 0;
    Place(0, {0, 4});
    Move(1, 3);
    EXPECT_EQ(d.state.nFinished, 0) << "a piece still out";
    EXPECT_EQ(d.state.curPlayer, 2);
    d.NextPlayer();
    Move(1, 1);
    ASSERT_EQ(d.state.gameOver, 1);
    // After the end the first finisher is curPlayer again: a further call adds nobody.
    d.CompleteTurn();
    EXPECT_EQ(d.state.nFinished, 1);
    EXPECT_EQ(d.state.finishOrder, (PerSeat<int>{0, -1, -1, -1}));
}

TEST_F(RulesTest, AllHomeAndCountOnCellUseOnlyThePiecesInPlay) {
    CVeskDoc& d = SetUpBoard({.pieces = 2});
    d.state.curPlayer = 0;
    // Pieces 2 and 3 are still at 25, but only two pieces are in play, so the seat counts as all
    // home.
    Place(0, {0, 0, 25, 25});
    EXPECT_EQ(d.AllHome(), 1);
    Place(0, {0, 1});
    EXPECT_EQ(d.AllHome(), 0);

    Place(0, {20, 20, 20});
    EXPECT_EQ(d.CountOnCell(0, 20, d.settings.nPieces), 2);
    EXPECT_EQ(d.CountOnCell(0, 20, 1), 1);
    EXPECT_EQ(d.CountOnCell(0, 20, 3), 3);
    Place(2, {12}); // seat 2 counts cells, not track positions
    EXPECT_EQ(d.CountOnCell(2, 20, d.settings.nPieces), 1);
    EXPECT_EQ(d.CountOnCell(2, 12, d.settings.nPieces), 0);
    // Seat 2's piece 1 is still at its start, which counts as 25 with no conversion to a shared
    // cell.
    EXPECT_EQ(d.CountOnCell(2, 25, d.settings.nPieces), 1);
}

TEST_F(RulesTest, NewGameStartsAfresh) {
    CVeskDoc& d = SetUpBoard({.size = 3, .maxThrow = 11});
    EXPECT_EQ(d.settings.maxThrow, 6);
    // The state below is made wrong on purpose, so that a field NewGame does not reset fails a
    // check.
    d.state.gameStarted = d.state.gameOver = 1;
    d.state.nFinished = 2;
    d.state.finishOrder = {0, 2, -1, -1};
    d.state.curThrow = d.state.undo.curThrow = d.chosenPiece = d.refusal = 3;
    d.probing = 1;
    d.state.stage = TurnStage::Thrown;
    d.bumpPlayer = d.bumpPiece = 1;
    d.movableCount = 2;
    // Seat 1 has no part in a two-player game, yet its slot must be refilled too: the loops at the
    // end check the whole of both tables.
    d.state.piecePos[1][5] = d.state.undo.piecePos[0][0] = 4;
    d.settings.boardSize = BoardSize::Large;
    d.settings.maxThrow = 11;
    d.settings.animationSpeed = 0;
    d.settings.NumbersSpeed = 3;
    d.NewGame();

    EXPECT_EQ(d.settings.maxThrow, 11) << "the limit is for the small board only";
    // Large is 7 by 7, so 49 cells, and 49 is also each piece's start below.
    EXPECT_EQ(d.nCells, 49);
    // Speed 0 gives 40 and numbers speed 3 gives 0: NewGame derives both delays anew from the
    // speeds.
    EXPECT_EQ(d.settings.stepDelay, 40);
    EXPECT_EQ(d.settings.numbersDelay, 0);
    EXPECT_EQ(d.state.gameStarted + d.state.gameOver + d.state.nFinished, 0);
    EXPECT_EQ(d.state.finishOrder, (PerSeat<int>{-1, -1, -1, -1}));
    EXPECT_EQ(d.state.curThrow, 1);
    EXPECT_EQ(d.state.undo.curThrow, -1);
    EXPECT_EQ(d.chosenPiece, -1);
    EXPECT_EQ(d.refusal, -1);
    EXPECT_EQ(d.state.stage, TurnStage::BeforeThrow);
    EXPECT_EQ(d.probing + d.movableCount, 0);
    EXPECT_EQ(d.bumpPlayer, -1);
    EXPECT_EQ(d.bumpPiece, -1);
    EXPECT_EQ(d.state.curPlayer, d.state.firstPlayer);
    for (const auto* table : {&d.state.piecePos, &d.state.undo.piecePos}) {
        for (const auto& seat : *table) {
            for (int pos : seat) {
                EXPECT_EQ(pos, 49);
            }
        }
    }
}

TEST_F(RulesTest, NewGameSeedsTheGeneratorWithTheLow32BitsOfTheTime) {
    // 7 * 2^32 + 5 keeps only 5 in its low 32 bits, so a seed of 5 must give the same generator
    // state. Set before SetUpBoard, whose new game reads the clock.
    harness.clock.calendar = (std::int64_t{7} << 32) + 5;
    CVeskDoc& d = SetUpBoard({});
    Random reference;
    reference.srand(5);
    reference.rand(); // the first draw chose the first player
    EXPECT_EQ(d.state.randomState, reference.state());
}

TEST_F(RulesTest, FirstPlayerIsASeatInPlayWithTheRightOdds) {
    // With three players seat 0 opens half of the games, as often as the other two together.
    const std::pair<int, PerSeat<double>> odds[] = {
        {2, {0.5, 0.0, 0.5, 0.0}},
        {3, {0.5, 0.25, 0.25, 0.0}},
        {4, {0.25, 0.25, 0.25, 0.25}},
    };
    constexpr int kGames = 4000;
    for (const auto& [players, want] : odds) {
        CVeskDoc& d = SetUpBoard({.players = players});
        PerSeat<int> seen{};
        for (int g = 0; g < kGames; ++g) {
            // Each game gets its own time, since the same time would seed the same first player.
            harness.clock.calendar = 1'700'000'000 + g * 7919;
            d.NewGame();
            ++seen[d.state.firstPlayer];
        }
        for (int p = 0; p < kSeats; ++p) {
            const double share = static_cast<double>(seen[p]) / kGames;
            if (want[p] == 0.0) {
                EXPECT_EQ(seen[p], 0) << players << " players, seat " << p;
            } else {
                // For a share of 0.5 over 4000 games the standard deviation is about 0.008, so
                // 0.04 allows roughly five of them. The times are fixed, so the counts repeat from
                // run to run.
                EXPECT_NEAR(share, want[p], 0.04) << players << " players, seat " << p;
            }
        }
    }
}

} // namespace
} // namespace tolvix::test
