// RecordWin and ShowScoreBoard: the winners' circle after a single winner and on request.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/record_win.h"

namespace tolvix {

namespace {

// The name box starts with the last typed name, unless there is none or it was "Computer".
std::string StartName(const ScoreTables& scores) {
    if (scores.lastWinnerName == kNoWinnerYet || scores.lastWinnerName == kComputerName) {
        return {};
    }
    return scores.lastWinnerName;
}

} // namespace

void RecordWin(CVeskDoc& doc, WinnersDialogs& dialogs) {
    const int winner = doc.state.curPlayer;
    if (doc.state.nFinished != 1 || winner < 0 || winner >= kSeats) {
        return; // a tie scores nothing
    }
    dialogs.RepaintStandings();

    ScoreTables& scores = doc.scores;
    WinnersTables work = scores.tables;
    const int score = WinningScore(doc.Estimate().Standing(), doc.settings.nPlayers, winner);
    std::string name = StartName(scores);
    const int image = doc.settings.seatImage[winner];
    int winnerPhoto = (image >= 0 && image < kSeats) ? doc.settings.photoList[image] : -1;
    const bool human = doc.isHuman[winner] != 0;

    bool reset = false;
    bool previewed = false; // the dialog has placed this win already
    if (human) {
        WinnerAnswer answer = dialogs.AskWinnerName(work, score, winnerPhoto, name);
        if (answer.previewed) {
            work = answer.shown;
            previewed = true;
        }
        if (answer.close == WinnersClose::ResetScore) {
            ResetScores(work);
            reset = true;
        } else {
            scores.lastWinnerName = answer.name;
            name = std::move(answer.name);
        }
    } else {
        name = std::string(kComputerName);
        winnerPhoto = kComputerPhoto;
    }

    // After a reset this win stays out.
    if (!reset && !previewed) {
        work = PlaceInBoth(std::move(work), score, name, winnerPhoto);
    }
    scores.tables = work;

    if (!human) {
        scores.computerScore = score;
        if (dialogs.ShowComputerWin(doc, winnerPhoto) == WinnersClose::ResetScore) {
            scores.Reset();
        }
    }
    scores.Store(); // a failed write is not reported; the file stays as it was
}

void ShowScoreBoard(CVeskDoc& doc, WinnersDialogs& dialogs) {
    if (dialogs.ShowWinnersCircle(doc) == WinnersClose::ResetScore) {
        doc.scores.Reset();
    }
    doc.scores.Store();
}

} // namespace tolvix
