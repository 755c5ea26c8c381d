// Computer move choice: trying every candidate and picking one by level.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"
#include "game/master.h"
#include "game/setting_rules.h"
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
    const PerSeat<double>& before = doc.Estimate().SavedStanding();
    PerSeat<double> score{};
    for (int k = 0; k < kSeats; ++k) {
        score[k] = level == Level::Novice ? before[me] - before[k] : before[k] - before[me];
        if (!SeatInPlay(doc.settings.nPlayers, k)) {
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
    const auto& standing = doc.Estimate().CandStanding();
    int best = 0;
    for (int c = 1; c < doc.movableCount; ++c) {
        if (standing[best][me] < standing[c][me]) {
            best = c;
        }
    }
    return best;
}

int ChooseAgainstTarget(const CVeskDoc& doc, Level level) {
    const int me = doc.state.curPlayer;
    const int target = TargetOpponent(doc, level);
    const auto& standing = doc.Estimate().CandStanding();
    const auto& exposure = doc.Estimate().CandExposure();
    const auto lead = [&](int c) { return standing[c][me] - standing[c][target]; };
    const auto danger = [&](int c) { return exposure[c][me] - exposure[c][target]; };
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

// Every candidate on a copy of the kept position, patched with its moved piece and any piece it
// captures. A candidate that is no move (set by hand) is judged on the position as it stands;
// on a board the tables do not hold none is. Returns how many were judged.
int Evaluation::TryCandidates(const CVeskDoc& doc) {
    const int seat = doc.state.curPlayer;
    const int throwValue = doc.state.curThrow;
    if (!KeepPosition(doc)) {
        return 0;
    }
    const PerSeat<MoveVerdict>& verdicts =
        kept_.verdictSeat == seat && kept_.verdictThrow == throwValue
            ? kept_.verdicts
            : Verdicts(doc, seat, throwValue);
    // The next seat in play after seat, going round (SeatAfter).
    const unsigned round = (kept_.seats | kept_.seats << kSeats) >> (seat + 1);
    const int next = (seat + 1 + std::countr_zero(round)) % kSeats;
    const int count = std::min(doc.movableCount, static_cast<int>(doc.movable.size()));
    for (int c = 0; c < count; ++c) {
        const int piece = doc.movable[c];
        LanePosition p = kept_.lanes;
        if (piece >= 0 && piece < kLanePieces && verdicts[piece].legal) {
            const MoveVerdict& v = verdicts[piece];
            PlaceLane(board_, p, seat * kLanePieces + piece,
                      LanePos(doc, doc.state.piecePos[seat][piece] - throwValue));
            if (v.bumpPlayer >= 0 && v.bumpPiece >= 0 && v.bumpPiece < kLanePieces) {
                PlaceLane(board_, p, v.bumpPlayer * kLanePieces + v.bumpPiece, doc.nCells);
            }
        }
        Judgement& figures = NewRecord(p.pos, next); // the last trial's stay
        JudgeLanes(board_, p, next, figures);
        candStanding_[c] = figures.standing;
        candExposure_[c] = figures.exposure;
    }
    return std::max(count, 0);
}

void Evaluation::EvaluateCandidates(const CVeskDoc& doc) {
    savedStanding_ = standing_;
    // The slots no candidate took read 0. Written one by one after the trials: a block fill of
    // all of them before costs more than the trials' own copies.
    for (int c = TryCandidates(doc); c < static_cast<int>(candStanding_.size()); ++c) {
        candStanding_[c] = {};
        candExposure_[c] = {};
    }
}

void CVeskDoc::EvaluateCandidates() {
    evaluation_.EvaluateCandidates(*this);
    bumpPlayer = bumpPiece = -1; // the trials leave no capture recorded
}

void CVeskDoc::ChooseMove(Level level) {
    if (movableCount <= 0) {
        chosenPiece = -1;
        return;
    }
    // A value outside the three levels plays as the Expert.
    const int best =
        level == Level::Medium
            ? ChooseMedium(*this)
            : ChooseAgainstTarget(*this, level == Level::Novice ? Level::Novice : Level::Expert);
    chosenPiece = movable[best];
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
    return chosenPiece;
}

Level CVeskDoc::ComputerLevel() const {
    return Demonstrating() ? Level::Expert : settings.PlayLevel;
}

} // namespace tolvix
