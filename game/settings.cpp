// Settings: reading and repairing the profile keys, writing them back, and the values derived.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"
#include "game/setting_rules.h"
#include "game/tables.h"
#include "platform/profile.h"

#include <algorithm>
#include <string>

namespace tolvix {

namespace {

void ReadKeys(CVeskDoc& doc, const ProfileData& data, LoadStep step) {
    for (const SettingKey& key : kSettingKeys) {
        if (key.step == step) {
            key.field(doc) = data.ReadInt(kProfileSection, key.name, key.def);
        }
    }
}

// A value outside 0..3 becomes its own seat number.
void RepairSeatIndices(PerSeat<int>& values) {
    for (int p = 0; p < kSeats; ++p) {
        if (values[p] < 0 || values[p] > 3) {
            values[p] = p;
        }
    }
}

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

    ReadKeys(*this, data, LoadStep::Photos);
    LimitPhotoSelection(0);
    BuildPhotoList();

    ReadKeys(*this, data, LoadStep::Board);

    FixColours(0);
    UpdateSeatColours();
    Image = {0, 1, 2, 3};
    FixImages(0);
    CommitImages();

    for (const RangeRepair& repair : kRangeRepairs) {
        int& value = repair.field(*this);
        if (value < repair.lo || value > repair.hi) {
            value = repair.fallback;
        }
    }
    // The two repairs that follow their range repair; nPlayers is already repaired here.
    if (boardSize == 4 || boardSize == 6) {
        boardSize = 5;
    }
    nHumans = CappedHumans(nHumans, nPlayers);

    scores.Read(data);

    ReadKeys(*this, data, LoadStep::Display);
    playSoundForcedOff = playSound == 1 && services.sound.WaveOutputCount() <= 0;
    if (playSoundForcedOff) {
        playSound = 0;
    }

    NewGame();
}

bool CVeskDoc::Save() {
    ProfileWrites writes;
    writes.reserve(kSettingKeys.size());
    for (const SettingKey& key : kSettingKeys) {
        const int& field = key.field(*this);
        // A sound turned off for want of a device is saved as the player's own 1.
        const bool forced = &field == &playSound && playSoundForcedOff && playSound == 0;
        writes.emplace_back(std::string(key.name), std::to_string(forced ? 1 : field));
    }
    return services.profile.Write(kProfileSection, writes);
}

void CVeskDoc::FixColours(int keptSeat) {
    RepairSeatIndices(color);
    MakeDistinct(color, keptSeat);
}

void CVeskDoc::UpdateSeatColours() {
    for (int p = 0; p < kSeats; ++p) {
        seatColour[p] = colourTable[color[p]];
    }
}

void CVeskDoc::LimitPhotoSelection(int firstPhoto) {
    const int f = (firstPhoto < 0 || firstPhoto > 8) ? 0 : firstPhoto % 8;
    int count = 0;
    for (int step = 0; step < 8; ++step) {
        int& flag = player[(f - step + 8) % 8];
        if (flag != 0) {
            if (count == 4) {
                flag = 0;
            } else {
                ++count;
            }
        }
    }
    if (count > 0) {
        nHumans = count;
        nPlayers = std::max(nPlayers, count);
    } else {
        player[0] = 1;
        nHumans = 1;
        nPlayers = 2;
    }
}

void CVeskDoc::BuildPhotoList() {
    int n = 0;
    for (int photo = 0; photo < 8 && n < kSeats; ++photo) {
        if (player[photo] != 0) {
            photoList[n++] = photo;
        }
    }
    for (int photo = 0; photo < 4 && n < kSeats; ++photo) {
        if (player[photo] == 0) {
            photoList[n++] = photo;
        }
    }
}

void CVeskDoc::FixImages(int keptSeat) {
    RepairSeatIndices(Image);
    const int a = Image[0];
    const int b = Image[1];
    const int c = Image[2];
    switch (nHumans) {
    case 1:
        Image[0] = 0;
        break;
    case 2:
        if ((a == 0 && c == 1) || (a == 1 && c == 0)) {
            break;
        }
        if (a == 0) {
            Image[2] = 1;
        } else if (c == 0) {
            Image[0] = 1;
        }
        break;
    case 3: {
        const bool arranged = a != b && b != c && a != c && a <= 2 && b <= 2 && c <= 2;
        if (arranged) {
            break;
        }
        if (IsPair02(a, b)) {
            Image[2] = 1;
        } else if (IsPair02(b, c)) {
            Image[0] = 1;
        } else if (IsPair02(c, a)) {
            Image[1] = 1;
        } else if (a == 0) {
            Image[1] = 2;
            Image[2] = 1;
        } else if (b == 0) {
            Image[2] = 2;
            Image[0] = 1;
        } else if (c == 0) {
            Image[0] = 2;
            Image[1] = 1;
        }
        break;
    }
    default:
        break;
    }
    MakeDistinct(Image, keptSeat);
}

void CVeskDoc::CommitImages() {
    seatImage = Image;
}

void CVeskDoc::DeriveDelays() {
    const auto pick = [](const auto& table, int speed) {
        return (speed >= 0 && speed < static_cast<int>(table.size())) ? table[speed] : kMediumDelay;
    };
    stepDelay = pick(kStepDelays, animationSpeed);
    numbersDelay = pick(kNumbersDelays, NumbersSpeed);
}

int CVeskDoc::SeatPhoto(int seat) const {
    if (!Demonstrating() && isHuman[seat] == 0) {
        return kComputerPhoto;
    }
    return photoList[seatImage[seat]];
}

} // namespace tolvix
