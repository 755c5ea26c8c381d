// The menu bar as data: every item's command, text, prompt, check mark and handler.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

#include <QtGlobal>
#include <array>
#include <span>
#include <string_view>

namespace tolvix {

inline constexpr std::string_view kGameMenuTitle = QT_TRANSLATE_NOOP("Menu", "&Game");
inline constexpr std::string_view kHelpMenuTitle = QT_TRANSLATE_NOOP("Menu", "&Help");
// The first status pane whenever a menu closes.
inline constexpr std::string_view kIdleText =
    QT_TRANSLATE_NOOP("Menu", "Click the Right Button or hit F1 key for Hint");

enum class MenuPlace {
    GameMenu, // in the "&Game" menu
    Bar,      // on the menu bar itself
    HelpMenu, // in the "&Help" menu
    None,     // a command with an action but no menu item
};

// What the commands reach: the frame implements this, running each command where it is handled
// (the view, the frame or the application), so that the table names commands without knowing
// the windows.
class CommandTargets {
  public:
    virtual ~CommandTargets() = default;
    // The view's commands.
    virtual void OnNewGame() = 0;
    virtual void OnSouthpaw() = 0;
    virtual void OnSound() = 0;
    virtual void OnGameSpeed() = 0;
    virtual void OnNumberSpeed() = 0;
    virtual void OnUndo() = 0;
    virtual void OnScoreBoard() = 0;
    virtual void OnOptions() = 0;
    virtual void OnHint() = 0;
    virtual void OnRulesOfTheGame() = 0;
    // The frame's commands.
    virtual void OnSelectPlayers() = 0;
    virtual void OnSelectColors() = 0;
    virtual void OnDisplayPhotos() = 0;
    virtual void OnDiceSound() = 0;
    virtual void OnDemo() = 0;
    virtual void OnStart() = 0;
    virtual void OnExit() = 0;
    // The application's "&About Tolvix..." box.
    virtual void OnAbout() = 0;
};

// Up to two window-wide accelerators of a command, as Qt key combinations
// (QKeyCombination::toCombined()), 0 = none. The menu item names them after a tab, in order.
struct Accelerators {
    constexpr Accelerators(int first = 0, int second = 0) : keys{first, second} {}
    std::array<int, 2> keys;
};

struct MenuEntry {
    MenuPlace place;
    int command; // 0 = separator
    std::string_view text;
    std::string_view prompt;     // the status tip shown while the item is highlighted
    bool Settings::*checkField;  // the switch behind the check mark, or null
    std::string_view objectName; // of the QAction
    void (CommandTargets::*handler)();
    Accelerators shortcuts;
};

// In menu order: the "&Game" menu, the bar items, the "&Help" menu, then menu-less commands.
std::span<const MenuEntry> MenuTable();

// The entry of a command, or null.
const MenuEntry* FindMenuEntry(int command);

} // namespace tolvix
