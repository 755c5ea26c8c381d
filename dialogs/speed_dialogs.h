// CGameSpeedDlg and CNumberSpeedDlg: one radio group each, exchanged as a button position.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/centre_dialog.h"

#include <QButtonGroup>
#include <initializer_list>

class QAbstractButton;

namespace tolvix {

// A dialog whose one radio group is exchanged through `speed`. Showing the dialog checks the
// button at position `speed` (none for -1 or any position without a button); OK stores the
// position of the checked button (-1 when none is); Cancel, Escape and the close box keep it.
class CSpeedDlg : public CentredDialog {
    Q_OBJECT

  public:
    int speed = -1; // 0 = first button, -1 = none

    // The group's ids are the button positions.
    QButtonGroup& Buttons() const { return *group_; }

    void done(int result) override;

  protected:
    explicit CSpeedDlg(QWidget* parent) : CentredDialog(parent) {}
    // Takes the form's group and numbers its buttons in the order given.
    void UseButtons(QButtonGroup* group, std::initializer_list<QAbstractButton*> inOrder);
    void showEvent(QShowEvent* event) override;

  private:
    void CheckPosition(int position);

    QButtonGroup* group_ = nullptr;
};

// "Game Piece Speed": 0 Slow, 1 Medium, 2 Fast.
class CGameSpeedDlg : public CSpeedDlg {
    Q_OBJECT

  public:
    explicit CGameSpeedDlg(QWidget* parent = nullptr);
};

// "Speed of Numbers Display": 0 Slow, 1 Medium, 2 Fast, 3 Do not Display.
class CNumberSpeedDlg : public CSpeedDlg {
    Q_OBJECT

  public:
    explicit CNumberSpeedDlg(QWidget* parent = nullptr);
};

} // namespace tolvix
