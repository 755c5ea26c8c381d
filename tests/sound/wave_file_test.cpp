// The sounds' file format: the bytes the writer puts down and what the reader accepts.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wave_file.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tolvix {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Puts the least significant byte first. The top byte is cast before its shift because a uint8_t
// promotes to int, where 0x80 or more shifted by 24 would not fit. The caller must make sure that
// at + 3 is inside the vector, since operator[] does not check.
std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint32_t Le16(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}
std::string Id(const Bytes& b, std::size_t at) {
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

// A hand-made file: header, then chunks laid down exactly as given.
class FileBuilder {
  public:
    // The RIFF size stays 0 in every built file, the accepted ones included, so those cases also
    // require the reader to get by without a right size there.
    FileBuilder() { Text("RIFF").U32(0).Text("WAVE"); }
    FileBuilder& Text(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Keeps the low 16 bits and drops the rest, low byte first.
    FileBuilder& U16(std::uint32_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    // The low half goes first, so 0x11223344 becomes 44 33 22 11.
    FileBuilder& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    FileBuilder& Fmt(int tag, int channels, int rate, int bits) {
        // Bytes per frame: 2 channels of 8 bits give 2, 3 channels of 16 bits give 6.
        const auto frame = static_cast<std::uint32_t>(channels * bits / 8);
        Text("fmt ")
            .U32(16)
            .U16(static_cast<std::uint32_t>(tag))
            .U16(static_cast<std::uint32_t>(channels));
        return U32(static_cast<std::uint32_t>(rate))
            .U32(static_cast<std::uint32_t>(rate) * frame)
            .U16(frame)
            .U16(static_cast<std::uint32_t>(bits));
    }
    // A chunk header claiming "size" bytes followed by "present" bytes of body.
    FileBuilder& Chunk(const std::string& id, std::uint32_t size, std::size_t present) {
        Text(id).U32(size);
        // The body length is independent of the claimed size and no padding is added. A padded odd
        // chunk must ask for its extra byte itself, as LIST does with size 3 and 4 bytes present.
        bytes.insert(bytes.end(), present, 0x80);
        return *this;
    }
    Bytes bytes;
};

TEST(WaveWriter, WritesAMono16BitPcmFile) {
    // Covers both signs, both ends of the range, and 0x1234, which would read back as 0x3412 if
    // the bytes were swapped.
    const std::vector<std::int16_t> samples{0, 1, -1, 0x1234, 32767, -32768};
    const Bytes file = EncodeWave16(samples, 22050);

    // An ASSERT, because the unchecked reads below go up to byte 44 + 2 * 6 = 56 and would run
    // past a shorter file.
    ASSERT_EQ(file.size(), 44u + 2 * samples.size());
    EXPECT_EQ(Id(file, 0), "RIFF");
    // The RIFF size leaves out its own id and size field: 56 - 8 = 48 here.
    EXPECT_EQ(Le32(file, 4), file.size() - 8);
    EXPECT_EQ(Id(file, 8), "WAVE");
    EXPECT_EQ(Id(file, 12), "fmt ");
    EXPECT_EQ(Le32(file, 16), 16u);    // format chunk size
    EXPECT_EQ(Le16(file, 20), 1u);     // PCM
    EXPECT_EQ(Le16(file, 22), 1u);     // mono
    EXPECT_EQ(Le32(file, 24), 22050u); // frames per second
    EXPECT_EQ(Le32(file, 28), 44100u); // bytes per second
    EXPECT_EQ(Le16(file, 32), 2u);     // bytes per frame
    EXPECT_EQ(Le16(file, 34), 16u);    // bits
    EXPECT_EQ(Id(file, 36), "data");
    EXPECT_EQ(Le32(file, 40), 2 * samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Le16 gives an unsigned value; the cast brings the sign back, so 0xFFFF compares as -1.
        EXPECT_EQ(static_cast<std::int16_t>(Le16(file, 44 + 2 * i)), samples[i]) << "sample " << i;
    }
}

TEST(WaveWriter, ReadsBackWhatItWrote) {
    const std::vector<std::int16_t> samples(11025, 7); // half a second
    const auto data = ParseWave(EncodeWave16(samples, 22050));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->format.sampleRate, 22050);
    EXPECT_EQ(data->format.channels, 1);
    EXPECT_EQ(data->format.bitsPerSample, 16);
    EXPECT_EQ(data->offset, 44u);
    EXPECT_EQ(data->size, 2 * samples.size());
    EXPECT_EQ(data->DurationMs(), 500);
}

struct ReadCase {
    const char* name;
    Bytes bytes;
    bool accepted;
    // Rejected cases leave these last three at their defaults, as the test returns before it looks
    // at them.
    std::size_t offset = 0; // where the samples start, when accepted
    std::size_t size = 0;
    int durationMs = 0;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ReadCase. Failures
// then show the case's name instead of its bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class WaveReader : public testing::TestWithParam<ReadCase> {};

TEST_P(WaveReader, AcceptsPlainPcmAndNeverReadsPastTheEnd) {
    const ReadCase& c = GetParam();
    const auto data = ParseWave(c.bytes);
    ASSERT_EQ(data.has_value(), c.accepted);
    if (!data) {
        return;
    }
    EXPECT_EQ(data->offset, c.offset);
    EXPECT_EQ(data->size, c.size);
    // Measured against the real length, not the claimed one: the cut case gives 44 + 100 = 144,
    // exactly the end of its file.
    EXPECT_LE(data->offset + data->size, c.bytes.size());
    EXPECT_EQ(data->DurationMs(), c.durationMs);
}

// keep must not exceed the length, or resize would append zeros. Keeping 30 leaves the 12-byte
// header, the 8-byte chunk header and 10 of the 16 format bytes.
Bytes Truncated(Bytes b, std::size_t keep) {
    b.resize(keep);
    return b;
}

// Samples normally start at 12 + 24 + 8 = 44; the skipped LIST chunk adds 8 + 4, giving 56. The
// half frame case has 10 bytes in 4-byte frames, so 8 bytes or 2 frames remain, 2 ms at 1000 Hz.
// Names become test names and must be unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Files, WaveReader,
    testing::Values(
        ReadCase{"eight_bit_stereo_at_11025",
                 FileBuilder().Fmt(1, 2, 11025, 8).Chunk("data", 4410, 4410).bytes, true, 44, 4410,
                 200},
        ReadCase{"unknown_chunks_are_skipped_with_their_padding",
                 FileBuilder().Chunk("LIST", 3, 4).Fmt(1, 1, 22050, 16).Chunk("data", 4, 4).bytes,
                 true, 56, 4, 0},
        ReadCase{"data_claiming_more_than_the_file_holds_is_cut",
                 FileBuilder().Fmt(1, 1, 1000, 16).Chunk("data", 0xFFFFFFF0u, 100).bytes, true, 44,
                 100, 50},
        ReadCase{"half_a_frame_at_the_end_is_dropped",
                 FileBuilder().Fmt(1, 2, 1000, 16).Chunk("data", 10, 10).bytes, true, 44, 8, 2},
        ReadCase{"not_riff",
                 [] {
                     // Builds an acceptable file and then spoils one byte, so the id alone can
                     // cause the refusal.
                     auto b = FileBuilder().Fmt(1, 1, 22050, 16).Chunk("data", 2, 2).bytes;
                     b[0] = 'X';
                     return b;
                 }(),
                 false},
        ReadCase{"empty", Bytes{}, false}, ReadCase{"header_only", FileBuilder().bytes, false},
        ReadCase{"cut_inside_the_format_chunk",
                 Truncated(FileBuilder().Fmt(1, 1, 22050, 16).bytes, 30), false},
        ReadCase{"data_before_format", FileBuilder().Chunk("data", 2, 2).Fmt(1, 1, 22050, 16).bytes,
                 false},
        ReadCase{"floating_point_samples",
                 FileBuilder().Fmt(3, 1, 22050, 32).Chunk("data", 8, 8).bytes, false},
        ReadCase{"three_channels", FileBuilder().Fmt(1, 3, 22050, 16).Chunk("data", 6, 6).bytes,
                 false},
        ReadCase{"24_bits", FileBuilder().Fmt(1, 1, 22050, 24).Chunk("data", 6, 6).bytes, false},
        ReadCase{"zero_rate", FileBuilder().Fmt(1, 1, 0, 16).Chunk("data", 2, 2).bytes, false},
        ReadCase{"no_samples", FileBuilder().Fmt(1, 1, 22050, 16).Chunk("data", 0, 0).bytes, false},
        ReadCase{"no_data_chunk", FileBuilder().Fmt(1, 1, 22050, 16).bytes, false},
        ReadCase{"huge_unknown_chunk_hides_the_data",
                 FileBuilder()
                     .Fmt(1, 1, 22050, 16)
                     .Chunk("junk", 0xFFFFFFFFu, 8)
                     .Chunk("data", 2, 2)
                     .bytes,
                 false},
        ReadCase{"odd_chunk_ending_the_file",
                 FileBuilder().Fmt(1, 1, 22050, 16).Chunk("LIST", 1, 1).bytes, false}),
    [](const testing::TestParamInfo<ReadCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace tolvix
