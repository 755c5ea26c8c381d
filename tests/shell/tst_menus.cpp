// The menu bar: texts, order, separators, check marks, grey items, accelerators, status prompts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainfrm.h"
#include "app/status_bar.h"
#include "control/veskview.h"
#include "shell_suite.h"

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using namespace tolvix;

namespace {

// What the menus should hold, written out on its own rather than read from the menu table.
// An item with no name is a separator; a prompt of nullptr means "any non-empty prompt".
struct Item {
    const char* name;
    const char* text;
    const char* prompt;
    bool checkable;
    bool enabled; // at start: greyed while its part does not exist yet, or with nothing to undo
};

constexpr Item kSep{nullptr, nullptr, nullptr, false, true};

const std::vector<Item> kGameMenu{
    {"actionNew", "&New\tF2, Ctrl+N", "Start a new Game", false, true},
    kSep,
    {"actionSelectPlayers", "Select &Players...", nullptr, false, true},
    {"actionSelectColors", "Select  &Colors...", "Select the game piece colors for  players", false,
     true},
    kSep,
    {"actionSouthpaw", "South&paw", "Check for left handed mouse users", true, true},
    {"actionDisplayPhotos", "&Display Photos", "Turn Display of Photos On or Off", true, true},
    {"actionSound", "&Sound", "Turn Sound On or Off", true, true},
    {"actionDiceSound", "D&ice Sound", "Turn the sound on or off during dice throw", true, true},
    kSep,
    {"actionGameSpeed", "&Game Speed...", "Change Game Piece Speed", false, true},
    {"actionNumberSpeed", "Number &Speed",
     "Speed at which numbers are displayed to assist in a move", false, true},
    kSep,
    {"actionUndo", "&Undo\tCtrl+Z", "Undo the last move (Will not allow a rethrow)", false, false},
    kSep,
    {"actionScoreBoard", "Score &Board...", "Display the List of Winners", false, true},
    kSep,
    {"actionExit", "E&xit\tCtrl+Q", "Quit the application", false, true},
    kSep,
};

// The bar itself: a menu title has text only.
const std::vector<Item> kBar{
    {nullptr, "&Game", nullptr, false, true},
    {"actionOptions", "&Options...", "Tolvix  Shape, Size, Players, Pieces, Level & Throw value",
     false, true},
    {"actionHint", "H&int!", "Suggest a move or the next step", false, true},
    {"actionDemo", "&Demo!", "Begin A Computer Demonstartion of the game!", false, true},
    {nullptr, "&Help", nullptr, false, true},
};

const std::vector<Item> kHelpMenu{
    {"actionRules", "&Rules of the Game", "Display Tolvix  Help Contents", false, true},
    {"actionAbout", "&About Tolvix...", nullptr, false, true},
};

const QString kIdle = QStringLiteral("Click the Right Button or hit F1 key for Hint");

void CompareItems(const QList<QAction*>& actions, const std::vector<Item>& expected,
                  const char* where) {
    QVERIFY2(actions.size() == static_cast<qsizetype>(expected.size()), where);
    for (size_t i = 0; i < expected.size(); ++i) {
        const QAction* action = actions[static_cast<qsizetype>(i)];
        const Item& item = expected[i];
        const QByteArray at = QByteArray(where) + " item " + QByteArray::number(i);
        if (item.name == nullptr && item.text == nullptr) {
            QVERIFY2(action->isSeparator(), at);
            continue;
        }
        QVERIFY2(!action->isSeparator(), at);
        QCOMPARE(action->text(), QString::fromUtf8(item.text));
        if (item.name != nullptr) {
            QCOMPARE(action->objectName(), QString::fromUtf8(item.name));
            if (item.prompt != nullptr) {
                QCOMPARE(action->statusTip(), QString::fromUtf8(item.prompt));
            } else {
                QVERIFY2(!action->statusTip().isEmpty(), at);
            }
            QCOMPARE(action->isCheckable(), item.checkable);
            QCOMPARE(action->isEnabled(), item.enabled);
        }
    }
}

} // namespace

class MenuTest : public test::ShellSuite {
    Q_OBJECT

  public:
    MenuTest() : ShellSuite(Session::Started) {}

  private:
    QMenu* GameMenu() { return Frame().menuBar()->actions().at(0)->menu(); }

  private slots:
    void menuBarHoldsTheGamesItems() {
        const QList<QAction*> bar = Frame().menuBar()->actions();
        CompareItems(bar, kBar, "bar");
        QVERIFY(bar.at(0)->menu() != nullptr);
        QVERIFY(bar.at(4)->menu() != nullptr);
        CompareItems(bar.at(0)->menu()->actions(), kGameMenu, "game menu");
        CompareItems(bar.at(4)->menu()->actions(), kHelpMenu, "help menu");
    }

    // Start is a command with a prompt but no menu item.
    void startHasAnActionButNoItem() {
        QAction* start = Find("actionStart");
        QVERIFY(start != nullptr);
        QCOMPARE(start->statusTip(), QStringLiteral("Start the Game"));
        QVERIFY(start->isEnabled());
        for (QMenu* menu : Frame().findChildren<QMenu*>()) {
            QVERIFY(!menu->actions().contains(start));
        }
        QVERIFY(!Frame().menuBar()->actions().contains(start));
    }

    void checkMarksFollowTheDocumentAndFlip_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("field"); // 0 Southpaw, 1 DisplayPhotos, 2 playSound, 3 diceSound
        QTest::newRow("southpaw") << "actionSouthpaw" << 0;
        QTest::newRow("photos") << "actionDisplayPhotos" << 1;
        QTest::newRow("sound") << "actionSound" << 2;
        QTest::newRow("dice") << "actionDiceSound" << 3;
    }
    void checkMarksFollowTheDocumentAndFlip() {
        QFETCH(QString, name);
        QFETCH(int, field);
        CVeskDoc& doc = fx_->session->doc();
        bool* const flags[] = {&doc.settings.Southpaw, &doc.settings.DisplayPhotos,
                               &doc.settings.playSound, &doc.settings.diceSound};
        bool& flag = *flags[field];
        QAction* action = Frame().findChild<QAction*>(name);
        QVERIFY(action != nullptr);
        const bool before = flag;
        QCOMPARE(action->isChecked(), before);
        action->trigger();
        QCOMPARE(flag, !before);
        QCOMPARE(action->isChecked(), flag);
        action->trigger();
        QCOMPARE(flag, before);
        QCOMPARE(action->isChecked(), before);
        // A change made elsewhere (a dialog) shows when the menu opens.
        flag = !flag;
        emit GameMenu()->aboutToShow();
        QCOMPARE(action->isChecked(), flag);
    }

    // Southpaw moves the Click Me square to the other side of the board.
    void southpawLaysTheSquareOutAgain() {
        CVeskDoc& doc = fx_->session->doc();
        const BoardGeometry& layout = fx_->session->frame().view().layout();
        QVERIFY(!doc.settings.Southpaw);
        QVERIFY(layout.clickMeRect.left >= layout.centreX);
        Find("actionSouthpaw")->trigger();
        QVERIFY(layout.clickMeRect.right <= layout.centreX);
        Find("actionSouthpaw")->trigger();
        QVERIFY(layout.clickMeRect.left >= layout.centreX);
    }

    // The game's F2 and the desktop's Ctrl+N both issue "&New" wherever the focus is in the
    // window, and neither does while the item is grey. (Ctrl+Z: the undo tests; Ctrl+Q: the
    // lifecycle tests, as it closes the window.)
    void newGameKeysWorkAnywhereInTheWindow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << int(Qt::ControlModifier);
    }
    void newGameKeysWorkAnywhereInTheWindow() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto press = [&](QWidget* where) {
            QTest::keyClick(where, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        };
        QSignalSpy issued(&Frame(), &CMainFrame::commandIssued);
        QAction* newGame = Find("actionNew");
        QCOMPARE(newGame->shortcut(), QKeySequence(Qt::Key_F2)); // the one a menu names first
        // Greyed, the accelerator does nothing either.
        newGame->setEnabled(false);
        press(&Frame().view());
        QCOMPARE(issued.count(), 0);

        newGame->setEnabled(true);
        press(&Frame().view());
        press(&Frame().statusBar());
        press(Frame().menuBar());
        QCOMPARE(issued.count(), 3);
        for (const auto& call : issued) {
            QCOMPARE(call.at(0).toInt(), 32772);
        }
    }

    void highlightedItemShowsItsPromptThenIdleTextWhenTheMenuCloses() {
        CGameStatusBar& bar = Frame().statusBar();
        bar.SetPaneText(QStringLiteral("Computer's turn to move"));
        QMenu* game = GameMenu();
        Frame().menuBar()->setActiveAction(game->menuAction());
        QTRY_VERIFY(game->isVisible());
        game->setActiveAction(Find("actionDiceSound"));
        QCOMPARE(bar.PaneText(), QStringLiteral("Turn the sound on or off during dice throw"));
        game->setActiveAction(Find("actionExit"));
        QCOMPARE(bar.PaneText(), QStringLiteral("Quit the application"));
        QTest::keyClick(game, Qt::Key_Escape);
        QTRY_VERIFY(!game->isVisible());
        QCOMPARE(bar.PaneText(), kIdle);
        if (Frame().menuBar()->activeAction() != nullptr) {
            QTest::keyClick(Frame().menuBar(), Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
        QCOMPARE(bar.PaneText(), kIdle);
    }

    // The pointer crossing the menu bar opens no menu: the game's message stays, for the
    // menu titles and for the commands on the bar itself.
    void crossingTheMenuBarLeavesTheMessage() {
        CGameStatusBar& bar = Frame().statusBar();
        const QString message = QStringLiteral("Please Select a piece for moving");
        bar.SetPaneText(message);
        QMenuBar* menuBar = Frame().menuBar();
        int crossed = 0;
        for (QAction* action : menuBar->actions()) {
            const QRect place = menuBar->actionGeometry(action);
            if (place.isEmpty()) {
                continue;
            }
            // Through the window system, as a real pointer: the bar tracks it and hovers.
            QTest::mouseMove(Frame().windowHandle(), menuBar->mapTo(&Frame(), place.center()));
            QCoreApplication::processEvents();
            QCOMPARE(menuBar->activeAction(), action);
            QCOMPARE(bar.PaneText(), message);
            ++crossed;
        }
        QCOMPARE(crossed, menuBar->actions().size());
        QTest::mouseMove(Frame().windowHandle(),
                         Frame().view().mapTo(&Frame(), Frame().view().rect().center()));
        QCoreApplication::processEvents();
        QCOMPARE(bar.PaneText(), message);
    }

    // The menu bar worked from the keyboard: Alt, then the arrows along the bar, shows the
    // prompt of each command on the bar; however that use ends (Escape, a click on the
    // board, Alt again), the idle text comes back and no prompt is left behind.
    void keyboardUseOfTheMenuBarEndsWithTheIdleText_data() {
        QTest::addColumn<int>("ending"); // 0 Escape, 1 a click on the board, 2 Alt again
        QTest::addColumn<int>("rights"); // Right arrows after Alt
        QTest::newRow("Escape on Options...") << 0 << 1;
        QTest::newRow("Escape on Demo!") << 0 << 3;
        QTest::newRow("Escape on Help") << 0 << 4;
        QTest::newRow("click on Hint!") << 1 << 2;
        QTest::newRow("Alt on Options...") << 2 << 1;
    }
    void keyboardUseOfTheMenuBarEndsWithTheIdleText() {
        QFETCH(int, ending);
        QFETCH(int, rights);
        CGameStatusBar& bar = Frame().statusBar();
        const QString message = QStringLiteral("Please Select a piece for moving");
        bar.SetPaneText(message);
        QMenuBar* menuBar = Frame().menuBar();
        QWidget* view = &Frame().view();
        QTest::keyClick(view, Qt::Key_Alt);
        QTRY_VERIFY(menuBar->hasFocus());
        QCOMPARE(menuBar->activeAction(), GameMenu()->menuAction());
        for (int i = 0; i < rights; ++i) {
            QTest::keyClick(menuBar, Qt::Key_Right);
        }
        QAction* reached = menuBar->activeAction();
        QVERIFY(reached != nullptr);
        // A menu title has no prompt of its own: it blanks the pane as a separator does.
        QCOMPARE(bar.PaneText(), reached->menu() == nullptr ? reached->statusTip() : QString());
        switch (ending) {
        case 0:
            QTest::keyClick(menuBar, Qt::Key_Escape);
            break;
        case 1:
            QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {},
                              view->mapTo(&Frame(), view->rect().center()));
            break;
        default:
            QTest::keyClick(menuBar, Qt::Key_Alt);
            break;
        }
        QCoreApplication::processEvents();
        QTRY_VERIFY(!menuBar->hasFocus());
        QCOMPARE(bar.PaneText(), kIdle);
        // A game message after that stays.
        bar.SetPaneText(message);
        QCoreApplication::processEvents();
        QCOMPARE(bar.PaneText(), message);
    }

    // A game message replaces the idle text; the next menu use brings it back.
    void gameMessageStaysUntilAMenuCloses() {
        CGameStatusBar& bar = Frame().statusBar();
        bar.SetPaneText(QStringLiteral("Please Select a piece for moving"));
        QCoreApplication::processEvents();
        QCOMPARE(bar.PaneText(), QStringLiteral("Please Select a piece for moving"));
        QMenu* help = Frame().menuBar()->actions().at(4)->menu();
        Frame().menuBar()->setActiveAction(help->menuAction());
        QTRY_VERIFY(help->isVisible());
        help->setActiveAction(Find("actionRules"));
        QCOMPARE(bar.PaneText(), QStringLiteral("Display Tolvix  Help Contents"));
        help->hide();
        QCOMPARE(bar.PaneText(), kIdle);
    }

    void exitClosesTheWindowAndStopsTheTimer() {
        QSignalSpy closed(&Frame(), &CMainFrame::closed);
        Frame().StartTurnTimer();
        Find("actionExit")->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!Frame().isVisible());
        QVERIFY(!Frame().TurnTimerActive());
    }
};

QTEST_MAIN(MenuTest)
#include "tst_menus.moc"
