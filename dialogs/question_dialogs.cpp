// The four two-button questions of the play controller.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/question_dialogs.h"

#include "ui_demo_interrupted.h"
#include "ui_game_over.h"
#include "ui_mid_game.h"
#include "ui_mid_game_options.h"

namespace tolvix {

namespace {

// The forms hold everything; the widgets belong to the dialog once set up.
template <class Form> void SetUp(QDialog& dialog) {
    Form form;
    form.setupUi(&dialog);
    ShowTitleInBody(dialog);
}

} // namespace

CDemoInterruptedDlg::CDemoInterruptedDlg(QWidget* parent) : CentredDialog(parent) {
    SetUp<Ui::DemoInterruptedDlg>(*this);
}

CMidGameOptionsDlg::CMidGameOptionsDlg(QWidget* parent) : CentredDialog(parent) {
    SetUp<Ui::MidGameOptionsDlg>(*this);
}

CMidGameDlg::CMidGameDlg(QWidget* parent) : CentredDialog(parent) {
    SetUp<Ui::MidGameDlg>(*this);
}

CGameOverDlg::CGameOverDlg(QWidget* parent) : CentredDialog(parent) {
    SetUp<Ui::GameOverDlg>(*this);
}

} // namespace tolvix
