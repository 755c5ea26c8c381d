// Delay: the local wait loop.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_wait_loop.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace tolvix {

namespace {

// Longest single block of the real idle step; keeps the loop responsive to Abort().
constexpr int kIdleSliceMs = 10;

constexpr QEventLoop::ProcessEventsFlags kWaitFlags = QEventLoop::ExcludeUserInputEvents;

} // namespace

WaitLoop::WaitLoop(const Clock& clock, Idle idle)
    : clock_(clock), idle_(idle ? std::move(idle) : Idle(&WaitLoop::WaitForEvents)) {}

void WaitLoop::WaitForEvents(int milliseconds) {
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(milliseconds);
    QCoreApplication::processEvents(kWaitFlags | QEventLoop::WaitForMoreEvents);
}

void WaitLoop::Delay(int milliseconds) {
    const std::int64_t deadline = clock_.Milliseconds() + std::max(milliseconds, 0);
    struct Depth {
        WaitLoop& loop;
        explicit Depth(WaitLoop& l) : loop(l) { ++loop.depth_; }
        ~Depth() {
            if (--loop.depth_ == 0) {
                // Input held back during the wait is not announced again by the window
                // system; wake the dispatcher so its next pass delivers it.
                if (auto* dispatcher = QCoreApplication::eventDispatcher()) {
                    dispatcher->wakeUp();
                }
                emit loop.waitsEnded();
            }
        }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth(*this);
    for (;;) {
        const std::int64_t remaining = deadline - clock_.Milliseconds();
        if (remaining <= 0 || aborted_) {
            break;
        }
        QCoreApplication::processEvents(kWaitFlags);
        if (aborted_ || deadline - clock_.Milliseconds() <= 0) {
            break;
        }
        idle_(static_cast<int>(std::min<std::int64_t>(remaining, kIdleSliceMs)));
    }
}

} // namespace tolvix
