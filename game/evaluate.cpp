// Danger estimate: safety, risk, exposure and standing of every seat.
#include "game/doc.h"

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

void CVeskDoc::EvaluateAll() {
    // Every loss weighs the threatening piece's own safety, so all safeties come first.
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < nPieces; ++i) {
            safety[p][i] = PieceSafety(p, i);
        }
    }
    const int total = nCells * nPieces;
    for (int p = 0; p < kSeats; ++p) {
        int travelled = total;
        double lost = 0.0;
        double exposed = 0.0;
        for (int i = 0; i < nPieces; ++i) {
            travelled -= piecePos[p][i];
            lost += ExpectedLoss(p, i);
            exposed += TwoTurnExposure(p, i);
        }
        progress[p] = travelled;
        risk[p] = lost;
        exposure[p] = exposed;
        standing[p] = progress[p] - risk[p] + kStandingBase;
    }
}

void CVeskDoc::ResetEvaluation() {
    risk.fill(0.0);
    standing.fill(0.0);
    progress.fill(0.0);
    for (auto& seatSafety : safety) {
        seatSafety.fill(1.0);
    }
}

} // namespace tolvix
