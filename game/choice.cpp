// Computer move choice: trying every candidate and picking one by level.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"
#include "game/master.h"
#include "game/threat_table.h"

#include <algorithm>
#include <cmath>

namespace tolvix {

namespace {

// Candidates closer than this in standing difference or exposure count as equal.
constexpr double kTieMargin = 0.01;
// The score of a seat not in play, so that it is never taken as the target opponent.
constexpr double kNotInPlayScore = -10000.0;

// The opponent the Novice (lowest standing) or Expert (highest standing) measures itself
// against, judged on the standings before the trials; the lowest seat among equals.
int TargetOpponent(const CVeskDoc& doc, Level level) {
    const int me = doc.state.curPlayer;
    PerSeat<double> score{};
    for (int k = 0; k < kSeats; ++k) {
        score[k] = level == Level::Novice ? doc.savedStanding[me] - doc.savedStanding[k]
                                          : doc.savedStanding[k] - doc.savedStanding[me];
        if (!doc.InPlay(k)) {
            score[k] = kNotInPlayScore;
        }
    }
    // Without branches: the scores come in no order a predictor could learn.
    int target = -1;
    double best = 0.0;
    for (int k = 0; k < kSeats; ++k) {
        const bool better = (k != me) & ((target < 0) | (score[k] > best));
        target = better ? k : target;
        best = better ? score[k] : best;
    }
    return target;
}

int ChooseMedium(const CVeskDoc& doc) {
    const int me = doc.state.curPlayer;
    int best = 0;
    for (int c = 1; c < doc.movableCount; ++c) {
        if (doc.candStanding[best][me] < doc.candStanding[c][me]) {
            best = c;
        }
    }
    return best;
}

int ChooseAgainstTarget(const CVeskDoc& doc, Level level) {
    const int me = doc.state.curPlayer;
    const int target = TargetOpponent(doc, level);
    const auto lead = [&](int c) { return doc.candStanding[c][me] - doc.candStanding[c][target]; };
    const auto danger = [&](int c) {
        return doc.candExposure[c][me] - doc.candExposure[c][target];
    };
    const auto landsSafe = [&](int c) {
        const int piece = doc.movable[c];
        return doc.safeCell[doc.ToCell(doc.state.piecePos[me][piece] - doc.state.curThrow, me)] ==
               1;
    };

    int best = 0;
    for (int c = 1; c < doc.movableCount; ++c) {
        const double d = lead(c);
        const double dBest = lead(best);
        const double e = danger(c);
        const double eBest = danger(best);
        if (level == Level::Novice) {
            if (d < dBest || (d - dBest < kTieMargin && e > eBest)) {
                best = c;
            }
        } else if (d > dBest) {
            best = c;
        } else if (std::abs(d - dBest) < kTieMargin) {
            if (e < eBest || (std::abs(e - eBest) < kTieMargin && landsSafe(c))) {
                best = c;
            }
        }
    }
    return best;
}

} // namespace

void CVeskDoc::TrialMove(int piece) {
    if (!MovePiece(state.curPlayer, piece, state.curThrow).legal) {
        return;
    }
    // Judge the position with the next seat about to throw, as after a real move; a trial
    // records no finisher and never ends the game.
    savedPlayer = state.curPlayer;
    state.curPlayer = SeatAfter(state.curPlayer);
    EvaluateAll();
    state.curPlayer = savedPlayer;
    savedPlayer = -1;
}

// Every candidate on a copy of the kept position, patched with its moved piece and any piece it
// captures. The figures, the kept judgements and the tables left behind are those of one
// TrialMove per candidate. False, with nothing changed, when the lanes cannot serve (then the
// trials run).
bool CVeskDoc::TryCandidatesOnLanes() {
    if (!KeepPosition(*this) || movableCount > static_cast<int>(movable.size())) {
        return false;
    }
    const KeptPosition& k = keptPosition;
    const PerSeat<MoveVerdict>& verdicts =
        k.verdictSeat == state.curPlayer && k.verdictThrow == state.curThrow
            ? k.verdicts
            : EveryMoveVerdict(state.curPlayer, state.curThrow);
    for (int c = 0; c < movableCount; ++c) {
        if (movable[c] < 0 || movable[c] >= settings.nPieces || !verdicts[movable[c]].legal) {
            return false; // a refused trial leaves the previous figures: the trials know how
        }
    }
    const int next = SeatAfter(state.curPlayer);
    for (int c = 0; c < movableCount; ++c) {
        const int piece = movable[c];
        const MoveVerdict& v = verdicts[piece];
        LanePosition p = keptPosition.lanes;
        PlaceLane(evalBoard, p, state.curPlayer * kLanePieces + piece,
                  state.piecePos[state.curPlayer][piece] - state.curThrow);
        if (v.bumpPlayer >= 0 && v.bumpPiece >= 0) {
            PlaceLane(evalBoard, p, v.bumpPlayer * kLanePieces + v.bumpPiece, nCells);
        }
        EvalRecord& r = NewEvalRecord();
        JudgeLanes(evalBoard, p, *this, next, r);
        KeyEvalRecord(r, KeyOf(p), next);
        candStanding[c] = r.standing;
        candExposure[c] = r.exposure;
        if (c == movableCount - 1) {
            TakeJudgement(*this, r); // the tables a last TrialMove leaves
        } else if (r.marksSet) {
            // A trial that judges no capturable piece leaves the marks of the trial before.
            std::copy_n(r.marks.begin(), settings.nPieces, marks.begin());
        }
    }
    bumpPlayer = bumpPiece = -1;
    return true;
}

void CVeskDoc::EvaluateCandidates() {
    savedStanding = standing;
    standing.fill(0.0);
    for (auto& row : candStanding) {
        row.fill(0.0);
    }
    for (auto& row : candExposure) {
        row.fill(0.0);
    }
    const int pieces = std::clamp(settings.nPieces, 0, kPieceSlots);
    for (int p = 0; p < kSeats; ++p) {
        for (int i = 0; i < pieces; ++i) {
            scratchPos[p][i] = state.piecePos[p][i];
        }
    }
    const auto restore = [this, pieces] {
        for (int p = 0; p < kSeats; ++p) {
            for (int i = 0; i < pieces; ++i) {
                state.piecePos[p][i] = scratchPos[p][i];
            }
        }
    };
    // The lanes play the candidates without touching piecePos; the trials move the pieces.
    if (!TryCandidatesOnLanes()) {
        for (int c = 0; c < movableCount; ++c) {
            if (c > 0) {
                restore();
            }
            TrialMove(movable[c]);
            candStanding[c] = standing;
            candExposure[c] = exposure;
        }
        restore();
    }
    standing = savedStanding;
}

void CVeskDoc::ChooseMove(Level level) {
    if (movableCount <= 0) {
        selPiece = -1;
        return;
    }
    // A value outside the three levels plays as the Expert.
    const int best =
        level == Level::Medium
            ? ChooseMedium(*this)
            : ChooseAgainstTarget(*this, level == Level::Novice ? Level::Novice : Level::Expert);
    selPiece = movable[best];
}

int CVeskDoc::DecideMove(Level level) {
    if (level == Level::Master) {
        return DecideMasterMove(*this).piece;
    }
    BuildMovableList();
    if (movableCount == 0) {
        return -1;
    }
    EvaluateCandidates();
    ChooseMove(level);
    return selPiece;
}

Level CVeskDoc::ComputerLevel() const {
    return Demonstrating() ? Level::Expert : settings.PlayLevel;
}

} // namespace tolvix
