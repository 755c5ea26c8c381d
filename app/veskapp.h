// CVeskApp: the application object that starts and ends the program.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/real_services.h"
#include "app/session.h"

#include <QApplication>
#include <memory>

namespace tolvix {

class QuitSignals;
class UnfinishedGame;

inline constexpr const char* kApplicationName = "Tolvix";

class CVeskApp : public QApplication {
    Q_OBJECT

  public:
    CVeskApp(int& argc, char** argv);
    ~CVeskApp() override;

    // The start-up steps, in their order; false (after a message) when the main window
    // could not be created.
    bool InitInstance();
    // Runs the event loop until the main window has closed, then ExitInstance.
    int Run();
    // Saves a game in progress, then destroys the frame and then the document (which saves
    // the settings); exit code 0.
    int ExitInstance();

    GameSession* session() { return session_.get(); }

    // "&About Tolvix...": the About box, modal, over parent.
    static void OnAppAbout(QWidget* parent);

  private:
    void EndProgram();

    Qt::WindowState showState_ = Qt::WindowNoState;
    std::unique_ptr<RealServices> services_;
    std::unique_ptr<GameSession> session_;
    QuitSignals* quitSignals_ = nullptr;
    UnfinishedGame* unfinished_ = nullptr; // the game kept across runs
    bool ending_ = false;
};

} // namespace tolvix
