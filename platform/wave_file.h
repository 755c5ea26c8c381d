// PCM WAV data: the format the game's sounds are written in at build time and read back to play.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tolvix {

struct WaveFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0; // 8 (unsigned) or 16 (signed, little-endian)
};

// Where the samples of a parsed file lie inside its bytes.
struct WaveData {
    WaveFormat format;
    std::size_t offset = 0; // of the first sample byte
    std::size_t size = 0;   // whole frames only, never past the end of the bytes
    int DurationMs() const;
};

// A complete file: RIFF header, a 16-byte "fmt " chunk (PCM, mono, 16 bits) and the "data" chunk.
std::vector<std::uint8_t> EncodeWave16(std::span<const std::int16_t> samples, int sampleRate);

// Reads an uncompressed PCM file with 1 or 2 channels of 8 or 16 bits. Chunks it does not know
// are skipped; a data chunk that claims more bytes than the file holds is cut to what is there.
// Anything else (not RIFF/WAVE, no format or data chunk, another encoding, no whole frame)
// gives nothing.
std::optional<WaveData> ParseWave(std::span<const std::uint8_t> bytes);

} // namespace tolvix
