// Where Tab and Shift+Tab stop in a shown dialog, and how that meets its radio groups.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QList>
#include <QTest>

namespace tolvix::test {

// The widgets that take the focus, in order, while Tab (or Shift+Tab) is pressed twice as many
// times as the dialog has widgets: every stop of the cycle, each more than once.
inline QList<QWidget*> TabStops(QDialog& dialog, bool forward) {
    QList<QWidget*> stops;
    const auto presses = 2 * dialog.findChildren<QWidget*>().size();
    for (qsizetype i = 0; i < presses; ++i) {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from != nullptr ? from : &dialog, Qt::Key_Tab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        stops.append(QApplication::focusWidget());
    }
    return stops;
}

// Empty when the cycle stops at the group's checked button and at no other of its buttons
// (at one button while none is checked), else what went wrong.
inline QString GroupStopsWrong(const QList<QWidget*>& stops, const QButtonGroup& group) {
    const QAbstractButton* checked = group.checkedButton();
    QList<const QAbstractButton*> stopped;
    for (const QAbstractButton* button : group.buttons()) {
        if (stops.contains(button)) {
            stopped.append(button);
        }
    }
    if (checked == nullptr) {
        return stopped.size() == 1
                   ? QString()
                   : QStringLiteral("%1 stops in a group without a check").arg(stopped.size());
    }
    for (const QAbstractButton* button : stopped) {
        if (button != checked) {
            return QStringLiteral("a stop at \"%1\", not at the checked \"%2\"")
                .arg(button->text(), checked->text());
        }
    }
    return stopped.isEmpty() ? QStringLiteral("no stop at the checked \"%1\"").arg(checked->text())
                             : QString();
}

// Shows the dialog as the active window and checks both cycles against every group.
inline QString TabStopsWrong(QDialog& dialog, const QList<QButtonGroup*>& groups) {
    dialog.show();
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog)) {
        return QStringLiteral("the dialog did not become active");
    }
    for (const bool forward : {true, false}) {
        const QList<QWidget*> stops = TabStops(dialog, forward);
        for (const QButtonGroup* group : groups) {
            const QString wrong = GroupStopsWrong(stops, *group);
            if (!wrong.isEmpty()) {
                return (forward ? QStringLiteral("Tab: ") : QStringLiteral("Shift+Tab: ")) + wrong;
            }
        }
    }
    return {};
}

} // namespace tolvix::test
