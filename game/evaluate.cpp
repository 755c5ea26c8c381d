// Danger estimate: safety, risk, exposure and standing of every seat.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"
#include "game/threat_table.h"

#include <algorithm>
#include <cstring>

namespace tolvix {

namespace {

// The pieces a seat the evaluation judges: its tables hold four, so further slots of a larger
// nPieces are left out instead of written past the tables' end.
int JudgedPieces(const CVeskDoc& doc) {
    return std::clamp(doc.settings.nPieces, 0, kLanePieces);
}

// Whether `cell` is a safe cell. A position no board has (only set by hand) stands on no cell:
// the topology hands it back as it is, and it must not be looked up in the board's tables.
bool SafeCellAt(const CVeskDoc& doc, int cell) {
    return cell >= 0 && cell < kMaxCells && cell <= doc.nCells && doc.safeCell[cell] == 1;
}

// The three measures by their definitions on a position `pos` of doc's board with seat
// `toThrow` about to throw; losses weigh each threat by `safety`.
struct Definitions {
    const CVeskDoc& doc;
    const PerPiece<int>& pos;
    int toThrow;
    const std::array<PerSeat<double>, 4>& safety;

    // Calls visit(opponent, piece, distance) for every opponent piece of a seat other than
    // `seat` that stands lo..hi steps behind `cell` on its own track. Opponents are visited
    // in seat order; several of one opponent's pieces sharing a starting point in the window
    // (Home, a safe cell or the start) count once, as the first of them. `cell` is ordinary.
    template <class Visit>
    void ForEachThreat(int seat, int cell, int lo, int hi, Visit visit) const {
        const int pieces = JudgedPieces(doc);
        for (int e = 0; e < kSeats; ++e) {
            if (e == seat || !doc.InPlay(e)) {
                continue;
            }
            const auto& at = pos[e];
            const int r = doc.ToTrackPos(cell, e);
            for (int j = 0; j < pieces; ++j) {
                const int d = at[j] - r;
                if (d < lo || d > hi) {
                    continue;
                }
                // Looking only at the positions the pieces hold finds the same shared points
                // as walking every such point of the window, with far fewer cell look-ups.
                const bool shared =
                    std::find(at.begin(), at.begin() + j, at[j]) != at.begin() + j &&
                    SafeCellAt(doc, doc.ToCell(at[j], e));
                if (!shared) {
                    visit(e, j, d);
                }
            }
        }
    }

    // The cell the piece stands on when it can be captured there: its seat is in play and the
    // cell is ordinary. -1 otherwise (Home, the start, a safe cell, a seat not in play, a
    // position off the board).
    int CapturableCell(int seat, int piece) const {
        if (!doc.InPlay(seat)) {
            return -1;
        }
        const int cell = doc.ToCell(pos[seat][piece], seat);
        const bool onBoard = cell >= 0 && cell < kMaxCells && cell <= doc.nCells;
        return !onBoard || doc.safeCell[cell] == 1 ? -1 : cell;
    }

    double Safety(int seat, int piece) const {
        const int cell = CapturableCell(seat, piece);
        if (seat == toThrow || cell < 0) {
            return 1.0;
        }
        double sum = 0.0;
        ForEachThreat(seat, cell, 1, doc.settings.maxThrow,
                      [&](int, int, int d) { sum += doc.ThrowProbability(d); });
        // Not clamped: several threats together may make it negative, and the choice relies
        // on the plain sum.
        return 1.0 - sum;
    }

    double Loss(int seat, int piece) const {
        const int cell = CapturableCell(seat, piece);
        if (cell < 0) {
            return 0.0;
        }
        double sum = 0.0;
        ForEachThreat(seat, cell, 1, doc.settings.maxThrow,
                      [&](int e, int j, int d) { sum += doc.ThrowProbability(d) * safety[e][j]; });
        return static_cast<double>(doc.nCells - pos[seat][piece]) * sum;
    }

    double Exposure(int seat, int piece) const {
        const int cell = CapturableCell(seat, piece);
        if (cell < 0) {
            return 0.0;
        }
        double sum = 0.0;
        const int far = 2 * doc.settings.maxThrow;
        ForEachThreat(seat, cell, doc.settings.maxThrow + 1, far, [&](int, int, int d) {
            sum += doc.ThrowProbability(d) * static_cast<double>(far - d + 1);
        });
        return static_cast<double>(doc.nCells - pos[seat][piece]) * sum;
    }
};

} // namespace

double Evaluation::PieceSafety(const CVeskDoc& doc, int seat, int piece) const {
    return Definitions{doc, doc.state.piecePos, doc.state.curPlayer, Safety()}.Safety(seat, piece);
}

double Evaluation::ExpectedLoss(const CVeskDoc& doc, int seat, int piece) const {
    return Definitions{doc, doc.state.piecePos, doc.state.curPlayer, Safety()}.Loss(seat, piece);
}

double Evaluation::TwoTurnExposure(const CVeskDoc& doc, int seat, int piece) const {
    return Definitions{doc, doc.state.piecePos, doc.state.curPlayer, Safety()}.Exposure(seat,
                                                                                        piece);
}

// The definitions for every piece of `pos`: the reference the fused pass must match, and the
// path for a board the tables cannot hold. Safety slots past the judged pieces keep their values.
void EvaluateByDefinitions(const CVeskDoc& doc, const PerPiece<int>& pos, int toThrow,
                           Judgement& out) {
    const Definitions defs{doc, pos, toThrow, out.safety};
    // Every loss weighs the threatening piece's own safety, so all safeties come first.
    const int pieces = JudgedPieces(doc);
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < pieces; ++i) {
            out.safety[p][i] = defs.Safety(p, i);
        }
    }
    const int total = doc.nCells * pieces;
    for (int p = 0; p < kSeats; ++p) {
        int travelled = total;
        double lost = 0.0;
        double exposed = 0.0;
        for (int i = 0; i < pieces; ++i) {
            travelled -= pos[p][i];
            lost += defs.Loss(p, i);
            exposed += defs.Exposure(p, i);
        }
        out.progress[p] = travelled;
        out.risk[p] = lost;
        out.exposure[p] = exposed;
        out.standing[p] = out.progress[p] - out.risk[p] + kStandingBase;
    }
}

// The fused pass (game/threat_table.cpp). For every capturable piece the cell's lanes, taken
// from the pieces' positions, give every piece's distance behind it; a few lane comparisons
// give the pieces within one and within two throws, and JudgeLanes walks them in seat and
// piece order, the order in which the definitions add their terms, so every figure is bit for
// bit theirs (the comment on JudgeLanes says which term goes where). The threatening pieces
// are a mask of the kept position: a piece at Home threatens nothing, and a piece sharing a
// safe position with an earlier piece of its seat counts once. Each move patches the kept
// position; each candidate of a decision patches a copy of it (TryCandidatesOnLanes).
void Evaluation::EvaluateAll(const CVeskDoc& doc) {
    const int seat = doc.state.curPlayer;
    if (!KeepPosition(doc)) {
        // A board the tables do not hold, or a piece off it.
        EvaluateByDefinitions(doc, doc.state.piecePos, seat, Own());
        standing_ = own_.standing;
        return;
    }
    for (int k = 0; k < static_cast<int>(records_.size()); ++k) {
        const Record& r = records_[k];
        if (r.valid && r.seat == seat && std::memcmp(&r.key, &kept_.lanes.pos, sizeof r.key) == 0) {
            nowRecord_ = k;
            standing_ = r.figures.standing;
            return;
        }
    }
    Judgement& figures = NewRecord(kept_.lanes.pos, seat);
    JudgeLanes(board_, kept_.lanes, seat, figures);
    standing_ = figures.standing;
}

Judgement& Evaluation::Own() {
    if (nowRecord_ >= 0) {
        own_ = Now();
        nowRecord_ = -1;
    }
    return own_;
}

Judgement& Evaluation::NewRecord(const Lanes& key, int seat) {
    nowRecord_ = nextRecord_;
    Record& r = records_[nextRecord_];
    nextRecord_ = (nextRecord_ + 1) % static_cast<int>(records_.size());
    r.valid = true; // the figures are the caller's to write
    r.seat = seat;
    r.key = key;
    return r.figures;
}

void Evaluation::Forget() {
    for (Record& r : records_) {
        r.valid = false;
    }
    kept_.generation = 0;
}

void Evaluation::Reset() {
    Forget();
    nowRecord_ = -1;
    standing_.fill(0.0);
    own_.risk.fill(0.0);
    own_.standing.fill(0.0);
    own_.progress.fill(0.0);
    for (auto& seatSafety : own_.safety) {
        seatSafety.fill(1.0);
    }
}

} // namespace tolvix
