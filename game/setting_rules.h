// The rules that tie settings to one another: the small board's throw cap, the humans within
// the players, and the seats a game of so many players uses.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/types.h"

#include <algorithm>

namespace tolvix {

inline constexpr int kSmallBoardSize = 3;
inline constexpr int kSmallBoardMaxThrow = 6;

// The largest throw a board allows: the small board throws at most 6, the others as chosen.
constexpr int CappedThrow(int boardSize, int maxThrow) {
    return boardSize == kSmallBoardSize && maxThrow > kSmallBoardMaxThrow ? kSmallBoardMaxThrow
                                                                          : maxThrow;
}

// There are never more humans than players.
constexpr int CappedHumans(int humans, int players) {
    return std::min(humans, players);
}

// Whether a game of `players` uses `seat`: two sit opposite (seats 0 and 2), three leave seat 3
// empty, and any other count uses every seat.
constexpr bool SeatInPlay(int players, int seat) {
    switch (players) {
    case 2:
        return seat == 0 || seat == 2;
    case 3:
        return seat >= 0 && seat <= 2;
    default:
        return seat >= 0 && seat < kSeats;
    }
}

// The first seat in play at `seat` (0..3) or after it, going round.
constexpr int SeatInPlayFrom(int players, int seat) {
    for (int step = 0; step < kSeats; ++step) {
        const int s = (seat + step) % kSeats;
        if (SeatInPlay(players, s)) {
            return s;
        }
    }
    return seat;
}

// Whether a person plays `seat` when `humans` people play: they take the seats a game of that
// many players uses, one person alone takes seat 0, and no count outside 1..4 seats anyone.
constexpr bool HumanSeat(int humans, int seat) {
    if (humans < 1 || humans > kSeats) {
        return false;
    }
    return humans == 1 ? seat == 0 : SeatInPlay(humans, seat);
}

} // namespace tolvix
