// The four two-button questions of the play controller.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/centre_dialog.h"

namespace tolvix {

// Each returns QDialog::Accepted from exec() for its first button and Rejected for its
// second button, Escape and the close box. The first button is the default.

// "Demo Interrupted!": "&Continue Demo" / "&Quit Demo".
class CDemoInterruptedDlg : public CentredDialog {
    Q_OBJECT

  public:
    explicit CDemoInterruptedDlg(QWidget* parent = nullptr);
};

// Board or players changed in a running game: start a new game with them / drop them.
class CMidGameOptionsDlg : public CentredDialog {
    Q_OBJECT

  public:
    explicit CMidGameOptionsDlg(QWidget* parent = nullptr);
};

// "&New" in a running game: "&Start a New Game" / "&Continue Current Game".
class CMidGameDlg : public CentredDialog {
    Q_OBJECT

  public:
    explicit CMidGameDlg(QWidget* parent = nullptr);
};

// "Game Over": "Do you want to start a new game?" "&Yes" / "&No".
class CGameOverDlg : public CentredDialog {
    Q_OBJECT

  public:
    explicit CGameOverDlg(QWidget* parent = nullptr);
};

} // namespace tolvix
