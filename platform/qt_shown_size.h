// Waiting for the size a window really has once shown: a window manager maximizes it later.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBasicTimer>
#include <QObject>

class QWidget;

namespace tolvix {

// How long a maximized or full-screen window waits for the window manager's geometry before
// it is taken as it is (no window manager, or one that ignores the request).
inline constexpr int kShownSizeFallbackMs = 1000;

// A window manager may configure a new window more than once in a row; a size that does not
// yet fill the screen counts once it has held this long.
inline constexpr int kShownSizeQuietMs = 50;

// Tells when the top-level window has the size it is shown at. Start() at the first show:
// a window shown normally is settled at once; one shown maximized or full screen is settled
// as soon as it is on the screen with its frame filling the screen's available area (the
// window manager's geometry has arrived), otherwise quietMs after the last of its resizes
// following that show, or by the fallback timer when none comes. settled() is emitted once,
// from the event loop, never from inside Start(): on an exposure that finds the window filling
// the screen, before the window paints for it.
class ShownSizeWait : public QObject {
    Q_OBJECT

  public:
    ShownSizeWait(QWidget& window, int fallbackMs, QObject* parent = nullptr,
                  int quietMs = kShownSizeQuietMs);

    void Start();
    bool Settled() const { return settled_; }

  signals:
    void settled();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    void Settle();
    bool FillsTheScreen() const;

    QWidget& window_;
    int fallbackMs_;
    int quietMs_;
    QBasicTimer fallback_;
    bool started_ = false;
    bool settled_ = false;
};

} // namespace tolvix
