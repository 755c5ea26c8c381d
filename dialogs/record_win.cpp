// RecordWin and ShowScoreBoard: the winners' circle after a single winner and on request.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/record_win.h"

namespace tolvix {

namespace {

// The name box starts with the last typed name, unless there is none or it was "Computer".
std::string StartName(const CVeskDoc& doc) {
    if (doc.lastWinnerName == kNoWinnerYet || doc.lastWinnerName == kComputerName) {
        return {};
    }
    return doc.lastWinnerName;
}

} // namespace

void RecordWin(CVeskDoc& doc, WinnersDialogs& dialogs) {
    const int winner = doc.state.curPlayer;
    if (doc.state.nFinished != 1 || winner < 0 || winner >= kSeats) {
        return; // a tie scores nothing
    }
    dialogs.RepaintStandings();

    WinnersTables work = TablesOf(doc);
    const int score = WinningScore(doc.Estimate().Standing(), doc.nPlayers, winner);
    std::string name = StartName(doc);
    const int image = doc.seatImage[winner];
    doc.winnerPhoto = (image >= 0 && image < kSeats) ? doc.photoList[image] : -1;
    const bool human = doc.isHuman[winner] != 0;

    bool reset = false;
    if (human) {
        WinnerAnswer answer = dialogs.AskWinnerName(work, score, doc.winnerPhoto, name);
        if (answer.previewed) {
            work = answer.shown;
            doc.previewDone = 1;
        }
        if (answer.close == WinnersClose::ResetScore) {
            ResetScores(work);
            reset = true;
        } else {
            doc.lastWinnerName = answer.name;
            name = std::move(answer.name);
        }
    } else {
        name = std::string(kComputerName);
        doc.winnerPhoto = kComputerPhoto;
    }

    // The preview has placed a human winner already; after a reset this win stays out.
    if (!reset && !(human && doc.previewDone != 0)) {
        work = PlaceInBoth(std::move(work), score, name, doc.winnerPhoto);
    }
    SetTables(doc, work);

    if (!human) {
        doc.computerScore = score;
        if (dialogs.ShowComputerWin(doc) == WinnersClose::ResetScore) {
            doc.ResetScores();
        }
    }
    doc.StoreScores(); // a failed write is not reported; the file stays as it was
}

void ShowScoreBoard(CVeskDoc& doc, WinnersDialogs& dialogs) {
    if (dialogs.ShowWinnersCircle(doc) == WinnersClose::ResetScore) {
        doc.ResetScores();
    }
    doc.StoreScores();
}

} // namespace tolvix
