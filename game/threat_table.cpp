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
    return lane / kLanePieces;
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
// the cell (d <= 0) wrap round to large values.
std::uint16_t Within(Lanes d, Lanes hi) {
    return MaskOf(d - 1 < hi);
}

bool SafeAt(const EvalBoard& b, int cell) {
    return (b.safe & CellBit(cell)) != 0;
}

// A seat's threatening pieces: a piece at Home threatens nothing, and of several pieces
// sharing a safe position only the first counts (the marks of the definitions).
void RefreshSources(LanePosition& p, int seat) {
    const int base = seat * kLanePieces;
    static_assert(kLanePieces == 4);
    const int a = p.pos[base];
    const int b = p.pos[base + 1];
    const int c = p.pos[base + 2];
    const int d = p.pos[base + 3];
    // Whether an earlier piece of the seat holds the same position.
    const unsigned shared =
        (b == a ? 2U : 0U) | (c == a || c == b ? 4U : 0U) | (d == a || d == b || d == c ? 8U : 0U);
    const unsigned home =
        (a == 0 ? 1U : 0U) | (b == 0 ? 2U : 0U) | (c == 0 ? 4U : 0U) | (d == 0 ? 8U : 0U);
    const unsigned marked = shared & (p.safe >> base);
    const unsigned threatening = ~(home | marked) & ((1U << kLanePieces) - 1);
    p.sources = static_cast<std::uint16_t>((p.sources & ~SeatLanes(seat)) |
                                           ((threatening << base) & p.inPlay));
}

void RefreshHeld(KeptPosition& k, int seat) {
    std::uint64_t held = 0;
    for (int j = 0; j < kLanePieces; ++j) {
        held |= CellBit(k.lanes.cell[seat * kLanePieces + j]);
    }
    k.held[seat] = held;
}

bool BoardCurrent(const CVeskDoc& doc) {
    const EvalBoard& b = doc.evalBoard;
    return b.generation != 0 && b.madeFor == doc.boardGeneration &&
           b.shape == ShapeNumber(doc.settings.boardShape) && b.cells == doc.nCells &&
           b.maxThrow == doc.settings.maxThrow;
}

} // namespace

bool PrepareEvalBoard(CVeskDoc& doc) {
    EvalBoard& b = doc.evalBoard;
    if (doc.nCells < 1 || doc.nCells >= kMaxCells || doc.settings.maxThrow < 1 ||
        doc.settings.maxThrow > kLargestThrow || doc.settings.nPieces < 1 ||
        doc.settings.nPieces > kLanePieces) {
        return false;
    }
    if (BoardCurrent(doc)) {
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

bool PositionKept(const CVeskDoc& doc) {
    const KeptPosition& k = doc.keptPosition;
    if (k.generation != doc.evalBoard.generation || k.generation == 0 || !BoardCurrent(doc) ||
        k.pieces != doc.settings.nPieces || k.players != doc.settings.nPlayers) {
        return false;
    }
    // Four pieces a seat, compared four at a time.
    using Four = int __attribute__((vector_size(sizeof(k.shown[0]))));
    Four differ{};
    for (int e = 0; e < kSeats; ++e) {
        Four shown;
        Four now;
        std::memcpy(&shown, k.shown[e].data(), sizeof shown);
        std::memcpy(&now, doc.state.piecePos[e].data(), sizeof now);
        differ |= shown ^ now;
    }
    const auto key = std::bit_cast<PositionKey>(differ);
    return (key.low | key.high) == 0;
}

bool KeepPosition(CVeskDoc& doc) {
    if (PositionKept(doc)) {
        return true;
    }
    if (!PrepareEvalBoard(doc)) {
        return false;
    }
    KeptPosition& k = doc.keptPosition;
    const EvalBoard& b = doc.evalBoard;
    k.generation = 0; // none until it is whole
    k.verdictSeat = -1;
    k.lanes = {};
    for (int e = 0; e < kSeats; ++e) {
        std::copy_n(doc.state.piecePos[e].begin(), kLanePieces, k.shown[e].begin());
        for (int j = 0; j < kLanePieces; ++j) {
            const int s = e * kLanePieces + j;
            const int pos = j < doc.settings.nPieces ? doc.state.piecePos[e][j] : doc.nCells;
            if (pos < 0 || pos > doc.nCells) {
                return false;
            }
            k.lanes.pos[s] = static_cast<std::uint8_t>(pos);
            if (doc.InPlay(e) && j < doc.settings.nPieces) {
                k.lanes.inPlay |= Bit(s);
            }
        }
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
    for (int e = 0; e < kSeats; ++e) {
        RefreshSources(p, e);
        RefreshHeld(k, e);
    }
    k.pieces = doc.settings.nPieces;
    k.players = doc.settings.nPlayers;
    k.generation = b.generation;
    return true;
}

void PlaceLane(const EvalBoard& b, LanePosition& p, int lane, int newPos) {
    const int seat = SeatOf(lane);
    const int cell = b.cellOf[seat][newPos];
    p.steps[seat] += newPos - p.pos[lane];
    p.pos[lane] = static_cast<std::uint8_t>(newPos);
    p.cell[lane] = static_cast<std::uint8_t>(cell);
    const std::uint16_t bit = Bit(lane);
    p.safe = static_cast<std::uint16_t>((p.safe & ~bit) | (SafeAt(b, cell) ? bit : 0));
    p.targets = static_cast<std::uint16_t>((p.targets & ~bit) | (p.inPlay & ~p.safe & bit));
    RefreshSources(p, seat);
}

void FollowMove(CVeskDoc& doc, int seat, int piece, const MoveVerdict& v) {
    KeptPosition& k = doc.keptPosition;
    const auto follow = [&](int e, int j) {
        k.shown[e][j] = doc.state.piecePos[e][j];
        PlaceLane(doc.evalBoard, k.lanes, e * kLanePieces + j, doc.state.piecePos[e][j]);
        RefreshHeld(k, e);
    };
    follow(seat, piece);
    if (v.bumpPlayer >= 0 && v.bumpPiece >= 0) {
        follow(v.bumpPlayer, v.bumpPiece);
    }
    k.verdictSeat = -1;
}

MoveVerdict JudgeOnLanes(const CVeskDoc& doc, int seat, int piece, int throwValue) {
    const KeptPosition& k = doc.keptPosition;
    const int x = doc.state.piecePos[seat][piece] - throwValue;
    if (x < 0) {
        return {.refusal = 0};
    }
    const int c = doc.evalBoard.cellOf[seat][x];
    if (c == 0 || doc.IsSafe(c)) {
        return {.legal = true};
    }
    if ((k.held[seat] & CellBit(c)) != 0) {
        return {.refusal = 1};
    }
    std::uint64_t others = 0;
    for (int q = 0; q < kSeats; ++q) {
        others |= q != seat ? k.held[q] : 0;
    }
    if ((others & CellBit(c)) == 0) {
        return {.legal = true};
    }
    // At most one piece stands on an ordinary cell; piece order first, then seat order.
    for (int j = 0; j < doc.settings.nPieces; ++j) {
        for (int q = 0; q < kSeats; ++q) {
            if (q != seat && k.lanes.cell[q * kLanePieces + j] == c) {
                return {.legal = true, .bumpPlayer = q, .bumpPiece = j};
            }
        }
    }
    return {.legal = true};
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

// Every lane's distance behind the cell of lane t, and the stand-in's 0.
struct Distances {
    alignas(16) std::array<std::uint8_t, 2 * kLanes> d{};
    Distances(const EvalBoard& b, const LanePosition& p, int t) {
        const Lanes dist = p.pos - b.lane[p.cell[t]];
        std::memcpy(d.data(), &dist, sizeof dist);
    }
};

// The sums. Each capturable piece (seat p, piece i, on ordinary cell c) meets every
// threatening piece once, at the distance d it stands behind c on its own track (its lane of
// the position less its lane of the cell):
//  - d in 1..maxThrow adds near[d] to the sum of PieceSafety (when p is not about to
//    throw) and near[d] * safety of the threatening piece to the sum of ExpectedLoss; the
//    latter waits until every safety is known;
//  - d in maxThrow+1..2*maxThrow adds far[d] to the sum of TwoTurnExposure.
// Threats are met from the lowest lane, in seat order, then piece order, so every sum adds
// its terms in the order of its definition and comes out bit for bit the same.
void JudgeLanes(const EvalBoard& b, const LanePosition& p, const CVeskDoc& doc, int toThrow,
                CVeskDoc::EvalRecord& out) {
    const Lanes farWindow = Splat(2 * b.maxThrow);
    const Lanes nearWindow = Splat(b.maxThrow);
    std::array<std::uint16_t, kLanes> nearBy;
    std::array<double, kLanes> farSum;
    // out.safety is laid out seat by seat like the lanes; the slots of unused pieces keep
    // what the document holds.
    static_assert(sizeof(out.safety) == kLanes * sizeof(double));
    if (doc.settings.nPieces < kLanePieces) {
        out.safety = doc.safety;
    }
    // A piece that cannot be captured, or whose seat is about to throw, is safe; and the
    // stand-in's.
    std::array<double, kLanes + 1> safety = kAllSafe;
    for (unsigned targets = p.targets; targets != 0; targets &= targets - 1) {
        const int t = std::countr_zero(targets);
        const Distances dist(b, p, t);
        const Lanes d = p.pos - b.lane[p.cell[t]];
        const unsigned from = p.sources & ~SeatLanes(SeatOf(t));
        nearBy[t] = static_cast<std::uint16_t>(Within(d, nearWindow) & from);
        // One walk feeds both sums, each threat adding 0.0 to the sum of the other window.
        double nearSum = 0.0;
        double farSumT = 0.0;
        ForEachLane<kThreatWalk>(Within(d, farWindow) & from, [&](int s) {
            nearSum += b.near[dist.d[s]];
            farSumT += b.far[dist.d[s]];
        });
        safety[t] = SeatOf(t) == toThrow ? 1.0 : 1.0 - nearSum;
        farSum[t] = farSumT;
    }
    if (doc.settings.nPieces == kLanePieces) {
        std::memcpy(out.safety.data(), safety.data(), sizeof out.safety);
    } else {
        for (int e = 0; e < kSeats; ++e) {
            for (int j = 0; j < doc.settings.nPieces; ++j) {
                out.safety[e][j] = safety[e * kLanePieces + j];
            }
        }
    }
    // A piece that cannot be captured adds 0.0 to its seat's sums, which changes no sum: it
    // is left out. The targets come seat by seat, each seat's in piece order, so one walk over
    // them adds every seat's terms in order.
    PerSeat<double> lostSum{};
    PerSeat<double> exposedSum{};
    for (unsigned targets = p.targets; targets != 0; targets &= targets - 1) {
        const int t = std::countr_zero(targets);
        const Distances dist(b, p, t);
        double sum = 0.0;
        ForEachLane<kNearWalk>(nearBy[t], [&](int s) { sum += b.near[dist.d[s]] * safety[s]; });
        const double steps = static_cast<double>(b.cells - p.pos[t]);
        lostSum[SeatOf(t)] += steps * sum;
        exposedSum[SeatOf(t)] += steps * farSum[t];
    }
    for (int e = 0; e < kSeats; ++e) {
        // The lanes of unused pieces stand at nCells: they add to the sum what they add to
        // the total.
        out.progress[e] = b.cells * kLanePieces - p.steps[e];
        out.risk[e] = lostSum[e];
        out.exposure[e] = exposedSum[e];
        out.standing[e] = out.progress[e] - out.risk[e] + kStandingBase;
    }

    // The marks are left as the last scan of the definitions leaves them: the exposure window
    // of the last capturable piece, against the last opponent in play.
    out.marks = doc.marks;
    out.marksSet = p.targets != 0;
    if (p.targets == 0) {
        return;
    }
    const int last = 15 - std::countl_zero(p.targets);
    int e = kSeats - 1;
    while (e == SeatOf(last) || (p.inPlay & SeatLanes(e)) == 0) {
        --e;
    }
    const int base = e * kLanePieces;
    const int r = b.lane[p.cell[last]][base];
    for (int j = 0; j < doc.settings.nPieces; ++j) {
        out.marks[j] = 0;
        const int pos = p.pos[base + j];
        const int d = pos - r;
        if (d <= b.maxThrow || d > 2 * b.maxThrow) {
            continue;
        }
        for (int k = 0; k < j; ++k) {
            if (p.pos[base + k] == pos) {
                out.marks[j] = SafeAt(b, p.cell[base + j]) ? 1 : 0;
                break;
            }
        }
    }
}

void TakeJudgement(CVeskDoc& doc, const CVeskDoc::EvalRecord& r) {
    doc.risk = r.risk;
    doc.standing = r.standing;
    doc.progress = r.progress;
    doc.exposure = r.exposure;
    doc.safety = r.safety;
    if (r.marksSet) {
        std::copy_n(r.marks.begin(), doc.settings.nPieces, doc.marks.begin());
    }
}

} // namespace tolvix
