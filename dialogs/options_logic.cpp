// The Options dialog's logic: the seven choices, their corrections, and the options flow.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/options_logic.h"

#include "game/setting_rules.h"

#include <algorithm>
#include <array>

namespace tolvix {

namespace {

// Converts the document's settings to button positions and back, keeps the combinations allowed,
// and runs the Options command around the dialog. OptionsOf reads the values, ChoicesFor turns
// them into positions, and after the dialog ApplyChoices lays the positions over the document's
// values for SetOptions to store. A position of -1 means no button, and such a group leaves its
// value alone. CorrectOptions works on positions while the dialog is open; ApplyChoices repeats
// the caps on the final values.
constexpr std::array<int, 3> kBoardSizes{3, 5, 7};
constexpr std::array<int, 3> kMaxThrows{2, 6, 11};

template <std::size_t N> int PositionOf(const std::array<int, N>& values, int value) {
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

// value = position + offset for a group of `count` buttons; -1 when no button stands for it.
int OffsetPosition(int value, int offset, int count) {
    // With offset 2 and count 3, as for the players, 3 gives position 1, while 5 gives 3, which is
    // out of range and so -1.
    const int position = value - offset;
    return (position >= 0 && position < count) ? position : -1;
}

// The inverse of OffsetPosition; a position without a button leaves value as it was.
void TakeOffset(int position, int offset, int count, int& value) {
    if (position >= 0 && position < count) {
        value = position + offset;
    }
}

template <std::size_t N>
void TakeTable(int position, const std::array<int, N>& values, int& value) {
    if (position >= 0 && position < static_cast<int>(N)) {
        value = values[position];
    }
}

// Humans above the total become the total.
void CapHumans(OptionChoices& c) {
    // With total position 0 (2 players) and humans position 3 (4 humans), the cap gives 2 humans,
    // which is position 1. Without a checked total there is nothing to cap against.
    if (c.totalPlayers >= 0) { // humans = position + 1, players = position + 2
        c.humans = CappedHumans(c.humans + 1, c.totalPlayers + 2) - 1;
    }
}

// The throw button the board's throw cap leaves of `throwPosition` on the board at `boardPosition`.
int CappedThrowPosition(int boardPosition, int throwPosition) {
    const int board = boardPosition >= 0 && boardPosition < static_cast<int>(kBoardSizes.size())
                          ? kBoardSizes[static_cast<std::size_t>(boardPosition)]
                          : 0;
    if (throwPosition < 0 || throwPosition >= static_cast<int>(kMaxThrows.size())) {
        return throwPosition;
    }
    const int capped = CappedThrow(board, kMaxThrows[static_cast<std::size_t>(throwPosition)]);
    const int position = PositionOf(kMaxThrows, capped);
    // A capped throw that no button stands for keeps the old position rather than unchecking the
    // group.
    return position < 0 ? throwPosition : position;
}

// The level is left out on purpose: RunOptionsFlow handles a change of level alone without a new
// game.
bool BoardOrPlayersDiffer(const OptionValues& a, const OptionValues& b) {
    return a.boardSize != b.boardSize || a.boardShape != b.boardShape || a.nPieces != b.nPieces ||
           a.nPlayers != b.nPlayers || a.nHumans != b.nHumans || a.maxThrow != b.maxThrow;
}

} // namespace

OptionValues OptionsOf(const CVeskDoc& doc) {
    return {SizeNumber(doc.settings.boardSize),
            ShapeNumber(doc.settings.boardShape),
            doc.settings.nPieces,
            doc.settings.nPlayers,
            doc.settings.nHumans,
            doc.settings.maxThrow,
            LevelNumber(doc.settings.PlayLevel)};
}

void SetOptions(CVeskDoc& doc, const OptionValues& v) {
    // Starts from a full copy so that settings the dialog doesn't show survive, and hands the
    // document all the changes in one call.
    Settings chosen = doc.settings;
    chosen.boardSize = BoardSizeOf(v.boardSize);
    chosen.boardShape = BoardShapeOf(v.boardShape);
    chosen.nPieces = v.nPieces;
    chosen.nPlayers = v.nPlayers;
    chosen.nHumans = v.nHumans;
    chosen.maxThrow = v.maxThrow;
    chosen.PlayLevel = RepairedLevel(v.PlayLevel);
    doc.ApplySettings(chosen);
}

OptionChoices ChoicesFor(const OptionValues& v) {
    return {PositionOf(kBoardSizes, v.boardSize),    OffsetPosition(v.nPieces, 1, 4),
            OffsetPosition(v.nPlayers, 2, 3),        OffsetPosition(v.nHumans, 1, 4),
            OffsetPosition(v.PlayLevel, 0, kLevels), PositionOf(kMaxThrows, v.maxThrow),
            OffsetPosition(v.boardShape, 0, 2)};
}

OptionValues ApplyChoices(const OptionChoices& c, OptionValues v) {
    TakeTable(c.boardSize, kBoardSizes, v.boardSize);
    TakeOffset(c.pieces, 1, 4, v.nPieces);
    TakeOffset(c.totalPlayers, 2, 3, v.nPlayers);
    TakeOffset(c.humans, 1, 4, v.nHumans);
    TakeOffset(c.level, 0, kLevels, v.PlayLevel);
    TakeTable(c.maxThrow, kMaxThrows, v.maxThrow);
    TakeOffset(c.shape, 0, 2, v.boardShape);
    // The caps must follow all the takes, since they compare the new humans with the new total and
    // the new throw with the new board.
    v.nHumans = CappedHumans(v.nHumans, v.nPlayers);
    v.maxThrow = CappedThrow(v.boardSize, v.maxThrow);
    return v;
}

OptionChoices CorrectOptions(OptionChoices c, OptionGroup group, int position, int docHumans) {
    switch (group) {
    case OptionGroup::BoardSize:
        c.maxThrow = CappedThrowPosition(position, c.maxThrow);
        break;
    case OptionGroup::MaxThrow:
        if (const int capped = CappedThrowPosition(c.boardSize, position); capped != position) {
            c.maxThrow = capped;
        }
        break;
    case OptionGroup::TotalPlayers:
        if (position == 0 || position == 1) { // total "&4" leaves the humans alone
            CapHumans(c);
        }
        break;
    case OptionGroup::Humans:
        // A click on the document's own human count is left uncorrected here; ApplyChoices still
        // caps it on acceptance.
        if (position + 1 != docHumans) {
            CapHumans(c);
        }
        break;
    default:
        break;
    }
    return c;
}

void RunOptionsFlow(CVeskDoc& doc, bool gameRunning, const OptionsFlowHooks& hooks) {
    // Noted before the raise below, so a demonstration accepted with one human compares as 1
    // against 0 and counts as a change.
    const OptionValues noted = OptionsOf(doc);
    if (noted.nHumans <= 0) {
        OptionValues raised = noted;
        raised.nHumans = 1; // a demonstration shows as one human
        SetOptions(doc, raised);
    }
    OptionChoices choices = ChoicesFor(OptionsOf(doc));
    if (!hooks.showOptions || !hooks.showOptions(choices)) {
        return;
    }
    // The dialog may have run Select Players, so start from the document as it stands now.
    const OptionValues chosen = ApplyChoices(choices, OptionsOf(doc));
    SetOptions(doc, chosen);

    // Select Players inside the dialog may have started a new game already: no second question.
    const bool stillRunning = gameRunning && doc.state.gameStarted == 1 && doc.state.gameOver == 0;
    if (BoardOrPlayersDiffer(chosen, noted)) {
        // With no game running a new one starts unasked; during a game, a missing askMidGame hook
        // counts as a no.
        const bool startNew = !stillRunning || (hooks.askMidGame && hooks.askMidGame());
        if (startNew) {
            if (hooks.resetGame) {
                hooks.resetGame();
            }
        } else {
            // Declining takes back all seven options, the level included, so the running game
            // keeps the settings it was played with.
            SetOptions(doc, noted);
        }
    } else if (chosen.PlayLevel != noted.PlayLevel) {
        // Reached only when the level alone differs: it is already stored and the game goes on, so
        // just the labels need repainting.
        if (hooks.repaintLabels) {
            hooks.repaintLabels();
        }
    }
}

} // namespace tolvix
