// Radio groups whose checked button may also be none, as the dialogs' choices of -1 need.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/radio_tab_stop.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <initializer_list>

namespace tolvix {

// Adds the buttons with ids 0, 1, 2, ... in order; the group alone makes them exclusive, and
// Tab stops at its checked button (TabStopAtChecked).
inline void AddRadioGroup(QButtonGroup& group, std::initializer_list<QAbstractButton*> buttons) {
    int id = 0;
    for (QAbstractButton* button : buttons) {
        button->setAutoExclusive(false);
        group.addButton(button, id++);
    }
    TabStopAtChecked(group);
}

// Checks the button with this id; an id no button has unchecks them all.
inline void CheckRadio(QButtonGroup& group, int id) {
    if (QAbstractButton* button = group.button(id)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button.
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons()) {
        button->setChecked(false);
    }
    group.setExclusive(true);
}

} // namespace tolvix
