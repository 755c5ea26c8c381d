// The fixed message pumps of the play controller, on the Qt event queue.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_message_pump.h"

#include <QCoreApplication>

namespace tolvix {

void QtMessagePump::Pump(int messages) {
    for (int i = 0; i < messages; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace tolvix
