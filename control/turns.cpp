// The turn controller: start, throws, the turn-timer tick, the computer's turn, cursor prompts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/play_controller.h"
#include "control/play_texts.h"
#include "control/veskview.h"
#include "display/paint_util.h"
#include "game/tables.h"
#include "platform/qt_translate.h"
#include "platform/qt_wait_loop.h"

namespace tolvix {

namespace {

constexpr int kGlideSteps = 20;
constexpr int kPromptGlidePauseMs = 1;
constexpr int kPromptSpreadPercent = 35; // the prompt lands within 35% of the side of the centre

// Serves both as the point of the computer's own click and as the middle of the cursor prompt, so
// it must lie inside clickMeRect or LeftRelease ignores that click.
Point SquareCentre(const BoardGeometry& layout) {
    return {layout.clickMeRect.left + layout.clickMeSide / 2,
            layout.clickMeRect.top + layout.clickMeSide / 2};
}

} // namespace

PlayController::PlayController(CVeskDoc& doc, BoardGeometry& layout, CVeskView& view,
                               const ViewServices& services, FrameLink& frame)
    : doc_(doc), layout_(layout), view_(view), services_(services), frame_(frame) {}

bool PlayController::Closing() const {
    return services_.waits.Aborted();
}

// For the words of play_texts.h; those of board_texts.h go through SetBoardPane, because the two
// sets are translated in different contexts.
void PlayController::SetPane(std::string_view text) {
    frame_.SetPaneText(Translated(kPlayContext, text));
}

void PlayController::SetBoardPane(const char* text) {
    frame_.SetPaneText(Translated(kBoardContext, text));
}

void PlayController::Delay(int milliseconds) {
    services_.waits.Delay(milliseconds);
}

// Invalidate only queues the area; UpdateNow composes and repaints before returning, so the square
// is current when the caller goes on.
void PlayController::RefreshClickMe() {
    view_.Invalidate(paint::ToQRect(layout_.clickMeRect));
    view_.UpdateNow();
}

// The flag is down just for the forced repaint, which reads it through the view's Captions().
// Raising it again paints nothing: the throw reappears with the next repaint of the square.
void PlayController::FlashHiddenThrow() {
    view_.Invalidate(paint::ToQRect(layout_.clickMeRect));
    flags_.throwVisible = 0;
    view_.UpdateNow();
    flags_.throwVisible = 1;
}

void PlayController::StartGame(bool byClick) {
    if (Closing()) {
        return;
    }
    doc_.StartPlay();
    frame_.EnableDemo(false);
    view_.display().DrawClickMe();
    view_.Invalidate(paint::ToQRect(layout_.clickMeRect));
    if (byClick) {
        view_.UpdateNow();
    }
    PromptThrow();
    // Started after the prompt, so no turn tick can fall into the cursor's first glide.
    frame_.StartTurnTimer();
    services_.pump.Pump(1);
    view_.InvalidateAll();
    if (byClick) {
        SetPane(text::kEmpty);
    }
}

void PlayController::LeftRelease(Point p) {
    if (!layout_.clickMeRect.Contains(p)) {
        return;
    }
    // The first click only starts the game; the throw takes another. Once the game is over neither
    // branch applies.
    if (doc_.state.gameStarted == 0 && doc_.state.gameOver == 0) {
        StartGame(true);
        SetPane(text::kEmpty);
    } else if (doc_.state.stage == TurnStage::BeforeThrow && doc_.state.gameStarted == 1 &&
               doc_.state.gameOver == 0) {
        TakeThrow();
    }
}

void PlayController::TakeThrow() {
    if (doc_.state.gameStarted != 1 || doc_.state.gameOver != 0 ||
        doc_.state.stage != TurnStage::BeforeThrow || Closing()) {
        return;
    }
    FlashHiddenThrow();
    if (doc_.settings.playSound && doc_.settings.diceSound) {
        services_.sound.PlaySound(sound::kDice);
    }
    doc_.RecordThrow(doc_.DrawThrow());
    flags_.reasonShown = 0;
    // A Drag carries the serial of its throw, so one begun under an earlier throw can be told
    // apart.
    ++turnSerial_;
    view_.display().DrawClickMe();
    RefreshClickMe();
    // Undo and the movable list are prepared for a human only; for the computer, DecideMove
    // reports in ComputerTurn that nothing can move.
    if (doc_.isHuman[doc_.state.curPlayer] != 0) {
        doc_.SaveUndo();
        doc_.BuildMovableList();
        if (doc_.movableCount == 0) {
            PassForWantOfMove(text::kEmpty, PassShown::SorryPanel);
            return;
        }
    }
    SetPane(text::kEmpty);
}

void PlayController::OnTurnTimer() {
    if (!Closing() && !doc_.DemonstrationPaused() && doc_.isHuman[doc_.state.curPlayer] == 0 &&
        flags_.computerBusy == 0) {
        ComputerTurn();
    }
    // Flips on idle ticks too. The computer throws at phase 1 and moves at phase 0, so its throw
    // stays on show until a later tick: 1 throws, 0 moves, 1 throws for the next computer seat.
    flags_.tickPhase = flags_.tickPhase == 0 ? 1 : 0;
}

void PlayController::ComputerTurn() {
    flags_.computerBusy = 1;
    // Clears the flag on every return path; while it is set, a tick arriving during a glide's
    // waits cannot start a second computer turn.
    struct Release {
        int& busy;
        ~Release() { busy = 0; }
    } release{flags_.computerBusy};
    if (doc_.state.gameStarted == 0 || doc_.state.gameOver == 1) {
        return;
    }
    const int phase = flags_.tickPhase;
    if (doc_.state.stage == TurnStage::BeforeThrow && phase != 0) {
        SetPane(text::kComputerThrows);
        // Takes the same path as a player's click, with LeftRelease checking the state before
        // TakeThrow.
        LeftRelease(SquareCentre(layout_));
        return; // a throw tick never moves too
    }
    if (doc_.state.stage != TurnStage::Thrown || phase != 0) {
        return;
    }
    SetPane(text::kComputerMoves);
    const int piece = doc_.DecideMove(doc_.ComputerLevel());
    if (piece < 0) {
        PassForWantOfMove(text::kNoMovesForThrow, PassShown::Board);
        return;
    }
    flags_.selPiece = piece;
    const Point target = layout_.PieceCentre(doc_.state.curPlayer, piece);
    if (doc_.settings.PlayLevel != Level::Novice && !doc_.Demonstrating()) {
        services_.cursor.MoveTo(target);
    } else {
        GlideCursor(target, kMoveGlidePauseMs);
    }
    AttemptMove(std::nullopt);
    PromptThrow();
}

bool PlayController::FinishTurn() {
    doc_.CompleteTurn(); // a finisher recorded, the turn passed, the standings re-evaluated
    frame_.RepaintScores();
    if (doc_.state.gameOver == 1) {
        CloseFinishedGame(true);
        return true;
    }
    doc_.AwaitThrow();
    flags_.moveReady = 1;
    return false;
}

// The timer stops before EndOfGame, and endShown keeps an ending already shown from running again.
void PlayController::CloseFinishedGame(bool hideThrow) {
    if (hideThrow) {
        FlashHiddenThrow();
        RefreshClickMe();
    }
    doc_.CloseGame();
    frame_.StopTurnTimer();
    if (flags_.endShown == 0) {
        EndOfGame();
    }
}

void PlayController::PassForWantOfMove(std::string_view pane, PassShown shown) {
    // The panel is drawn before PassTurn, while the seat that cannot move is still the current
    // one.
    if (shown == PassShown::SorryPanel) {
        view_.display().ShowNoMoves();
    } else {
        SetPane(pane);
    }
    doc_.PassTurn();
    flags_.selPiece = -1; // nothing stays selected across a pass
    switch (shown) {
    case PassShown::SorryPanel:
        RefreshClickMe();
        PromptThrow();
        SetPane(pane);
        break;
    case PassShown::Board:
        view_.InvalidateAll();
        view_.UpdateNow(); // the square shows whose turn it is before any end-of-game question
        break;
    case PassShown::AfterRefusal:
        break;
    }
    if (doc_.state.gameOver == 1) {
        CloseFinishedGame(shown == PassShown::AfterRefusal);
    }
}

void PlayController::PromptThrow() {
    services_.pump.Pump(1);
    // Tested after the pump, which may have delivered a click that threw or a close; the cursor
    // then stays where it is.
    if (doc_.state.stage == TurnStage::Thrown || Closing()) {
        return;
    }
    const Point centre = SquareCentre(layout_);
    if (doc_.settings.PlayLevel != Level::Novice && !doc_.Demonstrating()) {
        services_.cursor.MoveTo(centre);
        return;
    }
    const int side = layout_.clickMeSide;
    // For r from 0 up, the remainder gives -35 to 34 percent of the side. With a side of 60 the
    // offsets run from -20 to 21.
    const auto spread = [&](int r) {
        return 1 + side * ((r % (2 * kPromptSpreadPercent)) - kPromptSpreadPercent) / 100;
    };
    const int dx = spread(doc_.NextRandom());
    const int dy = spread(doc_.NextRandom());
    GlideCursor({centre.x + dx, centre.y + dy}, kPromptGlidePauseMs);
}

void PlayController::GlideCursor(Point target, int pauseMs) {
    const Point start = services_.cursor.Position();
    for (int i = 1; i <= kGlideSteps; ++i) {
        Delay(pauseMs);
        if (Closing()) {
            return;
        }
        // Multiplying before dividing makes the last step land exactly on the target: from 100 to
        // 150, step 1 gives 102 and step 20 gives 150.
        services_.cursor.MoveTo({start.x + i * (target.x - start.x) / kGlideSteps,
                                 start.y + i * (target.y - start.y) / kGlideSteps});
    }
}

} // namespace tolvix
