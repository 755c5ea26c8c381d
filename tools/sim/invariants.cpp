// The game's invariants, worked out from the board and the rules of a move without the rule code.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariants.h"

#include <array>
#include <utility>

namespace tolvix::sim {

namespace {

using Result = std::optional<Violation>;

// The checks below share one convention: an empty Result means the rule holds, and a filled one
// carries the first fault found. Returning from here ends a check at once, so a caller sees one
// violation at a time.
Result Broken(std::string invariant, std::string detail) {
    return Violation{std::move(invariant), std::move(detail)};
}

// Names a piece in the detail texts, always seat first and then slot, both counted from 0.
std::string Piece(int seat, int piece) {
    return "seat " + std::to_string(seat) + " piece " + std::to_string(piece);
}

// Written out again on purpose, not taken from game/setting_rules.h: a fault in the game's seat
// rule must not hide from the checker of the game.
bool SeatInPlay(int seat, int players) {
    // Two players sit opposite each other in seats 0 and 2, not 0 and 1. Each case also bounds the
    // seat from below, so the -1 of an empty finish entry counts as not in play.
    switch (players) {
    case 2:
        return seat == 0 || seat == 2;
    case 3:
        return seat >= 0 && seat <= 2;
    default:
        return seat >= 0 && seat < kSeats;
    }
}

// The next seat in play after `seat`, going round the table.
int NextSeat(int seat, int players) {
    int next = seat;
    // The step comes before the test, so the seat passed in is left even though it is in play
    // itself. With two players seat 0 tries 1, which is empty, and settles on 2; from 2 it passes
    // 3 and wraps to 0.
    do {
        next = (next + 1) % kSeats;
    } while (!SeatInPlay(next, players));
    return next;
}

// Gives the number of the start cell, which is also the highest cell number, as Home is 0. A
// square of size 5 gives 25; a circle of size 5 has 5 / 2 = 2 rings and gives 16 * 2 + 1 = 33. The
// halving is integer division, and CheckBoard lets only the known sizes come this far.
int CellsOfBoard(int shape, int size) {
    return shape == 0 ? size * size : 16 * (size / 2) + 1;
}

// The safe cells of a board, Home and the start included.
std::array<int, kMaxCells> ExpectedSafe(int shape, int size) {
    // The braces set every flag to 0, so a cell not named below is expected to be ordinary.
    std::array<int, kMaxCells> safe{};
    const int cells = CellsOfBoard(shape, size);
    safe[0] = 1;
    safe[cells] = 1;
    // Counting begins at ring 2, so a size 3 board, where size / 2 is 1, skips the loop and has no
    // safe cells besides Home and the start.
    for (int ring = 2; ring <= size / 2; ++ring) {
        if (shape == 0) {
            // The last cell of a square ring, from which the corners lie 2 * ring apart going
            // back. For ring 2 that is 5 * 5 - 1 = 24, giving corners 24, 20, 16 and 12; for ring
            // 3 it is 48, giving 48, 42, 36 and 30.
            const int last = (2 * ring + 1) * (2 * ring + 1) - 1;
            for (int corner = 0; corner < 4; ++corner) {
                safe[last - 2 * ring * corner] = 1;
            }
        } else {
            // A circle ring has 16 cells and every fourth one is safe, ending with its last. Ring
            // 2 gives 20, 24, 28 and 32, ring 3 gives 36, 40, 44 and 48.
            for (int cell = 16 * ring - 12; cell <= 16 * ring; cell += 4) {
                safe[cell] = 1;
            }
        }
    }
    return safe;
}

// An ordinary cell is one where a piece can be captured and no two may stand together. The range
// is tested before the flag is read, which keeps the index inside the board and rules out Home and
// the start whatever their flags say.
bool Ordinary(const CVeskDoc& d, int cell) {
    return cell > 0 && cell < d.nCells && d.safeCell[cell] == 0;
}

// Position 0 is Home. Only the slots in use are read, and a count of 0 would make every seat look
// finished, which is why CheckBoard demands at least one piece.
bool AllHome(const PerPiece<int>& positions, int seat, int pieces) {
    for (int i = 0; i < pieces; ++i) {
        if (positions[seat][i] != 0) {
            return false;
        }
    }
    return true;
}

// Looks at the first `count` entries only. CheckFinishes passes an entry's own index as the count
// to search just the entries before it, which is how it finds a seat recorded twice.
bool Finished(const PerSeat<int>& order, int count, int seat) {
    for (int k = 0; k < count; ++k) {
        if (order[k] == seat) {
            return true;
        }
    }
    return false;
}

// The piece of any seat on `cell` in `positions`, or {-1, -1}.
std::pair<int, int> PieceOn(const CVeskDoc& d, const PerPiece<int>& positions, int cell) {
    // Track positions are relative to a seat, so two seats can only be compared after ToCell has
    // turned both into board cells. The first match is returned, which is enough for the ordinary
    // cells CheckMove asks about, as CheckPositions allows one piece there.
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < d.settings.nPieces; ++i) {
            if (d.ToCell(positions[p][i], p) == cell) {
                return {p, i};
            }
        }
    }
    return {-1, -1};
}

// Whether piece i of seat may move by t on `positions`: Home by exact count, never onto an
// own piece on an ordinary cell.
bool Legal(const CVeskDoc& d, const PerPiece<int>& positions, int seat, int i, int t) {
    // Positions count down towards Home, so a throw is subtracted. From position 3 a throw of 3
    // lands on 0 and is legal, while a throw of 5 gives -2 and is refused before ToCell sees it. A
    // piece already Home fails the same way for any throw of 1 or more.
    const int target = positions[seat][i] - t;
    if (target < 0) {
        return false;
    }
    const int cell = d.ToCell(target, seat);
    // Safe cells, Home and the start may hold several pieces, so nothing there can block the
    // landing.
    if (!Ordinary(d, cell)) {
        return true;
    }
    // The loop does not skip piece i. It cannot block itself, because a throw of at least 1 puts
    // the target on another cell of its track.
    for (int j = 0; j < d.settings.nPieces; ++j) {
        if (d.ToCell(positions[seat][j], seat) == cell) {
            return false;
        }
    }
    return true;
}

// Needs CheckBoard to have passed, since nCells and nPieces bound the loops and the array index.
// It walks all seats, including those out of play, and notes which seat stands on each ordinary
// cell.
Result CheckPositions(const CVeskDoc& d) {
    std::array<int, kMaxCells> seatOnCell{};
    seatOnCell.fill(-1);
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < d.settings.nPieces; ++i) {
            const int pos = d.state.piecePos[p][i];
            // Tested before ToCell is called, so that the mapping gets only positions that lie on
            // the track.
            if (pos < 0 || pos > d.nCells) {
                return Broken("position-range", Piece(p, i) + " at track position " +
                                                    std::to_string(pos) + ", outside 0.." +
                                                    std::to_string(d.nCells));
            }
            // The start is position nCells, so a seat nobody plays must show exactly that value
            // for each piece.
            if (!SeatInPlay(p, d.settings.nPlayers) && pos != d.nCells) {
                return Broken("seat-out-of-play", Piece(p, i) +
                                                      " left its start at track position " +
                                                      std::to_string(pos));
            }
            const int cell = d.ToCell(pos, p);
            // Guards the array index below against a wrong mapping, even though the track position
            // itself was in range.
            if (cell < 0 || cell > d.nCells) {
                return Broken("position-range",
                              Piece(p, i) + " maps to cell " + std::to_string(cell));
            }
            if (Ordinary(d, cell)) {
                // Any earlier piece counts, also one of the same seat, because a seat may not
                // stack its own pieces on an ordinary cell either.
                if (seatOnCell[cell] >= 0) {
                    return Broken("shared-cell", "ordinary cell " + std::to_string(cell) +
                                                     " holds a piece of seat " +
                                                     std::to_string(seatOnCell[cell]) + " and " +
                                                     Piece(p, i));
                }
                seatOnCell[cell] = p;
            }
        }
    }
    return std::nullopt;
}

// Checks the finish record in three steps: the count, the entries one by one, then the record
// against the pieces. The count comes first because Finished reads that many entries of the array.
Result CheckFinishes(const CVeskDoc& d) {
    if (d.state.nFinished < 0 || d.state.nFinished > d.settings.nPlayers) {
        return Broken("finish-order", "nFinished is " + std::to_string(d.state.nFinished));
    }
    for (int k = 0; k < kSeats; ++k) {
        const int seat = d.state.finishOrder[k];
        // Slots past the last finisher must still hold -1, so a leftover seat number is caught
        // even though the count hides it.
        if (k >= d.state.nFinished) {
            if (seat != -1) {
                return Broken("finish-order", "entry " + std::to_string(k) + " is " +
                                                  std::to_string(seat) + " after " +
                                                  std::to_string(d.state.nFinished) + " finishers");
            }
        } else if (!SeatInPlay(seat, d.settings.nPlayers) ||
                   Finished(d.state.finishOrder, k, seat)) {
            return Broken("finish-order", "entry " + std::to_string(k) + " names seat " +
                                              std::to_string(seat) + ", not in play or twice");
        }
    }
    // The two facts must agree in both directions: a seat with every piece Home is recorded, and a
    // recorded seat has every piece Home. The message tells which side failed.
    for (int p = 0; p < kSeats; ++p) {
        if (SeatInPlay(p, d.settings.nPlayers) &&
            AllHome(d.state.piecePos, p, d.settings.nPieces) !=
                Finished(d.state.finishOrder, d.state.nFinished, p)) {
            return Broken("finish-home", "seat " + std::to_string(p) +
                                             (Finished(d.state.finishOrder, d.state.nFinished, p)
                                                  ? " is recorded as finished with pieces out"
                                                  : " has every piece Home but no finish record"));
        }
    }
    return std::nullopt;
}

Result CheckSeatToMove(const CVeskDoc& d) {
    if (d.state.gameOver != 0 && d.state.gameOver != 1) {
        return Broken("game-end", "gameOver is " + std::to_string(d.state.gameOver));
    }
    // Once the game is over curPlayer names the winner, the first entry of the finish order, and
    // not a seat about to throw. The tests for a seat to move would therefore reject a correct
    // end, so this branch returns before them.
    if (d.state.gameOver == 1) {
        if (d.state.nFinished < 1 || d.state.curPlayer != d.state.finishOrder[0]) {
            return Broken("game-end", "the game is over but curPlayer " +
                                          std::to_string(d.state.curPlayer) +
                                          " is not the first finisher");
        }
        return std::nullopt;
    }
    if (!SeatInPlay(d.state.curPlayer, d.settings.nPlayers)) {
        return Broken("current-seat", "curPlayer " + std::to_string(d.state.curPlayer) +
                                          " is not in play with " +
                                          std::to_string(d.settings.nPlayers) + " players");
    }
    if (Finished(d.state.finishOrder, d.state.nFinished, d.state.curPlayer)) {
        return Broken("current-seat",
                      "seat " + std::to_string(d.state.curPlayer) + " is to move after finishing");
    }
    return std::nullopt;
}

// Works out the legal pieces again from the positions before the turn, because the document
// already shows the move. The list must hold the same pieces in ascending order: if pieces 0 and 2
// can move, it is 0, 2 and then -1 in the free slots, with a count of 2.
Result CheckMovableList(const CVeskDoc& d, const TurnStart& before, const TurnRecord& turn) {
    std::string expected;
    std::string reported;
    int count = 0;
    bool same = true;
    for (int i = 0; i < d.settings.nPieces; ++i) {
        if (Legal(d, before.piecePos, turn.seat, i, turn.throwValue)) {
            expected += ' ' + std::to_string(i);
            // The count is compared before the slot is read, so a list that is too short fails
            // here without looking at its unused part.
            same = same && count < turn.movableCount && turn.movable[count] == i;
            ++count;
        }
    }
    // Collects the reported pieces for the message and also checks that slots beyond the count
    // hold -1.
    for (int c = 0; c < kSeats; ++c) {
        if (c < turn.movableCount) {
            reported += ' ' + std::to_string(turn.movable[c]);
        } else if (turn.movable[c] != -1) {
            same = false;
        }
    }
    // The count is compared apart from `same`, since extra pieces at the end of the list would not
    // upset the comparison by slot.
    if (!same || count != turn.movableCount) {
        return Broken("movable-list", "throw " + std::to_string(turn.throwValue) + " lets pieces" +
                                          expected + " move, the list held" + reported);
    }
    return std::nullopt;
}

// The positions after the move: the piece moved by exactly the throw, an opponent on its
// ordinary landing cell back at its start, nothing else changed.
Result CheckMove(const CVeskDoc& d, const TurnStart& before, const TurnRecord& turn) {
    // Starts from the old positions and applies only what the turn should have changed; the
    // document is then compared with the result piece by piece.
    PerPiece<int> expected = before.piecePos;
    // A negative piece means that the turn passed without a move, which is right only when nothing
    // was movable.
    if (turn.piece >= 0) {
        bool listed = false;
        for (int c = 0; c < turn.movableCount; ++c) {
            listed = listed || turn.movable[c] == turn.piece;
        }
        if (!listed) {
            return Broken("move-step", Piece(turn.seat, turn.piece) + " moved but was not movable");
        }
        const int target = before.piecePos[turn.seat][turn.piece] - turn.throwValue;
        const int cell = d.ToCell(target, turn.seat);
        if (Ordinary(d, cell)) {
            // Looks in the positions before the move, as a captured piece has already left the
            // cell in the document. CheckMovableList has run by now and ruled out an own piece on
            // the target, so whatever is found belongs to an opponent.
            const auto [q, j] = PieceOn(d, before.piecePos, cell);
            if (q >= 0) {
                expected[q][j] = d.nCells;
            }
        }
        expected[turn.seat][turn.piece] = target;
    } else if (turn.movableCount != 0) {
        return Broken("move-step",
                      "no piece moved though " + std::to_string(turn.movableCount) + " could");
    }
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < d.settings.nPieces; ++i) {
            if (d.state.piecePos[p][i] != expected[p][i]) {
                // A capture missed, or one made where none was due, is a capture fault.
                const bool capture =
                    expected[p][i] != before.piecePos[p][i] || d.state.piecePos[p][i] == d.nCells;
                // The moved piece is reported as a step fault first, even when the capture test is
                // true for it as well.
                const bool mover = p == turn.seat && i == turn.piece;
                return Broken(mover     ? "move-step"
                              : capture ? "capture"
                                        : "still-piece",
                              Piece(p, i) + " went from " + std::to_string(before.piecePos[p][i]) +
                                  " to " + std::to_string(d.state.piecePos[p][i]) + ", expected " +
                                  std::to_string(expected[p][i]) + " (throw " +
                                  std::to_string(turn.throwValue) + ")");
            }
        }
    }
    return std::nullopt;
}

// A finisher is recorded on the turn its last piece comes Home, and nothing else changes
// the record; the turn then passes to the next seat in play, and the game ends exactly when
// that seat opened the game after someone has finished.
Result CheckRecordAndOrder(const CVeskDoc& d, const TurnStart& before, const TurnRecord& turn) {
    // True only on the turn that brings the last piece Home; a seat that was complete before is
    // not added again.
    const bool newFinisher = !AllHome(before.piecePos, turn.seat, d.settings.nPieces) &&
                             AllHome(d.state.piecePos, turn.seat, d.settings.nPieces);
    PerSeat<int> order = before.finishOrder;
    int finished = before.nFinished;
    if (newFinisher && finished < kSeats) {
        order[finished++] = turn.seat;
    }
    // The whole array is compared, so a changed earlier entry is found as well as a wrong count.
    if (d.state.nFinished != finished || d.state.finishOrder != order) {
        return Broken("finish-order", "after seat " + std::to_string(turn.seat) + "'s turn " +
                                          std::to_string(d.state.nFinished) +
                                          " finishers, expected " + std::to_string(finished));
    }
    const int next = NextSeat(turn.seat, d.settings.nPlayers);
    // The round is played out so that each seat gets the same number of turns. With two players
    // and seat 0 opening, seat 0 may finish first, but the next seat is 2 and the game goes on;
    // after seat 2's turn the next is 0 again and the game is over.
    const int over = finished > 0 && next == d.state.firstPlayer ? 1 : 0;
    if (d.state.gameOver != over) {
        return Broken("game-end", over == 1 ? "the round is complete but the game goes on"
                                            : "the game ended before the round was complete");
    }
    // Checked only while the game goes on. At its end curPlayer must be the winner, which
    // CheckState has already verified in CheckTurn.
    if (over == 0 && d.state.curPlayer != next) {
        return Broken("turn-order", "seat " + std::to_string(d.state.curPlayer) + " follows seat " +
                                        std::to_string(turn.seat) + ", expected seat " +
                                        std::to_string(next));
    }
    return std::nullopt;
}

// The board and the counts every other check indexes by.
Result CheckBoard(const CVeskDoc& d) {
    const bool sizeOk = d.settings.boardSize == BoardSize::Small ||
                        d.settings.boardSize == BoardSize::Medium ||
                        d.settings.boardSize == BoardSize::Large;
    // A bad size or shape ends the condition before CellsOfBoard is asked, so the cell count is
    // compared only for boards its formula knows.
    if (!sizeOk ||
        (d.settings.boardShape != BoardShape::Square &&
         d.settings.boardShape != BoardShape::Circle) ||
        d.nCells !=
            CellsOfBoard(ShapeNumber(d.settings.boardShape), SizeNumber(d.settings.boardSize))) {
        return Broken("board", "shape " + std::to_string(ShapeNumber(d.settings.boardShape)) +
                                   " size " + std::to_string(SizeNumber(d.settings.boardSize)) +
                                   " with " + std::to_string(d.nCells) + " cells");
    }
    if (d.settings.nPlayers < 2 || d.settings.nPlayers > kSeats || d.settings.nPieces < 1 ||
        d.settings.nPieces > kPieceSlots) {
        return Broken("board", std::to_string(d.settings.nPlayers) + " players with " +
                                   std::to_string(d.settings.nPieces) + " pieces");
    }
    // The smallest board takes at most 6, the others up to 11. This tests the setting; the throw
    // itself is tested against LargestThrow, so with maxThrow 8 a throw of 11 passes.
    if (d.settings.maxThrow < 2 || d.settings.maxThrow > 11 ||
        (d.settings.boardSize == BoardSize::Small && d.settings.maxThrow > 6)) {
        return Broken("throw-range", "maxThrow " + std::to_string(d.settings.maxThrow) +
                                         " on size " +
                                         std::to_string(SizeNumber(d.settings.boardSize)));
    }
    return std::nullopt;
}

} // namespace

int LargestThrow(int maxThrow) {
    return maxThrow <= 6 ? maxThrow : 11;
}

TurnStart TurnStart::Of(const CVeskDoc& doc) {
    // The values are matched to the members by position, and the first three are plain ints, so a
    // change of order in the struct would still compile and mix them up.
    return {doc.state.curPlayer, doc.state.gameOver, doc.state.nFinished, doc.state.finishOrder,
            doc.state.piecePos};
}

std::optional<Violation> CheckSetUp(const CVeskDoc& d) {
    if (auto broken = CheckBoard(d)) {
        return broken;
    }
    // Safe to work out only after CheckBoard, as the shape and size decide which array elements
    // are written.
    const auto safe =
        ExpectedSafe(ShapeNumber(d.settings.boardShape), SizeNumber(d.settings.boardSize));
    // Runs up to and including nCells, because the start has a flag of its own.
    for (int cell = 0; cell <= d.nCells; ++cell) {
        if (d.safeCell[cell] != safe[cell]) {
            return Broken("safe-cells", "cell " + std::to_string(cell) + " has flag " +
                                            std::to_string(d.safeCell[cell]));
        }
    }
    // Every seat's track visits every cell once, from its start to Home.
    for (int p = 0; p < kSeats; ++p) {
        std::array<int, kMaxCells> seen{};
        for (int t = 0; t <= d.nCells; ++t) {
            const int cell = d.ToCell(t, p);
            // Home and the start must be met at the ends of the track and nowhere between:
            // position 0 pairs only with cell 0, and position nCells only with cell nCells.
            const bool ends = (t == 0) == (cell == 0) && (t == d.nCells) == (cell == d.nCells);
            // The range test stands before seen[cell] and must stay there, as the index depends on
            // it. There are as many positions as cells, so with no cell met twice each is visited.
            // The last test demands that ToTrackPos undoes ToCell.
            if (cell < 0 || cell > d.nCells || !ends || seen[cell]++ != 0 ||
                d.ToTrackPos(cell, p) != t) {
                return Broken("track", "seat " + std::to_string(p) + " track position " +
                                           std::to_string(t) + " maps to cell " +
                                           std::to_string(cell));
            }
        }
    }
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < d.settings.nPieces; ++i) {
            if (d.state.piecePos[p][i] != d.nCells) {
                return Broken("set-up", Piece(p, i) + " does not begin at its start");
            }
        }
    }
    if (d.state.gameOver != 0 || d.state.nFinished != 0 ||
        d.state.curPlayer != d.state.firstPlayer) {
        return Broken("set-up", "a new game is over, has finishers or a seat other than the "
                                "opener to move");
    }
    // The general rules hold for a new game too, so they are run last and add the tests on the
    // seats and the opening throw.
    return CheckState(d);
}

std::optional<Violation> CheckState(const CVeskDoc& d) {
    // The order matters: the board check validates the counts the others use as loop limits, and
    // the finish check validates nFinished before CheckSeatToMove searches that many entries.
    if (auto broken = CheckBoard(d)) {
        return broken;
    }
    if (auto broken = CheckPositions(d)) {
        return broken;
    }
    if (auto broken = CheckFinishes(d)) {
        return broken;
    }
    if (auto broken = CheckSeatToMove(d)) {
        return broken;
    }
    if (d.state.curThrow < 1 || d.state.curThrow > LargestThrow(d.settings.maxThrow)) {
        return Broken("throw-range", "throw " + std::to_string(d.state.curThrow) +
                                         " with maxThrow " + std::to_string(d.settings.maxThrow));
    }
    return std::nullopt;
}

// Judges the turn from cheap to detailed: who played, what was thrown, whether the new position is
// valid at all, and then list, move and record. Rules and settings are read from the document
// after the turn, while `before` supplies the old positions and finish record.
std::optional<Violation> CheckTurn(const TurnStart& before, const TurnRecord& turn,
                                   const CVeskDoc& after) {
    if (before.gameOver != 0) {
        return Broken("game-end", "a turn was played after the end of the game");
    }
    if (turn.seat != before.curPlayer) {
        return Broken("turn-order", "seat " + std::to_string(turn.seat) + " played in seat " +
                                        std::to_string(before.curPlayer) + "'s turn");
    }
    // The document keeps the throw just played in curThrow until the next one, so the record and
    // the document must agree here.
    if (turn.throwValue != after.state.curThrow || turn.throwValue < 1 ||
        turn.throwValue > LargestThrow(after.settings.maxThrow)) {
        return Broken("throw-range", "throw " + std::to_string(turn.throwValue) + " (curThrow " +
                                         std::to_string(after.state.curThrow) + ") with maxThrow " +
                                         std::to_string(after.settings.maxThrow));
    }
    if (auto broken = CheckState(after)) {
        return broken;
    }
    // Must come before CheckMove, which accepts the moved piece on the strength of this list.
    if (auto broken = CheckMovableList(after, before, turn)) {
        return broken;
    }
    if (auto broken = CheckMove(after, before, turn)) {
        return broken;
    }
    return CheckRecordAndOrder(after, before, turn);
}

} // namespace tolvix::sim
