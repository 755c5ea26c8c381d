// Building blocks of the synthesised sounds: noise, filters, envelopes and a few instruments.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace tolvix::sounds {

constexpr int kRate = 22050;

// Samples in -1..1 at kRate, mono.
using Signal = std::vector<float>;

int Samples(double seconds);
double NoteHz(int midiNote); // 69 = A4 = 440 Hz

// A fixed-seed xorshift generator, so every build writes the same sounds on every platform.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    std::uint32_t Bits();
    double Uniform(double low, double high); // low <= value < high
    float White() { return static_cast<float>(Uniform(-1.0, 1.0)); }

  private:
    std::uint32_t state_;
};

// A second-order filter (the usual audio cookbook forms), direct form I.
class Biquad {
  public:
    static Biquad BandPass(double centreHz, double q); // 0 dB peak gain
    static Biquad LowPass(double cutoffHz, double q);
    static Biquad HighPass(double cutoffHz, double q);
    float Process(float x);

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Attack (linear), decay (exponential) to a sustain level, release (linear) after "hold"
// seconds; times in seconds. Zero outside the note.
struct Envelope {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 1.0;
    double release = 0.05;
    double Level(double t, double hold) const;
};

// Adds part * gain into out from sample "offset" on, dropping what falls past the end.
void MixInto(Signal& out, const Signal& part, int offset, float gain);

// A brass-like note: all harmonics below the Nyquist guard, whose upper ones open up with the
// loudness (the brightness rises from "dull" to "bright" during the attack), with a gentle
// vibrato once the note has settled. Lasts hold + release seconds.
Signal Brass(double hz, double hold, const Envelope& env, double bright, double vibratoDepth);

// A struck bar or bell: inharmonic partials, the higher ones dying faster.
Signal Bell(double hz, double seconds, double ringSeconds);

// A plucked string (Karplus-Strong with fractional-delay tuning); "loss" per period near 1.
Signal Pluck(double hz, double seconds, double loss, std::uint32_t seed);

// A soft pad tone: a few low harmonics under a slow envelope.
Signal Pad(double hz, double hold, const Envelope& env);

// The last step of every sound: scales the peak to "peak" (below full scale), fades the first
// and last milliseconds in and out, frames the sound with a little silence and converts it.
std::vector<std::int16_t> Finish(Signal signal, double peak);

} // namespace tolvix::sounds
