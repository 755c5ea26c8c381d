// PCM WAV data: writing the mono 16-bit files and reading any plain PCM file back.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wave_file.h"

#include <algorithm>
#include <cstring>

namespace tolvix {

namespace {

// Writes and reads RIFF chunks byte by byte, so the result does not depend on the machine's byte
// order. EncodeWave16 appends the fields in file order through the Put helpers. ParseWave walks
// the chunks with the Get helpers and returns an offset into the caller's bytes, not a copy of the
// samples. The Get helpers and IdIs check no bounds, so their caller must first know that the
// bytes are there.
constexpr std::size_t kChunkHeader = 8; // four-letter id and 32-bit size
constexpr std::size_t kPcmFormatSize = 16;
constexpr std::uint16_t kPcmTag = 1;

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFFu));
}

// The low half goes first: 0x12345678 is written as 78 56 34 12.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFFu);
    Put16(out, v >> 16);
}

// The array of five fits a literal of four letters, so "fmt " needs its blank; the closing zero is
// not written.
void PutId(std::vector<std::uint8_t>& out, const char (&id)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(id[i]));
    }
}

std::uint32_t Get16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8);
}

std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) {
    return Get16(b, at) | (Get16(b, at + 2) << 16);
}

bool IdIs(std::span<const std::uint8_t> b, std::size_t at, const char (&id)[5]) {
    return std::memcmp(b.data() + at, id, 4) == 0;
}

} // namespace

int WaveData::DurationMs() const {
    const std::size_t frameBytes = static_cast<std::size_t>(format.channels) *
                                   static_cast<std::size_t>(format.bitsPerSample / 8);
    // A default WaveData has no channels and no rate, and either would divide by zero below.
    if (frameBytes == 0 || format.sampleRate <= 0) {
        return 0;
    }
    const std::size_t frames = size / frameBytes;
    // Multiplying before dividing keeps parts of a second: 11025 frames at 22050 a second give 500
    // ms, not 0.
    return static_cast<int>(frames * 1000 / static_cast<std::size_t>(format.sampleRate));
}

std::vector<std::uint8_t> EncodeWave16(std::span<const std::int16_t> samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutId(out, "RIFF");
    // The RIFF size leaves out its own id and size field: ten samples are 20 data bytes, so it is
    // 4 + 24 + 28 = 56 in a file of 64 bytes.
    Put32(out, 4 + (kChunkHeader + kPcmFormatSize) + (kChunkHeader + dataBytes));
    PutId(out, "WAVE");
    PutId(out, "fmt ");
    Put32(out, kPcmFormatSize);
    Put16(out, kPcmTag);
    Put16(out, 1);        // channels
    Put32(out, rate);     // frames per second
    Put32(out, rate * 2); // bytes per second
    Put16(out, 2);        // bytes per frame
    Put16(out, 16);       // bits per sample
    PutId(out, "data");
    Put32(out, dataBytes);
    for (const std::int16_t s : samples) {
        Put16(out, static_cast<std::uint16_t>(s));
    }
    return out;
}

std::optional<WaveData> ParseWave(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !IdIs(bytes, 0, "RIFF") || !IdIs(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    std::optional<WaveFormat> format;
    std::size_t at = 12;
    // The padding step can put at one past the end when a last odd chunk lacks its pad byte;
    // without the first test the unsigned subtraction would then wrap to a huge number.
    while (at <= bytes.size() && bytes.size() - at >= kChunkHeader) {
        const std::size_t size = Get32(bytes, at + 4);
        const std::size_t body = at + kChunkHeader;
        const std::size_t present = std::min(size, bytes.size() - body);
        if (IdIs(bytes, at, "fmt ")) {
            if (present < kPcmFormatSize || Get16(bytes, body) != kPcmTag) {
                return std::nullopt;
            }
            WaveFormat f;
            f.channels = static_cast<int>(Get16(bytes, body + 2));
            // The cap comes before the cast, so a huge rate cannot turn negative; it is read as
            // 384000 and not refused.
            f.sampleRate =
                static_cast<int>(std::min<std::uint32_t>(Get32(bytes, body + 4), 384000));
            f.bitsPerSample = static_cast<int>(Get16(bytes, body + 14));
            if ((f.channels != 1 && f.channels != 2) || f.sampleRate <= 0 ||
                (f.bitsPerSample != 8 && f.bitsPerSample != 16)) {
                return std::nullopt;
            }
            format = f;
        } else if (IdIs(bytes, at, "data")) {
            if (!format) {
                return std::nullopt; // samples before their format
            }
            const std::size_t frameBytes = static_cast<std::size_t>(format->channels) *
                                           static_cast<std::size_t>(format->bitsPerSample / 8);
            // A cut-off last frame is dropped: 7 bytes of 4-byte frames leave 4.
            const std::size_t whole = present - present % frameBytes;
            if (whole == 0) {
                return std::nullopt;
            }
            return WaveData{*format, body, whole};
        }
        if (size > bytes.size() - body) {
            break; // a chunk running past the end hides anything after it
        }
        // The size was just found to fit, so this sum cannot wrap; a chunk of 5 bytes advances by
        // 8 + 6.
        at = body + size + (size & 1u); // chunks are padded to an even length
    }
    return std::nullopt;
}

} // namespace tolvix
