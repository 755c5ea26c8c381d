// A document on a chosen board with pieces placed by hand, shared by the model's test suites.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/fakes.h"

#include <gtest/gtest.h>

namespace tolvix::test {

using BoardSetup = GameBoard; // a board and its seats, as the tests choose them

class BoardTest : public ::testing::Test {
  protected:
    // A fresh game on `board` with every piece at its start.
    CVeskDoc& SetUpBoard(const BoardSetup& board) {
        CVeskDoc& d = harness.MakeDoc();
        d.settings.SetBoard(board);
        d.NewGame(board.humans == 0 ? GameMode::Demonstration : GameMode::Normal);
        return d;
    }
    CVeskDoc& doc() { return *harness.doc; }
    // Puts piece i of seat p on board cell `cell` (0 Home, nCells the start).
    void PlaceOnCell(int p, int i, int cell) {
        doc().state.piecePos[p][i] = doc().ToTrackPos(cell, p);
    }

    // The hand-computed capture position (square 5, 2 players, 2 pieces each): seat 0 to move
    // with a throw of 2, evaluated. Expert captures with piece 1; Novice and Medium move piece 0.
    CVeskDoc& SetUpCapturePosition() {
        CVeskDoc& d = SetUpBoard({0, 5, 2, 2, 6});
        d.state.piecePos[0][0] = 25;
        d.state.piecePos[0][1] = 15;
        d.state.piecePos[2][0] = 13;
        d.state.piecePos[2][1] = 21;
        d.state.curPlayer = 0;
        d.state.curThrow = 2;
        d.EvaluateAll();
        return d;
    }

    DocHarness harness;
};

} // namespace tolvix::test
