// The danger estimate: the board and the position as byte lanes, and the figures it judges.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/types.h"

#include <array>
#include <cstdint>

namespace tolvix {

class CVeskDoc;
namespace test {
struct EvaluationAccess;
}

inline constexpr int kLanePieces = 4;                   // pieces a seat the lanes hold
inline constexpr int kLanes = kSeats * kLanePieces;     // lane = seat * kLanePieces + piece
inline constexpr int kLargestThrow = 11;                // the largest maxThrow the tables hold
inline constexpr int kFarthest = 2 * kLargestThrow + 1; // distances 0..2 * maxThrow

// Sixteen bytes, one per lane; arithmetic and comparisons work lane by lane.
using Lanes = std::uint8_t __attribute__((vector_size(kLanes)));

// The board as the evaluation sees it. Rebuilt by PrepareEvalBoard when the shape, the cell
// count or the largest throw differ from what it was made for, or the safe cells were built
// again (BuildSafeCells, the one writer of safeCell, counts them in boardGeneration).
struct EvalBoard {
    std::uint64_t generation = 0; // counts rebuilds, so that stale results are known
    std::uint64_t madeFor = 0;    // the document's boardGeneration
    int shape = -1;
    int cells = -1;
    int maxThrow = -1;
    std::uint64_t safe = 0;                                    // bit c: safe cell c
    PerSeat<std::array<std::uint8_t, kMaxCells + 1>> cellOf{}; // [seat][track position]
    // [cell]: lane s holds the track position of the cell on the route of lane s's seat, so
    // that the pieces' positions less this give every piece's distance behind the cell.
    std::array<Lanes, kMaxCells> lane{};
    // The weight of a threat from distance d, each inside its own window only and 0.0 outside
    // it: a threat adds its weight to the one sum its distance belongs to and 0.0 to the
    // other, which changes no sum (a sum that starts at +0.0 is never -0.0).
    std::array<double, kFarthest> near{}; // ThrowProbability(d), d in 1..maxThrow
    std::array<double, kFarthest> far{};  // ThrowProbability(d) * (2 * maxThrow - d + 1),
                                          // d in maxThrow + 1..2 * maxThrow
};
static_assert(kMaxCells <= 64, "a set of cells is one 64-bit word");

// The pieces as the evaluation holds them: what it needs of one position, patched by each move.
struct LanePosition {
    Lanes pos{};               // track positions; lanes of unused pieces hold nCells
    Lanes cell{};              // the cell of each lane
    std::uint16_t inPlay = 0;  // used lanes of seats in play
    std::uint16_t targets = 0; // lanes that can be captured: in play, on an ordinary cell
    std::uint16_t sources = 0; // lanes that threaten (see RefreshSources)
    std::uint16_t safe = 0;    // lanes on a safe cell (Home and the start too)
    PerSeat<int> steps{};      // per seat: the sum of its lanes' track positions
};

// The position the document's pieces stand in, kept up to date by each move (MovePiece) and
// made afresh when the pieces were moved by hand. Valid for `shown` on board `generation`.
struct KeptPosition {
    std::uint64_t generation = 0; // 0: none
    int pieces = 0;
    int players = 0;
    bool exact = false; // the lanes hold every piece as it stands (see KeepPosition)
    unsigned seats = 0; // bit e: seat e is in play
    PerSeat<std::array<int, kLanePieces>> shown{}; // piecePos it stands for
    LanePosition lanes;
    // The verdicts of every move of one seat and throw on this position (-1: none kept).
    int verdictSeat = -1;
    int verdictThrow = 0;
    PerSeat<MoveVerdict> verdicts{};
};

// What one judgement of a position gives: per seat, and per seat and piece for safety.
struct Judgement {
    PerSeat<double> risk{};
    PerSeat<double> standing{};
    PerSeat<double> progress{};
    PerSeat<double> exposure{};
    std::array<PerSeat<double>, 4> safety{};
};

// The danger estimate of the document's position and of the computer's candidate moves, with
// what it keeps between judgements. The document holds it privately and hands out only a
// const reference, so that everything outside game/ reads it and only game/ writes it.
class Evaluation {
  public:
    // The figures of the last judgement (EvaluateAll, or the last candidate tried).
    const PerSeat<double>& Standing() const { return standing_; }
    const PerSeat<double>& Risk() const { return Now().risk; }
    const PerSeat<double>& Progress() const { return Now().progress; }
    const PerSeat<double>& Exposure() const { return Now().exposure; }
    const std::array<PerSeat<double>, 4>& Safety() const { return Now().safety; }
    // The standings before the candidates were tried, and each candidate's figures.
    const PerSeat<double>& SavedStanding() const { return savedStanding_; }
    const std::array<PerSeat<double>, 4>& CandStanding() const { return candStanding_; }
    const std::array<PerSeat<double>, 4>& CandExposure() const { return candExposure_; }
    const EvalBoard& Board() const { return board_; }

    // Whether the kept position shows doc's pieces on today's board tables, every one of them.
    bool PositionKept(const CVeskDoc& doc) const;
    // The rule of a move on the kept position; requires PositionKept.
    MoveVerdict JudgeKept(const CVeskDoc& doc, int seat, int piece, int throwValue) const;

    // ---- Written by the document's operations (game/) alone --------------------------------
    void Reset();  // what NewGame does: zero figures, every safety 1, nothing kept
    void Forget(); // the next judgement computes afresh (for benchmarks and checks)
    void EvaluateAll(const CVeskDoc& doc);
    // Every movable piece of doc tried on a copy of the position, with the next seat about
    // to throw; the standings end as they were.
    void EvaluateCandidates(const CVeskDoc& doc);
    // The verdicts of every move of seat by throwValue, kept for the position.
    const PerSeat<MoveVerdict>& Verdicts(const CVeskDoc& doc, int seat, int throwValue);
    // Follows a move MovePiece has just made.
    void FollowMove(const CVeskDoc& doc, int seat, int piece, const MoveVerdict& verdict);
    // The Master's look-ahead starts from the standings of the game it looks at.
    void AdoptStandings(const PerSeat<double>& standing) { standing_ = standing; }

  private:
    friend struct test::EvaluationAccess;
    // A judgement of the position `key` (every lane's track position: exact, where a hash could
    // take one position for another) on the kept position's board, pieces and players.
    struct Record {
        bool valid = false;
        int seat = -1; // about to throw
        Lanes key{};
        Judgement figures;
    };
    // Whether the lanes hold doc's position: its first four pieces a seat, those off the board
    // at their start.
    bool LanesHold(const CVeskDoc& doc) const;
    // Makes the lanes hold doc's position; false on a board the tables do not hold. They
    // mostly do already, so that test comes first and costs no more than itself.
    bool KeepPosition(const CVeskDoc& doc) { return LanesHold(doc) || MakePosition(doc); }
    bool MakePosition(const CVeskDoc& doc);
    int TryCandidates(const CVeskDoc& doc);
    // The slot the next judgement goes to, made current.
    Judgement& NewRecord(const Lanes& key, int seat);
    // The last judgement: a kept one, or the reset's own.
    const Judgement& Now() const { return nowRecord_ < 0 ? own_ : records_[nowRecord_].figures; }

    // The standings shown: the last judgement's, or those before the trials after them.
    PerSeat<double> standing_{};
    Judgement own_;
    int nowRecord_ = -1; // the kept judgement that is the last one, or -1 for own_
    PerSeat<double> savedStanding_{};
    std::array<PerSeat<double>, 4> candExposure_{};
    std::array<PerSeat<double>, 4> candStanding_{};
    EvalBoard board_;
    KeptPosition kept_;
    // The last judgements, one per candidate of a decision, replaced in turn: the chosen
    // trial is found again when its move is made.
    std::array<Record, 4> records_{};
    int nextRecord_ = 0;
};

} // namespace tolvix
