// The players and colours dialogs' logic: each click on the document, and the two commands' flows.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/players_logic.h"

namespace tolvix {

namespace {

// Carries choices between the two dialogs and the document. Each click writes all the shown
// choices to the document, lets it settle the rules, then reads back what to show, so the dialogs
// follow the document. The two flows wrap a whole dialog run: the players flow can undo its clicks
// from a copy taken beforehand, while the colours flow undoes nothing.
constexpr int kFewestPlayers = 2;
constexpr int kTotalChoices = 3; // 2, 3 or 4 players

// An entry outside the seats falls back to the column's own number: if image[1] is 7, column 1
// edits seat 1. The column indexes the array unchecked, so callers must pass 0..kSeats-1.
int SeatOf(const PerSeat<int>& image, int column) {
    const int seat = image[column];
    return (seat >= 0 && seat < kSeats) ? seat : column;
}

} // namespace

PlayerChoices PlayerChoicesOf(const CVeskDoc& doc) {
    PlayerChoices shown;
    for (int n = 0; n < kPlayerPhotos; ++n) {
        shown.include[n] = doc.settings.player[n] != 0 ? 1 : 0;
    }
    const int total = doc.settings.nPlayers - kFewestPlayers;
    // nPlayers 4 gives button 2; nPlayers 5 would give 3, which no button has, so none is checked.
    shown.totalPlayers = (total >= 0 && total < kTotalChoices) ? total : -1;
    return shown;
}

PlayerChoices ApplyPlayerClick(CVeskDoc& doc, const PlayerChoices& shown, int photo,
                               const PhotoAvailability& available) {
    const int n = (photo >= 0 && photo < kPlayerPhotos) ? photo : 0;
    std::array<int, kPlayerPhotos> flags{};
    for (int i = 0; i < kPlayerPhotos; ++i) {
        // The picture test applies to the clicked photo alone; the other photos keep the flag
        // shown.
        flags[i] = shown.include[i] != 0 && (i != n || available[n]) ? 1 : 0;
    }
    const bool totalShown = shown.totalPlayers >= 0 && shown.totalPlayers < kTotalChoices;
    doc.SelectPlayers(flags, totalShown ? shown.totalPlayers + kFewestPlayers : -1, n);
    return PlayerChoicesOf(doc);
}

ColourChoices ColourChoicesOf(const CVeskDoc& doc, const PerSeat<int>& image) {
    ColourChoices shown{};
    for (int column = 0; column < kSeats; ++column) {
        shown[column] = doc.settings.color[SeatOf(image, column)];
    }
    return shown;
}

ColourChoices ApplyColourClick(CVeskDoc& doc, const PerSeat<int>& image, const ColourChoices& shown,
                               int column) {
    doc.SettleSeatPhotos(std::nullopt);
    // Starting from the document's colours leaves a seat that no column names with its own colour.
    PerSeat<int> colours = doc.settings.color;
    for (int i = 0; i < kSeats; ++i) {
        colours[SeatOf(image, i)] = shown[i];
    }
    doc.ChooseColours(colours, SeatOf(image, (column >= 0 && column < kSeats) ? column : 0));
    return ColourChoicesOf(doc, image);
}

void RunPlayersFlow(CVeskDoc& doc, bool gameRunning, const PlayersFlowHooks& hooks) {
    // Everything the dialog's clicks change but the colours, which stay distinct as they were.
    const Settings noted = doc.settings;
    // Clicks reach the document while the dialog is still open, so Cancel must undo them from the
    // copy.
    const auto putBack = [&] { doc.PutBackPlayers(noted); };
    if (!hooks.showPlayers || !hooks.showPlayers()) {
        putBack();
        return;
    }
    // The question is skipped when no game runs; a running game without an askMidGame hook counts
    // as a refusal.
    const bool startNew = !gameRunning || (hooks.askMidGame && hooks.askMidGame());
    if (!startNew) {
        putBack();
    } else if (hooks.resetGame) {
        hooks.resetGame();
    }
}

void RunColoursFlow(CVeskDoc& doc, const ColoursFlowHooks& hooks) {
    // Cancel, or no hook, passes nullopt, so the settling still happens before the repaint.
    doc.SettleSeatPhotos(hooks.showColours ? hooks.showColours() : std::nullopt);
    if (hooks.repaintBoard) {
        hooks.repaintBoard();
    }
}

} // namespace tolvix
