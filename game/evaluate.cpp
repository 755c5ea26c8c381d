// Danger estimate: safety, risk, exposure and standing of every seat.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"
#include "game/threat_table.h"

#include <cstring>

namespace tolvix {

// The estimate (game/threat_table.cpp). For every capturable piece the cell's lanes, taken
// from the pieces' positions, give every piece's distance behind it; a few lane comparisons
// give the pieces within one and within two throws, and JudgeLanes walks them in seat and
// piece order, the order in which the one-piece definitions add their terms, so every figure
// is bit for bit theirs (the comment on JudgeLanes says which term goes where). The
// threatening pieces are a mask of the kept position: a piece at Home threatens nothing, and
// a piece sharing a safe position with an earlier piece of its seat counts once. Each move
// patches the kept position; each candidate of a decision patches a copy of it
// (TryCandidates).
void Evaluation::EvaluateAll(const CVeskDoc& doc) {
    const int seat = doc.state.curPlayer;
    if (!KeepPosition(doc)) {
        // A board the tables do not hold (set by hand): the figures stay those of the reset.
        nowRecord_ = -1;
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

Judgement& Evaluation::NewRecord(const Lanes& key, int seat) {
    nowRecord_ = nextRecord_;
    Record& r = records_[nextRecord_];
    nextRecord_ = static_cast<int>((nextRecord_ + 1U) % records_.size());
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
    standing_ = {};
    own_ = {};
    for (auto& seatSafety : own_.safety) {
        seatSafety.fill(1.0);
    }
}

} // namespace tolvix
