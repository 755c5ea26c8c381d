// Qt message box and beep.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_feedback.h"

#include "platform/qt_translate.h"

#include <QApplication>
#include <QMessageBox>

namespace tolvix {

// Looks the text up in the Messages translations and shows it in a warning box whose nested event
// loop holds the caller until the box closes.
void QtNotifier::Message(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kMessageCaption),
                    Translated(kMessageContext, text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void QtBeeper::Beep() {
    QApplication::beep();
}

} // namespace tolvix
