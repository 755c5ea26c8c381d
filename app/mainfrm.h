// CMainFrame: the main window with its menu bar, status bar, turn timer and palette choice.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/frame_link.h"
#include "control/view_services.h"
#include "game/doc.h"

#include <QBasicTimer>
#include <QMainWindow>
#include <map>

class QMenu;

namespace tolvix {

class CGameStatusBar;
class CVeskView;
struct MenuEntry;

inline constexpr int kTurnTimerMs = 300;

class CMainFrame : public QMainWindow, public FrameLink {
    Q_OBJECT

  public:
    // The status bar's score pane is a quarter of the screen width.
    CMainFrame(CVeskDoc& doc, const ViewServices& services);

    CVeskView& view() { return *view_; }
    CGameStatusBar& statusBar() { return *statusBar_; }
    // The action of a command (also of the menu-less Start), or null.
    QAction* Action(int command) const;

    // Runs a command's handler, as its menu item or accelerator does.
    void Dispatch(int command);
    // Check marks, and whether "&Undo" is offered, from the document's flags; run whenever a
    // menu opens and after every command.
    void SyncCheckMarks();

    // FrameLink: the view's play controller reaches the bars and the timer through these.
    void SetPaneText(const QString& text) override;
    void RepaintScores() override;
    // The turn timer: one 300 ms timer whose ticks run the view's tick handler.
    void StartTurnTimer() override;
    void StopTurnTimer() override;
    void EnableDemo(bool enabled) override;
    void SelectPlayers() override { OnSelectPlayers(); }
    bool TurnTimerActive() const { return turnTimer_.isActive(); }

    // The slot chosen by the last palette notification (activation), -1 before any.

    // Commands the frame handles.
    void OnSelectPlayers();
    void OnSelectColors();
    void OnDisplayPhotos();
    void OnDiceSound();
    void OnDemo();
    void OnStart();
    void OnExit();

  signals:
    void commandIssued(int command);
    // The window has closed (the close box, Exit or a quit signal); the program ends.
    void closed();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    QAction* MakeAction(const MenuEntry& entry);
    void TurnTick();
    // The board and the score cells repainted in the seats' colours as they now stand.
    void ShowSeatColours();

    CVeskDoc& doc_;
    ViewServices services_;
    CGameStatusBar* statusBar_;
    CVeskView* view_;
    std::map<int, QAction*> actions_;
    QBasicTimer turnTimer_;
    bool tickDeferred_ = false;
};

} // namespace tolvix
