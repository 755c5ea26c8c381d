// The play controller's questions asked through the game's modal dialogs.
#include "app/dialog_questions.h"

#include "dialogs/question_dialogs.h"

namespace tolvix {

bool DialogQuestions::StartNewGameAfterEnd() {
    CGameOverDlg dialog(parent_);
    return dialog.exec() == QDialog::Accepted;
}

bool DialogQuestions::AbandonRunningGame() {
    CMidGameDlg dialog(parent_);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace tolvix
