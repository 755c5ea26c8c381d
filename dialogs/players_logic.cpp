// The players and colours dialogs' logic: each click on the document, and the two commands' flows.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/players_logic.h"

namespace tolvix {

namespace {

constexpr int kFewestPlayers = 2;
constexpr int kTotalChoices = 3; // 2, 3 or 4 players

int SeatOf(const PerSeat<int>& image, int column) {
    const int seat = image[column];
    return (seat >= 0 && seat < kSeats) ? seat : column;
}

} // namespace

PlayerChoices PlayerChoicesOf(const CVeskDoc& doc) {
    PlayerChoices shown;
    for (int n = 0; n < kPlayerPhotos; ++n) {
        shown.include[n] = doc.player[n] != 0 ? 1 : 0;
    }
    const int total = doc.nPlayers - kFewestPlayers;
    shown.totalPlayers = (total >= 0 && total < kTotalChoices) ? total : -1;
    return shown;
}

PlayerChoices ApplyPlayerClick(CVeskDoc& doc, const PlayerChoices& shown, int photo,
                               const PhotoAvailability& available) {
    const int n = (photo >= 0 && photo < kPlayerPhotos) ? photo : 0;
    for (int i = 0; i < kPlayerPhotos; ++i) {
        doc.player[i] = shown.include[i] != 0 ? 1 : 0;
    }
    if (shown.totalPlayers >= 0 && shown.totalPlayers < kTotalChoices) {
        doc.nPlayers = shown.totalPlayers + kFewestPlayers;
    }
    if (!available[n]) {
        doc.player[n] = 0;
    }
    doc.LimitPhotoSelection(n);
    doc.BuildPhotoList();
    doc.FixColours(0);
    doc.UpdateSeatColours();
    doc.FixImages(0);
    doc.CommitImages();
    return PlayerChoicesOf(doc);
}

ColourChoices ColourChoicesOf(const CVeskDoc& doc, const PerSeat<int>& image) {
    ColourChoices shown{};
    for (int column = 0; column < kSeats; ++column) {
        shown[column] = doc.color[SeatOf(image, column)];
    }
    return shown;
}

ColourChoices ApplyColourClick(CVeskDoc& doc, const PerSeat<int>& image, const ColourChoices& shown,
                               int column) {
    doc.FixImages(0);
    doc.CommitImages();
    for (int i = 0; i < kSeats; ++i) {
        doc.color[SeatOf(image, i)] = shown[i];
    }
    doc.FixColours(SeatOf(image, (column >= 0 && column < kSeats) ? column : 0));
    doc.UpdateSeatColours();
    return ColourChoicesOf(doc, image);
}

void RunPlayersFlow(CVeskDoc& doc, bool gameRunning, const PlayersFlowHooks& hooks) {
    // Everything the dialog's clicks change but the colours, which stay distinct as they were.
    const auto flags = doc.player;
    const int players = doc.nPlayers;
    const int humans = doc.nHumans;
    const PerSeat<int> photoList = doc.photoList;
    const PerSeat<int> image = doc.Image;
    const PerSeat<int> seatImage = doc.seatImage;
    const auto putBack = [&] {
        doc.player = flags;
        doc.nPlayers = players;
        doc.nHumans = humans;
        doc.photoList = photoList;
        doc.Image = image;
        doc.seatImage = seatImage;
    };
    if (!hooks.showPlayers || !hooks.showPlayers()) {
        putBack();
        return;
    }
    const bool startNew = !gameRunning || (hooks.askMidGame && hooks.askMidGame());
    if (!startNew) {
        putBack();
    } else if (hooks.resetGame) {
        hooks.resetGame();
    }
}

void RunColoursFlow(CVeskDoc& doc, const ColoursFlowHooks& hooks) {
    if (hooks.showColours) {
        if (const std::optional<PerSeat<int>> chosen = hooks.showColours()) {
            doc.Image = *chosen;
        }
    }
    doc.FixImages(0);
    doc.CommitImages();
    if (hooks.repaintBoard) {
        hooks.repaintBoard();
    }
}

} // namespace tolvix
