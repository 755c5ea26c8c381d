// The mouse cursor through QCursor.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_cursor.h"

#include <QCursor>

namespace tolvix {

Point QtCursor::Position() const {
    QPoint p = QCursor::pos();
    if (client_) {
        p = client_->mapFromGlobal(p);
    }
    return {p.x(), p.y()};
}

void QtCursor::MoveTo(Point client) {
    QPoint p(client.x, client.y);
    if (client_) {
        p = client_->mapToGlobal(p);
    }
    QCursor::setPos(p);
}

} // namespace tolvix
