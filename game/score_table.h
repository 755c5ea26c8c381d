// The winners' circle: the all-time and session score tables, their placement rule and keys.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/types.h"

#include <array>
#include <string>
#include <string_view>

namespace tolvix {

class ProfileData;
class ProfileStore;

inline constexpr int kScoreRows = 3; // rows of each winners' circle table, best first
using ScoreValues = std::array<int, kScoreRows>;
inline constexpr std::string_view kNoWinnerYet = "XYZZYXP"; // lastWinnerName before any name

inline constexpr std::string_view kComputerName = "Computer";
// Longest name the tables accept back from a dialog; the name box itself takes one less.
inline constexpr int kMaxNameChars = 20;
inline constexpr int kNameBoxChars = 19;
inline constexpr std::string_view kNameTooLongMessage = "Please enter no more than %1 characters.";

// First-run rows of the all-time table and the rows a reset leaves.
inline constexpr std::array<std::string_view, kScoreRows> kMedalNames{"Gold", "Silver", "Bronze"};
inline constexpr int kFirstRunScore = 10;
inline constexpr int kResetScore = 0;

// One table of the winners' circle: three rows, best first.
struct ScoreRows {
    std::array<std::string, kScoreRows> name{};
    ScoreValues score{};
    ScoreValues photo{-1, -1, -1};
    friend bool operator==(const ScoreRows&, const ScoreRows&) = default;
};

// Both tables, as a dialog shows them and as RecordWin works on them.
struct WinnersTables {
    ScoreRows allTime;
    ScoreRows session;
    friend bool operator==(const WinnersTables&, const WinnersTables&) = default;
};

// Places score s with name and photo: above every row it equals or beats, the rows below
// shifting down and the last falling out. A score below all three changes nothing.
// Returns the row taken, or -1.
int PlaceScore(ScoreRows& table, int s, std::string_view name, int photo);

// Both tables with s placed, first the session table, then the all-time one.
WinnersTables PlaceInBoth(WinnersTables tables, int s, std::string_view name, int photo);

// The values of "&Reset Score": medal names with 0 and no photo; session rows empty.
void ResetScores(WinnersTables& tables);

// The winner's score from the standings: 100 x the whole units of its lead, over the one
// opponent with 2 players (plus 0.05 before cutting), over every seat with 3 or 4 (plus 0.01).
// Saturates at the int range; a lead that is not a number scores 0.
int WinningScore(const PerSeat<double>& standing, int nPlayers, int winner);

// True when a UTF-8 name holds more characters than the tables take back.
bool NameTooLong(std::string_view utf8);

// The winners' circle of a run: both tables, the score of the last computer win and the name
// the last human winner typed. Only the all-time rows are kept, in the nine score keys of
// TOLVIX.INI; the rest starts afresh with every run.
class ScoreTables {
  public:
    // The profile must outlive the tables.
    explicit ScoreTables(ProfileStore& profile) : profile_(profile) {}

    WinnersTables tables;                     // the all-time rows are set by Read
    int computerScore = 0;                    // score of the most recent computer win
    std::string lastWinnerName{kNoWinnerYet}; // the name the last human winner typed

    // The all-time rows from the nine score keys, the first-run rows where one is absent.
    void Read(const ProfileData& data);
    // Writes the nine score keys in one batch; false (file untouched) when that failed.
    bool Store() const;
    // Both tables to the values of "&Reset Score".
    void Reset() { ResetScores(tables); }

  private:
    ProfileStore& profile_;
};

} // namespace tolvix
