// The figures of the status bar's score pane, computed from the document.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/score_figures.h"

#include <cmath>
#include <limits>

namespace tolvix {

// Turns the document's estimated standings into the texts of the score cells. ScoreTexts lets
// HoveredCandidate pick a row of candidate standings, falls back on the current standings when
// there is none, and passes the value of each seat in play through ScoreFigure.
std::string ScoreFigure(double value, bool opener) {
    double tenths = std::trunc(value * 10.0);
    // NaN would pass both range comparisons below unchanged, and casting it to int is undefined.
    if (std::isnan(tenths)) {
        tenths = 0.0;
    }
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    // Held in range while still a double, since casting an out-of-range double is undefined; 2.59
    // gives 25, or "25*" for the opener.
    const int figure = static_cast<int>(tenths < kLow ? kLow : tenths > kHigh ? kHigh : tenths);
    std::string text = std::to_string(figure);
    if (opener) {
        text += '*';
    }
    return text;
}

int HoveredCandidate(const CVeskDoc& doc, int hoveredPiece) {
    if (hoveredPiece < 0) {
        return -1;
    }
    int found = -1;
    for (int c = 0; c < kSeats; ++c) {
        if (doc.movable[c] == hoveredPiece) {
            found = c;
        }
    }
    return found;
}

std::array<std::string, kSeats> ScoreTexts(const CVeskDoc& doc, int hoveredPiece) {
    const int candidate = HoveredCandidate(doc, hoveredPiece);
    const PerSeat<double>& values =
        candidate >= 0 ? doc.Estimate().CandStanding()[candidate] : doc.Estimate().Standing();
    std::array<std::string, kSeats> texts{};
    for (int k = 0; k < kSeats; ++k) {
        if (doc.InPlay(k)) { // seats not in play keep an empty cell
            texts[k] =
                ScoreFigure(values[k], k == doc.state.firstPlayer && doc.state.gameStarted == 1);
        }
    }
    return texts;
}

} // namespace tolvix
