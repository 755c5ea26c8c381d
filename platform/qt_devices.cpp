// Sound-device count from the sound stack, screen metrics from QScreen and QStyle.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_devices.h"

#include "platform/sound_stack.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace tolvix {

int QtSoundDevices::WaveOutputCount() const {
    return stack_.ExpectedOutputs();
}

int ColourCountForDepth(int depth) {
    if (depth <= 0) {
        return 0; // a screen that does not tell its depth is not warned about
    }
    if (depth >= 24) {
        return 1 << 24;
    }
    return 1 << depth;
}

int QtScreenMetrics::MenuHeight() const {
    if (menuBar_ && menuBar_->isVisible() && menuBar_->height() > 0) {
        return menuBar_->height();
    }
    // Before the frame exists: what a menu bar with one menu would ask for.
    QMenuBar probe;
    probe.addMenu(QStringLiteral("&Game"));
    return probe.sizeHint().height();
}

ScreenInfo QtScreenMetrics::Read() const {
    ScreenInfo info;
    const QStyle* style = QApplication::style();
    if (style) {
        info.captionHeight = style->pixelMetric(QStyle::PM_TitleBarHeight);
    }
    info.menuHeight = MenuHeight();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return info;
    }
    info.screenWidth = screen->geometry().width();
    info.screenHeight = screen->geometry().height();
    const QRect available = screen->availableGeometry();
    info.fullClientWidth = available.width();
    info.fullClientHeight = std::max(available.height() - info.captionHeight, 0);
    info.colourCount = ColourCountForDepth(screen->depth());
    return info;
}

} // namespace tolvix
