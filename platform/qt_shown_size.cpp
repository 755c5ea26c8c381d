// Waiting for the size a window really has once shown: a window manager maximizes it later.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_shown_size.h"

#include <QEvent>
#include <QTimerEvent>
#include <QWidget>

namespace tolvix {

namespace {

// A window manager may configure a new window more than once in a row; the size counts once
// it has held this long.
constexpr int kQuietMs = 50;

} // namespace

ShownSizeWait::ShownSizeWait(QWidget& window, int fallbackMs, QObject* parent)
    : QObject(parent), window_(window), fallbackMs_(fallbackMs) {}

void ShownSizeWait::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    const bool managed =
        (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    // Through the timer either way, so that the caller has finished its show first.
    fallback_.start(managed ? fallbackMs_ : 0, this);
    if (managed) {
        window_.installEventFilter(this);
    }
}

bool ShownSizeWait::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) {
        // Settled from the event loop, once the window's layout has handled this resize.
        fallback_.start(kQuietMs, this);
    }
    return QObject::eventFilter(watched, event);
}

void ShownSizeWait::timerEvent(QTimerEvent* event) {
    if (event->timerId() == fallback_.timerId()) {
        Settle();
        return;
    }
    QObject::timerEvent(event);
}

void ShownSizeWait::Settle() {
    fallback_.stop();
    window_.removeEventFilter(this);
    if (!settled_) {
        settled_ = true;
        emit settled();
    }
}

} // namespace tolvix
