// Waits and pumps: no input or timer work inside a Delay, input afterwards, safe close and quit.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainfrm.h"
#include "app/quit_signals.h"
#include "control/veskview.h"
#include "shell_suite.h"

#include <QFile>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <qpa/qwindowsysteminterface.h>

using namespace tolvix;

namespace {

// Records the input and paint events the view receives.
class Recorder : public QObject {
  public:
    QStringList input;
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            input << QStringLiteral("key %1").arg(static_cast<QKeyEvent*>(event)->key());
            break;
        case QEvent::MouseButtonPress:
            input << QStringLiteral("press");
            break;
        case QEvent::Paint:
            ++paints;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class WaitTest : public test::ShellSuite {
    Q_OBJECT

  public:
    WaitTest() : ShellSuite(Session::Started) {}

  private:
    Recorder recorder_;

    // Input as the window system delivers it: queued, to the window with the focus.
    void QueueKey(Qt::Key key) {
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            Frame().windowHandle(), QEvent::KeyPress, key, Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            Frame().windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier);
    }
    void QueueClick() {
        const QPoint local = View().mapTo(&Frame(), QPoint(20, 20));
        const QPoint global = Frame().mapToGlobal(local);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            Frame().windowHandle(), local, global, Qt::LeftButton, Qt::LeftButton,
            QEvent::MouseButtonPress);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            Frame().windowHandle(), local, global, Qt::NoButton, Qt::LeftButton,
            QEvent::MouseButtonRelease);
    }

    void SetUp() override {
        recorder_.input.clear();
        recorder_.paints = 0;
        View().installEventFilter(&recorder_);
    }
    void TearDown() override {
        if (fx_->session) {
            View().removeEventFilter(&recorder_);
        }
    }

  private slots:
    // The fake clock is the only clock a wait consults.
    void delayRunsOnTheClock_data() {
        QTest::addColumn<int>("ms");
        QTest::newRow("3 s") << 3000;
        QTest::newRow("one slice") << 7;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
    }
    void delayRunsOnTheClock() {
        QFETCH(int, ms);
        fx_->clock.millis = 1000;
        fx_->waits.Delay(ms);
        QCOMPARE(fx_->clock.millis, 1000 + std::max(ms, 0));
        QVERIFY(!fx_->waits.Waiting());
    }

    void inputWaitsForTheEndOfTheDelayAndKeepsItsOrder() {
        QueueKey(Qt::Key_A);
        QueueClick();
        QueueKey(Qt::Key_B);
        bool timerRan = false;
        QTimer::singleShot(0, this, [&] { timerRan = true; });
        View().update(); // an expose-like repaint request

        QStringList seenDuringWait;
        int paintsDuringWait = 0;
        fx_->idle = [&](int ms) {
            seenDuringWait += recorder_.input;
            paintsDuringWait = recorder_.paints;
            fx_->clock.millis += ms;
        };
        fx_->waits.Delay(200);
        QVERIFY2(seenDuringWait.isEmpty(), qPrintable(seenDuringWait.join(',')));
        QVERIFY(recorder_.input.isEmpty());
        QVERIFY(timerRan);             // other events are still delivered
        QVERIFY(paintsDuringWait > 0); // and the window is still painted

        QCoreApplication::processEvents();
        const QStringList expected{QStringLiteral("key %1").arg(Qt::Key_A), QStringLiteral("press"),
                                   QStringLiteral("key %1").arg(Qt::Key_B)};
        QCOMPARE(recorder_.input, expected);
    }

    void messagePumpLetsInputThrough() {
        QueueKey(Qt::Key_G);
        fx_->pump.Pump(1);
        QCOMPARE(recorder_.input, QStringList{QStringLiteral("key %1").arg(Qt::Key_G)});
    }

    // What the program invalidates during a wait is composed only after it: drawing made
    // directly on the window stays for the whole wait.
    void composingWaitsForTheEndOfTheDelay() {
        bool pendingThroughout = true;
        bool first = true;
        fx_->idle = [&](int ms) {
            if (first) {
                View().Invalidate(QRect(0, 0, 50, 50));
                first = false;
            } else {
                QCoreApplication::processEvents(); // give a queued compose every chance
                pendingThroughout = pendingThroughout && !View().PendingRegion().isEmpty();
            }
            fx_->clock.millis += ms;
        };
        fx_->waits.Delay(100);
        QVERIFY(pendingThroughout);
        QTRY_VERIFY(View().PendingRegion().isEmpty());
    }

    // Ticks of the turn timer that fall due during a wait do no turn work inside it; one
    // arrives after the wait.
    void ticksDuringAWaitComeAfterIt() {
        PlayFlags& flags = Frame().view().controller().flags();
        flags.tickPhase = 0;
        bool phaseChangedDuringWait = false;
        fx_->idle = [&](int ms) {
            WaitLoop::WaitForEvents(ms);
            phaseChangedDuringWait = phaseChangedDuringWait || flags.tickPhase != 0;
            fx_->clock.millis += ms;
        };
        Frame().StartTurnTimer();
        fx_->waits.Delay(800); // real time here: the timer is a real one
        QVERIFY(!phaseChangedDuringWait);
        QTRY_VERIFY_WITH_TIMEOUT(flags.tickPhase != 0, 2000);
        Frame().StopTurnTimer();
    }

    void closingDuringAWaitEndsItSafely() {
        int calls = 0;
        fx_->idle = [&](int ms) {
            if (++calls == 1) {
                Frame().close();
            }
            fx_->clock.millis += ms;
        };
        const auto start = fx_->clock.millis;
        fx_->waits.Delay(3000);
        QCOMPARE(calls, 1);
        QVERIFY(fx_->clock.millis - start < 3000);
        QVERIFY(!Frame().isVisible());
        View().Invalidate(View().rect()); // still alive after the wait
        fx_->Stop();                      // the document saves on its way out
        QFile profile(QString::fromStdString(DefaultProfilePath().string()));
        QVERIFY(profile.open(QIODevice::ReadOnly));
        QVERIFY(profile.readAll().contains("[Tolvix]"));
    }

    // A quit signal during a wait (the opening screen's) closes the window from inside it.
    void quitSignalDuringAWait() {
        QuitSignals quitSignals;
        connect(&quitSignals, &QuitSignals::quitRequested, &Frame(), &QWidget::close);
        int calls = 0;
        fx_->idle = [&](int ms) {
            if (++calls == 1) {
                std::raise(SIGTERM);
            }
            WaitLoop::WaitForEvents(ms);
            fx_->clock.millis += ms;
        };
        const auto start = fx_->clock.millis;
        fx_->waits.Delay(3000);
        QVERIFY(!Frame().isVisible());
        QVERIFY(fx_->clock.millis - start < 3000);
    }
};

QTEST_MAIN(WaitTest)
#include "tst_waits.moc"
