// A document on a chosen board with pieces placed by hand, for the game model's tests.
#pragma once

#include "support/fakes.h"

#include <gtest/gtest.h>

namespace tolvix::test {

struct BoardSetup {
    int shape = 0;
    int size = 5;
    int players = 2;
    int humans = 1;
    int pieces = 4;
    int maxThrow = 6;
};

class GameTest : public ::testing::Test {
  protected:
    // A fresh game on `board` with every piece at its start.
    CVeskDoc& SetUpBoard(const BoardSetup& board) {
        CVeskDoc& d = harness.MakeDoc();
        d.boardShape = board.shape;
        d.boardSize = board.size;
        d.nPlayers = board.players;
        d.nHumans = board.humans;
        d.nPieces = board.pieces;
        d.maxThrow = board.maxThrow;
        d.NewGame();
        return d;
    }
    CVeskDoc& doc() { return *harness.doc; }

    DocHarness harness;
};

} // namespace tolvix::test
