// The Options dialog's logic: the seven choices, their corrections, and the options flow.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

#include <functional>

namespace tolvix {

// The radio groups of the Options dialog.
enum class OptionGroup { BoardSize, Pieces, TotalPlayers, Humans, Level, MaxThrow, Shape };

// The position of the checked button in each group; -1 checks none.
struct OptionChoices {
    int boardSize = -1;    // Small, Medium, Large = boardSize 3, 5, 7
    int pieces = -1;       // nPieces - 1
    int totalPlayers = -1; // nPlayers - 2
    int humans = -1;       // nHumans - 1
    int level = -1;        // PlayLevel
    int maxThrow = -1;     // 2, 6, 11
    int shape = -1;        // boardShape
    friend bool operator==(const OptionChoices&, const OptionChoices&) = default;
};

// The seven settings the dialog edits, as the document holds them.
struct OptionValues {
    int boardSize = 5;
    int boardShape = 0;
    int nPieces = 4;
    int nPlayers = 2;
    int nHumans = 1;
    int maxThrow = 6;
    int PlayLevel = 0;
    friend bool operator==(const OptionValues&, const OptionValues&) = default;
};

OptionValues OptionsOf(const CVeskDoc& doc);
void SetOptions(CVeskDoc& doc, const OptionValues& values);

// The choices for these settings; a value no button stands for checks none.
OptionChoices ChoicesFor(const OptionValues& values);
// The settings chosen: every group at -1 keeps its value; then nHumans is capped at
// nPlayers and a small board throws at most 6.
OptionValues ApplyChoices(const OptionChoices& choices, OptionValues values);

// The correction made at once when the button at `position` of `group` is clicked, with
// docHumans the document's nHumans: a small board gives up the throw of 11, and a human
// count is never left above the total by clicking the total "2" or "3", or a human count
// other than the document's.
OptionChoices CorrectOptions(OptionChoices choices, OptionGroup group, int position, int docHumans);

// What the options flow asks of the screen and the controller.
struct OptionsFlowHooks {
    // Shows the Options dialog with `choices`; true on OK with the choices as closed.
    std::function<bool(OptionChoices& choices)> showOptions;
    // "Can not change these options in the middle of a game!": true for a new game.
    std::function<bool()> askMidGame;
    std::function<void()> resetGame;
    // Only the play level changed: the board shows its labels again.
    std::function<void()> repaintLabels;
};

// The "&Options..." command. gameRunning: a game is started and not over. A change of the
// board, the pieces, the players or the throw starts a new game, asking first while a game
// runs ("Ignore Changes" puts all seven values back); a changed level alone repaints the board
// (its labels come or go).
void RunOptionsFlow(CVeskDoc& doc, bool gameRunning, const OptionsFlowHooks& hooks);

} // namespace tolvix
