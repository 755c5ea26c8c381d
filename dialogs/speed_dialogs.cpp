// CGameSpeedDlg and CNumberSpeedDlg: one radio group each, exchanged as a button position.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/speed_dialogs.h"

#include "dialogs/radio_tab_stop.h"
#include "ui_game_speed.h"
#include "ui_number_speed.h"

#include <QShowEvent>

namespace tolvix {

void CSpeedDlg::UseButtons(QButtonGroup* group, std::initializer_list<QAbstractButton*> inOrder) {
    group_ = group;
    int position = 0;
    for (QAbstractButton* button : inOrder) {
        group_->setId(button, position++);
    }
    TabStopAtChecked(*group_);
}

void CSpeedDlg::showEvent(QShowEvent* event) {
    CentredDialog::showEvent(event);
    // A window restored from the task bar shows again; the user's pick must survive that.
    if (!event->spontaneous()) {
        CheckPosition(speed);
    }
}

void CSpeedDlg::done(int result) {
    if (result == QDialog::Accepted) {
        speed = group_->checkedId();
    }
    CentredDialog::done(result);
}

void CSpeedDlg::CheckPosition(int position) {
    if (QAbstractButton* button = position >= 0 ? group_->button(position) : nullptr) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last checked button.
    group_->setExclusive(false);
    for (QAbstractButton* button : group_->buttons()) {
        button->setChecked(false);
    }
    group_->setExclusive(true);
}

CGameSpeedDlg::CGameSpeedDlg(QWidget* parent) : CSpeedDlg(parent) {
    Ui::GameSpeedDlg ui;
    ui.setupUi(this);
    UseButtons(ui.speedButtons, {ui.slowButton, ui.mediumButton, ui.fastButton});
    ShowTitleInBody(*this);
}

CNumberSpeedDlg::CNumberSpeedDlg(QWidget* parent) : CSpeedDlg(parent) {
    Ui::NumberSpeedDlg ui;
    ui.setupUi(this);
    UseButtons(ui.speedButtons, {ui.slowButton, ui.mediumButton, ui.fastButton, ui.hideButton});
}

} // namespace tolvix
