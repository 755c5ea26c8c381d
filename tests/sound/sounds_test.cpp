// The synthesised sounds: names, lengths, levels, clean ends, tuning and repeatability.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp.h"
#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace tolvix::sounds {
namespace {

// The length each sound should have, in seconds; within 15 % is fine.
const std::map<std::string, double> kTargetSeconds{{"APPLAUSE", 6.0}, {"CHIMES", 0.7},
                                                   {"DICE", 0.9},     {"OPEN", 7.0},
                                                   {"PLUCK_C", 0.6},  {"TADA", 1.3}};

// Rendered once for the whole suite.
class Sounds : public testing::Test {
  protected:
    static const std::vector<Sound>& All() {
        static const std::vector<Sound> all = AllSounds();
        return all;
    }
};

int Peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    }
    return peak;
}

TEST_F(Sounds, AreTheSixWithTheirLengths) {
    ASSERT_EQ(All().size(), kTargetSeconds.size());
    for (const Sound& sound : All()) {
        SCOPED_TRACE(sound.name);
        ASSERT_TRUE(kTargetSeconds.contains(sound.name));
        const double seconds = static_cast<double>(sound.samples.size()) / kRate;
        const double target = kTargetSeconds.at(sound.name);
        EXPECT_GE(seconds, target * 0.85);
        EXPECT_LE(seconds, target * 1.15);
    }
}

TEST_F(Sounds, AreClearlyAudibleWithoutClipping) {
    for (const Sound& sound : All()) {
        SCOPED_TRACE(sound.name);
        const int peak = Peak(sound.samples, 0, sound.samples.size());
        EXPECT_GE(peak, 32767 * 3 / 10);
        EXPECT_LE(peak, 32767 * 9 / 10); // headroom: no sample anywhere near full scale
    }
}

// A click at the start or end of a sound is heard as a tick; both ends fade to nothing.
TEST_F(Sounds, BeginAndEndInSilence) {
    const auto edge = static_cast<std::size_t>(kRate / 500); // 2 ms
    const int quiet = 32767 / 200;                           // under -46 dB
    for (const Sound& sound : All()) {
        SCOPED_TRACE(sound.name);
        const std::size_t n = sound.samples.size();
        ASSERT_GT(n, 2 * edge);
        EXPECT_LE(Peak(sound.samples, 0, edge), quiet);
        EXPECT_LE(Peak(sound.samples, n - edge, n), quiet);
    }
}

// Every build must write the same files: the generators use only fixed seeds.
TEST_F(Sounds, AreTheSameEveryTime) {
    const std::vector<Sound> again = AllSounds();
    ASSERT_EQ(again.size(), All().size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].name, All()[i].name);
        EXPECT_TRUE(again[i].samples == All()[i].samples) << again[i].name;
    }
}

// The pluck is on middle C: the strongest repetition of its settled tone is one C period.
TEST(Pluck, SoundsMiddleC) {
    const std::vector<std::int16_t> s = PluckC();
    const std::size_t from = static_cast<std::size_t>(kRate / 10); // past the pick's noise
    const std::size_t span = static_cast<std::size_t>(kRate / 10);
    ASSERT_GT(s.size(), from + span + 200);
    double best = -1.0;
    int bestLag = 0;
    for (int lag = 50; lag <= 150; ++lag) { // 147..441 Hz
        double sum = 0.0;
        for (std::size_t i = from; i < from + span; ++i) {
            sum += static_cast<double>(s[i]) * s[i + static_cast<std::size_t>(lag)];
        }
        if (sum > best) {
            best = sum;
            bestLag = lag;
        }
    }
    const double period = kRate / NoteHz(60);
    EXPECT_NEAR(bestLag, period, 1.0);
}

} // namespace
} // namespace tolvix::sounds
