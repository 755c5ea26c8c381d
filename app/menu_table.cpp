// The menu bar as data: every item's command, text, prompt, check mark and handler.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_table.h"

#include "app/commands.h"

#include <Qt>
#include <QtGlobal>
#include <array>

namespace tolvix {

namespace {

using P = MenuPlace;

// A row with command 0 marks a separator. BuildMenus tests for that 0 before it would make an
// action, so the empty texts and the null handler of such a row are not used. The place has to be
// one of the two menus: with Bar or None there is no menu to add the line to, and the row would
// have no effect.
constexpr MenuEntry Separator(MenuPlace place) {
    // The values are positional and must follow the field order of MenuEntry: the first nullptr is
    // the check field, the second the handler. The closing 0 converts to an Accelerators with both
    // keys 0, meaning no shortcut.
    return {place, 0, {}, {}, nullptr, {}, nullptr, 0};
}

// Packs modifier and key into the one int that QKeySequence takes in MakeAction. The modifier bits
// lie above the key code: Qt::CTRL is 0x04000000 and Qt::Key_N is 0x4E, so Ctrl(Qt::Key_N) is
// 0x0400004E.
constexpr int Ctrl(Qt::Key key) {
    return (Qt::CTRL | key).toCombined();
}

// The order shows: MakeAction joins the keys as they stand, so the item reads F2 first, then
// Ctrl+N, and either key triggers the same action.
constexpr Accelerators kNewGameKeys{Qt::Key_F2, Ctrl(Qt::Key_N)};

// Prompts of "Select &Players..." and "&About Tolvix..." are our own words. Beside the game's
// own F2 (and Escape, which the view handles), the keys of every Linux desktop: Ctrl+N, Ctrl+Z
// and Ctrl+Q.
constexpr std::array kTable{
    MenuEntry{P::GameMenu, cmd::kNew, QT_TRANSLATE_NOOP("Menu", "&New"),
              QT_TRANSLATE_NOOP("Menu", "Start a new Game"), nullptr, "actionNew",
              &CommandTargets::OnNewGame, kNewGameKeys},
    Separator(P::GameMenu),
    MenuEntry{P::GameMenu, cmd::kSelectPlayers, QT_TRANSLATE_NOOP("Menu", "Select &Players..."),
              QT_TRANSLATE_NOOP("Menu", "Choose the people whose photos play in the game"), nullptr,
              "actionSelectPlayers", &CommandTargets::OnSelectPlayers, 0},
    MenuEntry{P::GameMenu, cmd::kSelectColors, QT_TRANSLATE_NOOP("Menu", "Select  &Colors..."),
              QT_TRANSLATE_NOOP("Menu", "Select the game piece colors for  players"), nullptr,
              "actionSelectColors", &CommandTargets::OnSelectColors, 0},
    Separator(P::GameMenu),
    MenuEntry{P::GameMenu, cmd::kSouthpaw, QT_TRANSLATE_NOOP("Menu", "South&paw"),
              QT_TRANSLATE_NOOP("Menu", "Check for left handed mouse users"), &Settings::Southpaw,
              "actionSouthpaw", &CommandTargets::OnSouthpaw, 0},
    MenuEntry{P::GameMenu, cmd::kDisplayPhotos, QT_TRANSLATE_NOOP("Menu", "&Display Photos"),
              QT_TRANSLATE_NOOP("Menu", "Turn Display of Photos On or Off"),
              &Settings::DisplayPhotos, "actionDisplayPhotos", &CommandTargets::OnDisplayPhotos, 0},
    MenuEntry{P::GameMenu, cmd::kSound, QT_TRANSLATE_NOOP("Menu", "&Sound"),
              QT_TRANSLATE_NOOP("Menu", "Turn Sound On or Off"), &Settings::playSound,
              "actionSound", &CommandTargets::OnSound, 0},
    MenuEntry{P::GameMenu, cmd::kDiceSound, QT_TRANSLATE_NOOP("Menu", "D&ice Sound"),
              QT_TRANSLATE_NOOP("Menu", "Turn the sound on or off during dice throw"),
              &Settings::diceSound, "actionDiceSound", &CommandTargets::OnDiceSound, 0},
    Separator(P::GameMenu),
    MenuEntry{P::GameMenu, cmd::kGameSpeed, QT_TRANSLATE_NOOP("Menu", "&Game Speed..."),
              QT_TRANSLATE_NOOP("Menu", "Change Game Piece Speed"), nullptr, "actionGameSpeed",
              &CommandTargets::OnGameSpeed, 0},
    MenuEntry{P::GameMenu, cmd::kNumberSpeed, QT_TRANSLATE_NOOP("Menu", "Number &Speed"),
              QT_TRANSLATE_NOOP("Menu", "Speed at which numbers are displayed to assist in a move"),
              nullptr, "actionNumberSpeed", &CommandTargets::OnNumberSpeed, 0},
    Separator(P::GameMenu),
    MenuEntry{P::GameMenu, cmd::kUndo, QT_TRANSLATE_NOOP("Menu", "&Undo"),
              QT_TRANSLATE_NOOP("Menu", "Undo the last move (Will not allow a rethrow)"), nullptr,
              "actionUndo", &CommandTargets::OnUndo, Ctrl(Qt::Key_Z)},
    Separator(P::GameMenu),
    MenuEntry{P::GameMenu, cmd::kScoreBoard, QT_TRANSLATE_NOOP("Menu", "Score &Board..."),
              QT_TRANSLATE_NOOP("Menu", "Display the List of Winners"), nullptr, "actionScoreBoard",
              &CommandTargets::OnScoreBoard, 0},
    Separator(P::GameMenu),
    MenuEntry{P::GameMenu, cmd::kExit, QT_TRANSLATE_NOOP("Menu", "E&xit"),
              QT_TRANSLATE_NOOP("Menu", "Quit the application"), nullptr, "actionExit",
              &CommandTargets::OnExit, Ctrl(Qt::Key_Q)},
    Separator(P::GameMenu),
    MenuEntry{
        P::Bar, cmd::kOptions, QT_TRANSLATE_NOOP("Menu", "&Options..."),
        QT_TRANSLATE_NOOP("Menu", "Tolvix  Shape, Size, Players, Pieces, Level & Throw value"),
        nullptr, "actionOptions", &CommandTargets::OnOptions, 0},
    MenuEntry{P::Bar, cmd::kHint, QT_TRANSLATE_NOOP("Menu", "H&int!"),
              QT_TRANSLATE_NOOP("Menu", "Suggest a move or the next step"), nullptr, "actionHint",
              &CommandTargets::OnHint, 0},
    MenuEntry{P::Bar, cmd::kDemo, QT_TRANSLATE_NOOP("Menu", "&Demo!"),
              QT_TRANSLATE_NOOP("Menu", "Begin A Computer Demonstartion of the game!"), nullptr,
              "actionDemo", &CommandTargets::OnDemo, 0},
    MenuEntry{P::HelpMenu, cmd::kRules, QT_TRANSLATE_NOOP("Menu", "&Rules of the Game"),
              QT_TRANSLATE_NOOP("Menu", "Display Tolvix  Help Contents"), nullptr, "actionRules",
              &CommandTargets::OnRulesOfTheGame, 0},
    MenuEntry{P::HelpMenu, cmd::kAbout, QT_TRANSLATE_NOOP("Menu", "&About Tolvix..."),
              QT_TRANSLATE_NOOP("Menu", "Show the name, version and emblem of Tolvix"), nullptr,
              "actionAbout", &CommandTargets::OnAbout, 0},
    MenuEntry{P::None, cmd::kStart, QT_TRANSLATE_NOOP("Menu", "Start"),
              QT_TRANSLATE_NOOP("Menu", "Start the Game"), nullptr, "actionStart",
              &CommandTargets::OnStart, 0},
};

} // namespace

// The span views a table with static storage, so it and pointers to its rows stay valid for the
// whole run. Row order decides the layout: BuildMenus adds a menu to the bar at the first row that
// belongs to it, so a HelpMenu row moved above the Bar rows would put that menu to their left.
std::span<const MenuEntry> MenuTable() {
    return kTable;
}

// A linear scan in which the first match wins, so command numbers must stay unique. With a
// duplicate, the actions of both rows would run the first row's handler, since Dispatch looks the
// row up again by number.
const MenuEntry* FindMenuEntry(int command) {
    for (const MenuEntry& entry : kTable) {
        // Separators carry command 0, so without the second test a lookup of 0 would return the
        // first separator instead of null.
        if (entry.command == command && command != 0) {
            return &entry;
        }
    }
    // Dispatch takes null as nothing to run and returns before it announces the command.
    return nullptr;
}

} // namespace tolvix
