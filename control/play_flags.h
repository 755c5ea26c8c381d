// PlayFlags: the play controller's own flags, its re-entry guards and the input's marks.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/point_rect.h"

#include <optional>

namespace tolvix {

// Written by control/ alone; the frame reads them through the controller, and the painting
// gets what it needs of them through its host (display/display_host.h).
struct PlayFlags {
    // Re-entry guards: a handler that pumps messages sets them while it runs.
    int computerBusy = 0;  // a computer turn is being played
    int pieceMoving = 0;   // a piece travels cell by cell, or a captured one goes back
    int moveReady = 1;     // input may start a move; 0 from a move's start until its turn passed
    int endShown = 0;      // the end of this game has been shown (it runs once per game)
    int tickPhase = 0;     // toggled by every tick of the turn timer: throw on 1, move on 0
    int stepMove = 0;      // the move under way travels cell by cell (else it is a drop)
    int throwVisible = 1;  // 0 while the Click Me square is painted with its throw hidden
    int reasonShown = 0;   // the status pane holds why a move was refused; the captions leave it
    int keySelect = 0;     // the selected piece was picked with Tab or an arrow key
    int numbersPiece = -1; // the piece whose numbers are on the board, -1 = none
    int selPiece = -1;     // the piece about to move: picked by the player or the computer
    std::optional<Rect> dragOutline; // the drag outline on the screen, if one is drawn

    // What a new game starts with. The guards of a handler still running (a new game set up
    // from a pump inside a computer turn or a travel) and the screen's marks stay.
    void StartAfresh() {
        endShown = 0;
        moveReady = 1;
        stepMove = 0;
        keySelect = 0;
        reasonShown = 0;
        numbersPiece = -1;
        selPiece = -1;
        tickPhase = 0;
    }
};

} // namespace tolvix
