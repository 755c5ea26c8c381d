// The play controller's questions asked through the game's modal dialogs.
#include "app/dialog_questions.h"

#include "dialogs/question_dialogs.h"

namespace tolvix {

void DialogQuestions::SetParent(QWidget* parent, const PhotoSet* photos, Notifier& notifier,
                                std::function<void()> repaintStandings) {
    parent_ = parent;
    winners_ =
        std::make_unique<QtWinnersDialogs>(parent, photos, notifier, std::move(repaintStandings));
}

bool DialogQuestions::StartNewGameAfterEnd() {
    CGameOverDlg dialog(parent_);
    return dialog.exec() == QDialog::Accepted;
}

bool DialogQuestions::AbandonRunningGame() {
    CMidGameDlg dialog(parent_);
    return dialog.exec() == QDialog::Accepted;
}

bool DialogQuestions::ApplyChangesMidGame() {
    CMidGameOptionsDlg dialog(parent_);
    return dialog.exec() == QDialog::Accepted;
}

bool DialogQuestions::ContinueInterruptedDemo() {
    CDemoInterruptedDlg dialog(parent_);
    return dialog.exec() == QDialog::Accepted;
}

WinnersDialogs& DialogQuestions::Winners() {
    return *winners_; // set with the main window, before any game can end
}

} // namespace tolvix
