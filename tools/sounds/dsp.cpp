// Building blocks of the synthesised sounds.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tolvix::sounds {

namespace {

// Synthesises notes as buffers of float samples at kRate and turns the finished mix into 16-bit
// samples. Brass, Bell, Pluck and Pad each build a new Signal from a pitch in hertz and times in
// seconds. MixInto adds such parts to a buffer that already has its full length, and Finish comes
// last, since it scales to the loudest sample; levels before it may therefore exceed 1. Noise and
// Biquad carry state from call to call, so the order of the calls matters and each filtered signal
// needs a Biquad of its own.
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kNyquistGuard = 0.45 * kRate; // no partial above this, so nothing folds back
constexpr double kFadeInSeconds = 0.004;
constexpr double kFadeOutSeconds = 0.030;
constexpr int kSilentFrame = 110; // 5 ms of silence before and after every sound

} // namespace

int Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

double NoteHz(int midiNote) {
    // Note 69 is 440 Hz and 12 notes make a doubling, so 81 gives 880 and 57 gives 220. The
    // divisor 12.0 keeps the fraction that an integer division would drop.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::uint32_t Noise::Bits() {
    // A xorshift step: each line works on the result of the one before, so their order fixes the
    // sequence. A state of 0 would stay 0, so the state must start non-zero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Noise::Uniform(double low, double high) {
    // Dividing by 2 to the 32nd maps the bits to 0 up to just below 1. For the range -1 to 1, the
    // bits 2147483648 give 0.
    return low + (high - low) * (static_cast<double>(Bits()) / 4294967296.0);
}

// The gain is 1 at the centre and falls to 0 at both ends of the spectrum; a larger q narrows the
// band. As in the other two designs, all coefficients are divided by a0 here so that Process need
// not do it.
Biquad Biquad::BandPass(double centreHz, double q) {
    const double w = kTwoPi * centreHz / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = alpha / a0;
    f.b1_ = 0.0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2.0 * std::cos(w) / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

// The three b terms add up to the same value as the denominator at 0 Hz, so the lowest frequencies
// pass with gain 1, while at half the sample rate the b terms cancel out.
Biquad Biquad::LowPass(double cutoffHz, double q) {
    const double w = kTwoPi * cutoffHz / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = (1.0 - c) / 2.0 / a0;
    f.b1_ = (1.0 - c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

// The mirror image of LowPass: with 1 + c and a negative middle term the b terms cancel at 0 Hz,
// and the gain is 1 at half the sample rate.
Biquad Biquad::HighPass(double cutoffHz, double q) {
    const double w = kTwoPi * cutoffHz / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = (1.0 + c) / 2.0 / a0;
    f.b1_ = -(1.0 + c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must be moved before the newer ones overwrite them. The history keeps y as
    // a double, so the rounding to float does not feed back into the filter.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

// Rises linearly to 1 during the attack, decays exponentially towards sustain until hold, then
// falls linearly to 0 over release.
double Envelope::Level(double t, double hold) const {
    if (t < 0.0 || t >= hold + release) {
        return 0.0;
    }
    auto held = [&](double at) {
        // With an attack of 0 this branch is never taken for at >= 0, so there is no division by
        // zero.
        if (at < attack) {
            return at / attack;
        }
        return sustain + (1.0 - sustain) * std::exp(-(at - attack) / decay);
    };
    if (t < hold) {
        return held(t);
    }
    // The release starts from the level reached at hold, so there is no jump even when the note
    // ends during the attack: attack 0.1 and hold 0.05 start it at 0.5, and half-way through it
    // the level is 0.25.
    return held(hold) * (1.0 - (t - hold) / release);
}

// `out` never grows: samples that fall outside it are dropped. An offset of -3 skips the first
// three samples of the part.
void MixInto(Signal& out, const Signal& part, int offset, float gain) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        const auto at = static_cast<std::ptrdiff_t>(offset) + static_cast<std::ptrdiff_t>(i);
        if (at >= 0 && static_cast<std::size_t>(at) < out.size()) {
            out[static_cast<std::size_t>(at)] += part[i] * gain;
        }
    }
}

Signal Brass(double hz, double hold, const Envelope& env, double bright, double vibratoDepth) {
    const int count = Samples(hold + env.release);
    // Keeps the harmonics up to the guard frequency, but at least the fundamental, however high
    // the note.
    const int harmonics = std::max(1, static_cast<int>(kNyquistGuard / hz));
    std::vector<double> phase(static_cast<std::size_t>(harmonics), 0.0);
    Signal out(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double level = env.Level(t, hold);
        // Vibrato fades in after the attack, as a player settles on the note.
        const double settle = std::clamp((t - 0.15) / 0.2, 0.0, 1.0);
        // The depth is a fraction of the pitch: 0.01 swings it by 1 percent either way, 5.2 times
        // a second, at full depth from 0.35 s on.
        const double f = hz * (1.0 + vibratoDepth * settle * std::sin(kTwoPi * 5.2 * t));
        // Louder moments get stronger harmonics. With bright 0.5 and level 1 the roll-off is 0.75,
        // so the third harmonic has the amplitude 0.75 * 0.75 / 3, about 0.19.
        const double openness = 0.25 + bright * level; // per-harmonic roll-off
        double sum = 0.0;
        double weight = 1.0;
        for (int n = 1; n <= harmonics; ++n) {
            auto& p = phase[static_cast<std::size_t>(n - 1)];
            // The phase is summed step by step because f changes with the vibrato; computing it
            // from f * t would make the wave jump.
            p += kTwoPi * f * n / kRate;
            if (p > kTwoPi) {
                p -= kTwoPi;
            }
            sum += weight * std::sin(p) / n;
            weight *= openness;
        }
        out[static_cast<std::size_t>(i)] = static_cast<float>(sum * level);
    }
    return out;
}

Signal Bell(double hz, double seconds, double ringSeconds) {
    struct Partial {
        double ratio;
        double gain;
    };
    // A free bar's modes, softened by an octave partial for warmth.
    constexpr Partial kPartials[] = {{1.0, 1.0}, {2.0, 0.25}, {2.756, 0.45}, {5.404, 0.18}};
    const int count = Samples(seconds);
    Signal out(static_cast<std::size_t>(count), 0.0f);
    for (const Partial& p : kPartials) {
        const double f = hz * p.ratio;
        if (f >= kNyquistGuard) {
            continue;
        }
        // Higher partials die away sooner: the one at ratio 2 has a decay time of about 0.57 of
        // ringSeconds.
        const double tau = ringSeconds / std::pow(p.ratio, 0.8);
        for (int i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kRate;
            // A linear rise over 1.5 ms, so that the strike does not begin with a click.
            const double strike = std::min(1.0, t / 0.0015);
            out[static_cast<std::size_t>(i)] +=
                static_cast<float>(p.gain * strike * std::exp(-t / tau) * std::sin(kTwoPi * f * t));
        }
    }
    return out;
}

Signal Pluck(double hz, double seconds, double loss, std::uint32_t seed) {
    // The loop delays by N samples, the averaging filter by half a sample more, and the all-pass
    // makes up the fraction, so the pitch is right to a few cents.
    const double period = static_cast<double>(kRate) / hz - 0.5;
    // The length must be at least 1, as the loop below reads line[at] and takes the remainder by
    // it; hz therefore has to stay well below kRate.
    const auto length = static_cast<std::size_t>(std::floor(period));
    const double fraction = period - static_cast<double>(length);
    // The coefficient delays low frequencies by the missing fraction of a sample: a fraction of
    // 0.5 gives 1/3.
    const double allpass = (1.0 - fraction) / (1.0 + fraction);

    Noise noise(seed);
    std::vector<double> line(length);
    double smooth = 0.0;
    for (double& v : line) {
        smooth = 0.6 * smooth + 0.4 * noise.White(); // a soft pick: fewer top harmonics
        v = smooth;
    }
    const int count = Samples(seconds);
    Signal out(static_cast<std::size_t>(count), 0.0f);
    std::size_t at = 0;
    double previous = 0.0;
    double apIn = 0.0;
    double apOut = 0.0;
    for (int i = 0; i < count; ++i) {
        const double current = line[at];
        out[static_cast<std::size_t>(i)] = static_cast<float>(current);
        // Averaging neighbouring samples damps the high harmonics first, and loss scales what is
        // left on each trip round the line; below 1 it makes the string die away sooner.
        const double averaged = loss * 0.5 * (current + previous);
        previous = current;
        // The right-hand side needs the input and output of the previous sample, so apIn may be
        // updated only after this line.
        apOut = allpass * averaged + apIn - allpass * apOut;
        apIn = averaged;
        line[at] = apOut;
        at = (at + 1) % length;
    }
    return out;
}

// The pitch is constant here, so the phase can come straight from t, without the running sum that
// Brass needs.
Signal Pad(double hz, double hold, const Envelope& env) {
    const int count = Samples(hold + env.release);
    Signal out(static_cast<std::size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double w = kTwoPi * hz * t;
        const double tone = std::sin(w) + 0.3 * std::sin(2.0 * w) + 0.1 * std::sin(3.0 * w);
        out[static_cast<std::size_t>(i)] = static_cast<float>(tone * env.Level(t, hold));
    }
    return out;
}

std::vector<std::int16_t> Finish(Signal signal, double peak) {
    float loudest = 0.0f;
    for (const float s : signal) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // Brings the loudest sample to peak: 0.5 with a peak of 0.8 gives a scale of 1.6. A silent or
    // empty signal gets 0 instead of a division by zero.
    const double scale = loudest > 0.0f ? peak / loudest : 0.0;
    const int fadeIn = Samples(kFadeInSeconds);
    const int fadeOut = Samples(kFadeOutSeconds);
    const int n = static_cast<int>(signal.size());
    std::vector<std::int16_t> out(static_cast<std::size_t>(n + 2 * kSilentFrame), 0);
    for (int i = 0; i < n; ++i) {
        double gain = scale;
        if (i < fadeIn) {
            gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fadeIn);
        }
        // The last sample gets gain 0. In a signal shorter than both fades together they overlap,
        // and their gains multiply.
        if (n - 1 - i < fadeOut) {
            gain *= 0.5 - 0.5 * std::cos(std::numbers::pi * (n - 1 - i) / fadeOut);
        }
        // Limits the value before the conversion, so a peak above 1 clips at 32767 or -32767
        // instead of overflowing 16 bits.
        const double v = std::clamp(signal[static_cast<std::size_t>(i)] * gain, -1.0, 1.0);
        out[static_cast<std::size_t>(i + kSilentFrame)] =
            static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
    return out;
}

} // namespace tolvix::sounds
