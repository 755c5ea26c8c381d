// The unfinished game kept across runs: saved when the program ends, offered at the next start.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/saved_game.h"

#include <QObject>
#include <filesystem>
#include <optional>

class QTimer;

namespace tolvix {

class GameSession;
class WaitLoop;

class UnfinishedGame : public QObject {
    Q_OBJECT

  public:
    UnfinishedGame(std::filesystem::path path, WaitLoop& waits, QObject* parent = nullptr);

    // Follows the session's game from now on (see Keep), and reads the saved game, if any. One that
    // cannot be read or cannot go on is set aside (renamed with ".bad") without a word. A sound one
    // is offered once the opening screen is over: "Continue the unfinished game?", Yes by default.
    // Yes sets the game up as it was and plays on; No discards it. Either answer removes the file:
    // from then on the game lives in the document, and the end of the program saves it again if it
    // is unfinished.
    void Offer(GameSession& session);

    // At the end of the program: saves the game in progress. A move cut short by the end (its
    // piece part of the way, a capture not yet sent back) is no position of the game: the game
    // is then saved as it last stood between moves, which plays on with the same throws.
    // Failing (a full disk, a read-only folder) loses that game alone; it never delays the end
    // by more than the write itself.
    void Keep();

  private:
    void AskWhenOpeningIsOver();
    void NoteSettledGame();

    std::filesystem::path path_;
    WaitLoop& waits_;
    GameSession* session_ = nullptr;
    std::optional<SavedGame> offered_;
    QTimer* poll_ = nullptr;
    QTimer* settle_ = nullptr;
    std::optional<SavedGame> settled_; // the game in progress when no move was underway
};

} // namespace tolvix
