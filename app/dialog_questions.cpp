// The play controller's questions asked through the game's modal dialogs.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialog_questions.h"

#include "dialogs/positions_dlg.h"
#include "dialogs/question_dialogs.h"
#include "dialogs/select_players_dlg.h"

namespace tolvix {

// Puts each question or choice to the player in a modal dialog built on the stack: exec() blocks
// in a nested event loop until the dialog ends, and any result other than Accepted counts as no.
// SetParent has to run before Winners(), which dereferences the object made here; calling it again
// replaces that object and leaves earlier references dangling. The photos are held as a plain
// pointer, so they must outlive the dialogs that use them.
void DialogQuestions::SetParent(QWidget* parent, const PhotoSet* photos, Notifier& notifier,
                                std::function<void()> repaintStandings) {
    parent_ = parent;
    photos_ = photos;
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

bool DialogQuestions::SelectPlayers(CVeskDoc& doc) {
    CSelectPlayersDlg dialog(doc, photos_, parent_);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<PerSeat<int>> DialogQuestions::SelectColours(CVeskDoc& doc) {
    CPositionsDlg dialog(doc, photos_, parent_);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The images go into the returned optional before the dialog is destroyed.
    return dialog.Images();
}

bool DialogQuestions::ContinueInterruptedDemo() {
    CDemoInterruptedDlg dialog(parent_);
    return dialog.exec() == QDialog::Accepted;
}

WinnersDialogs& DialogQuestions::Winners() {
    return *winners_; // set with the main window, before any game can end
}

} // namespace tolvix
