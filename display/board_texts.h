// The words the board shows: Click Me captions, status pane messages, the "Sorry!" panel.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace tolvix::paint::text {

// Holds the board's wording as constants that are only marked for translation: QT_TRANSLATE_NOOP
// leaves the English literal unchanged, and the text is looked up when it is drawn. That lookup
// must use the context named here, and a changed literal no longer matches its existing
// translations.
inline constexpr const char* kStart = QT_TRANSLATE_NOOP("BoardTexts", "Start");
inline constexpr const char* kClickMe = QT_TRANSLATE_NOOP("BoardTexts", "Click Me");
inline constexpr const char* kMyClick = QT_TRANSLATE_NOOP("BoardTexts", "My Click");
inline constexpr const char* kMoveBy = QT_TRANSLATE_NOOP("BoardTexts", "Move By");
inline constexpr const char* kMyMove = QT_TRANSLATE_NOOP("BoardTexts", "My Move");
inline constexpr const char* kYouWin = QT_TRANSLATE_NOOP("BoardTexts", "YOU WIN");
inline constexpr const char* kWins = QT_TRANSLATE_NOOP("BoardTexts", "WINS");
inline constexpr const char* kTied = QT_TRANSLATE_NOOP("BoardTexts", "TIED");
// Not marked for translation, since it is only blanks.
inline constexpr const char* kNoCaption = "    "; // written while no throw is shown

inline constexpr const char* kStatusStart = QT_TRANSLATE_NOOP("BoardTexts", "Click Start or Demo!");
inline constexpr const char* kStatusSelect =
    QT_TRANSLATE_NOOP("BoardTexts", "Please Select a piece for moving");
inline constexpr const char* kStatusPauseDemo =
    QT_TRANSLATE_NOOP("BoardTexts", "Press any key to pause Demo!");
inline constexpr const char* kStatusContinueDemo =
    QT_TRANSLATE_NOOP("BoardTexts", "Press 'G' to continue Demo!");

inline constexpr const char* kSorry = QT_TRANSLATE_NOOP("BoardTexts", "Sorry!");
inline constexpr const char* kNoMoves = QT_TRANSLATE_NOOP("BoardTexts", "No Moves Possible");

// The board painter translates these two before measuring as well as before drawing, so a longer
// translation also widens the area BoardBounds reports.
inline constexpr const char* kHome = QT_TRANSLATE_NOOP("BoardTexts", "Home");
inline constexpr const char* kSafe = QT_TRANSLATE_NOOP("BoardTexts", "Safe");

} // namespace tolvix::paint::text
