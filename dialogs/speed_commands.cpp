// The "&Game Speed..." and "Number &Speed" commands: ask, store, and derive the delay.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/speed_commands.h"

#include "dialogs/speed_dialogs.h"
#include "game/doc.h"

namespace tolvix {

namespace {

int RunModal(QDialog& dialog) {
    return dialog.exec();
}

// The speed the dialog leaves: the one chosen on OK, else the one it was shown with.
int Choose(CSpeedDlg& dialog, int speed, const DialogExec& exec) {
    dialog.speed = speed;
    return exec(dialog) == QDialog::Accepted ? dialog.speed : speed;
}

} // namespace

void ChooseGameSpeed(CVeskDoc& doc, QWidget* parent) {
    ChooseGameSpeed(doc, parent, RunModal);
}

void ChooseGameSpeed(CVeskDoc& doc, QWidget* parent, const DialogExec& exec) {
    CGameSpeedDlg dialog(parent);
    doc.SetGameSpeed(Choose(dialog, doc.settings.animationSpeed, exec));
}

void ChooseNumberSpeed(CVeskDoc& doc, QWidget* parent) {
    ChooseNumberSpeed(doc, parent, RunModal);
}

void ChooseNumberSpeed(CVeskDoc& doc, QWidget* parent, const DialogExec& exec) {
    CNumberSpeedDlg dialog(parent);
    doc.SetNumberSpeed(Choose(dialog, doc.settings.NumbersSpeed, exec));
}

} // namespace tolvix
