// The play controller's questions asked through the game's modal dialogs.
#include "app/dialog_questions.h"

#include <QMessageBox>

namespace tolvix {

bool DialogQuestions::StartNewGameAfterEnd() {
    return QMessageBox::question(parent_, QStringLiteral("Game Over"),
                                 QStringLiteral("Do you want to start a new game?")) ==
           QMessageBox::Yes;
}

bool DialogQuestions::AbandonRunningGame() {
    return QMessageBox::question(
               parent_, QStringLiteral("We are in the middle of a game! Would you like to..."),
               QStringLiteral("Start a New Game?")) == QMessageBox::Yes;
}

} // namespace tolvix
