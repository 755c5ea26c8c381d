// The danger estimate by its one-piece definitions: the reference the engine's lanes must match.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "definitions.h"

#include <algorithm>

namespace tolvix::test {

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

double PieceSafety(const CVeskDoc& doc, int seat, int piece) {
    return Definitions{doc, doc.state.piecePos, doc.state.curPlayer, doc.Estimate().Safety()}
        .Safety(seat, piece);
}

double ExpectedLoss(const CVeskDoc& doc, int seat, int piece) {
    return Definitions{doc, doc.state.piecePos, doc.state.curPlayer, doc.Estimate().Safety()}.Loss(
        seat, piece);
}

double TwoTurnExposure(const CVeskDoc& doc, int seat, int piece) {
    return Definitions{doc, doc.state.piecePos, doc.state.curPlayer, doc.Estimate().Safety()}
        .Exposure(seat, piece);
}

} // namespace tolvix::test
