// The menu bar as data: every item's command, text, prompt, check mark and handler.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/doc.h"

#include <QtGlobal>
#include <array>
#include <span>
#include <string_view>

namespace tolvix {

class CVeskView;
class CMainFrame;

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

enum class HandledBy { View, Frame, App };

// Who a command's handler reaches.
struct CommandTargets {
    CMainFrame& frame;
    CVeskView& view;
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
    std::string_view prompt;   // the status tip shown while the item is highlighted
    int CVeskDoc::*checkField; // the flag behind the check mark, or null
    HandledBy handledBy;
    std::string_view objectName; // of the QAction
    void (*handler)(CommandTargets&);
    Accelerators shortcuts;
};

// In menu order: the "&Game" menu, the bar items, the "&Help" menu, then menu-less commands.
std::span<const MenuEntry> MenuTable();

// The entry of a command, or null.
const MenuEntry* FindMenuEntry(int command);

} // namespace tolvix
