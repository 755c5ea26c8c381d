// A radio group's one stop for Tab and Shift+Tab: its checked button.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/radio_tab_stop.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <utility>
#include <vector>

namespace tolvix {

namespace {

// Makes Tab treat a radio group as one stop by filtering its buttons' events. Tab focus arriving
// on another button is passed to the checked one, and Tab pressed on the checked one is sent again
// with the others out of the chain. The leaving_ flag lets that second key through to Qt. Keys
// with Ctrl, Alt or Meta are not taken; Shift is allowed, as Shift+Tab arrives with it.
bool IsTabKey(const QKeyEvent& key) {
    const bool otherModifier =
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && !otherModifier;
}

// Focus from a click or another non-Tab cause stays where it landed.
bool IsTabReason(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

} // namespace

void TabStopAtChecked(QButtonGroup& group) {
    // The group becomes the QObject parent and deletes the watcher.
    new RadioTabStop(group);
}

RadioTabStop::RadioTabStop(QButtonGroup& group) : QObject(&group), group_(group) {
    for (QAbstractButton* button : group_.buttons()) {
        button->installEventFilter(this);
    }
}

// A button moved to another group still has this filter installed, so membership is checked on
// each event.
bool RadioTabStop::Holds(QObject* watched) const {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    return button != nullptr && button->group() == &group_;
}

bool RadioTabStop::eventFilter(QObject* watched, QEvent* event) {
    if (leaving_ || !Holds(watched)) {
        return false;
    }
    auto* button = static_cast<QAbstractButton*>(watched);
    QAbstractButton* checked = group_.checkedButton();
    // With no checked button able to take focus, events go on to Qt as usual.
    if (checked == nullptr || !checked->isEnabled() || !checked->isVisible()) {
        return false;
    }
    if (event->type() == QEvent::FocusIn && button != checked) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (IsTabReason(reason)) {
            // The FocusIn this causes passes the filter, because its target is the checked button.
            checked->setFocus(reason);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && button == checked &&
        IsTabKey(*static_cast<QKeyEvent*>(event))) {
        LeaveGroup(button, event);
        return true;
    }
    return false;
}

// Qt's own walk along the focus chain, with the group's other buttons out of it meanwhile.
void RadioTabStop::LeaveGroup(QAbstractButton* from, QEvent* key) {
    std::vector<std::pair<QAbstractButton*, Qt::FocusPolicy>> others;
    for (QAbstractButton* button : group_.buttons()) {
        if (button != from) {
            others.emplace_back(button, button->focusPolicy());
            // ClickFocus drops the Tab stop; otherwise the walk could land on a neighbour and be
            // sent straight back to the checked button.
            button->setFocusPolicy(Qt::ClickFocus);
        }
    }
    leaving_ = true;
    // sendEvent returns after the key is handled, so focus has moved before the policies are
    // restored.
    QCoreApplication::sendEvent(from, key);
    leaving_ = false;
    for (const auto& [button, policy] : others) {
        button->setFocusPolicy(policy);
    }
}

} // namespace tolvix
