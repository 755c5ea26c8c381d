// Danger estimate: safety, risk, exposure and standing of every seat.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"
#include "game/threat_table.h"

#include <algorithm>

namespace tolvix {

namespace {

// The pieces a seat the evaluation judges: its tables (marks, safety) hold four, so further
// slots of a larger nPieces are left out instead of written past the tables' end.
int JudgedPieces(const CVeskDoc& doc) {
    return std::clamp(doc.settings.nPieces, 0, kLanePieces);
}

// Whether `cell` is a safe cell. A position no board has (only set by hand) stands on no cell:
// the topology hands it back as it is, and it must not be looked up in the board's tables.
bool SafeCellAt(const CVeskDoc& doc, int cell) {
    return cell >= 0 && cell < kMaxCells && cell <= doc.nCells && doc.safeCell[cell] == 1;
}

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
        const auto& pos = doc.state.piecePos[e];
        const int r = doc.ToTrackPos(cell, e);
        const int pieces = JudgedPieces(doc);
        // A piece is marked when an earlier piece of e stands on the same position, that
        // position lies in the window and is one where e's pieces may share. Looking only at
        // the positions the pieces hold gives the same marks as walking every such point of
        // the window, with far fewer cell look-ups.
        for (int j = 0; j < pieces; ++j) {
            doc.marks[j] = 0;
            const int d = pos[j] - r;
            if (d < lo || d > hi) {
                continue;
            }
            for (int k = 0; k < j; ++k) {
                if (pos[k] == pos[j]) {
                    doc.marks[j] = SafeCellAt(doc, doc.ToCell(pos[j], e)) ? 1 : 0;
                    break;
                }
            }
        }
        for (int j = 0; j < pieces; ++j) {
            const int d = pos[j] - r;
            if (doc.marks[j] == 0 && d >= lo && d <= hi) {
                visit(e, j, d);
            }
        }
    }
}

// The cell piece (seat, piece) stands on when it can be captured there: its seat is in play
// and the cell is ordinary. -1 otherwise (Home, the start, a safe cell, a seat not in play, a
// position off the board).
int CapturableCell(const CVeskDoc& doc, int seat, int piece) {
    if (!doc.InPlay(seat)) {
        return -1;
    }
    const int cell = doc.ToCell(doc.state.piecePos[seat][piece], seat);
    const bool onBoard = cell >= 0 && cell < kMaxCells && cell <= doc.nCells;
    return !onBoard || doc.safeCell[cell] == 1 ? -1 : cell;
}

} // namespace

double CVeskDoc::PieceSafety(int seat, int piece) {
    const int cell = CapturableCell(*this, seat, piece);
    if (seat == state.curPlayer || cell < 0) {
        return 1.0;
    }
    double sum = 0.0;
    ForEachThreat(*this, seat, cell, 1, settings.maxThrow,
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
    ForEachThreat(*this, seat, cell, 1, settings.maxThrow,
                  [&](int e, int j, int d) { sum += ThrowProbability(d) * safety[e][j]; });
    return static_cast<double>(nCells - state.piecePos[seat][piece]) * sum;
}

double CVeskDoc::TwoTurnExposure(int seat, int piece) {
    const int cell = CapturableCell(*this, seat, piece);
    if (cell < 0) {
        return 0.0;
    }
    double sum = 0.0;
    const int far = 2 * settings.maxThrow;
    ForEachThreat(*this, seat, cell, settings.maxThrow + 1, far, [&](int, int, int d) {
        sum += ThrowProbability(d) * static_cast<double>(far - d + 1);
    });
    return static_cast<double>(nCells - state.piecePos[seat][piece]) * sum;
}

namespace {

// The one-piece definitions above, for every piece: the reference the fused pass must match,
// and the path for a board the tables cannot hold.
void EvaluateByDefinitions(CVeskDoc& doc) {
    // Every loss weighs the threatening piece's own safety, so all safeties come first.
    const int pieces = JudgedPieces(doc);
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < pieces; ++i) {
            doc.safety[p][i] = doc.PieceSafety(p, i);
        }
    }
    const int total = doc.nCells * pieces;
    for (int p = 0; p < kSeats; ++p) {
        int travelled = total;
        double lost = 0.0;
        double exposed = 0.0;
        for (int i = 0; i < pieces; ++i) {
            travelled -= doc.state.piecePos[p][i];
            lost += doc.ExpectedLoss(p, i);
            exposed += doc.TwoTurnExposure(p, i);
        }
        doc.progress[p] = travelled;
        doc.risk[p] = lost;
        doc.exposure[p] = exposed;
        doc.standing[p] = doc.progress[p] - doc.risk[p] + kStandingBase;
    }
}

bool SameJudgement(const CVeskDoc& doc, const CVeskDoc::EvalRecord& r, const PositionKey& key) {
    return r.valid && r.key == key && r.generation == doc.evalBoard.generation &&
           r.pieces == doc.settings.nPieces && r.players == doc.settings.nPlayers &&
           r.seat == doc.state.curPlayer;
}

} // namespace

// The fused pass (game/threat_table.cpp). For every capturable piece the cell's lanes, taken
// from the pieces' positions, give every piece's distance behind it; a few lane comparisons
// give the pieces within one and within two throws, and JudgeLanes walks them in seat and
// piece order, the order in which the definitions above add their terms, so every figure is
// bit for bit theirs (the comment on JudgeLanes says which term goes where). The threatening
// pieces are a mask of the kept position: a piece at Home threatens nothing, and a piece
// sharing a safe position with an earlier piece of its seat is the mark of ForEachThreat,
// dropped once for every target. Each move patches the kept position; each candidate of a
// decision patches a copy of it (TryCandidatesOnLanes).
void CVeskDoc::EvaluateAll() {
    if (!KeepPosition(*this)) {
        EvaluateByDefinitions(*this); // a board the tables do not hold, or a piece off it
        return;
    }
    const PositionKey key = KeyOf(keptPosition.lanes);
    for (const EvalRecord& r : trialRecords) {
        if (SameJudgement(*this, r, key)) {
            TakeJudgement(*this, r);
            return;
        }
    }
    EvalRecord& r = NewEvalRecord();
    JudgeLanes(evalBoard, keptPosition.lanes, *this, state.curPlayer, r);
    KeyEvalRecord(r, key, state.curPlayer);
    TakeJudgement(*this, r);
}

CVeskDoc::EvalRecord& CVeskDoc::NewEvalRecord() {
    EvalRecord& r = trialRecords[nextRecord];
    nextRecord = (nextRecord + 1) % static_cast<int>(trialRecords.size());
    return r;
}

void CVeskDoc::KeyEvalRecord(EvalRecord& r, const PositionKey& key, int seat) const {
    r.valid = true;
    r.generation = evalBoard.generation;
    r.pieces = settings.nPieces;
    r.players = settings.nPlayers;
    r.seat = seat;
    r.key = key;
}

void CVeskDoc::ForgetEvaluations() {
    for (EvalRecord& r : trialRecords) {
        r.valid = false;
    }
    keptPosition.generation = 0;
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
