// The threat table: every piece's distance behind a cell read from the cell's lanes, and the sums.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/threat_table.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tolvix {

namespace {

using LaneMask = std::int8_t __attribute__((vector_size(kLanes))); // -1 or 0 per lane

constexpr int SeatOf(int lane) {
    return static_cast<int>(static_cast<unsigned>(lane) / kLanePieces); // lanes are never negative
}
constexpr std::uint16_t Bit(int lane) {
    return static_cast<std::uint16_t>(1U << lane);
}
constexpr std::uint16_t SeatLanes(int seat) {
    return static_cast<std::uint16_t>(((1U << kLanePieces) - 1) << (seat * kLanePieces));
}
constexpr std::uint64_t CellBit(int cell) {
    return std::uint64_t{1} << cell;
}

Lanes Splat(int value) {
    return Lanes{} + static_cast<std::uint8_t>(value);
}

// Bit k set where lane k of the comparison held.
std::uint16_t MaskOf(LaneMask m) {
#if defined(__SSE2__)
    return static_cast<std::uint16_t>(_mm_movemask_epi8(std::bit_cast<__m128i>(m)));
#else
    unsigned bits = 0;
    for (int k = 0; k < kLanes; ++k) {
        bits |= (m[k] != 0 ? 1U : 0U) << k;
    }
    return static_cast<std::uint16_t>(bits);
#endif
}

// The lanes whose distance d lies in 1..hi: d - 1 below hi, unsigned, so that pieces ahead of
// the cell (d <= 0) wrap round to large values. Unsigned a < b is signed (a ^ 0x80) < (b ^ 0x80),
// the one byte comparison SSE2 has.
std::uint16_t Within(Lanes d, Lanes hi) {
    using Signed = std::int8_t __attribute__((vector_size(kLanes)));
    const Lanes flip = Splat(0x80);
    return MaskOf(std::bit_cast<Signed>((d - 1) ^ flip) < std::bit_cast<Signed>(hi ^ flip));
}

bool SafeAt(const EvalBoard& b, int cell) {
    return (b.safe & CellBit(cell)) != 0;
}

// Lane s holds lane s - k of v (lanes below k hold 0).
template <int K> Lanes Earlier(Lanes v) {
#if defined(__SSE2__)
    return std::bit_cast<Lanes>(_mm_slli_si128(std::bit_cast<__m128i>(v), K));
#else
    Lanes out{};
    for (int s = K; s < kLanes; ++s) {
        out[s] = v[s - K];
    }
    return out;
#endif
}

// [lane]: all ones in that lane, zero in the others.
constexpr auto kOneLane = [] {
    std::array<std::array<std::uint8_t, kLanes>, kLanes> one{};
    for (int s = 0; s < kLanes; ++s) {
        one[s][s] = 0xff;
    }
    return one;
}();

// The threatening pieces: a piece at Home threatens nothing, and of several pieces of a seat
// sharing a safe position only the first counts (the shared points of the definitions).
void RefreshSources(LanePosition& p) {
    // Whether an earlier piece of the same seat (1, 2 or 3 lanes lower) holds the same position.
    const unsigned shared = (MaskOf(p.pos == Earlier<1>(p.pos)) & 0xeeeeU) |
                            (MaskOf(p.pos == Earlier<2>(p.pos)) & 0xccccU) |
                            (MaskOf(p.pos == Earlier<3>(p.pos)) & 0x8888U);
    const unsigned home = MaskOf(p.pos == Lanes{});
    p.sources = static_cast<std::uint16_t>(~(home | (shared & p.safe)) & p.inPlay);
}

bool BoardCurrent(const CVeskDoc& doc, const EvalBoard& b) {
    return b.generation != 0 && b.madeFor == doc.boardGeneration &&
           b.shape == ShapeNumber(doc.settings.boardShape) && b.cells == doc.nCells &&
           b.maxThrow == doc.settings.maxThrow;
}

} // namespace

bool PrepareEvalBoard(const CVeskDoc& doc, EvalBoard& b) {
    if (doc.nCells < 1 || doc.nCells >= kMaxCells || doc.settings.maxThrow < 1 ||
        doc.settings.maxThrow > kLargestThrow || doc.settings.nPieces < 1) {
        return false;
    }
    if (BoardCurrent(doc, b)) {
        return true;
    }
    std::uint64_t safe = 0;
    for (int c = 0; c <= doc.nCells; ++c) {
        safe |= doc.safeCell[c] == 1 ? CellBit(c) : 0;
    }
    const bool same = b.generation != 0 && b.shape == ShapeNumber(doc.settings.boardShape) &&
                      b.cells == doc.nCells && b.maxThrow == doc.settings.maxThrow &&
                      b.safe == safe;
    b.madeFor = doc.boardGeneration;
    if (same) {
        return true; // a new game on the same board: what was judged on it still holds
    }
    b.shape = ShapeNumber(doc.settings.boardShape);
    b.cells = doc.nCells;
    b.maxThrow = doc.settings.maxThrow;
    b.safe = safe;
    ++b.generation;
    for (int c = 0; c <= doc.nCells; ++c) {
        for (int s = 0; s < kLanes; ++s) {
            b.lane[c][s] = static_cast<std::uint8_t>(doc.ComputeTrackPos(c, SeatOf(s)));
        }
    }
    for (int e = 0; e < kSeats; ++e) {
        for (int t = 0; t <= doc.nCells; ++t) {
            b.cellOf[e][t] = static_cast<std::uint8_t>(doc.ComputeCell(t, e));
        }
    }
    const int far = 2 * doc.settings.maxThrow;
    for (int d = 0; d < kFarthest; ++d) {
        const bool near = d >= 1 && d <= doc.settings.maxThrow;
        b.near[d] = near ? doc.ThrowProbability(d) : 0.0;
        b.far[d] = !near && d >= 1 && d <= far
                       ? doc.ThrowProbability(d) * static_cast<double>(far - d + 1)
                       : 0.0;
    }
    return true;
}

bool Evaluation::PositionKept(const CVeskDoc& doc) const {
    return kept_.exact && LanesHold(doc);
}

bool Evaluation::LanesHold(const CVeskDoc& doc) const {
    const KeptPosition& k = kept_;
    if (k.generation != board_.generation || k.generation == 0 || !BoardCurrent(doc, board_) ||
        k.pieces != doc.settings.nPieces || k.players != doc.settings.nPlayers) {
        return false;
    }
    // Four pieces a seat, compared four at a time.
    using Four = int __attribute__((vector_size(sizeof(k.shown[0]))));
    const auto differ = [&](int e) {
        Four shown;
        Four now;
        std::memcpy(&shown, k.shown[e].data(), sizeof shown);
        std::memcpy(&now, doc.state.piecePos[e].data(), sizeof now);
        return shown ^ now;
    };
    static_assert(kSeats == 4);
    // Tested in the vector register: its halves read back from memory would wait for it.
    const Four same = (differ(0) | differ(1) | differ(2) | differ(3)) == 0;
    return MaskOf(std::bit_cast<LaneMask>(same)) == 0xffffU;
}

bool Evaluation::MakePosition(const CVeskDoc& doc) {
    if (!PrepareEvalBoard(doc, board_)) {
        return false;
    }
    KeptPosition& k = kept_;
    const EvalBoard& b = board_;
    if (k.generation != b.generation || k.pieces != doc.settings.nPieces ||
        k.players != doc.settings.nPlayers) {
        Forget(); // the judgements kept were made for another board or game
    }
    k.generation = 0; // none until it is whole
    k.verdictSeat = -1;
    k.seats = 0;
    k.lanes = {};
    // The rules may read the lanes only when they hold every piece as it stands.
    k.exact = doc.settings.nPieces <= kLanePieces;
    for (int e = 0; e < kSeats; ++e) {
        std::copy_n(doc.state.piecePos[e].begin(), kLanePieces, k.shown[e].begin());
        const bool inPlay = doc.InPlay(e);
        for (int j = 0; j < kLanePieces; ++j) {
            const int s = e * kLanePieces + j;
            const int pos = j < doc.settings.nPieces ? doc.state.piecePos[e][j] : doc.nCells;
            k.exact = k.exact && LanePos(doc, pos) == pos;
            k.lanes.pos[s] = static_cast<std::uint8_t>(LanePos(doc, pos));
            k.lanes.inPlay |= inPlay && j < doc.settings.nPieces ? Bit(s) : std::uint16_t{0};
        }
        k.seats |= inPlay ? 1U << e : 0U;
    }
    LanePosition& p = k.lanes;
    for (int s = 0; s < kLanes; ++s) {
        const int cell = b.cellOf[SeatOf(s)][p.pos[s]];
        p.cell[s] = static_cast<std::uint8_t>(cell);
        p.steps[SeatOf(s)] += p.pos[s];
        if (SafeAt(b, cell)) {
            p.safe |= Bit(s);
        }
    }
    p.targets = static_cast<std::uint16_t>(p.inPlay & ~p.safe);
    RefreshSources(p);
    k.pieces = doc.settings.nPieces;
    k.players = doc.settings.nPlayers;
    k.generation = b.generation;
    return true;
}

void PlaceLane(const EvalBoard& b, LanePosition& p, int lane, int newPos) {
    const int seat = SeatOf(lane);
    const int cell = b.cellOf[seat][newPos];
    p.steps[seat] += newPos - p.pos[lane];
    // Whole lanes blended in registers: a byte written into them in memory would keep the
    // next reading of all sixteen waiting for it.
    Lanes here;
    std::memcpy(&here, kOneLane[lane].data(), sizeof here);
    p.pos = (p.pos & ~here) | (Splat(newPos) & here);
    p.cell = (p.cell & ~here) | (Splat(cell) & here);
    const std::uint16_t bit = Bit(lane);
    p.safe = static_cast<std::uint16_t>((p.safe & ~bit) | (SafeAt(b, cell) ? bit : 0));
    p.targets = static_cast<std::uint16_t>((p.targets & ~bit) | (p.inPlay & ~p.safe & bit));
    RefreshSources(p);
}

void Evaluation::FollowMove(const CVeskDoc& doc, int seat, int piece, const MoveVerdict& v) {
    KeptPosition& k = kept_;
    const auto follow = [&](int e, int j) {
        k.shown[e][j] = doc.state.piecePos[e][j];
        PlaceLane(board_, k.lanes, e * kLanePieces + j, doc.state.piecePos[e][j]);
    };
    follow(seat, piece);
    if (v.bumpPlayer >= 0 && v.bumpPiece >= 0) {
        follow(v.bumpPlayer, v.bumpPiece);
    }
    k.verdictSeat = -1;
}

namespace {

// The rule of a move (JudgeMove) on the kept position.
inline MoveVerdict JudgeOnLanes(const CVeskDoc& doc, const EvalBoard& b, const KeptPosition& k,
                                int seat, int piece, int throwValue) {
    const int x = doc.state.piecePos[seat][piece] - throwValue;
    if (x < 0) {
        return {.refusal = 0};
    }
    const int c = b.cellOf[seat][x];
    if (c == 0 || doc.IsSafe(c)) {
        return {.legal = true};
    }
    // Unused lanes wait at the start, a safe cell: only pieces stand on an ordinary cell.
    const unsigned on = MaskOf(k.lanes.cell == Splat(c));
    if ((on & SeatLanes(seat)) != 0) {
        return {.refusal = 1};
    }
    // Another seat's piece there is captured. At most one piece stands on an ordinary cell;
    // of several, set by hand, the first in piece order, then seat order.
    const unsigned there = on & ~SeatLanes(seat);
    if ((there & (there - 1)) == 0) {
        const int lane = std::countr_zero(there | 1U << kLanes);
        return lane == kLanes ? MoveVerdict{.legal = true}
                              : MoveVerdict{.legal = true,
                                            .bumpPlayer = SeatOf(lane),
                                            .bumpPiece = lane % kLanePieces};
    }
    for (int j = 0; j < kLanePieces; ++j) {
        for (int q = 0; q < kSeats; ++q) {
            if ((there & Bit(q * kLanePieces + j)) != 0) {
                return {.legal = true, .bumpPlayer = q, .bumpPiece = j};
            }
        }
    }
    return {.legal = true};
}

} // namespace

MoveVerdict Evaluation::JudgeKept(const CVeskDoc& doc, int seat, int piece, int throwValue) const {
    return kept_.verdictSeat == seat && kept_.verdictThrow == throwValue
               ? kept_.verdicts[piece]
               : JudgeOnLanes(doc, board_, kept_, seat, piece, throwValue);
}

const PerSeat<MoveVerdict>& Evaluation::Verdicts(const CVeskDoc& doc, int seat, int throwValue) {
    KeptPosition& k = kept_;
    if (!KeepPosition(doc) || !k.exact) {
        k.verdictSeat = -1;
        doc.JudgeEveryMove(seat, throwValue, k.verdicts);
    } else if (k.verdictSeat != seat || k.verdictThrow != throwValue) {
        // Not a move (no such seat or piece, no throw): no reason to give. The lanes hold
        // every piece here, so there are at most four.
        k.verdicts.fill({});
        const int pieces = seat >= 0 && seat < kSeats && throwValue >= 1 ? doc.settings.nPieces : 0;
        for (int i = 0; i < pieces; ++i) {
            k.verdicts[i] = JudgeOnLanes(doc, board_, k, seat, i, throwValue);
        }
        k.verdictSeat = seat;
        k.verdictThrow = throwValue;
    }
    return k.verdicts;
}

// Calls visit(lane) for the lanes of mask from the lowest. The first Fixed calls come from a
// walk of fixed length, which the branch predictor never misses, as the number of threats
// comes in no order it could learn: once the mask is used up they get kStandIn, whose distance
// is 0 and whose terms are 0.0. A sum that starts at +0.0 is never -0.0 and so is left
// unchanged by such a term: the figures stay bit for bit those of the plain walk.
constexpr int kStandIn = kLanes;
template <int Fixed, class Visit> void ForEachLane(unsigned mask, Visit visit) {
#pragma GCC unroll 4
    for (int k = 0; k < Fixed; ++k) {
        visit(std::countr_zero(mask | (1U << kStandIn)));
        mask &= mask - 1;
    }
    for (; mask != 0; mask &= mask - 1) {
        visit(std::countr_zero(mask));
    }
}
// Walks of these lengths cover most threat lists (both windows) and near-threat lists of a
// capturable piece on the large boards.
constexpr int kThreatWalk = 3;
constexpr std::array<double, kLanes + 1> kAllSafe{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0,
                                                  1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
constexpr int kNearWalk = 2;

// The sums. Each capturable piece (seat p, piece i, on ordinary cell c) meets every
// threatening piece once, at the distance d it stands behind c on its own track (its lane of
// the position less its lane of the cell):
//  - d in 1..maxThrow adds near[d] to the sum of PieceSafety (when p is not about to
//    throw) and near[d] * safety of the threatening piece to the sum of ExpectedLoss; the
//    latter waits until every safety is known;
//  - d in maxThrow+1..2*maxThrow adds far[d] to the sum of TwoTurnExposure.
// Threats are met from the lowest lane, in seat order, then piece order, so every sum adds
// its terms in the order of its definition and comes out bit for bit the same.
void JudgeLanes(const EvalBoard& b, const LanePosition& p, int toThrow, Judgement& out) {
    const Lanes farWindow = Splat(2 * b.maxThrow);
    const Lanes nearWindow = Splat(b.maxThrow);
    std::array<std::uint16_t, kLanes> nearBy;
    std::array<std::array<std::uint8_t, 2 * kLanes>, kLanes> distance; // [target][lane]
    // A piece that cannot be captured (an unused slot too), or whose seat is about to throw,
    // is safe; and the stand-in's.
    std::array<double, kLanes + 1> safety = kAllSafe;
    // A piece that cannot be captured, or has no threat in a window, adds 0.0 to its seat's sum
    // of that window, which changes no sum: it is left out. The targets come seat by seat,
    // each seat's in piece order, so one walk over them adds every seat's terms in order.
    PerSeat<double> exposedSum{};
    unsigned nearTargets = 0;      // the targets with a threat within one throw
    PerSeat<unsigned> threatsTo{}; // per seat: the threatening pieces of the other seats
    // The safety of a piece of the seat about to throw is 1.0 - nearSum * 0.0, exactly 1.0:
    // picked without a branch, as which seat a target belongs to comes in no learnable order.
    PerSeat<double> exposed{};
    for (int e = 0; e < kSeats; ++e) {
        threatsTo[e] = p.sources & ~SeatLanes(e);
        exposed[e] = e == toThrow ? 0.0 : 1.0;
    }
    for (unsigned targets = p.targets; targets != 0; targets &= targets - 1) {
        const int t = std::countr_zero(targets);
        const Lanes d = p.pos - b.lane[p.cell[t]];
        auto& dist = distance[t];
        std::memcpy(dist.data(), &d, sizeof d);
        dist[kStandIn] = 0;
        const unsigned from = threatsTo[SeatOf(t)];
        nearBy[t] = static_cast<std::uint16_t>(Within(d, nearWindow) & from);
        nearTargets |= (nearBy[t] != 0 ? 1U : 0U) << t;
        // One walk feeds both sums, each threat adding 0.0 to the sum of the other window.
        double nearSum = 0.0;
        double farSum = 0.0;
        ForEachLane<kThreatWalk>(Within(d, farWindow) & from, [&](int s) {
            nearSum += b.near[dist[s]];
            farSum += b.far[dist[s]];
        });
        safety[t] = 1.0 - nearSum * exposed[SeatOf(t)];
        exposedSum[SeatOf(t)] += static_cast<double>(b.cells - p.pos[t]) * farSum;
    }
    // out.safety is laid out seat by seat like the lanes.
    static_assert(sizeof(out.safety) == kLanes * sizeof(double));
    std::memcpy(out.safety.data(), safety.data(), sizeof out.safety);
    // The losses weigh each threat by the threatening piece's safety: they wait until every
    // safety is known.
    PerSeat<double> lostSum{};
    for (; nearTargets != 0; nearTargets &= nearTargets - 1) {
        const int t = std::countr_zero(nearTargets);
        const auto& dist = distance[t];
        double sum = 0.0;
        ForEachLane<kNearWalk>(nearBy[t], [&](int s) { sum += b.near[dist[s]] * safety[s]; });
        lostSum[SeatOf(t)] += static_cast<double>(b.cells - p.pos[t]) * sum;
    }
    for (int e = 0; e < kSeats; ++e) {
        // The lanes of unused pieces stand at nCells: they add to the sum what they add to
        // the total.
        out.progress[e] = b.cells * kLanePieces - p.steps[e];
        out.risk[e] = lostSum[e];
        out.exposure[e] = exposedSum[e];
        out.standing[e] = out.progress[e] - out.risk[e] + kStandingBase;
    }
}

} // namespace tolvix
