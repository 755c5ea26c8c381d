// The one rule that places every dialog: centred on the main window's client area.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QDialog>
#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QSize>

namespace tolvix {

// Top-left corner for a window of outer size `outer` whose centre goes to `centre`
// (integer division, as for every dialog).
QPoint CentredTopLeft(QSize outer, QPoint centre);

// Top-left corner of the client area (what QWidget::setGeometry places) of a window of inner
// size `inner` inside a frame adding `frame`, such that the outer frame is centred on `centre`.
QPoint CentredClientTopLeft(QSize inner, QMargins frame, QPoint centre);

// The frame a window manager puts around window: its own once it is framed; before that the
// main window's `like` (framed by the same window manager), or none.
QMargins FrameMarginsOf(const QWidget& window, const QWidget* like);

// The program's main window: the visible top-level QMainWindow, or null.
QWidget* FindMainWindow();

// Global centre of the main window's client area (the area under its menu bar), or of the
// primary screen when mainWindow is null.
QPoint ReferenceCentre(const QWidget* mainWindow);

// Moves dialog, keeping its size, so that its outer frame is centred on the main window
// (FindMainWindow) or on the desktop. Returns the frame margins it reckoned with.
QMargins CentreOnMainWindow(QWidget& dialog);

// The width a window manager's title bar needs to show `title` whole: the text in a bold face
// of `font` (desktops draw titles in a bold face of about that size or smaller), beside an icon
// and three buttons.
int TitleBarWidth(const QString& title, const QFont& font);

// Fixes dialog's size at its form's size, widened as far as its title bar needs (TitleBarWidth
// in its own font) and grown as far as its layout needs.
void FixSizeForTitle(QWidget& dialog);

// A question that a desktop may clip or leave out with the title bar: the form's label
// "titleLabel" repeats the title in the body, then FixSizeForTitle.
void ShowTitleInBody(QWidget& dialog);

// The title-bar buttons of a fixed-size dialog: a close box only.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A dialog that centres itself by that rule every time it opens, once more when the window
// manager's frame turns out other than reckoned. A fixed-size one (minimum size = maximum
// size when shown) gets a title bar with a close box only.
class CentredDialog : public QDialog {
    Q_OBJECT

  public:
    using QDialog::QDialog;

    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    QMargins reckoned_;
    QBasicTimer frameCheck_;
    int frameChecksLeft_ = 0;
};

} // namespace tolvix
