// The play controller's words: every status text of a turn, a move, a hint and the end.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The status texts the board shows too (start, select, continue the demonstration) are the
// board's own, in display/board_texts.h, shown through PlayController::SetBoardPane.
#include "display/board_texts.h"

#include <QtGlobal>
#include <array>
#include <string_view>

namespace tolvix::text {

inline constexpr std::string_view kEmpty = "";
inline constexpr std::string_view kBlank = " "; // after an executed move
inline constexpr std::string_view kComputerThrows =
    QT_TRANSLATE_NOOP("PlayTexts", "Computer's turn to throw");
inline constexpr std::string_view kComputerMoves =
    QT_TRANSLATE_NOOP("PlayTexts", "Computer's turn to move");
inline constexpr std::string_view kNoMovesForThrow =
    QT_TRANSLATE_NOOP("PlayTexts", "No moves possible for this throw!");
inline constexpr std::string_view kWrongSquare =
    QT_TRANSLATE_NOOP("PlayTexts", "Try again! Piece dragged to the wrong square");
inline constexpr std::string_view kTooHigh =
    QT_TRANSLATE_NOOP("PlayTexts", "Please try another piece! Throw value too high");
inline constexpr std::string_view kOccupied =
    QT_TRANSLATE_NOOP("PlayTexts", "Please try another piece! Target square already occupied");
// A wrong drop when nothing could move.
inline constexpr std::string_view kNoLuckWrongSquare =
    QT_TRANSLATE_NOOP("PlayTexts", "Better luck next turn! No moves possible!");
// A refused move when nothing could move: three blanks in the middle, one at the end.
inline constexpr std::string_view kNoLuckRefused =
    QT_TRANSLATE_NOOP("PlayTexts", "Better luck next turn!   No moves possible! ");
inline constexpr std::string_view kHowToMove = QT_TRANSLATE_NOOP(
    "PlayTexts", "Please 'Drag' the piece, 'Double Click' , 'Click and Drag' or 'Hit Enter'");
inline constexpr std::string_view kClickSquare =
    QT_TRANSLATE_NOOP("PlayTexts", "Please click the 'Click Me' Square!");
inline constexpr std::string_view kClickCircle =
    QT_TRANSLATE_NOOP("PlayTexts", "Please click the 'Click Me' Circle!");
inline constexpr std::string_view kGameIsOver =
    QT_TRANSLATE_NOOP("PlayTexts", "Select Game->New or press the F2 key");
inline constexpr std::string_view kDemoPause =
    QT_TRANSLATE_NOOP("PlayTexts", "Press 'P' to pause Demo!");
inline constexpr std::string_view kTied =
    QT_TRANSLATE_NOOP("PlayTexts", "TIED GAME! CONGRATULATIONS!");

// The winner's congratulation by colour index (red, cyan, yellow, magenta).
inline constexpr std::array<std::string_view, 4> kCongratulations{
    QT_TRANSLATE_NOOP("PlayTexts", "Congratulations to RED!"),
    QT_TRANSLATE_NOOP("PlayTexts", "Congratulations to CYAN!"),
    QT_TRANSLATE_NOOP("PlayTexts", "Congratulations to YELLOW!"),
    QT_TRANSLATE_NOOP("PlayTexts", "Congratulations to MAGENTA!")};

// What the board tells assistive technology (a screen reader), beside the status text.
inline constexpr std::string_view kBoardName = QT_TRANSLATE_NOOP("PlayTexts", "Tolvix board");
inline constexpr std::string_view kSeatToPlay = QT_TRANSLATE_NOOP("PlayTexts", "%1 to play.");
inline constexpr std::string_view kThrown = QT_TRANSLATE_NOOP("PlayTexts", "Thrown: %1.");
inline constexpr std::array<std::string_view, 4> kColourNames{
    QT_TRANSLATE_NOOP("PlayTexts", "Red"), QT_TRANSLATE_NOOP("PlayTexts", "Cyan"),
    QT_TRANSLATE_NOOP("PlayTexts", "Yellow"), QT_TRANSLATE_NOOP("PlayTexts", "Magenta")};

} // namespace tolvix::text

namespace tolvix::sound {

inline constexpr std::string_view kApplause = "APPLAUSE";
inline constexpr std::string_view kChimes = "CHIMES";
inline constexpr std::string_view kDice = "DICE";
inline constexpr std::string_view kPluck = "PLUCK_C";
inline constexpr std::string_view kTada = "TADA";

} // namespace tolvix::sound
