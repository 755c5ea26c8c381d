// The one rule that places every dialog: centred on the main window's client area.
#include "dialogs/centre_dialog.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

namespace tolvix {

QPoint CentredTopLeft(QSize outer, QPoint centre) {
    return {centre.x() - outer.width() / 2, centre.y() - outer.height() / 2};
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

void CentreOnMainWindow(QWidget& dialog) {
    const QWidget* main = FindMainWindow();
    if (main == &dialog) {
        main = nullptr;
    }
    dialog.move(CentredTopLeft(dialog.frameGeometry().size(), ReferenceCentre(main)));
}

void CentredDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnMainWindow(*this);
}

} // namespace tolvix
