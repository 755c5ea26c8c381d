// The "&Game Speed..." and "Number &Speed" commands: ask, store, and derive the delay.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/speed_commands.h"

#include "dialogs/speed_dialogs.h"
#include "game/doc.h"
#include "game/tables.h"

#include <array>
#include <cstddef>

namespace tolvix {

namespace {

int RunModal(QDialog& dialog) {
    return dialog.exec();
}

// Unlike a new game, which falls back on Medium, the commands leave the delay alone for a
// speed outside the table.
template <std::size_t N> void FollowSpeed(int& delay, const std::array<int, N>& delays, int speed) {
    if (speed >= 0 && static_cast<std::size_t>(speed) < N) {
        delay = delays[static_cast<std::size_t>(speed)];
    }
}

void Choose(CSpeedDlg& dialog, int& speed, int& delay, const auto& delays, const DialogExec& exec) {
    dialog.speed = speed;
    if (exec(dialog) == QDialog::Accepted) {
        speed = dialog.speed;
    }
    FollowSpeed(delay, delays, speed);
}

} // namespace

void ChooseGameSpeed(CVeskDoc& doc, QWidget* parent) {
    ChooseGameSpeed(doc, parent, RunModal);
}

void ChooseGameSpeed(CVeskDoc& doc, QWidget* parent, const DialogExec& exec) {
    CGameSpeedDlg dialog(parent);
    Choose(dialog, doc.animationSpeed, doc.stepDelay, kStepDelays, exec);
}

void ChooseNumberSpeed(CVeskDoc& doc, QWidget* parent) {
    ChooseNumberSpeed(doc, parent, RunModal);
}

void ChooseNumberSpeed(CVeskDoc& doc, QWidget* parent, const DialogExec& exec) {
    CNumberSpeedDlg dialog(parent);
    Choose(dialog, doc.NumbersSpeed, doc.numbersDelay, kNumbersDelays, exec);
}

} // namespace tolvix
