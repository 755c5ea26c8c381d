// The play controller's words: every status text of a turn, a move, a hint and the end.
#pragma once

#include <array>
#include <string_view>

namespace tolvix::text {

inline constexpr std::string_view kEmpty = "";
inline constexpr std::string_view kBlank = " "; // after an executed move
inline constexpr std::string_view kComputerThrows = "Computer's turn to throw";
inline constexpr std::string_view kComputerMoves = "Computer's turn to move";
inline constexpr std::string_view kNoMovesForThrow = "No moves possible for this throw!";
inline constexpr std::string_view kWrongSquare = "Try again! Piece dragged to the wrong square";
inline constexpr std::string_view kTooHigh = "Please try another piece! Throw value too high";
inline constexpr std::string_view kOccupied =
    "Please try another piece! Target square already occupied";
// A wrong drop when nothing could move.
inline constexpr std::string_view kNoLuckWrongSquare = "Better luck next turn! No moves possible!";
// A refused move when nothing could move: three blanks in the middle, one at the end.
inline constexpr std::string_view kNoLuckRefused = "Better luck next turn!   No moves possible! ";
inline constexpr std::string_view kHowToMove =
    "Please 'Drag' the piece, 'Double Click' , 'Click and Drag' or 'Hit Enter'";
inline constexpr std::string_view kSelectPiece = "Please Select a piece for moving";
inline constexpr std::string_view kClickSquare = "Please click the 'Click Me' Square!";
inline constexpr std::string_view kClickCircle = "Please click the 'Click Me' Circle!";
inline constexpr std::string_view kClickStart = "Click Start or Demo!";
inline constexpr std::string_view kGameIsOver = "Select Game->New or press the F2 key";
inline constexpr std::string_view kDemoPause = "Press 'P' to pause Demo!";
inline constexpr std::string_view kDemoGo = "Press 'G' to continue Demo!";
inline constexpr std::string_view kTied = "TIED GAME! CONGRATULATIONS!";

// The winner's congratulation by colour index (red, cyan, yellow, magenta).
inline constexpr std::array<std::string_view, 4> kCongratulations{
    "Congratulations to RED!", "Congratulations to CYAN!", "Congratulations to YELLOW!",
    "Congratulations to MAGENTA!"};

} // namespace tolvix::text

namespace tolvix::sound {

inline constexpr std::string_view kApplause = "APPLAUSE";
inline constexpr std::string_view kChimes = "CHIMES";
inline constexpr std::string_view kDice = "DICE";
inline constexpr std::string_view kPluck = "PLUCK_C";
inline constexpr std::string_view kTada = "TADA";

} // namespace tolvix::sound
