// Throws: drawing a value, the Novice handicap, and the probability table of the evaluation.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"

namespace tolvix {

namespace {

constexpr int kDieFaces = 6;
constexpr int kHandicapOdds = 9; // the handicap spares one throw in nine

} // namespace

int CVeskDoc::DrawThrow() {
    int v = 0;
    if (settings.maxThrow <= kDieFaces) {
        v = NextRandom() % settings.maxThrow + 1;
    } else {
        const int first = NextRandom() % kDieFaces;
        v = first + NextRandom() % kDieFaces + 1;
    }

    // A Novice computer playing people seldom gets the throw that brings its last movable
    // piece exactly Home. The test asks about the new value v, so the list is built with
    // curThrow = v for the moment and curThrow is given back unchanged.
    if (settings.PlayLevel == Level::Novice && isHuman[state.curPlayer] == 0 && !Demonstrating()) {
        const int keptThrow = state.curThrow;
        state.curThrow = v;
        BuildMovableList();
        state.curThrow = keptThrow;
        if (movableCount == 1 && state.piecePos[state.curPlayer][movable[0]] == v &&
            NextRandom() % kHandicapOdds != 0) {
            v = v + 1 <= settings.maxThrow ? v + 1 : v - 1;
        }
    }
    return v;
}

double CVeskDoc::ThrowProbability(int value) const {
    if (settings.maxThrow <= kDieFaces) {
        return 1.0 / settings.maxThrow;
    }
    // The weight of one pair of dice, held in single precision.
    const double pair = static_cast<double>(1.0f / 36.0f);
    if (value >= 1 && value <= 6) {
        return value * pair;
    }
    if (value >= 7 && value <= 11) {
        return (12 - value) * pair;
    }
    return 0.0;
}

} // namespace tolvix
