// The threat grid: every capturable piece against every threatening piece, and the sums over it.
#include "game/threat_grid.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

namespace tolvix {

namespace {

constexpr int kLargestThrow = 11;

constexpr int SeatOf(int slot) {
    return slot / kGridPieces;
}
constexpr std::uint16_t Bit(int slot) {
    return static_cast<std::uint16_t>(1U << slot);
}
constexpr std::uint16_t SeatSlots(int seat) {
    return static_cast<std::uint16_t>(((1U << kGridPieces) - 1) << (seat * kGridPieces));
}

// The distance the piece in `source` stands behind target's cell on its own track.
int Distance(const ThreatGrid& g, int target, int source) {
    return g.pos[source] - g.board->trackOf[SeatOf(source)][g.cell[target]];
}

// Bit `slot` when d lies in 1..hi, else 0; without a branch, as the distances come in no
// order a predictor could learn.
constexpr std::uint16_t BitIfWithin(int d, int hi, int slot) {
    return static_cast<std::uint16_t>(
        (static_cast<unsigned>(d - 1) < static_cast<unsigned>(hi) ? 1U : 0U) << slot);
}

void SetPair(ThreatGrid& g, int target, int source) {
    const int d = Distance(g, target, source);
    const std::uint16_t bit = Bit(source);
    const std::uint16_t within = BitIfWithin(d, g.far, source);
    g.reach[target] = static_cast<std::uint16_t>((g.reach[target] & ~bit) | within);
    g.nearReach[target] = static_cast<std::uint16_t>((g.nearReach[target] & ~bit) |
                                                     BitIfWithin(d, g.maxThrow, source));
    g.dist[target][source] = static_cast<std::int8_t>(d);
}

// A target's row: every piece of another seat in play. Every slot is reckoned, its own seat's
// and those of seats not in play too, and masked off afterwards: a fixed walk with no branch
// costs less than testing each.
void FillRow(ThreatGrid& g, int target) {
    g.reach[target] = 0;
    g.nearReach[target] = 0;
    const int cell = g.cell[target];
    if (cell < 0) {
        return;
    }
    std::uint16_t reach = 0;
    std::uint16_t nearReach = 0;
    for (int e = 0; e < kSeats; ++e) {
        const int r = g.board->trackOf[e][cell];
        for (int s = e * kGridPieces; s < (e + 1) * kGridPieces; ++s) {
            const int d = g.pos[s] - r;
            g.dist[target][s] = static_cast<std::int8_t>(d);
            reach |= BitIfWithin(d, g.far, s);
            nearReach |= BitIfWithin(d, g.maxThrow, s);
        }
    }
    const std::uint16_t others = g.inPlay & ~SeatSlots(SeatOf(target));
    g.reach[target] = reach & others;
    g.nearReach[target] = nearReach & others;
}

// A source's column: every capturable piece of another seat.
void FillColumn(ThreatGrid& g, int source) {
    for (std::uint16_t m = g.targets & ~SeatSlots(SeatOf(source)); m != 0; m &= m - 1) {
        SetPair(g, std::countr_zero(m), source);
    }
}

int CapturableCell(const ThreatGrid& g, int slot) {
    if ((g.inPlay & Bit(slot)) == 0) {
        return -1;
    }
    const int cell = g.board->cellOf[SeatOf(slot)][g.pos[slot]];
    return g.board->safe[cell] == 1 ? -1 : cell;
}

// A seat's threatening pieces: a piece at Home threatens nothing, and of several pieces
// sharing a safe position only the first counts (the marks of the definitions).
void RefreshSources(ThreatGrid& g, int seat) {
    g.sources &= static_cast<std::uint16_t>(~SeatSlots(seat));
    if ((g.inPlay & SeatSlots(seat)) == 0) {
        return; // its positions need not be positions of the board
    }
    const int* pos = &g.pos[seat * kGridPieces];
    static_assert(kGridPieces == 4);
    // Whether an earlier piece of the seat holds the same position.
    const std::array<bool, kGridPieces> shared{
        false, pos[1] == pos[0], pos[2] == pos[0] || pos[2] == pos[1],
        pos[3] == pos[0] || pos[3] == pos[1] || pos[3] == pos[2]};
    unsigned threatening = 0;
    for (int j = 0; j < kGridPieces; ++j) {
        const bool marked = shared[j] && g.board->safe[g.board->cellOf[seat][pos[j]]] == 1;
        threatening |= (pos[j] != 0 && !marked ? 1U : 0U) << j;
    }
    const int base = seat * kGridPieces;
    g.sources |= static_cast<std::uint16_t>((threatening << base) & g.inPlay);
}

} // namespace

bool PrepareEvalBoard(CVeskDoc& doc) {
    CVeskDoc::EvalBoard& b = doc.evalBoard;
    if (doc.nCells < 1 || doc.nCells >= kMaxCells || doc.maxThrow < 1 ||
        doc.maxThrow > kLargestThrow || doc.nPieces < 1 || doc.nPieces > kGridPieces) {
        return false;
    }
    if (b.shape == doc.boardShape && b.cells == doc.nCells && b.maxThrow == doc.maxThrow &&
        b.safe == doc.safeCell) {
        return true;
    }
    b.shape = doc.boardShape;
    b.cells = doc.nCells;
    b.maxThrow = doc.maxThrow;
    b.safe = doc.safeCell;
    ++b.generation;
    for (int e = 0; e < kSeats; ++e) {
        for (int t = 0; t <= doc.nCells; ++t) {
            b.cellOf[e][t] = doc.ComputeCell(t, e);
            b.trackOf[e][t] = doc.ComputeTrackPos(t, e);
        }
    }
    const int far = 2 * doc.maxThrow;
    for (int d = 0; d < static_cast<int>(b.near.size()); ++d) {
        b.near[d] = doc.ThrowProbability(d);
        b.far[d] = doc.ThrowProbability(d) * static_cast<double>(far - d + 1);
        b.nearTerm[d] = d >= 1 && d <= doc.maxThrow ? b.near[d] : 0.0;
        b.farTerm[d] = d > doc.maxThrow && d <= far ? b.far[d] : 0.0;
    }
    return true;
}

bool BuildThreatGrid(const CVeskDoc& doc, ThreatGrid& g) {
    g.board = &doc.evalBoard;
    g.generation = 0; // no grid until it is whole
    g.players = doc.nPlayers;
    g.positions = doc.piecePos;
    g.pieces = doc.nPieces;
    g.maxThrow = doc.maxThrow;
    g.far = 2 * doc.maxThrow;
    g.inPlay = 0;
    g.sources = 0;
    for (auto& row : g.dist) {
        row[kNoSlot] = 0; // the walks' stand-in slot, never written after
    }
    for (int e = 0; e < kSeats; ++e) {
        const bool inPlay = doc.InPlay(e);
        for (int j = 0; j < kGridPieces; ++j) {
            const int s = e * kGridPieces + j;
            g.pos[s] = j < doc.nPieces ? doc.piecePos[e][j] : doc.nCells;
            if (inPlay && j < doc.nPieces) {
                if (g.pos[s] < 0 || g.pos[s] > doc.nCells) {
                    return false;
                }
                g.inPlay |= Bit(s);
            }
        }
    }
    for (int e = 0; e < kSeats; ++e) {
        RefreshSources(g, e);
    }
    g.targets = 0;
    for (int t = 0; t < kGridSlots; ++t) {
        g.cell[t] = CapturableCell(g, t);
        if (g.cell[t] >= 0) {
            g.targets |= Bit(t);
        }
    }
    for (int t = 0; t < kGridSlots; ++t) {
        FillRow(g, t);
    }
    g.generation = doc.evalBoard.generation;
    return true;
}

bool GridShowsPosition(const ThreatGrid& g, const CVeskDoc& doc) {
    if (g.generation == 0 || g.generation != doc.evalBoard.generation ||
        g.board != &doc.evalBoard || g.pieces != doc.nPieces || g.players != doc.nPlayers ||
        g.far != 2 * doc.maxThrow) {
        return false;
    }
    return g.positions == doc.piecePos;
}

void CopyThreatGrid(const ThreatGrid& from, ThreatGrid& grid) {
    static_assert(std::is_trivially_copyable_v<ThreatGrid>);
    // In 16-byte pieces: left to itself the compiler copies a block of this size with a
    // string instruction whose start-up costs more than the copy.
    constexpr std::size_t kPiece = 16;
    static_assert(sizeof(ThreatGrid) % kPiece == 0);
    auto* to = reinterpret_cast<unsigned char*>(&grid);
    const auto* source = reinterpret_cast<const unsigned char*>(&from);
#pragma GCC unroll 64
    for (std::size_t i = 0; i < sizeof(ThreatGrid); i += kPiece) {
        unsigned char piece[kPiece];
        std::memcpy(piece, source + i, kPiece);
        std::memcpy(to + i, piece, kPiece);
    }
}

void MoveInGrid(ThreatGrid& g, int slot, int newPos) {
    g.pos[slot] = newPos;
    g.cell[slot] = CapturableCell(g, slot);
    g.targets =
        static_cast<std::uint16_t>((g.targets & ~Bit(slot)) | (g.cell[slot] >= 0 ? Bit(slot) : 0));
    FillRow(g, slot);
    FillColumn(g, slot);
    RefreshSources(g, SeatOf(slot));
}

// Calls visit(slot) for the slots of mask from the lowest bit. The first Fixed calls come
// from a walk of fixed length, which the branch predictor never misses, as mask sizes come in
// no order it could learn: once the mask is used up they get kNoSlot, whose distance is 0 and
// whose terms are 0.0. A sum that starts at +0.0 is never -0.0 and so is left unchanged by a
// term of +0.0 or -0.0: the figures stay bit for bit those of the plain walk.
template <int Fixed, class Visit> void ForEachSlot(std::uint32_t mask, Visit visit) {
#pragma GCC unroll 4
    for (int k = 0; k < Fixed; ++k) {
        visit(std::countr_zero(mask | (1U << kNoSlot)));
        mask &= mask - 1;
    }
    for (; mask != 0; mask &= mask - 1) {
        visit(std::countr_zero(mask));
    }
}
// Walks of these lengths cover about two thirds of the threat lists and three quarters of the
// near-threat lists on the large boards.
constexpr int kThreatWalk = 3;
constexpr int kNearWalk = 2;

// The sums. Each capturable piece (seat p, piece i, on ordinary cell c) meets every
// threatening piece once, at the distance d it stands behind c on its own track:
//  - d in 1..maxThrow adds near[d] to the sum of PieceSafety (when p is not about to
//    throw) and near[d] * safety of the threatening piece to the sum of ExpectedLoss; the
//    latter waits until every safety is known;
//  - d in maxThrow+1..2*maxThrow adds far[d] to the sum of TwoTurnExposure.
// Threats are met in seat order, then piece order, so every sum adds its terms in the order
// of its definition and comes out bit for bit the same.
void JudgeGrid(const ThreatGrid& g, const CVeskDoc& doc, int toThrow, CVeskDoc::EvalRecord& out) {
    const EvalBoard& b = *g.board;
    const int cells = b.cells;
    const int maxD = b.maxThrow;
    std::array<std::uint16_t, kGridSlots> nearBy;
    std::array<double, kGridSlots> farSum;
    // A piece that cannot be captured, or whose seat is about to throw, is safe.
    std::array<double, kGridSlots + 1> safety; // and kNoSlot's, whose terms are 0.0
    safety.fill(1.0);
    for (std::uint16_t targets = g.targets; targets != 0; targets &= targets - 1) {
        const int t = std::countr_zero(targets);
        const std::uint16_t threats = g.reach[t] & g.sources;
        nearBy[t] = threats & g.nearReach[t];
        // One walk feeds both sums: each threat adds its weight to the sum of its window and
        // 0.0 to the other, so each sum meets its terms in seat and piece order.
        double nearSum = 0.0;
        double farSumT = 0.0;
        ForEachSlot<kThreatWalk>(threats, [&](int s) {
            const int d = g.dist[t][s];
            nearSum += b.nearTerm[d];
            farSumT += b.farTerm[d];
        });
        safety[t] = SeatOf(t) == toThrow ? 1.0 : 1.0 - nearSum;
        farSum[t] = farSumT;
    }
    // out.safety is laid out seat by seat like the slots; the slots of unused pieces keep
    // what the document holds.
    static_assert(sizeof(out.safety) == kGridSlots * sizeof(double));
    if (g.pieces == kGridPieces) {
        std::memcpy(out.safety.data(), safety.data(), sizeof out.safety);
    } else {
        out.safety = doc.safety;
        for (int p = 0; p < kSeats; ++p) {
            std::copy_n(&safety[p * kGridPieces], g.pieces, out.safety[p].begin());
        }
    }
    // A piece that cannot be captured adds 0.0 to its seat's sums, which changes no sum: it
    // is left out. The targets come seat by seat, each seat's in piece order, so one walk over
    // them adds every seat's terms in order.
    PerSeat<double> lostSum{};
    PerSeat<double> exposedSum{};
    for (std::uint16_t targets = g.targets; targets != 0; targets &= targets - 1) {
        const int t = std::countr_zero(targets);
        double sum = 0.0;
        ForEachSlot<kNearWalk>(nearBy[t],
                               [&](int s) { sum += b.nearTerm[g.dist[t][s]] * safety[s]; });
        const double steps = static_cast<double>(cells - g.pos[t]);
        lostSum[SeatOf(t)] += steps * sum;
        exposedSum[SeatOf(t)] += steps * farSum[t];
    }
    const int total = cells * kGridPieces;
    for (int p = 0; p < kSeats; ++p) {
        // The slots beyond nPieces stand at nCells: they add to the sum what they add to total.
        int travelled = total;
        for (int i = p * kGridPieces; i < (p + 1) * kGridPieces; ++i) {
            travelled -= g.pos[i];
        }
        out.progress[p] = travelled;
        out.risk[p] = lostSum[p];
        out.exposure[p] = exposedSum[p];
        out.standing[p] = out.progress[p] - out.risk[p] + kStandingBase;
    }

    // The last capturable piece, -1 when there is none.
    const int last = g.targets == 0 ? -1 : 15 - std::countl_zero(g.targets);
    // The marks are left as the last scan of the definitions leaves them: the exposure window
    // of the last capturable piece, against the last opponent in play.
    out.marks = doc.marks;
    out.marksSet = last >= 0;
    if (last < 0) {
        return;
    }
    int e = kSeats - 1;
    while (e == SeatOf(last) || (g.inPlay & SeatSlots(e)) == 0) {
        --e;
    }
    const int r = b.trackOf[e][g.cell[last]];
    const int base = e * kGridPieces;
    for (int j = 0; j < g.pieces; ++j) {
        out.marks[j] = 0;
        const int d = g.pos[base + j] - r;
        if (d < maxD + 1 || d > g.far) {
            continue;
        }
        for (int k = 0; k < j; ++k) {
            if (g.pos[base + k] == g.pos[base + j]) {
                out.marks[j] = b.safe[b.cellOf[e][g.pos[base + j]]] == 1 ? 1 : 0;
                break;
            }
        }
    }
}

} // namespace tolvix
