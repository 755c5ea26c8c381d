// SIGTERM and SIGINT end the program like its close box: a self-pipe into the event loop.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tolvix {

class WaitLoop;

// Blocks SIGTERM and SIGINT in the calling thread, and so in every thread it starts later,
// until a QuitSignals takes them over; a signal that arrives meanwhile waits for it. Called
// first thing in main(), so that a quit signal during start-up is never lost or fatal.
void HoldQuitSignals();

// Ends every modal state at once, for a quit: the running waits end (and later ones return
// at once), popup menus, dialogs and message boxes close, and every event loop returns, the
// nested ones of exec() calls included; loops started afterwards return at once. The code
// under those exec() calls then runs to its end, and the caller ends the program once the
// stack has unwound to its main loop.
void EndModalStates(WaitLoop& waits);

// While installed, the two signals only write a byte into a socket pair; the event loop
// reads it and emits quitRequested(). One instance at a time; construct it after the
// application object. Installing it releases the signals held by HoldQuitSignals().
class QuitSignals : public QObject {
    Q_OBJECT

  public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override; // restores the default handlers
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool Installed() const { return notifier_ != nullptr; }

  signals:
    void quitRequested();

  private:
    void OnReadable();

    int fds_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tolvix
