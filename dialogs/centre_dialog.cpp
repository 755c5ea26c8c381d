// The one rule that places every dialog: centred on the main window's client area.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/centre_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTimerEvent>
#include <algorithm>

namespace tolvix {

namespace {

// How often, and how many times, a newly shown dialog looks whether it has been framed.
constexpr int kFrameCheckMs = 50;
constexpr int kFrameChecks = 20;

// Beside a title: the window's icon and three buttons, each about a line high with its padding,
// and the frame's edges and the label's padding.
constexpr int kTitleBarButtons = 4;
constexpr int kTitleButtonPadding = 8;
constexpr int kTitleBarEdges = 24;

} // namespace

QPoint CentredTopLeft(QSize outer, QPoint centre) {
    return {centre.x() - outer.width() / 2, centre.y() - outer.height() / 2};
}

QPoint CentredClientTopLeft(QSize inner, QMargins frame, QPoint centre) {
    const QSize outer = inner.grownBy(frame);
    return CentredTopLeft(outer, centre) + QPoint(frame.left(), frame.top());
}

namespace {

QMargins OwnFrame(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

QMargins FrameMarginsOf(const QWidget& window, const QWidget* like) {
    const QMargins own = OwnFrame(window);
    if (!own.isNull() || like == nullptr || like == &window) {
        return own;
    }
    return OwnFrame(*like);
}

QWidget* FindMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

QPoint ReferenceCentre(const QWidget* mainWindow) {
    if (mainWindow == nullptr) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        return {desktop.left() + desktop.width() / 2, desktop.top() + desktop.height() / 2};
    }
    // The client area of the old frame window lay below its menu bar.
    QRect client = mainWindow->rect();
    if (const auto* main = qobject_cast<const QMainWindow*>(mainWindow)) {
        const QWidget* menu = main->menuWidget();
        if (menu != nullptr && menu->isVisible()) {
            client.setTop(menu->geometry().bottom() + 1);
        }
    }
    const QPoint centre(client.left() + client.width() / 2, client.top() + client.height() / 2);
    return mainWindow->mapToGlobal(centre);
}

int TitleBarWidth(const QString& title, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    const int line = QFontMetrics(font).height();
    return QFontMetrics(bold).horizontalAdvance(title) +
           kTitleBarButtons * (line + kTitleButtonPadding) + kTitleBarEdges;
}

void FixSizeForTitle(QWidget& dialog) {
    QSize size = dialog.size().expandedTo(dialog.minimumSize());
    if (dialog.layout() != nullptr) {
        size = size.expandedTo(dialog.layout()->minimumSize());
    }
    size.setWidth(std::max(size.width(), TitleBarWidth(dialog.windowTitle(), dialog.font())));
    dialog.setFixedSize(size);
}

void ShowTitleInBody(QWidget& dialog) {
    if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("titleLabel"))) {
        label->setText(dialog.windowTitle());
    }
    FixSizeForTitle(dialog);
}

QMargins CentreOnMainWindow(QWidget& dialog) {
    const QWidget* main = FindMainWindow();
    if (main == &dialog) {
        main = nullptr;
    }
    const QMargins frame = FrameMarginsOf(dialog, main);
    // The client area is placed: that means the same before and after the frame exists.
    const QSize inner = dialog.size();
    dialog.setGeometry(QRect(CentredClientTopLeft(inner, frame, ReferenceCentre(main)), inner));
    return frame;
}

void CentredDialog::setVisible(bool visible) {
    // Before the window is mapped, so that the window manager never shows other buttons. A
    // form whose layout fixes the size only says so once the layout has been activated.
    if (visible && !isVisible() && layout() != nullptr) {
        layout()->activate();
    }
    if (visible && !isVisible() && minimumSize() == maximumSize() &&
        windowFlags() != kFixedDialogFlags) {
        setWindowFlags(kFixedDialogFlags);
    }
    QDialog::setVisible(visible);
}

void CentredDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    reckoned_ = CentreOnMainWindow(*this);
    frameChecksLeft_ = kFrameChecks;
    frameCheck_.start(kFrameCheckMs, this);
}

void CentredDialog::hideEvent(QHideEvent* event) {
    frameCheck_.stop();
    QDialog::hideEvent(event);
}

// The window manager frames the dialog once it is mapped, without moving its client area;
// should the frame differ from the one reckoned with, the dialog is centred once more.
void CentredDialog::timerEvent(QTimerEvent* event) {
    if (event->timerId() != frameCheck_.timerId()) {
        QDialog::timerEvent(event);
        return;
    }
    const QMargins frame = FrameMarginsOf(*this, nullptr);
    if (!frame.isNull() || --frameChecksLeft_ <= 0) {
        frameCheck_.stop();
        if (!frame.isNull() && frame != reckoned_) {
            reckoned_ = CentreOnMainWindow(*this);
        }
    }
}

} // namespace tolvix
