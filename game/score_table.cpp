// The winners' circle: placement, reset, the winning score and the nine score keys.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/score_table.h"

#include "platform/profile.h"

#include <cmath>
#include <limits>
#include <string>

namespace tolvix {

namespace {

// The score keys in the order Store writes them.
constexpr std::array<std::string_view, kScoreRows> kNameKeys{"OldWinner0", "OldWinner1",
                                                             "OldWinner2"};
constexpr std::array<std::string_view, kScoreRows> kScoreKeys{"OldScore0", "OldScore1",
                                                              "OldScore2"};
constexpr std::array<std::string_view, kScoreRows> kPhotoKeys{"WinnerImages0", "WinnerImages1",
                                                              "WinnerImages2"};

// Whole units of a difference, cut towards zero.
double WholeUnits(double lead, double addend) {
    // The addend lets a lead just short of a whole number count as that number: 2.96 + 0.05 = 3.01
    // gives 3. Behind, the cut also goes towards zero: -1.5 + 0.05 = -1.45 gives -1.
    return std::trunc(lead + addend);
}

int SaturatedScore(double units) {
    const double score = 100.0 * units;
    // NaN fails both range comparisons below, and casting it or an out-of-range double to int is
    // undefined, so all three tests must come before the cast.
    if (std::isnan(score)) {
        return 0;
    }
    if (score >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (score <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(score);
}

} // namespace

int PlaceScore(ScoreRows& table, int s, std::string_view name, int photo) {
    int row = 0;
    // Relies on rows sorted best first. The strict comparison puts a tie above the older row: 20
    // placed in 30, 20, 10 takes row 1 and leaves 30, 20, 20.
    while (row < kScoreRows && s < table.score[row]) {
        ++row;
    }
    if (row == kScoreRows) {
        return -1;
    }
    // Runs from the bottom up so that each row is copied down before it is overwritten. `name`
    // must not view a string of this table, as the shift moves those before the new name is
    // copied.
    for (int r = kScoreRows - 1; r > row; --r) {
        table.name[r] = std::move(table.name[r - 1]);
        table.score[r] = table.score[r - 1];
        table.photo[r] = table.photo[r - 1];
    }
    table.name[row] = std::string(name);
    table.score[row] = s;
    table.photo[row] = photo;
    return row;
}

// Works on its own copy, so the caller's tables stay as they were until it assigns the result. The
// two placements are independent: a score can enter one table and miss the other.
WinnersTables PlaceInBoth(WinnersTables tables, int s, std::string_view name, int photo) {
    PlaceScore(tables.session, s, name, photo);
    PlaceScore(tables.allTime, s, name, photo);
    return tables;
}

void ResetScores(WinnersTables& tables) {
    for (int r = 0; r < kScoreRows; ++r) {
        tables.allTime.name[r] = std::string(kMedalNames[r]);
        tables.allTime.score[r] = kResetScore;
        tables.allTime.photo[r] = -1;
        tables.session.name[r].clear();
        tables.session.score[r] = kResetScore;
        tables.session.photo[r] = -1;
    }
}

int WinningScore(const PerSeat<double>& standing, int nPlayers, int winner) {
    if (winner < 0 || winner >= kSeats) {
        return 0;
    }
    const double own = standing[winner];
    if (nPlayers == 2) {
        // With the seats at 12.97 and 10.0, 2.97 + 0.05 is cut to 3 units, a score of 300.
        const int loser = winner == 2 ? 0 : 2; // two players sit at seats 0 and 2
        return SaturatedScore(WholeUnits(own - standing[loser], 0.05));
    }
    double units = 0.0;
    const int seats = nPlayers < kSeats ? nPlayers : kSeats;
    // Each lead is cut before it is added: leads of 1.6 and 1.6 make 1 + 1 = 2 units, not 3. The
    // winner's own seat needs no skipping, as 0 + 0.01 is cut to 0.
    for (int j = 0; j < seats; ++j) {
        units += WholeUnits(own - standing[j], 0.01);
    }
    return SaturatedScore(units);
}

bool NameTooLong(std::string_view utf8) {
    int chars = 0;
    for (const char c : utf8) {
        // Every byte that does not continue a multi-byte sequence starts a character.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++chars;
        }
    }
    return chars > kMaxNameChars;
}

// Each key falls back by itself, so a stored name can stand beside the first-run score. The
// session rows are not touched.
void ScoreTables::Read(const ProfileData& data) {
    ScoreRows& allTime = tables.allTime;
    for (int r = 0; r < kScoreRows; ++r) {
        allTime.name[r] = data.ReadString(kProfileSection, kNameKeys[r], kMedalNames[r]);
        allTime.score[r] = data.ReadInt(kProfileSection, kScoreKeys[r], kFirstRunScore);
        allTime.photo[r] = data.ReadInt(kProfileSection, kPhotoKeys[r], -1);
    }
}

bool ScoreTables::Store() const {
    const ScoreRows& allTime = tables.allTime;
    ProfileWrites writes;
    writes.reserve(3 * kScoreRows);
    for (int r = 0; r < kScoreRows; ++r) {
        writes.emplace_back(std::string(kNameKeys[r]), allTime.name[r]);
    }
    for (int r = 0; r < kScoreRows; ++r) {
        writes.emplace_back(std::string(kScoreKeys[r]), std::to_string(allTime.score[r]));
    }
    for (int r = 0; r < kScoreRows; ++r) {
        writes.emplace_back(std::string(kPhotoKeys[r]), std::to_string(allTime.photo[r]));
    }
    return profile_.Write(kProfileSection, writes);
}

} // namespace tolvix
