// Danger estimate: safety, risk, exposure and standing of every seat.
#include "game/doc.h"

#include <algorithm>

namespace tolvix {

namespace {

// Added to every standing, so that a seat that has not moved yet still scores above zero.
constexpr double kStandingBase = 0.05;

// Calls visit(opponent, piece, distance) for every opponent piece of a seat other than
// `seat` that stands lo..hi steps behind `cell` on its own track. Opponents are visited in
// seat order; several of one opponent's pieces sharing a starting point in the window (Home,
// a safe cell or the start) count once, as the first of them: the later ones are marked.
// `cell` is an ordinary cell.
template <class Visit>
void ForEachThreat(CVeskDoc& doc, int seat, int cell, int lo, int hi, Visit visit) {
    for (int e = 0; e < kSeats; ++e) {
        if (e == seat || !doc.InPlay(e)) {
            continue;
        }
        const auto& pos = doc.piecePos[e];
        const int r = doc.ToTrackPos(cell, e);
        // A piece is marked when an earlier piece of e stands on the same position, that
        // position lies in the window and is one where e's pieces may share. Looking only at
        // the positions the pieces hold gives the same marks as walking every such point of
        // the window, with far fewer cell look-ups.
        for (int j = 0; j < doc.nPieces; ++j) {
            doc.marks[j] = 0;
            const int d = pos[j] - r;
            if (d < lo || d > hi) {
                continue;
            }
            for (int k = 0; k < j; ++k) {
                if (pos[k] == pos[j]) {
                    doc.marks[j] = doc.safeCell[doc.ToCell(pos[j], e)] == 1 ? 1 : 0;
                    break;
                }
            }
        }
        for (int j = 0; j < doc.nPieces; ++j) {
            const int d = pos[j] - r;
            if (doc.marks[j] == 0 && d >= lo && d <= hi) {
                visit(e, j, d);
            }
        }
    }
}

// The cell piece (seat, piece) stands on when it can be captured there: its seat is in play
// and the cell is ordinary. -1 otherwise (Home, the start, a safe cell, a seat not in play).
int CapturableCell(const CVeskDoc& doc, int seat, int piece) {
    if (!doc.InPlay(seat)) {
        return -1;
    }
    const int cell = doc.ToCell(doc.piecePos[seat][piece], seat);
    return doc.safeCell[cell] == 1 ? -1 : cell;
}

} // namespace

double CVeskDoc::PieceSafety(int seat, int piece) {
    const int cell = CapturableCell(*this, seat, piece);
    if (seat == curPlayer || cell < 0) {
        return 1.0;
    }
    double sum = 0.0;
    ForEachThreat(*this, seat, cell, 1, maxThrow,
                  [&](int, int, int d) { sum += ThrowProbability(d); });
    // Not clamped: several threats together may make it negative, and the choice relies on
    // the plain sum.
    return 1.0 - sum;
}

double CVeskDoc::ExpectedLoss(int seat, int piece) {
    const int cell = CapturableCell(*this, seat, piece);
    if (cell < 0) {
        return 0.0;
    }
    double sum = 0.0;
    ForEachThreat(*this, seat, cell, 1, maxThrow,
                  [&](int e, int j, int d) { sum += ThrowProbability(d) * safety[e][j]; });
    return static_cast<double>(nCells - piecePos[seat][piece]) * sum;
}

double CVeskDoc::TwoTurnExposure(int seat, int piece) {
    const int cell = CapturableCell(*this, seat, piece);
    if (cell < 0) {
        return 0.0;
    }
    double sum = 0.0;
    const int far = 2 * maxThrow;
    ForEachThreat(*this, seat, cell, maxThrow + 1, far, [&](int, int, int d) {
        sum += ThrowProbability(d) * static_cast<double>(far - d + 1);
    });
    return static_cast<double>(nCells - piecePos[seat][piece]) * sum;
}

namespace {

// The one-piece definitions above, for every piece: the reference the fused pass must match,
// and the path for a board the tables cannot hold.
void EvaluateByDefinitions(CVeskDoc& doc) {
    // Every loss weighs the threatening piece's own safety, so all safeties come first.
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < doc.nPieces; ++i) {
            doc.safety[p][i] = doc.PieceSafety(p, i);
        }
    }
    const int total = doc.nCells * doc.nPieces;
    for (int p = 0; p < kSeats; ++p) {
        int travelled = total;
        double lost = 0.0;
        double exposed = 0.0;
        for (int i = 0; i < doc.nPieces; ++i) {
            travelled -= doc.piecePos[p][i];
            lost += doc.ExpectedLoss(p, i);
            exposed += doc.TwoTurnExposure(p, i);
        }
        doc.progress[p] = travelled;
        doc.risk[p] = lost;
        doc.exposure[p] = exposed;
        doc.standing[p] = doc.progress[p] - doc.risk[p] + kStandingBase;
    }
}

constexpr int kMostPieces = 4; // the evaluation tables hold this many pieces a seat
constexpr int kLargestThrow = 11;

// Brings doc.evalBoard up to date with the board; false when the board is outside what the
// tables hold (the definitions then do the work).
bool PrepareBoard(CVeskDoc& doc) {
    CVeskDoc::EvalBoard& b = doc.evalBoard;
    if (doc.nCells < 1 || doc.nCells >= kMaxCells || doc.maxThrow < 1 ||
        doc.maxThrow > kLargestThrow || doc.nPieces < 1 || doc.nPieces > kMostPieces) {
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
    }
    return true;
}

// One threatening piece as the fused pass sees it: its seat, its slot, its track position.
struct Source {
    int seat;
    int piece;
    int pos;
};

// A threat within one throw of a target, kept until every safety is known.
struct NearThreat {
    int seat;
    int piece;
    int d;
};

bool SamePosition(const CVeskDoc& doc, const CVeskDoc::EvalRecord& r) {
    if (!r.valid || r.generation != doc.evalBoard.generation || r.pieces != doc.nPieces ||
        r.players != doc.nPlayers || r.seat != doc.curPlayer) {
        return false;
    }
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < doc.nPieces; ++i) {
            if (r.positions[p][i] != doc.piecePos[p][i]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// The fused pass. Each capturable piece (seat p, piece i, on ordinary cell c) meets every
// threatening piece once, at the distance d it stands behind c on its own track:
//  - d in 1..maxThrow adds near[d] to the sum of PieceSafety (when p is not about to
//    throw) and near[d] * safety of the threatening piece to the sum of ExpectedLoss; the
//    latter waits until every safety is known;
//  - d in maxThrow+1..2*maxThrow adds far[d] to the sum of TwoTurnExposure.
// Threats are met in seat order, then piece order, so every sum adds its terms in the order
// of its definition and comes out bit for bit the same. The threatening pieces are listed
// once per evaluation: a piece at Home threatens nothing, and a piece sharing a safe
// position with an earlier piece of its seat is the mark of ForEachThreat, dropped here once
// for every target.
void CVeskDoc::EvaluateAll() {
    if (!PrepareBoard(*this)) {
        EvaluateByDefinitions(*this);
        return;
    }
    const EvalBoard& b = evalBoard;
    for (const EvalRecord& r : trialRecords) {
        if (SamePosition(*this, r)) {
            risk = r.risk;
            standing = r.standing;
            progress = r.progress;
            exposure = r.exposure;
            safety = r.safety;
            if (r.marksSet) {
                std::copy_n(r.marks.begin(), nPieces, marks.begin());
            }
            return;
        }
    }

    PerSeat<bool> inPlay{};
    for (int e = 0; e < kSeats; ++e) {
        inPlay[e] = InPlay(e);
    }
    std::array<Source, kSeats * kMostPieces> sources; // only the first n are used
    PerSeat<int> first{};
    PerSeat<int> count{};
    int n = 0;
    for (int e = 0; e < kSeats; ++e) {
        first[e] = n;
        if (!inPlay[e]) {
            continue;
        }
        const auto& pos = piecePos[e];
        for (int j = 0; j < nPieces; ++j) {
            if (pos[j] < 0 || pos[j] > nCells) {
                EvaluateByDefinitions(*this); // not a position of this board
                return;
            }
            bool marked = false;
            for (int k = 0; k < j && !marked; ++k) {
                marked = pos[k] == pos[j] && b.safe[b.cellOf[e][pos[j]]] == 1;
            }
            if (pos[j] != 0 && !marked) {
                sources[n++] = {e, j, pos[j]};
            }
        }
        count[e] = n - first[e];
    }

    const int maxD = maxThrow;
    const int farD = 2 * maxThrow;
    // Filled up to nearCount; left uninitialised, as clearing them would cost more than the pass.
    std::array<std::array<NearThreat, kSeats * kMostPieces>, kSeats * kMostPieces> nearOf;
    std::array<int, kSeats * kMostPieces> nearCount{};
    PerPiece<double> exposed{};
    PerPiece<int> targetCell{};
    int lastSeat = -1;
    int lastCell = -1;
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < nPieces; ++i) {
            const int t = p * kMostPieces + i;
            nearCount[t] = 0;
            safety[p][i] = 1.0;
            targetCell[p][i] = -1;
            if (!inPlay[p]) {
                continue;
            }
            const int pos = piecePos[p][i];
            if (pos < 0 || pos > nCells) {
                EvaluateByDefinitions(*this);
                return;
            }
            const int cell = b.cellOf[p][pos];
            if (b.safe[cell] == 1) {
                continue;
            }
            targetCell[p][i] = cell;
            lastSeat = p;
            lastCell = cell;
            double safetySum = 0.0;
            double exposureSum = 0.0;
            for (int e = 0; e < kSeats; ++e) {
                if (e == p || count[e] == 0) {
                    continue;
                }
                const int r = b.trackOf[e][cell];
                for (int k = first[e]; k < first[e] + count[e]; ++k) {
                    const int d = sources[k].pos - r;
                    if (d >= 1 && d <= maxD) {
                        safetySum += b.near[d];
                        nearOf[t][nearCount[t]++] = {e, sources[k].piece, d};
                    } else if (d > maxD && d <= farD) {
                        exposureSum += b.far[d];
                    }
                }
            }
            if (p != curPlayer) {
                safety[p][i] = 1.0 - safetySum;
            }
            exposed[p][i] = static_cast<double>(nCells - pos) * exposureSum;
        }
    }

    const int total = nCells * nPieces;
    for (int p = 0; p < kSeats; ++p) {
        int travelled = total;
        double lostSum = 0.0;
        double exposedSum = 0.0;
        for (int i = 0; i < nPieces; ++i) {
            travelled -= piecePos[p][i];
            double loss = 0.0;
            double exposure1 = 0.0;
            if (targetCell[p][i] >= 0) {
                const int t = p * kMostPieces + i;
                double sum = 0.0;
                for (int k = 0; k < nearCount[t]; ++k) {
                    const NearThreat& h = nearOf[t][k];
                    sum += b.near[h.d] * safety[h.seat][h.piece];
                }
                loss = static_cast<double>(nCells - piecePos[p][i]) * sum;
                exposure1 = exposed[p][i];
            }
            lostSum += loss;
            exposedSum += exposure1;
        }
        progress[p] = travelled;
        risk[p] = lostSum;
        exposure[p] = exposedSum;
        standing[p] = progress[p] - risk[p] + kStandingBase;
    }

    // The marks are left as the last scan of the definitions leaves them: the exposure window
    // of the last capturable piece, against the last opponent in play.
    if (lastSeat >= 0) {
        int e = kSeats - 1;
        while (e == lastSeat || !inPlay[e]) {
            --e;
        }
        const auto& pos = piecePos[e];
        const int r = b.trackOf[e][lastCell];
        for (int j = 0; j < nPieces; ++j) {
            marks[j] = 0;
            const int d = pos[j] - r;
            if (d < maxD + 1 || d > farD) {
                continue;
            }
            for (int k = 0; k < j; ++k) {
                if (pos[k] == pos[j]) {
                    marks[j] = b.safe[b.cellOf[e][pos[j]]] == 1 ? 1 : 0;
                    break;
                }
            }
        }
    }

    EvalRecord& r = trialRecords[nextRecord];
    nextRecord = (nextRecord + 1) % static_cast<int>(trialRecords.size());
    r.valid = true;
    r.generation = b.generation;
    r.pieces = nPieces;
    r.players = nPlayers;
    r.seat = curPlayer;
    r.positions = piecePos;
    r.risk = risk;
    r.standing = standing;
    r.progress = progress;
    r.exposure = exposure;
    r.safety = safety;
    r.marks = marks;
    r.marksSet = lastSeat >= 0;
}

void CVeskDoc::ForgetEvaluations() {
    for (EvalRecord& r : trialRecords) {
        r.valid = false;
    }
}

void CVeskDoc::ResetEvaluation() {
    ForgetEvaluations();
    risk.fill(0.0);
    standing.fill(0.0);
    progress.fill(0.0);
    for (auto& seatSafety : safety) {
        seatSafety.fill(1.0);
    }
}

} // namespace tolvix
