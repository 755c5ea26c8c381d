// The end of a game (congratulations, sounds, the "Game Over" question) and a new game.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/play_controller.h"
#include "control/play_questions.h"
#include "control/play_texts.h"
#include "control/veskview.h"
#include "display/paint_util.h"
#include "game/record_win.h"

namespace tolvix {

void PlayController::EndOfGame() {
    flags_.endShown = 1;
    if (Closing()) {
        return;
    }
    const int winner = doc_.state.curPlayer; // the first finisher once the game is over
    if (doc_.state.nFinished == 1) {
        SetPane(
            text::kCongratulations[static_cast<std::size_t>(paint::ColourIndexOf(doc_, winner))]);
        if (doc_.settings.playSound) {
            services_.sound.PlaySound(doc_.isHuman[winner] != 0 ? sound::kApplause
                                                                : sound::kChimes);
        }
        if (!Closing()) {
            RecordWin(doc_, services_.questions.Winners());
        }
    } else if (!doc_.Demonstrating()) {
        SetPane(text::kTied);
        if (doc_.settings.playSound) {
            services_.sound.PlaySound(sound::kApplause);
        }
    }
    if (Closing() || !services_.questions.StartNewGameAfterEnd() || Closing()) {
        return; // "&No": the finished board stays
    }
    NewGameCommand();
}

void PlayController::NewGameCommand() {
    if (Closing()) {
        return;
    }
    if (doc_.state.gameStarted == 1 && doc_.state.gameOver == 0 &&
        !services_.questions.AbandonRunningGame()) {
        return;
    }
    if (Closing()) {
        return;
    }
    ResetGame();
}

void PlayController::GameReplaced() {
    flags_.StartAfresh();
    layout_.LayOutBoard();
}

void PlayController::ResetGame() {
    doc_.NewGame();
    GameReplaced();
    ++gameSerial_;
    frame_.RepaintScores();
    if (doc_.state.gameStarted == 0) {
        frame_.EnableDemo(true);
    }
    // The snapshot NewGame made is the start: every piece there. The board may be another.
    doc_.RestoreUndo();
    view_.InvalidateAll();
    PromptThrow();
}

} // namespace tolvix
