// Answering a dialog the way a user would: its two buttons, Enter, Escape, the close box, Alt keys.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace tolvix::test {

enum class Answer { First, Second, Enter, Escape, CloseBox, AltKey };

// Every form names its control 1 and control 2 alike.
inline QPushButton* First(QDialog& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("acceptButton"));
}
inline QPushButton* Second(QDialog& dialog) {
    return dialog.findChild<QPushButton*>(QStringLiteral("rejectButton"));
}

// A radio button answers a click on its indicator or text only, so aim at the indicator.
inline void ClickRadio(QAbstractButton* radio) {
    const int middle = radio->height() / 2;
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(middle, middle));
}

inline Qt::Key KeyFor(char letter) {
    return static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
}

// Shows the dialog as the active window, so that its Alt shortcuts work.
inline void ShowActive(QDialog& dialog) {
    dialog.show();
    dialog.activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&dialog);
}

// Gives the answer to a shown dialog; `letter` is the Alt key for Answer::AltKey.
inline void Give(QDialog& dialog, Answer answer, char letter = 0) {
    switch (answer) {
    case Answer::First:
        QTest::mouseClick(First(dialog), Qt::LeftButton);
        break;
    case Answer::Second:
        QTest::mouseClick(Second(dialog), Qt::LeftButton);
        break;
    case Answer::Enter:
        QTest::keyClick(&dialog, Qt::Key_Return);
        break;
    case Answer::Escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        break;
    case Answer::CloseBox:
        dialog.close();
        break;
    case Answer::AltKey:
        QTest::keyClick(&dialog, KeyFor(letter), Qt::AltModifier);
        break;
    }
}

// Runs the real modal exec() and answers from inside its loop. An answer that fails to close
// the dialog ends it with -1 after a while instead of hanging the test.
inline int ExecAndGive(QDialog& dialog, Answer answer, char letter = 0) {
    QTimer::singleShot(0, &dialog, [&dialog, answer, letter] {
        ShowActive(dialog);
        Give(dialog, answer, letter);
    });
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); });
    return dialog.exec();
}

} // namespace tolvix::test

Q_DECLARE_METATYPE(tolvix::test::Answer)
