// RecordWin and ShowScoreBoard: the winners' circle after a single winner and on request.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"
#include "game/score_table.h"

#include <string>

namespace tolvix {

// How a winners dialog was closed. Escape and the close box keep the table: a stray key
// must not wipe the all-time winners.
enum class WinnersClose { Ok, ResetScore, Closed };

// What "You are a Winner!" hands back.
struct WinnerAnswer {
    WinnersClose close = WinnersClose::Closed;
    std::string name;       // the name box as it was closed
    bool previewed = false; // the placement preview ran at least once
    WinnersTables shown;    // the tables as the dialog showed them last (valid when previewed)
};

// The screen side of the winners' circle: the real dialogs, or a test's answers.
class WinnersDialogs {
  public:
    virtual ~WinnersDialogs() = default;
    // Repaints the standings pane of the status bar at once.
    virtual void RepaintStandings() = 0;
    // "You are a Winner!" over `tables` for `score`; the name box starts with startName.
    // While the name changes the dialog places score with that name and winnerPhoto.
    virtual WinnerAnswer AskWinnerName(const WinnersTables& tables, int score, int winnerPhoto,
                                       const std::string& startName) = 0;
    // "The Computer Wins! " over the document's tables and computerScore, with winnerPhoto.
    virtual WinnersClose ShowComputerWin(const CVeskDoc& doc, int winnerPhoto) = 0;
    // "The Exclusive Tolvix Winners Circle" over the document's tables.
    virtual WinnersClose ShowWinnersCircle(const CVeskDoc& doc) = 0;
};

// The end of a game with one winner, curPlayer: scores the win from the standings, asks a
// human winner for a name (or announces the computer), places the score in both tables
// and writes the all-time table to TOLVIX.INI. Call once per game, after the standings
// were last evaluated. Records nothing unless nFinished is 1 and curPlayer is a seat.
void RecordWin(CVeskDoc& doc, WinnersDialogs& dialogs);

// The Score Board command: shows the tables, resets them on "&Reset Score", then writes
// them to TOLVIX.INI either way.
void ShowScoreBoard(CVeskDoc& doc, WinnersDialogs& dialogs);

} // namespace tolvix
