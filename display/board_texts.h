// The words the board shows: Click Me captions, status pane messages, the "Sorry!" panel.
#pragma once

namespace tolvix::paint::text {

inline constexpr const char* kStart = "Start";
inline constexpr const char* kClickMe = "Click Me";
inline constexpr const char* kMyClick = "My Click";
inline constexpr const char* kMoveBy = "Move By";
inline constexpr const char* kMyMove = "My Move";
inline constexpr const char* kYouWin = "YOU WIN";
inline constexpr const char* kWins = "WINS";
inline constexpr const char* kTied = "TIED";
inline constexpr const char* kNoCaption = "    "; // written while no throw is shown

inline constexpr const char* kStatusStart = "Click Start or Demo!";
inline constexpr const char* kStatusSelect = "Please Select a piece for moving";
inline constexpr const char* kStatusPauseDemo = "Press any key to pause Demo!";
inline constexpr const char* kStatusContinueDemo = "Press 'G' to continue Demo!";

inline constexpr const char* kSorry = "Sorry!";
inline constexpr const char* kNoMoves = "No Moves Possible";

inline constexpr const char* kHome = "Home";
inline constexpr const char* kSafe = "Safe";

} // namespace tolvix::paint::text
