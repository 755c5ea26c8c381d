// Waiting for the size a window really has once shown: a window manager maximizes it later.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_shown_size.h"

#include <QEvent>
#include <QScreen>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>

namespace tolvix {

ShownSizeWait::ShownSizeWait(QWidget& window, int fallbackMs, QObject* parent, int quietMs)
    : QObject(parent), window_(window), fallbackMs_(fallbackMs), quietMs_(quietMs) {}

void ShownSizeWait::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    const bool managed =
        (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
    // Through the timer either way, so that the caller has finished its show first.
    fallback_.start(managed && !FillsTheScreen() ? fallbackMs_ : 0, this);
    if (managed) {
        window_.installEventFilter(this);
        if (QWindow* handle = window_.windowHandle()) { // there once the window is shown
            handle->installEventFilter(this);
        }
    }
}

bool ShownSizeWait::eventFilter(QObject* watched, QEvent* event) {
    // Settled from the event loop, once the window has handled this event: at once when the
    // window manager's geometry is plainly there, after a quiet spell otherwise.
    if (watched == &window_ && event->type() == QEvent::Resize) {
        fallback_.start(FillsTheScreen() ? 0 : quietMs_, this);
    } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
               FillsTheScreen()) {
        Settle(); // before the window paints for this exposure, so that it paints for the size
    }
    return QObject::eventFilter(watched, event);
}

// The window is on the screen and its frame covers the screen's available area (the whole
// screen when full screen): a window manager has nothing left to grow it to.
bool ShownSizeWait::FillsTheScreen() const {
    const QWindow* handle = window_.windowHandle();
    const QScreen* screen = window_.screen();
    if (handle == nullptr || !handle->isExposed() || screen == nullptr) {
        return false;
    }
    const bool full = (window_.windowState() & Qt::WindowFullScreen) != 0;
    return window_.frameGeometry().size() == (full ? screen->size() : screen->availableSize());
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
    if (QWindow* handle = window_.windowHandle()) {
        handle->removeEventFilter(this);
    }
    if (!settled_) {
        settled_ = true;
        emit settled();
    }
}

} // namespace tolvix
