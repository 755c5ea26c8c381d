// The danger estimate's figures, writable, for tests that set a position's figures by hand.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

namespace tolvix::test {

struct EvaluationAccess {
    static PerSeat<double>& Standing(CVeskDoc& d) { return d.evaluation_.standing_; }
    // The figures but the standings, made the last judgement's.
    static Judgement& Figures(CVeskDoc& d) {
        d.evaluation_.nowRecord_ = -1;
        return d.evaluation_.own_;
    }
    static PerSeat<double>& SavedStanding(CVeskDoc& d) { return d.evaluation_.savedStanding_; }
    static std::array<PerSeat<double>, 4>& CandStanding(CVeskDoc& d) {
        return d.evaluation_.candStanding_;
    }
    static std::array<PerSeat<double>, 4>& CandExposure(CVeskDoc& d) {
        return d.evaluation_.candExposure_;
    }
};

} // namespace tolvix::test
