// SIGTERM and SIGINT end the program like its close box: a self-pipe into the event loop.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quit_signals.h"

#include "platform/qt_wait_loop.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvix {

namespace {

// The one value a signal handler can reach is a file-scope one; it is set before the
// handlers are installed and cleared after they are removed.
volatile std::sig_atomic_t signalWriteFd = -1;

extern "C" void OnQuitSignal(int) {
    const int savedErrno = errno;
    const int fd = signalWriteFd;
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void MaskQuitSignals(int how) {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGINT);
    pthread_sigmask(how, &quit, nullptr);
}

// A popup that refuses to close must not keep the quit waiting.
constexpr int kMaxPopups = 16;

} // namespace

void HoldQuitSignals() {
    MaskQuitSignals(SIG_BLOCK);
}

void EndModalStates(WaitLoop& waits) {
    waits.Abort();
    for (int n = 0; n < kMaxPopups && QApplication::activePopupWidget() != nullptr; ++n) {
        QApplication::activePopupWidget()->close();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog != nullptr && dialog->isVisible()) {
            dialog->reject();
        }
    }
    // Unlike quit(), exit() ends the nested loops too, and works before the main loop runs.
    QCoreApplication::exit(0);
}

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0) {
        fds_[0] = fds_[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(fds_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::OnReadable);
    signalWriteFd = fds_[0];
    SetHandler(SIGTERM, OnQuitSignal);
    SetHandler(SIGINT, OnQuitSignal);
    MaskQuitSignals(SIG_UNBLOCK); // one held since start-up is delivered now, into the pipe
}

QuitSignals::~QuitSignals() {
    if (notifier_ == nullptr) {
        return;
    }
    SetHandler(SIGTERM, SIG_DFL);
    SetHandler(SIGINT, SIG_DFL);
    signalWriteFd = -1;
    notifier_->setEnabled(false);
    ::close(fds_[0]);
    ::close(fds_[1]);
}

void QuitSignals::OnReadable() {
    char buffer[16];
    while (::read(fds_[1], buffer, sizeof buffer) > 0) {
    }
    emit quitRequested();
}

} // namespace tolvix
