// The demonstration (every seat the computer's, paused and continued by keys) and Undo.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/play_controller.h"
#include "control/play_questions.h"
#include "control/play_texts.h"
#include "control/veskview.h"

namespace tolvix {

void PlayController::StartDemo() {
    if (doc_.state.gameStarted != 0 || Closing()) {
        return; // the item is greyed from the start of a game until the next reset
    }
    doc_.NewGame(GameMode::Demonstration); // every seat the computer's, played at Expert
    GameReplaced();
    ++gameSerial_;
    frame_.RepaintScores();
    StartGame(false);
    PromptThrow();
}

void PlayController::PauseDemo() {
    doc_.PauseDemonstration(true); // the turn timer starts no computer turn now
    SetBoardPane(paint::text::kStatusContinueDemo);
}

void PlayController::ContinueDemo() {
    doc_.PauseDemonstration(false);
    SetPane(text::kDemoPause);
}

void PlayController::InterruptDemo() {
    PauseDemo();
    const bool goOn = services_.questions.ContinueInterruptedDemo();
    if (Closing()) {
        return;
    }
    if (goOn) {
        ContinueDemo();
    } else {
        ResetGame(); // a normal game with one human seat, not started
    }
}

void PlayController::UndoCommand() {
    if (!doc_.UndoAvailable() || Closing()) {
        return;
    }
    doc_.RestoreUndo();
    layout_.SettleAll();
    ++turnSerial_; // the same throw again, but input held under the old one is void
    view_.InvalidateAll();
    doc_.EvaluateAll();
    frame_.RepaintScores();
}

} // namespace tolvix
