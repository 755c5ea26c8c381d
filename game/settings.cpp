// Settings: reading and repairing the profile keys, writing them back, and the values derived.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"
#include "game/setting_rules.h"
#include "game/tables.h"
#include "platform/profile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace tolvix {

namespace {

// Walks the whole key table and takes just the keys of one step, so Load can settle one group
// before reading the next. An absent key is set to its default through the same setter as a stored
// number.
void ReadKeys(Settings& settings, const ProfileData& data, LoadStep step) {
    for (const SettingKey& key : kSettingKeys) {
        if (key.step == step) {
            key.set(settings, data.ReadInt(kProfileSection, key.name, key.def));
        }
    }
}

// An outlier gets the fallback, not the nearer bound: 9 pieces become 2, not 4.
void RepairRanges(Settings& settings) {
    for (const RangeRepair& repair : kRangeRepairs) {
        int& value = settings.*repair.field;
        if (value < repair.lo || value > repair.hi) {
            value = repair.fallback;
        }
    }
}

// A value outside 0..3 becomes its own seat number.
void RepairSeatIndices(PerSeat<int>& values) {
    // This can create duplicates, {7, 0, 2, 3} becoming {0, 0, 2, 3}, so callers run MakeDistinct
    // afterwards.
    for (int p = 0; p < kSeats; ++p) {
        if (values[p] < 0 || values[p] > 3) {
            values[p] = p;
        }
    }
}

// At most three values are taken, so the result never exceeds 3; the default c of -1 excludes
// nothing.
int LowestFreeIndex(int a, int b, int c = -1) {
    int i = 0;
    while (i == a || i == b || i == c) {
        ++i;
    }
    return i;
}

// Makes four indices 0..3 pairwise different; seat k keeps its value. The seat opposite k
// is settled first, then the one after k, then the one before it.
void MakeDistinct(PerSeat<int>& v, int k) {
    // With {1, 1, 1, 1} and k = 0, seat 2 becomes 2, seat 1 the lowest free index 0 and seat 3 the
    // remaining 3: {1, 0, 2, 3}.
    int& a = v[k];
    int& b = v[(k + 2) % 4];
    int& c = v[(k + 1) % 4];
    int& d = v[(k + 3) % 4];
    if (b == a) {
        b = (a + 1) % 4;
    }
    if (c == a || c == b) {
        c = LowestFreeIndex(a, b);
    }
    if (d == a || d == b || d == c) {
        d = LowestFreeIndex(a, b, c);
    }
}

// Unlike a new game, which falls back on Medium, the speed commands leave the delay alone for
// a speed outside the table.
template <std::size_t N> void FollowSpeed(int& delay, const std::array<int, N>& delays, int speed) {
    if (speed >= 0 && static_cast<std::size_t>(speed) < N) {
        delay = delays[static_cast<std::size_t>(speed)];
    }
}

bool IsPair02(int x, int y) {
    return (x == 0 && y == 2) || (x == 2 && y == 0);
}

} // namespace

CVeskDoc::CVeskDoc(DocServices s) : scores(s.profile), services(s) {
    Load();
}

CVeskDoc::~CVeskDoc() {
    // A destructor must not throw; a failed write leaves the old file as it was.
    try {
        Save();
    } catch (...) {
    }
}

void CVeskDoc::Load() {
    const ProfileData data = services.profile.Load();

    ReadKeys(settings, data, LoadStep::Photos);
    LimitPhotoSelection(0);
    BuildPhotoList();

    // These keys replace the nHumans and nPlayers that LimitPhotoSelection has just set from the
    // photo flags, so the photo step has to come first.
    ReadKeys(settings, data, LoadStep::Board);

    FixColours(0);
    UpdateSeatColours();
    // The Image keys are not read back, so the arrangement starts from seat order and FixImages
    // fits it to nHumans.
    settings.Image = {0, 1, 2, 3};
    FixImages(0);
    CommitImages();

    RepairRanges(settings);
    // nPlayers is already repaired here.
    settings.nHumans = CappedHumans(settings.nHumans, settings.nPlayers);

    scores.Read(data);

    ReadKeys(settings, data, LoadStep::Display);
    // Remembers that the device, not the player, turned the sound off, so that Save can still
    // write 1.
    settings.playSoundForcedOff = settings.playSound && services.sound.WaveOutputCount() <= 0;
    if (settings.playSoundForcedOff) {
        settings.playSound = false;
    }

    NewGame();
}

// Writes every settings key in one batch, the unread Image keys included. The winners' circle is
// not part of it; ScoreTables::Store writes that.
bool CVeskDoc::Save() {
    ProfileWrites writes;
    writes.reserve(kSettingKeys.size());
    // A sound turned off for want of a device is saved as the player's own 1.
    Settings saved = settings;
    saved.playSound = settings.playSound || settings.playSoundForcedOff;
    for (const SettingKey& key : kSettingKeys) {
        writes.emplace_back(std::string(key.name), std::to_string(key.get(saved)));
    }
    return services.profile.Write(kProfileSection, writes);
}

void CVeskDoc::ApplySettings(const Settings& chosen) {
    settings = chosen;
    RepairRanges(settings);
    // RepairRanges has just turned a count of 0 into 1, as its lowest count of humans is 1.
    if (chosen.nHumans == 0) {
        settings.nHumans = 0; // what a demonstration left is put back as it was
    }
    settings.nHumans = CappedHumans(settings.nHumans, settings.nPlayers);
    UpdateSeatColours();
}

void CVeskDoc::FlipSound() {
    settings.playSound = !settings.playSound;
    // From here on the switch is the player's own choice, so turning the sound off again is saved
    // as 0.
    settings.playSoundForcedOff = false;
}

void CVeskDoc::FlipDiceSound() {
    settings.diceSound = !settings.diceSound;
}

void CVeskDoc::FlipSouthpaw() {
    settings.Southpaw = !settings.Southpaw;
}

void CVeskDoc::FlipDisplayPhotos() {
    settings.DisplayPhotos = !settings.DisplayPhotos;
}

void CVeskDoc::SetGameSpeed(int speed) {
    settings.animationSpeed = speed;
    FollowSpeed(settings.stepDelay, kStepDelays, speed);
}

void CVeskDoc::SetNumberSpeed(int speed) {
    settings.NumbersSpeed = speed;
    FollowSpeed(settings.numbersDelay, kNumbersDelays, speed);
}

void CVeskDoc::SelectPlayers(const std::array<int, 8>& flags, int players, int clickedPhoto) {
    settings.player = flags;
    // Set before LimitPhotoSelection, which raises nPlayers to the number of photos kept: 2
    // players with 3 photos flagged become 3. A count outside 2..4 leaves the old one standing.
    if (players >= 2 && players <= kSeats) {
        settings.nPlayers = players;
    }
    LimitPhotoSelection(clickedPhoto);
    BuildPhotoList();
    FixColours(0);
    UpdateSeatColours();
    FixImages(0);
    CommitImages();
}

// Puts back the derived photo list and seat images along with the flags instead of rebuilding
// them, so the noted arrangement returns exactly.
void CVeskDoc::PutBackPlayers(const Settings& noted) {
    settings.player = noted.player;
    settings.nPlayers = noted.nPlayers;
    settings.nHumans = noted.nHumans;
    settings.photoList = noted.photoList;
    settings.Image = noted.Image;
    settings.seatImage = noted.seatImage;
}

// On a clash keptSeat wins: {2, 1, 2, 3} with seat 0 kept becomes {2, 1, 3, 0}.
void CVeskDoc::ChooseColours(const PerSeat<int>& colours, int keptSeat) {
    settings.color = colours;
    FixColours(keptSeat);
    UpdateSeatColours();
}

void CVeskDoc::SettleSeatPhotos(const std::optional<PerSeat<int>>& chosen) {
    if (chosen) {
        settings.Image = *chosen;
    }
    // Runs without a choice too, so that the present arrangement is fitted to the current nHumans.
    FixImages(0);
    CommitImages();
}

void CVeskDoc::ForgetMissingPhotos(const std::array<bool, 8>& present) {
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (!present[i]) {
            settings.player[i] = 0;
        }
    }
    // LimitPhotoSelection recounts the players from the remaining flags; the counts are put back
    // so that a missing photo does not change who plays.
    const int humans = settings.nHumans;
    const int players = settings.nPlayers;
    LimitPhotoSelection(0);
    settings.nHumans = humans;
    settings.nPlayers = players;
    BuildPhotoList();
}

void CVeskDoc::FixColours(int keptSeat) {
    // Must come first, as MakeDistinct expects indices within 0..3.
    RepairSeatIndices(settings.color);
    MakeDistinct(settings.color, keptSeat);
}

void CVeskDoc::UpdateSeatColours() {
    for (int p = 0; p < kSeats; ++p) {
        settings.seatColour[p] = colourTable[settings.color[p]];
    }
}

void CVeskDoc::LimitPhotoSelection(int firstPhoto) {
    const int f = (firstPhoto < 0 || firstPhoto > 8) ? 0 : firstPhoto % 8;
    int count = 0;
    for (int step = 0; step < 8; ++step) {
        // Walks down from the first photo and wraps round, so that photo has first claim on the
        // four places: with all eight set and f = 5, photos 5, 4, 3 and 2 stay. Adding 8 keeps the
        // index from going negative.
        int& flag = settings.player[(f - step + 8) % 8];
        if (flag != 0) {
            if (count == 4) {
                flag = 0;
            } else {
                ++count;
            }
        }
    }
    if (count > 0) {
        settings.nHumans = count;
        settings.nPlayers = std::max(settings.nPlayers, count);
    } else {
        settings.player[0] = 1;
        settings.nHumans = 1;
        settings.nPlayers = 2;
    }
}

// Selected photos come first in rising order, then unselected ones of the first four fill up:
// flags 2 and 6 give {2, 6, 0, 1}. The first four photos always suffice to fill the list.
void CVeskDoc::BuildPhotoList() {
    int n = 0;
    for (int photo = 0; photo < 8 && n < kSeats; ++photo) {
        if (settings.player[photo] != 0) {
            settings.photoList[n++] = photo;
        }
    }
    for (int photo = 0; photo < 4 && n < kSeats; ++photo) {
        if (settings.player[photo] == 0) {
            settings.photoList[n++] = photo;
        }
    }
}

// Image holds places in photoList, whose first entries are the selected photos. The human seats
// are therefore steered to the lowest places: seat 0 alone, seats 0 and 2, or seats 0 to 2. Four
// humans use every place, so any order will do.
void CVeskDoc::FixImages(int keptSeat) {
    RepairSeatIndices(settings.Image);
    const int a = settings.Image[0];
    const int b = settings.Image[1];
    const int c = settings.Image[2];
    switch (settings.nHumans) {
    case 1:
        settings.Image[0] = 0;
        break;
    case 2:
        if ((a == 0 && c == 1) || (a == 1 && c == 0)) {
            break;
        }
        // The seat holding place 0 keeps it and the other human gets 1. From {0, 1, 2, 3} with
        // seat 0 kept, seat 2 gets 1 and MakeDistinct then moves seat 1 to 2: {0, 2, 1, 3}.
        if (a == 0) {
            settings.Image[2] = 1;
        } else if (c == 0) {
            settings.Image[0] = 1;
        }
        break;
    case 3: {
        const bool arranged = a != b && b != c && a != c && a <= 2 && b <= 2 && c <= 2;
        if (arranged) {
            break;
        }
        // If two seats already hold 0 and 2, the third gets 1. Otherwise the seat with 0 keeps it,
        // the next one round gets 2 and the one after that 1.
        if (IsPair02(a, b)) {
            settings.Image[2] = 1;
        } else if (IsPair02(b, c)) {
            settings.Image[0] = 1;
        } else if (IsPair02(c, a)) {
            settings.Image[1] = 1;
        } else if (a == 0) {
            settings.Image[1] = 2;
            settings.Image[2] = 1;
        } else if (b == 0) {
            settings.Image[2] = 2;
            settings.Image[0] = 1;
        } else if (c == 0) {
            settings.Image[0] = 2;
            settings.Image[1] = 1;
        }
        break;
    }
    default:
        break;
    }
    // The cases above may have given out a place another seat still holds; this resolves such
    // clashes.
    MakeDistinct(settings.Image, keptSeat);
}

void CVeskDoc::CommitImages() {
    // SeatPhoto reads seatImage, so a change to Image shows only once it is committed here.
    settings.seatImage = settings.Image;
}

void CVeskDoc::DeriveDelays() {
    const auto pick = [](const auto& table, int speed) {
        // NumbersSpeed 3 gives a delay of 0, while 4 lies outside the table and gives 20.
        return (speed >= 0 && speed < static_cast<int>(table.size())) ? table[speed] : kMediumDelay;
    };
    settings.stepDelay = pick(kStepDelays, settings.animationSpeed);
    settings.numbersDelay = pick(kNumbersDelays, settings.NumbersSpeed);
}

int CVeskDoc::SeatPhoto(int seat) const {
    // In a demonstration a seat shows its photo even when no person plays it.
    if (!Demonstrating() && isHuman[seat] == 0) {
        return kComputerPhoto;
    }
    // Two lookups: with photoList {2, 6, 0, 1} and seatImage {0, 2, 1, 3}, seat 2 has place 1 and
    // so photo 6.
    return settings.photoList[settings.seatImage[seat]];
}

} // namespace tolvix
