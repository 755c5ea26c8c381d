// Shell start and stop: title, show state, settings kept, timer, palette, quit, dialogs.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialog_colours.h"
#include "app/mainfrm.h"
#include "app/quit_signals.h"
#include "app/status_bar.h"
#include "app/veskapp.h"
#include "control/veskview.h"
#include "dialogs/about_box.h"
#include "dialogs/centre_dialog.h"
#include "dialogs/help_window.h"
#include "platform/qt_devices.h"
#include "platform/qt_feedback.h"
#include "shell_suite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <csignal>

using namespace tolvix;

class LifecycleTest : public test::ShellSuite {
    Q_OBJECT

  public:
    LifecycleTest() { ApplyDialogColours(); }

  private:
    QString ProfileText() const {
        QFile file(QString::fromStdString(DefaultProfilePath().string()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

  private slots:
    void profileLivesInTheConfigFolder() {
        QCOMPARE(QString::fromStdString(DefaultProfilePath().string()),
                 config_.path() + QStringLiteral("/tolvix/TOLVIX.INI"));
    }

    void titledAndMaximized() {
        GameSession& session = fx_->Start(Qt::WindowMaximized);
        QCOMPARE(session.frame().windowTitle(), QStringLiteral("Tolvix: Orbel!"));
        QVERIFY(session.frame().windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(session.frame().centralWidget(), &session.frame().view());
        QCOMPARE(session.frame().statusBar().objectName(), QStringLiteral("gameStatusBar"));
    }

    // The menu's toggles are written at exit and read back at the next start, whichever way
    // the window was closed.
    void settingsSurviveARestart_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("close box") << "close";
        QTest::newRow("Exit") << "exit";
        QTest::newRow("Ctrl+Q") << "ctrl+q";
    }
    void settingsSurviveARestart() {
        QFETCH(QString, way);
        fx_->Start();
        QCOMPARE(fx_->session->doc().settings.playSound, 1);
        QCOMPARE(fx_->session->doc().settings.Southpaw, 0);
        Find("actionSound")->trigger();
        Find("actionSouthpaw")->trigger();
        QSignalSpy closed(&Frame(), &CMainFrame::closed); // the program ends on it, with code 0
        if (way == "close") {
            Frame().close();
        } else if (way == "exit") {
            Find("actionExit")->trigger();
        } else {
            QTest::keyClick(&Frame().view(), Qt::Key_Q, Qt::ControlModifier);
        }
        QCOMPARE(closed.count(), 1);
        QVERIFY(!Frame().isVisible());
        fx_->Stop();
        const QString written = ProfileText();
        QVERIFY2(written.contains(QStringLiteral("[Tolvix]")), qPrintable(written));
        QVERIFY2(written.contains(QStringLiteral("playSound=0")), qPrintable(written));
        QVERIFY2(written.contains(QStringLiteral("Southpaw=1")), qPrintable(written));

        fx_->Start();
        QCOMPARE(fx_->session->doc().settings.playSound, 0);
        QCOMPARE(fx_->session->doc().settings.Southpaw, 1);
        QVERIFY(!Find("actionSound")->isChecked());
        QVERIFY(Find("actionSouthpaw")->isChecked());
    }

    // A start without a sound device plays silently but keeps the player's own choice in
    // TOLVIX.INI, so sound is back at the first start with a device again; what the player
    // sets with the Sound command during the silent run is the choice from then on.
    void noSoundDeviceKeepsThePlayersChoiceInTheFile_data() {
        QTest::addColumn<int>("inFile");
        QTest::addColumn<int>("soundPresses");
        QTest::addColumn<int>("saved");
        QTest::newRow("on, untouched") << 1 << 0 << 1;
        QTest::newRow("off, untouched") << 0 << 0 << 0;
        QTest::newRow("on, turned on") << 1 << 1 << 1;
        QTest::newRow("on, turned on and off") << 1 << 2 << 0;
        QTest::newRow("off, turned on") << 0 << 1 << 1;
    }
    void noSoundDeviceKeepsThePlayersChoiceInTheFile() {
        QFETCH(int, inFile);
        QFETCH(int, soundPresses);
        QFETCH(int, saved);
        const QString path = QString::fromStdString(DefaultProfilePath().string());
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("[Tolvix]\nplaySound=%1\n").arg(inFile).toUtf8());
        file.close();

        fx_->sound.devices = 0;
        fx_->Start();
        QCOMPARE(fx_->session->doc().settings.playSound, 0);
        QVERIFY(!Find("actionSound")->isChecked());
        for (int i = 0; i < soundPresses; ++i) {
            Find("actionSound")->trigger();
        }
        Frame().close();
        fx_->Stop();
        const QString written = ProfileText();
        QVERIFY2(written.contains(QStringLiteral("playSound=%1\n").arg(saved)),
                 qPrintable(written));

        fx_->sound.devices = 1; // the audio server has started since
        fx_->Start();
        QCOMPARE(fx_->session->doc().settings.playSound, saved);
        QCOMPARE(Find("actionSound")->isChecked(), saved == 1);
    }

    void closingStopsTheTimerAndEndsWaits() {
        fx_->Start();
        QSignalSpy closed(&Frame(), &CMainFrame::closed);
        Frame().StartTurnTimer();
        QVERIFY(Frame().TurnTimerActive());
        Frame().close();
        QVERIFY(!Frame().TurnTimerActive());
        QCOMPARE(closed.count(), 1);
        QVERIFY(fx_->waits.Aborted());
        const auto before = fx_->clock.millis;
        fx_->waits.Delay(5000); // the program is on its way out: no more waiting
        QCOMPARE(fx_->clock.millis, before);
    }

    // Every tick toggles tickPhase: 0 becomes 1, anything else 0.
    void tickTogglesThePhase() {
        fx_->Start();
        PlayFlags& flags = Frame().view().controller().flags();
        flags.tickPhase = 0;
        Frame().view().OnTurnTimer();
        QCOMPARE(flags.tickPhase, 1);
        Frame().view().OnTurnTimer();
        QCOMPARE(flags.tickPhase, 0);
        flags.tickPhase = 7;
        Frame().view().OnTurnTimer();
        QCOMPARE(flags.tickPhase, 0);

        Frame().StartTurnTimer();
        QTRY_COMPARE_WITH_TIMEOUT(flags.tickPhase, 1, 3000);
        Frame().StopTurnTimer();
        QVERIFY(!Frame().TurnTimerActive());
    }

    // The square is shown again at once as a paint composes it: photo on or off, and its
    // caption ("Start" before play, "Click Me" during it) still written on it.
    void displayPhotosFlipsAndRepaintsTheSquare_data() {
        QTest::addColumn<int>("started");
        QTest::newRow("before start") << 0;
        QTest::newRow("during play") << 1;
    }
    void displayPhotosFlipsAndRepaintsTheSquare() {
        QFETCH(int, started);
        fx_->Start();
        CVeskView& view = Frame().view();
        QTRY_VERIFY(view.PendingRegion().isEmpty()); // the opening screen has come and gone
        CVeskDoc& doc = fx_->session->doc();
        doc.state.gameStarted = started;
        doc.state.curPlayer = 0;
        const Rect& r = view.layout().clickMeRect;
        const QRect square(r.left, r.top, r.width(), r.height());
        const auto composed = [&] {
            view.InvalidateAll();
            view.UpdateNow();
            return view.display().screen().copy(square);
        };
        const QImage photosOn = composed();
        const int before = doc.settings.DisplayPhotos;
        QCOMPARE(before, 1);
        Find("actionDisplayPhotos")->trigger();
        QCOMPARE(doc.settings.DisplayPhotos, 0);
        QCOMPARE(Find("actionDisplayPhotos")->isChecked(), false);
        const QImage shownOff = view.display().screen().copy(square);
        QCOMPARE(shownOff, composed());
        QCOMPARE(shownOff == photosOn, started == 0); // only a game in play shows a photo
        Find("actionDisplayPhotos")->trigger();
        QCOMPARE(view.display().screen().copy(square), photosOn);
    }

    // The colour count behind the start-up warning: 16 colours or fewer are warned about,
    // a depth the screen does not tell is not.
    void colourCountOfAScreenDepth_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("colours");
        QTest::newRow("unknown") << 0 << 0;
        QTest::newRow("negative") << -8 << 0;
        QTest::newRow("monochrome") << 1 << 2;
        QTest::newRow("16 colours") << 4 << 16;
        QTest::newRow("256 colours") << 8 << 256;
        QTest::newRow("high colour") << 16 << 65536;
        QTest::newRow("true colour") << 24 << (1 << 24);
        QTest::newRow("true colour with alpha") << 32 << (1 << 24);
    }
    void colourCountOfAScreenDepth() {
        QFETCH(int, depth);
        QFETCH(int, colours);
        QCOMPARE(ColourCountForDepth(depth), colours);
    }

    // SIGTERM and SIGINT arrive as an event, not inside the handler.
    void quitSignalsReachTheEventLoop_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void quitSignalsReachTheEventLoop() {
        QFETCH(int, signal);
        QuitSignals quitSignals;
        QVERIFY(quitSignals.Installed());
        QSignalSpy quit(&quitSignals, &QuitSignals::quitRequested);
        std::raise(signal);
        std::raise(signal); // two in a row are one request or two, never a lost one
        QTRY_VERIFY(quit.count() >= 1);
    }

    // A quit signal inside modal boxes and dialogs opened during start-up, before the main
    // loop runs (as the photo loader's boxes are): every exec() returns, those opened after it
    // return at once, waits end, the window closes; the code under the boxes runs to its end,
    // and the settings are saved on the way out.
    void quitSignalEndsEveryModalState_data() {
        QTest::addColumn<bool>("windowShown");
        QTest::addColumn<bool>("aboutBox");
        QTest::newRow("boxes before the main window") << false << false;
        QTest::newRow("boxes over the main window") << true << false;
        QTest::newRow("About box over the main window") << true << true;
    }
    void quitSignalEndsEveryModalState() {
        QFETCH(bool, windowShown);
        QFETCH(bool, aboutBox);
        QuitSignals quitSignals;
        connect(&quitSignals, &QuitSignals::quitRequested, this, [this] {
            if (fx_->session) {
                Frame().close();
            }
            EndModalStates(fx_->waits);
        });
        // Should a box stay up, close it after a while so that the test fails, not hangs.
        bool rescued = false;
        QElapsedTimer sinceStart;
        sinceStart.start();
        QTimer rescue;
        connect(&rescue, &QTimer::timeout, this, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(window);
                if (dialog != nullptr && dialog->isVisible() && sinceStart.elapsed() > 5000) {
                    dialog->done(QDialog::Rejected);
                    rescued = true;
                }
            }
        });
        rescue.start(100);

        if (windowShown) {
            fx_->Start();
        }
        QTimer::singleShot(50, [] { std::raise(SIGTERM); });
        int boxesDone = 0;
        if (aboutBox) {
            CVeskApp::OnAppAbout(&Frame());
            ++boxesDone;
        }
        QtNotifier notifier;
        for (int i = 0; i < 8; ++i) { // as eight broken photos would
            notifier.Message("Could not create logical palette");
            ++boxesDone;
        }
        const auto before = fx_->clock.millis;
        fx_->waits.Delay(3000);
        QCOMPARE(fx_->clock.millis, before);
        QVERIFY(!rescued);
        QCOMPARE(boxesDone, aboutBox ? 9 : 8);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(!window->isVisible() || qobject_cast<QDialog*>(window) == nullptr,
                     qPrintable(window->windowTitle()));
        }
        if (windowShown) {
            QVERIFY(!Frame().isVisible());
            fx_->Stop();
            QVERIFY(ProfileText().contains(QStringLiteral("[Tolvix]")));
        }
        // Loops return at once until a main loop has run; run one, so later tests can wait.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void aboutBoxShowsNameVersionLicenceAuthorsAndEmblemIfAny() {
        fx_->Start();
        CAboutBox box(&Frame());
        const auto labels = box.findChildren<QLabel*>();
        QStringList texts;
        for (const QLabel* label : labels) {
            texts << label->text();
        }
        QVERIFY(texts.contains(QStringLiteral("Tolvix: Orbel!")));
        QVERIFY(texts.contains(QStringLiteral("Version ") + QStringLiteral(TOLVIX_VERSION)));
        // The licence of LICENSE and of the package, and who wrote the game.
        QVERIFY2(texts.join(u'\n').contains(QStringLiteral("GPL-3.0-or-later")),
                 qPrintable(texts.join(u'|')));
        QVERIFY2(texts.join(u'\n').contains(QStringLiteral("Tolvix developers")),
                 qPrintable(texts.join(u'|')));
        const bool emblem = !QPixmap(QString::fromLatin1(kEmblemResource)).isNull();
        QCOMPARE(box.HasEmblem(), emblem);
        auto* picture = box.findChild<QLabel*>(QStringLiteral("emblemLabel"));
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->isVisibleTo(&box), emblem);
    }

    // Every page the contents link to is there and has text.
    void helpWindowOpensOnTheContents() {
        fx_->Start();
        Find("actionRules")->trigger();
        auto* help = Frame().findChild<HelpWindow*>();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        QTextBrowser& browser = help->browser();
        QCOMPARE(browser.source(), QUrl(QStringLiteral("qrc:/help/index.html")));
        QVERIFY(browser.toPlainText().contains(QStringLiteral("Tolvix: Orbel!")));
        const QStringList pages{"rules.html", "playing.html", "computer.html", "files.html"};
        // Menu items are named as the menu shows them: no mnemonic ampersand ("H&int!").
        const QRegularExpression mnemonic(QStringLiteral("&\\w"));
        for (const QString& page : pages) {
            browser.setSource(QUrl(QStringLiteral("qrc:/help/") + page));
            const QString text = browser.toPlainText();
            QVERIFY2(text.size() > 200, qPrintable(page));
            const QRegularExpressionMatch found = mnemonic.match(text);
            QVERIFY2(!found.hasMatch(), qPrintable(page + QStringLiteral(": ") +
                                                   text.mid(found.capturedStart() - 20, 40)));
        }
        QVERIFY(browser.toPlainText().contains(QStringLiteral("TOLVIX.INI")));
        // A second request reuses the window and goes back to the contents.
        Find("actionRules")->trigger();
        QCOMPARE(Frame().findChildren<HelpWindow*>().size(), 1);
        QCOMPARE(browser.source(), QUrl(QStringLiteral("qrc:/help/index.html")));
    }

    void dialogsAreGreyWithBlackText() {
        QDialog dialog;
        auto* label = new QLabel(QStringLiteral("text"), &dialog);
        QMessageBox box;
        QWidget plain;
        box.ensurePolished();
        dialog.ensurePolished();
        label->ensurePolished();
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(box.palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(plain.palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
    }

    // Outer size W x H, centre (cx, cy) of the main window's client area (below its menu
    // bar) on the screen: the dialog's corner goes to (cx - W/2, cy - H/2).
    void dialogCentresOnTheMainWindow_data() {
        QTest::addColumn<QRect>("mainGeometry");
        QTest::addColumn<QSize>("dialogSize");
        QTest::newRow("odd sizes") << QRect(101, 77, 801, 601) << QSize(301, 201);
        QTest::newRow("even sizes") << QRect(0, 0, 640, 480) << QSize(200, 100);
        QTest::newRow("dialog larger than window") << QRect(300, 300, 300, 200) << QSize(401, 301);
    }
    void dialogCentresOnTheMainWindow() {
        QFETCH(QRect, mainGeometry);
        QFETCH(QSize, dialogSize);
        QMainWindow main;
        main.menuBar()->addMenu(QStringLiteral("&Game"));
        main.setCentralWidget(new QWidget);
        main.setGeometry(mainGeometry);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const int menu = main.menuBar()->height();
        QVERIFY(menu > 0);
        const QPoint clientTop = main.mapToGlobal(QPoint(0, menu));
        const int clientHeight = main.height() - menu;
        const QPoint centre(clientTop.x() + main.width() / 2, clientTop.y() + clientHeight / 2);

        CentredDialog dialog(&main);
        dialog.setFixedSize(dialogSize);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QSize outer = dialog.frameGeometry().size();
        QCOMPARE(dialog.frameGeometry().topLeft(),
                 QPoint(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2));
        QCOMPARE(dialog.size(), dialogSize);

        // Opened again after the main window moved: centred again.
        dialog.hide();
        const QPoint before = main.pos();
        main.move(before + QPoint(40, 30));
        QTRY_COMPARE(main.pos(), before + QPoint(40, 30));
        dialog.show();
        QCOMPARE(dialog.frameGeometry().topLeft(),
                 QPoint(centre.x() + 40 - outer.width() / 2, centre.y() + 30 - outer.height() / 2));
    }

    // The outer frame is centred, however unevenly the window manager's frame adds to each
    // side: the client area goes below the title bar by the frame's top.
    void centredByTheOuterFrame_data() {
        QTest::addColumn<QSize>("inner");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("clientTopLeft");
        // Centre (640, 531): outer 281 x 161 has its corner at (500, 451).
        QTest::newRow("title bar 20")
            << QSize(279, 140) << QMargins(1, 20, 1, 1) << QPoint(501, 471);
        // Outer 309 x 228, corner (486, 417).
        QTest::newRow("odd, wide borders")
            << QSize(301, 201) << QMargins(4, 23, 4, 4) << QPoint(490, 440);
        QTest::newRow("no frame") << QSize(300, 200) << QMargins() << QPoint(490, 431);
    }
    void centredByTheOuterFrame() {
        QFETCH(QSize, inner);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, clientTopLeft);
        QCOMPARE(CentredClientTopLeft(inner, frame, QPoint(640, 531)), clientTopLeft);
    }

    // Before the window manager has framed a dialog, the main window's frame stands for its.
    void anUnframedDialogReckonsWithTheMainWindowsFrame() {
        fx_->Start();
        const QMargins main(Frame().geometry().left() - Frame().frameGeometry().left(),
                            Frame().geometry().top() - Frame().frameGeometry().top(),
                            Frame().frameGeometry().right() - Frame().geometry().right(),
                            Frame().frameGeometry().bottom() - Frame().geometry().bottom());
        QVERIFY(!main.isNull()); // the offscreen platform frames its windows too
        CAboutBox box(&Frame());
        QCOMPARE(FrameMarginsOf(box, &Frame()), main);
        QCOMPARE(FrameMarginsOf(box, nullptr), QMargins());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(FrameMarginsOf(box, nullptr), main);
    }

    // A fixed-size dialog has a title bar with a close box only; a resizable one keeps the
    // window manager's usual buttons.
    void fixedSizeDialogsHaveACloseBoxOnly() {
        fx_->Start();
        CAboutBox box(&Frame());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(box.minimumSize(), box.maximumSize());

        // The forms fix their size through the layout, which only takes effect as it shows.
        CentredDialog byLayout(&Frame());
        auto* layout = new QVBoxLayout(&byLayout);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        layout->addWidget(new QLabel(QStringLiteral("Gold"), &byLayout));
        byLayout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&byLayout));
        QVERIFY(byLayout.windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!byLayout.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

        CentredDialog resizable(&Frame());
        resizable.resize(300, 200);
        resizable.show();
        QVERIFY(QTest::qWaitForWindowExposed(&resizable));
        QVERIFY(!resizable.windowFlags().testFlag(Qt::CustomizeWindowHint));
    }

    void dialogWithoutMainWindowCentresOnTheDesktop() {
        CentredDialog dialog;
        dialog.setFixedSize(333, 111);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect desktop = QGuiApplication::primaryScreen()->geometry();
        const QSize outer = dialog.frameGeometry().size();
        QCOMPARE(dialog.frameGeometry().topLeft(),
                 QPoint(desktop.left() + desktop.width() / 2 - outer.width() / 2,
                        desktop.top() + desktop.height() / 2 - outer.height() / 2));
    }
};

QTEST_MAIN(LifecycleTest)
#include "tst_lifecycle.moc"
