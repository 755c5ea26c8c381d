// The game's six sounds, each rendered from fixed seeds into 16-bit samples at kRate.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvix::sounds {

struct Sound {
    std::string name; // the resource name, also the file name without ".wav"
    std::vector<std::int16_t> samples;
};

std::vector<std::int16_t> Applause(); // about 6 s: a crowd clapping, swelling and dying away
std::vector<std::int16_t> Chimes();   // about 0.7 s: a rising figure on small bells
std::vector<std::int16_t> Dice();     // about 0.9 s: two dice bouncing and rattling to rest
std::vector<std::int16_t> Opening();  // about 7 s: a four-bar fanfare in C for brass, pad and bass
std::vector<std::int16_t> PluckC();   // about 0.6 s: a plucked string on middle C
std::vector<std::int16_t> TaDa();     // about 1.3 s: two brass chords, short then long

// All six, in the order of their names.
std::vector<Sound> AllSounds();

} // namespace tolvix::sounds
