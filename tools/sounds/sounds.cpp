// The game's six sounds.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sounds.h"

#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvix::sounds {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Peak levels after Finish: the long, dense sounds a little lower, so all six feel alike.
constexpr double kApplausePeak = 0.65;
constexpr double kChimesPeak = 0.6;
constexpr double kDicePeak = 0.6;
constexpr double kOpeningPeak = 0.62;
constexpr double kPluckPeak = 0.65;
constexpr double kTaDaPeak = 0.7;

Signal Silence(double seconds) {
    return Signal(static_cast<std::size_t>(Samples(seconds)), 0.0f);
}

// One hand clap: a very short noise burst through the clapper's own hollow of the hands.
Signal Clap(Noise& noise, double centreHz, double q, double decaySeconds) {
    Biquad hands = Biquad::BandPass(centreHz, q);
    Biquad crisp = Biquad::HighPass(3000.0, 0.7);
    const int count = Samples(decaySeconds * 6.0);
    Signal out(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double env = std::min(1.0, t / 0.0006) * std::exp(-t / decaySeconds);
        const float x = noise.White();
        out[static_cast<std::size_t>(i)] =
            static_cast<float>(env * (hands.Process(x) * 2.2 + crisp.Process(x) * 0.25));
    }
    return out;
}

// One die hitting the table: a sharp click of the corner and the knock of the wood under it.
Signal Impact(Noise& noise, double level) {
    const double clickHz = noise.Uniform(2500.0, 4500.0);
    const double knockHz = noise.Uniform(650.0, 1000.0);
    Biquad click = Biquad::BandPass(clickHz, 2.5);
    const int count = Samples(0.06);
    Signal out(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double c = click.Process(noise.White()) * 3.0 * std::exp(-t / 0.003);
        const double k = 0.5 * std::exp(-t / 0.012) * std::sin(kTwoPi * knockHz * t);
        out[static_cast<std::size_t>(i)] = static_cast<float>(level * (c + k));
    }
    return out;
}

struct Note {
    int midi;
    double beat;
    double beats;
};

} // namespace

std::vector<std::int16_t> Applause() {
    constexpr double kLength = 6.0;
    constexpr int kClappers = 42;
    Noise noise(0xA991A05Eu);
    Signal out = Silence(kLength);
    for (int k = 0; k < kClappers; ++k) {
        // Each clapper: own pace, hands and loudness; joins early, stops somewhere in the
        // last two seconds, so the crowd swells at once and thins out slowly.
        const double interval = 1.0 / noise.Uniform(3.4, 5.0);
        const double centre = noise.Uniform(900.0, 2600.0);
        const double q = noise.Uniform(1.2, 2.8);
        const double loud = noise.Uniform(0.35, 1.0);
        const double decay = noise.Uniform(0.004, 0.009);
        const double stop = 3.6 + 2.0 * std::sqrt(noise.Uniform(0.0, 1.0));
        double t = noise.Uniform(0.01, 0.45) * noise.Uniform(0.2, 1.0);
        while (t < stop) {
            const double tiring = std::clamp((stop - t) / 1.2, 0.3, 1.0);
            const Signal clap = Clap(noise, centre * noise.Uniform(0.92, 1.08), q, decay);
            MixInto(out, clap, Samples(t),
                    static_cast<float>(loud * tiring * noise.Uniform(0.75, 1.0)));
            t += interval * noise.Uniform(0.9, 1.1);
        }
    }
    // The room: a soft wash of noise that follows the crowd.
    Biquad room = Biquad::LowPass(2500.0, 0.7);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double crowd = std::min(1.0, t / 0.3) * std::clamp((5.8 - t) / 2.0, 0.0, 1.0);
        out[i] += static_cast<float>(0.12 * crowd * room.Process(noise.White()));
    }
    return Finish(std::move(out), kApplausePeak);
}

std::vector<std::int16_t> Chimes() {
    constexpr double kLength = 0.7;
    constexpr int kFigure[] = {72, 76, 79, 84}; // C5 E5 G5 C6, rising
    constexpr double kStep = 0.085;
    Signal out = Silence(kLength);
    for (std::size_t i = 0; i < std::size(kFigure); ++i) {
        const double start = 0.005 + kStep * static_cast<double>(i);
        const bool last = i + 1 == std::size(kFigure);
        const Signal bell = Bell(NoteHz(kFigure[i]), kLength - start, last ? 0.3 : 0.18);
        MixInto(out, bell, Samples(start), last ? 1.0f : 0.8f);
    }
    return Finish(std::move(out), kChimesPeak);
}

std::vector<std::int16_t> Dice() {
    constexpr double kLength = 0.9;
    Noise noise(0xD1CE5EEDu);
    Signal out = Silence(kLength);
    // Two dice, each bouncing lower and quicker, as a ball would, then a little rattle.
    struct Die {
        double first;
        double gap;
    };
    constexpr Die kDice[] = {{0.015, 0.15}, {0.055, 0.13}};
    for (const Die& die : kDice) {
        double t = die.first;
        double gap = die.gap;
        double level = 1.0;
        while (level > 0.08 && t < 0.78) {
            MixInto(out, Impact(noise, level), Samples(t), 1.0f);
            t += gap * noise.Uniform(0.85, 1.15);
            gap *= 0.78;
            level *= 0.72;
        }
    }
    // Rolling to rest: faint, close ticks.
    for (double t = 0.5; t < 0.8; t += noise.Uniform(0.02, 0.05)) {
        MixInto(out, Impact(noise, noise.Uniform(0.05, 0.15)), Samples(t), 1.0f);
    }
    return Finish(std::move(out), kDicePeak);
}

std::vector<std::int16_t> Opening() {
    constexpr double kBeat = 0.4;
    constexpr double kLength = 7.0;
    auto at = [&](double beat) { return Samples(beat * kBeat); };
    // Four bars in C: C, F, Dm-G, C; the tune over a second voice, a pad and a plucked bass.
    constexpr Note kTune[] = {{72, 0, 1},      {76, 1, 0.5},   {79, 1.5, 0.5}, {84, 2, 2},
                              {81, 4, 1.5},    {79, 5.5, 0.5}, {77, 6, 1},     {76, 7, 1},
                              {74, 8, 1},      {77, 9, 1},     {79, 10, 1},    {83, 11, 0.5},
                              {86, 11.5, 0.5}, {84, 12, 4}};
    constexpr Note kSecond[] = {{67, 0, 1},      {72, 1, 0.5},   {76, 1.5, 0.5}, {79, 2, 2},
                                {77, 4, 1.5},    {76, 5.5, 0.5}, {72, 6, 1},     {72, 7, 1},
                                {69, 8, 1},      {74, 9, 1},     {74, 10, 1},    {79, 11, 0.5},
                                {83, 11.5, 0.5}, {79, 12, 4}};
    constexpr Note kPad[] = {{55, 0, 4},  {60, 0, 4},  {64, 0, 4},  {57, 4, 4},  {60, 4, 4},
                             {65, 4, 4},  {57, 8, 2},  {62, 8, 2},  {65, 8, 2},  {55, 10, 2},
                             {59, 10, 2}, {62, 10, 2}, {55, 12, 4}, {60, 12, 4}, {64, 12, 4}};
    constexpr Note kBass[] = {{48, 0, 2}, {43, 2, 2},  {41, 4, 2}, {48, 6, 2},
                              {50, 8, 2}, {43, 10, 2}, {36, 12, 4}};

    Signal out = Silence(kLength);
    const Envelope brass{0.025, 0.09, 0.72, 0.08};
    const Envelope finalBrass{0.03, 0.5, 0.6, 0.55};
    auto play = [&](const Note& n, float gain, double bright) {
        const bool last = n.beat >= 12;
        const double hold = n.beats * kBeat * (last ? 1.0 : 0.88); // a little air between notes
        const Signal s = Brass(NoteHz(n.midi), hold, last ? finalBrass : brass, bright, 0.004);
        MixInto(out, s, at(n.beat), gain);
    };
    for (const Note& n : kTune) {
        play(n, 0.30f, 0.62);
    }
    for (const Note& n : kSecond) {
        play(n, 0.17f, 0.5);
    }
    const Envelope pad{0.12, 0.6, 0.8, 0.3};
    for (const Note& n : kPad) {
        const double hold = n.beats * kBeat - (n.beat >= 12 ? 0.1 : 0.05);
        MixInto(out, Pad(NoteHz(n.midi), hold, pad), at(n.beat), 0.07f);
    }
    std::uint32_t seed = 0x0BE11A55u;
    for (const Note& n : kBass) {
        const double seconds = n.beats * kBeat + (n.beat >= 12 ? 0.6 : 0.0);
        MixInto(out, Pluck(NoteHz(n.midi), seconds, 0.996, seed++), at(n.beat), 0.35f);
    }
    // A soft kettle-drum stroke under the first and the last chord.
    for (const double beat : {0.0, 12.0}) {
        Signal drum = Silence(1.0);
        Noise noise(seed++);
        Biquad thud = Biquad::LowPass(400.0, 0.7);
        double phase = 0.0;
        for (std::size_t i = 0; i < drum.size(); ++i) {
            const double t = static_cast<double>(i) / kRate;
            phase += kTwoPi * 65.4 * (1.0 + 0.08 * std::exp(-t / 0.05)) / kRate;
            const double body = std::sin(phase) * std::exp(-t / 0.35);
            const double hit = thud.Process(noise.White()) * std::exp(-t / 0.02);
            drum[i] = static_cast<float>(std::min(1.0, t / 0.003) * (body + 0.6 * hit));
        }
        MixInto(out, drum, at(beat), 0.3f);
    }
    return Finish(std::move(out), kOpeningPeak);
}

std::vector<std::int16_t> PluckC() {
    constexpr double kLength = 0.6;
    constexpr int kMiddleC = 60;
    Signal out = Pluck(NoteHz(kMiddleC), kLength, 0.992, 0xC0FFEE01u);
    // A second string an octave up, a hair sharp, for a fuller body.
    MixInto(out, Pluck(NoteHz(kMiddleC + 12) * 1.001, kLength, 0.985, 0xC0FFEE02u), 0, 0.35f);
    // The tail dies away rather than stopping: a long fade over the last 0.2 s.
    const int tail = Samples(0.2);
    const int n = static_cast<int>(out.size());
    for (int i = std::max(0, n - tail); i < n; ++i) {
        out[static_cast<std::size_t>(i)] *= static_cast<float>(n - i) / static_cast<float>(tail);
    }
    return Finish(std::move(out), kPluckPeak);
}

std::vector<std::int16_t> TaDa() {
    constexpr double kLength = 1.3;
    constexpr int kTa[] = {48, 60, 64, 67};     // C: the upbeat
    constexpr int kDa[] = {53, 65, 69, 72, 77}; // F: the arrival, a fourth higher
    Signal out = Silence(kLength);
    const Envelope shortChord{0.015, 0.05, 0.7, 0.05};
    const Envelope longChord{0.03, 0.25, 0.65, 0.35};
    for (const int note : kTa) {
        MixInto(out, Brass(NoteHz(note), 0.12, shortChord, 0.55, 0.0), Samples(0.005), 0.22f);
    }
    const double daStart = 0.2;
    const double daHold = kLength - daStart - longChord.release - 0.01;
    for (const int note : kDa) {
        MixInto(out, Brass(NoteHz(note), daHold, longChord, 0.6, 0.005), Samples(daStart), 0.2f);
    }
    return Finish(std::move(out), kTaDaPeak);
}

std::vector<Sound> AllSounds() {
    return {{"APPLAUSE", Applause()}, {"CHIMES", Chimes()},  {"DICE", Dice()},
            {"OPEN", Opening()},      {"PLUCK_C", PluckC()}, {"TADA", TaDa()}};
}

} // namespace tolvix::sounds
