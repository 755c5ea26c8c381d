// The play controller's yes-or-no questions and the frame's player dialogs, asked through modal
// dialogs (tests answer them).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

#include <optional>

namespace tolvix {

class WinnersDialogs;

class PlayQuestions {
  public:
    virtual ~PlayQuestions() = default;
    // "Game Over": true for "&Yes" (start a new game).
    virtual bool StartNewGameAfterEnd() = 0;
    // "We are in the middle of a game!": true for "&Start a New Game".
    virtual bool AbandonRunningGame() = 0;
    // "Can not change these options in the middle of a game!": true for a new game with them.
    virtual bool ApplyChangesMidGame() = 0;
    // "Select  1 to 4 Players" over the document, whose settings every click changes at
    // once: true for OK.
    virtual bool SelectPlayers(CVeskDoc& doc) = 0;
    // "Position of Players on the Board & their Colors", whose clicks change the colours at
    // once: the four per-seat choices (Image0..Image3) on OK, none on Cancel.
    virtual std::optional<PerSeat<int>> SelectColours(CVeskDoc& doc) = 0;
    // "Demo Interrupted!": true for "&Continue Demo", false for "&Quit Demo" or the close box.
    virtual bool ContinueInterruptedDemo() = 0;
    // The winners' circle's dialogs (the winner's name, the computer's win, the Score Board).
    virtual WinnersDialogs& Winners() = 0;
};

} // namespace tolvix
