// CMainFrame: the main window with its menu bar, status bar, turn timer and palette choice.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainfrm.h"

#include "app/commands.h"
#include "app/menu_table.h"
#include "app/status_bar.h"
#include "app/veskapp.h"
#include "control/veskview.h"
#include "dialogs/players_logic.h"
#include "display/paint_util.h"
#include "platform/qt_translate.h"
#include "platform/qt_wait_loop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFocusEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>

namespace tolvix {

CMainFrame::CMainFrame(CVeskDoc& doc, const ViewServices& services)
    : doc_(doc), services_(services),
      statusBar_(new CGameStatusBar(doc, services.screen.Read().screenWidth / 4, this)),
      view_(new CVeskView(doc, services, *this, this)) {
    setObjectName(QStringLiteral("mainFrame"));
    setStatusBar(statusBar_);
    setCentralWidget(view_);
    statusBar_->FollowHover(view_->controller().flags());
    BuildMenus();
    SyncCheckMarks();
    view_->setFocus();
    // The size it gets back from maximized, and without a window manager.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        resize(screen->availableSize() * 3 / 4);
    }
    // A tick that fell due during a wait is delivered once the wait is over, merged into one.
    connect(&services_.waits, &WaitLoop::waitsEnded, this, [this] {
        if (tickDeferred_) {
            tickDeferred_ = false;
            QTimer::singleShot(0, this, [this] {
                if (turnTimer_.isActive()) {
                    TurnTick();
                }
            });
        }
    });
}

QAction* CMainFrame::MakeAction(const MenuEntry& entry) {
    auto* action = new QAction(Translated(kMenuContext, entry.text), this);
    action->setObjectName(QString::fromUtf8(entry.objectName));
    action->setStatusTip(Translated(kMenuContext, entry.prompt));
    action->setCheckable(entry.checkField != nullptr);
    QList<QKeySequence> keys;
    for (const int key : entry.shortcuts.keys) {
        if (key != 0) {
            keys.append(QKeySequence(key));
        }
    }
    if (!keys.isEmpty()) {
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // A menu names only the first key by itself; the item names every one.
        QStringList names;
        for (const QKeySequence& key : keys) {
            names.append(key.toString(QKeySequence::NativeText));
        }
        action->setText(action->text() + u'\t' + names.join(QStringLiteral(", ")));
    }
    const int command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] { Dispatch(command); });
    addAction(action); // accelerators work anywhere in the window
    actions_[command] = action;
    return action;
}

void CMainFrame::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* game = nullptr;
    QMenu* help = nullptr;
    for (const MenuEntry& entry : MenuTable()) {
        QMenu* menu = nullptr;
        switch (entry.place) {
        case MenuPlace::GameMenu:
            if (game == nullptr) {
                game = bar->addMenu(Translated(kMenuContext, kGameMenuTitle));
                game->setObjectName(QStringLiteral("menuGame"));
            }
            menu = game;
            break;
        case MenuPlace::HelpMenu:
            if (help == nullptr) {
                help = bar->addMenu(Translated(kMenuContext, kHelpMenuTitle));
                help->setObjectName(QStringLiteral("menuHelp"));
            }
            menu = help;
            break;
        case MenuPlace::Bar:
        case MenuPlace::None:
            break;
        }
        if (entry.command == 0) {
            if (menu != nullptr) {
                menu->addSeparator();
            }
            continue;
        }
        QAction* action = MakeAction(entry);
        if (menu != nullptr) {
            menu->addAction(action);
        } else if (entry.place == MenuPlace::Bar) {
            bar->addAction(action);
        }
    }
    for (QMenu* menu : {game, help}) {
        if (menu == nullptr) {
            continue;
        }
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::SyncCheckMarks);
        connect(menu, &QMenu::aboutToHide, this,
                [this] { statusBar_->SetPaneText(Translated(kMenuContext, kIdleText)); });
    }
    bar->installEventFilter(this); // the end of its use from the keyboard
}

QAction* CMainFrame::Action(int command) const {
    const auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

namespace {

// Runs each command of the menu table on the window that handles it.
class FrameCommands final : public CommandTargets {
  public:
    FrameCommands(CMainFrame& frame, CVeskView& view) : frame_(frame), view_(view) {}

    void OnNewGame() override { view_.OnNewGame(); }
    void OnSouthpaw() override { view_.OnSouthpaw(); }
    void OnSound() override { view_.OnSound(); }
    void OnGameSpeed() override { view_.OnGameSpeed(); }
    void OnNumberSpeed() override { view_.OnNumberSpeed(); }
    void OnUndo() override { view_.OnUndo(); }
    void OnScoreBoard() override { view_.OnScoreBoard(); }
    void OnOptions() override { view_.OnOptions(); }
    void OnHint() override { view_.OnHint(); }
    void OnRulesOfTheGame() override { view_.OnRulesOfTheGame(); }
    void OnSelectPlayers() override { frame_.OnSelectPlayers(); }
    void OnSelectColors() override { frame_.OnSelectColors(); }
    void OnDisplayPhotos() override { frame_.OnDisplayPhotos(); }
    void OnDiceSound() override { frame_.OnDiceSound(); }
    void OnDemo() override { frame_.OnDemo(); }
    void OnStart() override { frame_.OnStart(); }
    void OnExit() override { frame_.OnExit(); }
    void OnAbout() override { CVeskApp::OnAppAbout(&frame_); }

  private:
    CMainFrame& frame_;
    CVeskView& view_;
};

} // namespace

void CMainFrame::Dispatch(int command) {
    const MenuEntry* entry = FindMenuEntry(command);
    if (entry == nullptr || entry->handler == nullptr) {
        return;
    }
    emit commandIssued(command);
    FrameCommands targets(*this, *view_);
    (targets.*entry->handler)();
    SyncCheckMarks();
}

void CMainFrame::SyncCheckMarks() {
    for (const MenuEntry& entry : MenuTable()) {
        if (entry.checkField == nullptr) {
            continue;
        }
        if (QAction* action = Action(entry.command)) {
            action->setChecked(doc_.settings.*entry.checkField);
        }
    }
    if (QAction* undo = Action(cmd::kUndo)) {
        undo->setEnabled(doc_.UndoAvailable());
    }
}

// Menu prompts go to our own first pane, only while a menu is in use: while one is open, and
// while the menu bar is worked from the keyboard (Alt, the arrows), where an empty prompt (a
// separator's, a menu title's) blanks the pane. A pointer merely crossing the menu bar
// highlights nothing and leaves the pane alone; the idle text comes when a menu closes.
bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Comes before a key is matched to an accelerator: Ctrl+Z then follows the rule of the
        // moment, not the one of the last time a menu opened.
        SyncCheckMarks();
    }
    if (event->type() == QEvent::StatusTip) {
        if (QApplication::activePopupWidget() != nullptr || menuBar()->hasFocus()) {
            statusBar_->SetPaneText(static_cast<QStatusTipEvent*>(event)->tip());
        }
        return true;
    }
    return QMainWindow::event(event);
}

// The menu bar has the keyboard only while it is worked from the keyboard; losing it to
// anything but one of its own menus (Escape, Alt, a click elsewhere, another window) ends
// that use, which closes the menu as far as the pane is concerned.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar() && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        statusBar_->SetPaneText(QString::fromUtf8(kIdleText));
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::SetPaneText(const QString& text) {
    statusBar_->SetPaneText(text);
    view_->DescribeState(text);
}

void CMainFrame::RepaintScores() {
    statusBar_->RepaintScores();
}

void CMainFrame::EnableDemo(bool enabled) {
    if (QAction* demo = Action(cmd::kDemo); demo != nullptr) {
        demo->setEnabled(enabled);
    }
    menuBar()->update();
}

void CMainFrame::StartTurnTimer() {
    turnTimer_.start(kTurnTimerMs, this);
}

void CMainFrame::StopTurnTimer() {
    turnTimer_.stop();
    tickDeferred_ = false;
}

void CMainFrame::timerEvent(QTimerEvent* event) {
    if (event->timerId() == turnTimer_.timerId()) {
        TurnTick();
        return;
    }
    QMainWindow::timerEvent(event);
}

void CMainFrame::TurnTick() {
    if (services_.waits.Waiting()) {
        tickDeferred_ = true;
        return;
    }
    view_->OnTurnTimer();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    StopTurnTimer();
    services_.waits.Abort(); // a wait under way ends now; the program is on its way out
    for (QWidget* child : findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->close();
    }
    event->accept();
    emit closed();
}

// ---- Frame commands ----------------------------------------------------------------------

void CMainFrame::OnSelectPlayers() {
    const bool running = doc_.state.gameStarted == 1 && doc_.state.gameOver == 0;
    RunPlayersFlow(doc_, running,
                   {[this] { return services_.questions.SelectPlayers(doc_); },
                    [this] { return services_.questions.ApplyChangesMidGame(); },
                    [this] { view_->controller().ResetGame(); }});
    // The clicks keep the colours distinct even when the dialog is cancelled: the routes and
    // the score cells show them at once.
    ShowSeatColours();
}

void CMainFrame::OnSelectColors() {
    RunColoursFlow(doc_, {[this] { return services_.questions.SelectColours(doc_); },
                          [this] { ShowSeatColours(); }});
}

void CMainFrame::ShowSeatColours() {
    view_->InvalidateAll();
    RepaintScores();
}

void CMainFrame::OnDemo() {
    view_->controller().StartDemo();
}

void CMainFrame::OnStart() {
    view_->OnStart();
}

void CMainFrame::OnDisplayPhotos() {
    doc_.FlipDisplayPhotos();
    view_->display().DrawClickMe();
    // The square's texts come back with the paint of the invalidated square.
    view_->Invalidate(paint::ToQRect(view_->layout().clickMeRect));
    view_->UpdateNow();
}

void CMainFrame::OnDiceSound() {
    doc_.FlipDiceSound();
}

void CMainFrame::OnExit() {
    close();
}

} // namespace tolvix
