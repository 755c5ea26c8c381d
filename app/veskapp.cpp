// CVeskApp: the application object that starts and ends the program.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/veskapp.h"

#include "app/dialog_colours.h"
#include "app/quit_signals.h"
#include "app/translations.h"
#include "app/unfinished_game.h"
#include "control/veskview.h"
#include "dialogs/about_box.h"
#include "platform/saved_game_file.h"

#include <QMenuBar>
#include <QMessageBox>
#include <exception>

namespace tolvix {

CVeskApp::CVeskApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(kApplicationName));
    setApplicationVersion(QStringLiteral(TOLVIX_VERSION));
    // Docks and task bars join the window to its launcher: by this desktop id on Wayland, and
    // on X11 by WM_CLASS, whose class is the application name (StartupWMClass of the entry).
    setDesktopFileName(QStringLiteral(TOLVIX_APP_ID));
    new Translations(*this, QLocale::system()); // before any window has words
    // The program ends with its main window, whatever other windows are still open.
    setQuitOnLastWindowClosed(false);
    quitSignals_ = new QuitSignals(this);
    // The signal may arrive inside any exec() (a message box at start-up, a dialog): those
    // loops all return, the code under them finishes, and Run() ends the program.
    connect(quitSignals_, &QuitSignals::quitRequested, this, [this] {
        ending_ = true;
        if (session_) {
            session_->frame().close();
        }
        if (services_) {
            EndModalStates(services_->waits);
        }
        EndProgram();
    });
}

CVeskApp::~CVeskApp() {
    ExitInstance();
}

bool CVeskApp::InitInstance() {
    showState_ = Qt::WindowMaximized;                                 // 1. show state
    services_ = std::make_unique<RealServices>(DefaultProfilePath()); // 2. TOLVIX.INI
    ApplyDialogColours();                                             // 3. dialog colours
    // 4. and 5.: one document, one frame with its view; the document reads TOLVIX.INI.
    try {
        session_ = std::make_unique<GameSession>(services_->ForDocument(), services_->ForView());
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QString::fromLatin1(kApplicationName),
                              tr("The main window could not be created: %1")
                                  .arg(QString::fromLocal8Bit(error.what())));
        session_.reset();
        return false;
    }
    CMainFrame& frame = session_->frame();
    services_->cursor.SetClient(&frame.view());
    services_->screen.SetMenuBar(frame.menuBar());
    services_->questions.SetParent(&frame, &frame.view().display().photos(), services_->notifier,
                                   [&frame] { frame.RepaintScores(); });
    connect(&frame, &CMainFrame::closed, this, &CVeskApp::EndProgram);
    if (!ending_) {                 // a quit signal during the construction's message boxes
        session_->Show(showState_); // 6. shown, and captioned "Tolvix: Orbel!"
        unfinished_ = new UnfinishedGame(DefaultSavedGamePath(), services_->waits, this);
        unfinished_->Offer(*session_); // asked once the opening screen is over
    }
    return true; // 7.
}

void CVeskApp::EndProgram() {
    ending_ = true;
    exit(0); // also when the main loop has not started yet
}

int CVeskApp::Run() {
    if (!ending_) {
        exec();
    }
    return ExitInstance();
}

int CVeskApp::ExitInstance() {
    if (session_ && unfinished_ != nullptr) {
        unfinished_->Keep();
    }
    session_.reset();
    return 0;
}

void CVeskApp::OnAppAbout(QWidget* parent) {
    CAboutBox box(parent);
    box.exec();
}

} // namespace tolvix
