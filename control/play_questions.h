// The play controller's yes-or-no questions, asked through modal dialogs (tests answer them).
#pragma once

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
    // "Demo Interrupted!": true for "&Continue Demo", false for "&Quit Demo" or the close box.
    virtual bool ContinueInterruptedDemo() = 0;
    // The winners' circle's dialogs (the winner's name, the computer's win, the Score Board).
    virtual WinnersDialogs& Winners() = 0;
};

} // namespace tolvix
