// The first paint waits for the size the window is shown at, and the opening screen uses it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainfrm.h"
#include "control/veskview.h"
#include "platform/qt_shown_size.h"
#include "shell_suite.h"

#include <QDir>
#include <QFile>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTest>
#include <optional>

using namespace tolvix;

namespace {

constexpr int kFallbackMs = 200;

} // namespace

class FirstPaintTest : public test::ShellSuite {
    Q_OBJECT

  private slots:
    // A window shown normally has its size at once; a maximized one gets it when the window
    // system resizes it, however often it does so in a row.
    void settlesOnceTheShownSizeHasArrived_data() {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximized") << true;
    }
    void settlesOnceTheShownSizeHasArrived() {
        QFETCH(bool, maximized);
        QWidget window;
        window.resize(300, 200);
        ShownSizeWait wait(window, 60 * 1000);
        QSignalSpy settled(&wait, &ShownSizeWait::settled);
        window.setWindowState(maximized ? Qt::WindowMaximized : Qt::WindowNoState);
        window.show();
        wait.Start();
        QVERIFY(!wait.Settled()); // never from inside Start
        QTRY_VERIFY_WITH_TIMEOUT(wait.Settled(), 5000);
        QCOMPARE(settled.count(), 1);
        if (maximized) {
            QCOMPARE(window.frameGeometry().size(), window.screen()->availableSize());
        }
        window.resize(320, 240);
        QTest::qWait(100);
        QCOMPARE(settled.count(), 1);
    }

    // Once the window is on the screen filling it, the window manager's geometry is there:
    // no quiet spell is waited for. A window short of filling it waits for one.
    void settlesAtOnceWhenTheShownWindowFillsTheScreen_data() {
        QTest::addColumn<bool>("fills");
        QTest::newRow("fills the screen") << true;
        QTest::newRow("smaller") << false;
    }
    void settlesAtOnceWhenTheShownWindowFillsTheScreen() {
        QFETCH(bool, fills);
        constexpr int kForever = 60 * 1000;
        QWidget window;
        ShownSizeWait wait(window, kForever, nullptr, kForever);
        window.setWindowState(Qt::WindowMaximized);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!fills) {
            // As a window manager leaves it before its geometry for the maximized state comes.
            window.resize(300, 200);
            window.overrideWindowState(Qt::WindowMaximized);
        }
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        QCOMPARE(window.frameGeometry().size() == window.screen()->availableSize(), fills);
        wait.Start();
        QResizeEvent resized(window.size(), window.size()); // the window manager's configure
        QCoreApplication::sendEvent(&window, &resized);
        if (fills) {
            QTRY_VERIFY_WITH_TIMEOUT(wait.Settled(), 5000);
        } else {
            QTest::qWait(200);
            QVERIFY(!wait.Settled());
        }
    }

    // A window manager that never maximizes cannot hold up the start for long.
    void aWindowThatIsNeverResizedSettlesByTheFallback() {
        QWidget window;
        window.setWindowState(Qt::WindowMaximized); // asked, but never shown: no resize comes
        ShownSizeWait wait(window, kFallbackMs);
        QSignalSpy settled(&wait, &ShownSizeWait::settled);
        QElapsedTimer clock;
        clock.start();
        wait.Start();
        QVERIFY(settled.wait(5000));
        QVERIFY(clock.elapsed() >= kFallbackMs - 20);
        QCOMPARE(settled.count(), 1);
    }

    // The opening screen of a maximized window is drawn for the view's final size: the grey
    // fill's outline runs along the view's right and bottom edges, and the panel sits on the
    // board's centre for that size.
    void theOpeningScreenFillsTheMaximizedView() {
        QDir().mkpath(config_.path() + QStringLiteral("/tolvix"));
        QFile profile(config_.path() + QStringLiteral("/tolvix/TOLVIX.INI"));
        QVERIFY(profile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        profile.write("[Tolvix]\nplaySound=0\n"); // the opening then waits 3 s: look meanwhile
        profile.close();

        std::optional<QImage> opening;
        QSize viewAtOpening;
        QPoint centre;
        fx_->idle = [&](int ms) {
            CVeskView& view = fx_->session->frame().view();
            if (!opening && fx_->session->frame().view().display().OpeningShown()) {
                opening = view.display().screen().copy();
                viewAtOpening = view.size();
                centre = QPoint(view.layout().centreX, view.layout().centreY);
            }
            fx_->clock.millis += ms;
        };
        GameSession& session = fx_->Start(Qt::WindowMaximized);
        QTRY_VERIFY(opening.has_value());
        const CVeskView& view = session.frame().view();
        const QSize shown = session.frame().screen()->availableSize();
        QTRY_COMPARE(session.frame().frameGeometry().size(), shown);
        QCOMPARE(viewAtOpening, view.size());
        const QRgb black = qRgb(0, 0, 0);
        const QRgb grey = qRgb(128, 128, 128);
        const int right = view.width() - 1;
        const int bottom = view.height() - 1;
        QCOMPARE(opening->pixel(right, 0), black);
        QCOMPARE(opening->pixel(0, bottom), black);
        QCOMPARE(opening->pixel(right / 2, bottom), black);
        QCOMPARE(opening->pixel(1, bottom - 1), grey);
        QCOMPARE(centre, QPoint(view.width() / 2, centre.y()));
        QCOMPARE(opening->pixel(centre), qRgb(0, 0, 192)); // the panel's face
    }
};

QTEST_MAIN(FirstPaintTest)
#include "tst_first_paint.moc"
