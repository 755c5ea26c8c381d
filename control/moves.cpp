// Move execution: the check, refusals, the jump or the cell-by-cell travel, captures, sounds.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/play_controller.h"
#include "control/play_texts.h"
#include "control/veskview.h"
#include "display/paint_util.h"

#include <QPainter>

namespace tolvix {

namespace {

constexpr int kPumpedAfterMove = 1;
constexpr int kPumpedAfterDemoMove = 10; // lets a key press interrupt a demonstration

QRect Grown(const Rect& r) {
    return paint::ToQRect(r).adjusted(-1, -1, 1, 1);
}

} // namespace

bool PlayController::PlayableSelection() const {
    return doc_.state.stage == TurnStage::Thrown && flags_.moveReady == 1 && flags_.selPiece >= 0 &&
           flags_.selPiece < doc_.settings.nPieces &&
           doc_.state.piecePos[doc_.state.curPlayer][flags_.selPiece] > 0;
}

void PlayController::AttemptMove(std::optional<DropPoint> drop) {
    // A move input that arrives through a pump after its turn has moved on changes nothing.
    if (!PlayableSelection() || Closing()) {
        return;
    }
    const int seat = doc_.state.curPlayer;
    const int piece = flags_.selPiece;
    const int p = doc_.state.piecePos[seat][piece];
    int target = p - doc_.state.curThrow;
    if (drop) {
        flags_.stepMove = 0;
        target = doc_.ToTrackPos(layout_.CellAtPoint(drop->drop.x, drop->drop.y), seat);
    } else {
        flags_.stepMove = 1;
    }

    // Why a move was refused; the captions of the closing repaint would otherwise replace it at
    // once with the call to select a piece.
    std::string_view reason;
    flags_.reasonShown = 0;
    if (p - doc_.state.curThrow != target) {
        services_.beeper.Beep();
        layout_.PlacePiece(seat, piece, 0);
        if (doc_.AnyMovePossible() == 1) {
            reason = text::kWrongSquare;
            SetPane(reason);
        } else {
            PassForWantOfMove(text::kNoLuckWrongSquare, PassShown::AfterRefusal);
        }
    } else if (doc_.CheckMove(seat, piece, doc_.state.curThrow) == 0) {
        layout_.PlacePiece(seat, piece, 0);
        services_.beeper.Beep();
        if (doc_.AnyMovePossible() == 1) {
            reason = doc_.refusal == 0 ? text::kTooHigh : text::kOccupied;
            SetPane(reason);
        } else {
            const int game = gameSerial_;
            PassForWantOfMove(text::kNoLuckRefused, PassShown::AfterRefusal);
            if (flags_.endShown == 1 || game != gameSerial_) {
                return; // the pass ended the game: its end has shown the board
            }
        }
    } else {
        // The game makes the move and its capture at once; the screen then shows it, the
        // travel from the old position to the new one and the captured piece's way back.
        const MoveVerdict verdict = doc_.MovePiece(seat, piece, doc_.state.curThrow);
        flags_.moveReady = 0;
        const int newPos = doc_.state.piecePos[seat][piece];
        const bool captured = verdict.bumpPlayer >= 0 && verdict.bumpPiece >= 0;
        // The captured piece stood on the cell the mover reached.
        const int capturedFrom =
            captured ? doc_.ToTrackPos(doc_.ToCell(newPos, seat), verdict.bumpPlayer) : doc_.nCells;
        if (flags_.stepMove == 0) {
            ErasePiece(seat, piece, p);
            RedrawSharers(doc_.ToCell(p, seat), seat, piece, p);
            layout_.PlaceInTransit(seat, piece, newPos);
            RedrawSharers(doc_.ToCell(newPos, seat), seat, piece, newPos);
            if (captured) {
                DrawPiece(verdict.bumpPlayer, verdict.bumpPiece); // shown until sent back
            }
            DrawPiece(seat, piece);
            view_.InvalidateAll();
        } else {
            flags_.pieceMoving = 1;
            for (int from = p; from > newPos && !Closing(); --from) {
                ErasePiece(seat, piece, from);
                RedrawSharers(doc_.ToCell(from, seat), seat, piece, from);
                layout_.PlaceInTransit(seat, piece, from - 1);
                DrawPiece(seat, piece);
                Delay(doc_.settings.stepDelay * 10);
            }
            if (Closing()) {
                return; // the window is gone: nothing more is shown
            }
            view_.InvalidateAll();
        }
        if (doc_.settings.playSound && doc_.state.piecePos[seat][piece] == 0) {
            services_.sound.PlaySound(sound::kPluck);
        }
        SetPane(text::kBlank);
        if (captured) {
            SendBack(verdict.bumpPlayer, verdict.bumpPiece, capturedFrom);
        }
        flags_.pieceMoving = 0;
        if (Closing()) {
            return;
        }
        const int game = gameSerial_;
        services_.pump.Pump(doc_.Demonstrating() ? kPumpedAfterDemoMove : kPumpedAfterMove);
        if (game != gameSerial_ || Closing()) {
            return; // a new game was set up meanwhile ("&Quit Demo", F2): this move is gone
        }
        if (FinishTurn()) {
            return;
        }
    }
    flags_.selPiece = -1;
    layout_.SettleAll();
    view_.InvalidateAll();
    flags_.reasonShown = reason.empty() ? 0 : 1;
    view_.UpdateNow();
}

void PlayController::SendBack(int seat, int piece, int from) {
    flags_.pieceMoving = 1;
    if (doc_.settings.playSound) {
        services_.sound.PlaySound(sound::kTada);
    }
    for (int pos = from; pos < doc_.nCells && !Closing(); ++pos) {
        ErasePiece(seat, piece, pos);
        layout_.PlaceInTransit(seat, piece, pos + 1);
        DrawPiece(seat, piece);
        Delay(doc_.settings.stepDelay * 10);
    }
    flags_.pieceMoving = 0;
}

// On a safe cell pieces overlap; whatever the moved piece uncovered or covered is drawn again.
void PlayController::RedrawSharers(int cell, int seat, int piece, int trackPos) {
    if (cell < 0 || cell >= kMaxCells || doc_.safeCell[cell] != 1) {
        return;
    }
    for (int k = 0; k < doc_.settings.nPieces; ++k) {
        if (k != piece && doc_.state.piecePos[seat][k] == trackPos) {
            DrawPiece(seat, k);
        }
    }
    if (cell >= doc_.nCells) {
        return; // the start is no shared cell: each seat has its own
    }
    for (int other = 0; other < kSeats; ++other) {
        if (other == seat || !doc_.InPlay(other)) {
            continue;
        }
        for (int k = 0; k < doc_.settings.nPieces; ++k) {
            if (doc_.ToCell(doc_.state.piecePos[other][k], other) == cell) {
                DrawPiece(other, k);
            }
        }
    }
}

void PlayController::RestoreBackground(const Rect& r) {
    const QRect area = Grown(r);
    view_.display().RestoreBackground(area);
    view_.ShowNow(area);
}

void PlayController::ErasePiece(int seat, int piece, int pos) {
    for (int k = 0; k < doc_.settings.nPieces; ++k) {
        const int cell = doc_.ToCell(pos, seat);
        const bool shared = cell >= 0 && cell < kMaxCells && doc_.safeCell[cell] == 1;
        if (k != piece && doc_.state.piecePos[seat][k] == pos && !shared) {
            return; // another piece of the seat stands on it
        }
    }
    RestoreBackground(layout_.pieceRect[seat][piece]);
}

void PlayController::DrawPiece(int seat, int piece) {
    const Rect& r = layout_.pieceRect[seat][piece];
    {
        QPainter painter(&view_.display().windowImage());
        view_.display().DrawPiece(painter, seat, r);
    }
    view_.ShowNow(Grown(r));
}

} // namespace tolvix
