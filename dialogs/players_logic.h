// The players and colours dialogs' logic: each click on the document, and the two commands' flows.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

#include <array>
#include <functional>
#include <optional>

namespace tolvix {

inline constexpr int kPlayerPhotos = 8;

// What "Select  1 to 4 Players" shows: an "Include" box per photo and the total players.
struct PlayerChoices {
    std::array<int, kPlayerPhotos> include{}; // 0/1 per photo, player1..player8
    int totalPlayers = -1;                    // nPlayers - 2; -1 checks no button
    friend bool operator==(const PlayerChoices&, const PlayerChoices&) = default;
};

// Which photos 0..7 have a picture; one without cannot be included.
using PhotoAvailability = std::array<bool, kPlayerPhotos>;

PlayerChoices PlayerChoicesOf(const CVeskDoc& doc);

// A click on the "Include" box of `photo` (0..7), on a total players button (photo 0) or OK
// (photo 0), with the dialog showing `shown`: the choices go to the document, a photo
// without a picture is left out, at most four photos stay in with the clicked one first,
// and the photo list, colours and seat photos follow. Returns what the dialog shows next.
// A photo outside 0..7 counts as photo 0; a total choice outside 0..2 keeps nPlayers.
PlayerChoices ApplyPlayerClick(CVeskDoc& doc, const PlayerChoices& shown, int photo,
                               const PhotoAvailability& available);

// The colour index (0..3) chosen in each column of "Position of Players on the Board & their
// Colors"; column i shows photoList entry i and edits the colour of seat image[i].
using ColourChoices = PerSeat<int>;

// The colour each column shows: that of its seat. A seat outside 0..3 counts as column i's.
ColourChoices ColourChoicesOf(const CVeskDoc& doc, const PerSeat<int>& image);

// A click on a colour button of `column` with the dialog showing `shown`: the seat photos
// are settled, every column's seat takes its choice, and the other seats give way to the
// clicked column's seat so that all four colours differ. Returns what the dialog shows next.
ColourChoices ApplyColourClick(CVeskDoc& doc, const PerSeat<int>& image, const ColourChoices& shown,
                               int column);

// What the "Select &Players..." command asks of the screen and the controller.
struct PlayersFlowHooks {
    // Shows "Select  1 to 4 Players" over the document; true on OK.
    std::function<bool()> showPlayers;
    // "Can not change these options in the middle of a game!": true for a new game.
    std::function<bool()> askMidGame;
    std::function<void()> resetGame;
};

// "Select &Players...". gameRunning: a game is started and not over. OK starts a new game,
// asking first while a game runs. Cancel, or "Ignore Changes" to that question, puts back all
// the dialog changed: the eight choices, the humans and total players, the photo list and the
// seat photos, so that a running game keeps its seats and faces. (Re-deriving the humans from
// the choices would change them when Options set a count without photos.)
void RunPlayersFlow(CVeskDoc& doc, bool gameRunning, const PlayersFlowHooks& hooks);

// What the "Select  &Colors..." command asks of the screen.
struct ColoursFlowHooks {
    // Shows the positions and colours dialog; the four per-seat choices on OK, none on Cancel.
    std::function<std::optional<PerSeat<int>>()> showColours;
    // The whole board is repainted.
    std::function<void()> repaintBoard;
};

// "Select  &Colors...": OK stores the choices in Image0..Image3; either way the seat photos
// are settled and committed and the board is redrawn. Colours chosen stay after Cancel.
void RunColoursFlow(CVeskDoc& doc, const ColoursFlowHooks& hooks);

} // namespace tolvix
