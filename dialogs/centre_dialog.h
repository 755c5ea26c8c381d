// The one rule that places every dialog: centred on the main window's client area.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

namespace tolvix {

// Top-left corner for a window of outer size `outer` whose centre goes to `centre`
// (integer division, as for every dialog).
QPoint CentredTopLeft(QSize outer, QPoint centre);

// The program's main window: the visible top-level QMainWindow, or null.
QWidget* FindMainWindow();

// Global centre of the main window's client area (the area under its menu bar), or of the
// primary screen when mainWindow is null.
QPoint ReferenceCentre(const QWidget* mainWindow);

// Moves dialog, keeping its size, so that its outer frame is centred on the main window
// (FindMainWindow) or on the desktop.
void CentreOnMainWindow(QWidget& dialog);

// A dialog that centres itself by that rule every time it opens.
class CentredDialog : public QDialog {
    Q_OBJECT

  public:
    using QDialog::QDialog;

  protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace tolvix
