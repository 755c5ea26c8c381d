// PlayController: the turn controller and move execution of the view, on the document's flags.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/frame_link.h"
#include "control/play_flags.h"
#include "control/view_services.h"
#include "display/board_geometry.h"
#include "game/doc.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvix {

class CVeskView;

// Where a dragged piece was dropped: the centre of the moved rectangle, and the press point.
struct DropPoint {
    Point drop;
    Point press;
};

// Keeps no game state of its own: the game is the document's, changed by its operations. The
// controller's own flags (PlayFlags) are written here and by the input alone. All of it runs on
// the one thread; the waits inside keep the window painted but take no input, and the fixed
// pumps may re-enter the view, which the flags guard against.
class PlayController {
  public:
    // The pause before each step of the cursor's glide to a piece that is about to move.
    static constexpr int kMoveGlidePauseMs = 10;

    PlayController(CVeskDoc& doc, BoardGeometry& layout, CVeskView& view,
                   const ViewServices& services, FrameLink& frame);

    // ---- Turns (control/turns.cpp) ------------------------------------------------------
    // Begins play: by a click on the square (byClick) or by the Start and Demo commands.
    void StartGame(bool byClick);
    // A throw for curPlayer, whoever plays it; only while a game runs and no throw shows.
    void TakeThrow();
    // A left-button release at p (client coordinates), also in the computer's or Enter's
    // name: inside the Click Me square it starts the game or throws.
    void LeftRelease(Point p);
    // The turn timer's tick: a computer turn when one is due, then the phase toggles.
    void OnTurnTimer();
    void ComputerTurn();
    // Brings the cursor to the Click Me square when the next action is a throw.
    void PromptThrow();
    // Moves the cursor to target (client coordinates) in 20 steps, pausing before each.
    void GlideCursor(Point target, int pauseMs);
    void Delay(int milliseconds);
    // The bookkeeping after an executed move; true when it ended the game.
    bool FinishTurn();
    // How a pass for want of a move shows, which depends on where it was found.
    enum class PassShown : std::uint8_t {
        SorryPanel,   // a person's throw that moves nothing: the "Sorry!" panel, then the prompt
        Board,        // a key, the hint or the computer's move tick: the board repainted at once
        AfterRefusal, // a refused move that left nothing movable: the move's own repaint follows
    };
    // A throw that allows no move: `pane` says so (shown after the prompt with the panel), the
    // turn passes, and the end of the game follows when that pass completed the round.
    void PassForWantOfMove(std::string_view pane, PassShown shown);

    // ---- Moves (control/moves.cpp) ------------------------------------------------------
    // Moves selPiece of curPlayer by curThrow: to the cell under a drop point (a jump), or
    // without one cell by cell. Refusals beep and say why; the turn stays.
    void AttemptMove(std::optional<DropPoint> drop);
    // Shows the captured piece walking back from track position `from` to its start.
    void SendBack(int seat, int piece, int from);
    // The board under a piece's rectangle (grown by a pixel), straight onto the window.
    // (unless the seat has another piece on that ordinary cell, at track position pos).
    void ErasePiece(int seat, int piece, int pos);
    void RestoreBackground(const Rect& r);
    // A piece in its rectangle, straight onto the window.
    void DrawPiece(int seat, int piece);

    // ---- Demonstration and undo (control/demo.cpp) ---------------------------------------
    // "&Demo!": a game with every seat played by the computer, started at once. Only while
    // no game has started (the menu item is greyed otherwise).
    void StartDemo();
    // A key during a running demonstration: paused while "Demo Interrupted!" asks, then it
    // goes on, or a new game with one human seat is set up.
    void InterruptDemo();
    // P while a demonstration runs, and G or Escape while it is paused.
    void PauseDemo();
    void ContinueDemo();
    // "&Undo" and Escape: the position of the last human throw, with that throw to move by.
    // Does nothing unless the document says Undo is available.
    void UndoCommand();

    // ---- End and new game (control/game_end.cpp) ----------------------------------------
    // The congratulations or the tie, its sound, and the "Game Over" question.
    void EndOfGame();
    // "&New" and F2: asks first while a game runs.
    void NewGameCommand();
    void ResetGame();

    // The controller's flags: written by control/ alone, read by the frame and the painting.
    PlayFlags& flags() { return flags_; }
    const PlayFlags& flags() const { return flags_; }
    // The document holds a new game (NewGame, a restored game): the flags start afresh and the
    // layout settles on its board, every piece where the game has put it.
    void GameReplaced();

    // Counts throws (and undos); input started under one throw is void under the next.
    int TurnSerial() const { return turnSerial_; }
    // The program is closing: nothing more is drawn, asked or waited for.
    bool Closing() const;
    // Shows a text of the play table (control/play_texts.h) or of the board's own table
    // (display/board_texts.h) in the status pane, translated in its table's context.
    void SetPane(std::string_view text);
    void SetBoardPane(const char* text);
    void RepaintScores() { frame_.RepaintScores(); }

  private:
    void RefreshClickMe();   // the square invalidated and shown at once
    void FlashHiddenThrow(); // the square once without its texts, then with them
    // The end of a game, however it came (gameOver set): the throw square shown without its
    // throw when `hideThrow` (after a move or a refusal), the turn timer stopped, the
    // demonstration over, and EndOfGame once.
    void CloseFinishedGame(bool hideThrow);
    void RedrawSharers(int cell, int seat, int piece, int trackPos);
    bool PlayableSelection() const;

    CVeskDoc& doc_;
    BoardGeometry& layout_; // the view's: the pieces are settled there after each operation
    CVeskView& view_;
    ViewServices services_;
    FrameLink& frame_;
    PlayFlags flags_;
    int turnSerial_ = 0;
    int gameSerial_ = 0; // counts new games: a move whose pump saw one does no bookkeeping
};

} // namespace tolvix
