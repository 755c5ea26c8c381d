// PNG writing: row filters, a small deflate compressor (LZ77 + fixed Huffman codes), chunks.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "png.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tolvix::assets {

namespace {

// Deflate's length and distance codes: base value and number of extra bits of each code.
constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                          15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
// Each code covers two to the power of its extra bits: index 8 has base 11 and one extra bit, so
// it stands for lengths 11 and 12. The entries must stay in step with kLengthBase.
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
// The last code starts at 24577 and has 13 extra bits, so it ends at 24577 + 8191 = 32768, which
// is exactly kWindow.
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Also the number of bytes Hash reads, so a position needs this many bytes left before it can be
// hashed.
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kWindow = 32768;
constexpr int kMaxChain = 64; // candidates tried per position: plenty for icons
constexpr int kHashBits = 15;

// Deflate packs bits from the least significant end; Huffman codes go in most significant bit
// first.
class BitWriter {
  public:
    void Bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            Bit((value >> i) & 1U);
        }
    }
    void Code(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            Bit((code >> i) & 1U);
        }
    }
    // Pads the last partial byte with zero bits and moves the buffer out, so it must be the last
    // call on a writer.
    std::vector<std::uint8_t> Finish() {
        if (used_ > 0) {
            bytes_.push_back(current_);
        }
        return std::move(bytes_);
    }

  private:
    void Bit(std::uint32_t bit) {
        // used_ stays in 0..7 here, and current_ is cleared after each full byte, so OR is enough
        // to set the bit.
        current_ = static_cast<std::uint8_t>(current_ | (bit << used_));
        if (++used_ == 8) {
            bytes_.push_back(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    std::vector<std::uint8_t> bytes_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of deflate for symbols 0..287.
void LiteralOrLength(BitWriter& out, int symbol) {
    // Four symbol ranges with different code lengths. Symbol 65 becomes 0x71 in 8 bits, 200
    // becomes 0x1C8 in 9 bits, and 256 becomes seven zero bits.
    if (symbol < 144) {
        out.Code(static_cast<std::uint32_t>(0x30 + symbol), 8);
    } else if (symbol < 256) {
        out.Code(static_cast<std::uint32_t>(0x190 + symbol - 144), 9);
    } else if (symbol < 280) {
        out.Code(static_cast<std::uint32_t>(symbol - 256), 7);
    } else {
        out.Code(static_cast<std::uint32_t>(0xC0 + symbol - 280), 8);
    }
}

// Finds the last base that does not exceed value, which must be at least the first base. The bases
// have to be in ascending order.
template <std::size_t N> int CodeFor(const std::array<int, N>& bases, int value) {
    int code = 0;
    while (code + 1 < static_cast<int>(N) && bases[static_cast<std::size_t>(code + 1)] <= value) {
        ++code;
    }
    return code;
}

// Writes length code, length extra bits, distance code, distance extra bits, in that order. Length
// 20 at distance 100 gives symbol 269 with 1 in two extra bits, then distance code 13 with 3 in
// five extra bits.
void Match(BitWriter& out, int length, int distance) {
    const int lc = CodeFor(kLengthBase, length);
    LiteralOrLength(out, 257 + lc);
    out.Bits(static_cast<std::uint32_t>(length - kLengthBase[static_cast<std::size_t>(lc)]),
             kLengthExtra[static_cast<std::size_t>(lc)]);
    const int dc = CodeFor(kDistanceBase, distance);
    out.Code(static_cast<std::uint32_t>(dc), 5);
    out.Bits(static_cast<std::uint32_t>(distance - kDistanceBase[static_cast<std::size_t>(dc)]),
             kDistanceExtra[static_cast<std::size_t>(dc)]);
}

// Reads three bytes from at, so callers check the remaining size first. Different triples may
// share a hash; that costs time but not correctness, because Deflate compares the real bytes.
std::size_t Hash(const std::vector<std::uint8_t>& in, std::size_t at) {
    const std::uint32_t v = static_cast<std::uint32_t>(in[at]) << 16 |
                            static_cast<std::uint32_t>(in[at + 1]) << 8 | in[at + 2];
    return (v * 2654435761U) >> (32 - kHashBits);
}

// One final block with the fixed codes; greedy matching over hash chains.
std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& in) {
    BitWriter out;
    // With the next line this writes the bits 1, 1, 0, so the low three bits of the first byte
    // hold 3.
    out.Bits(1, 1); // final block
    out.Bits(1, 2); // fixed Huffman codes
    // The newest position for each hash, or -1 for none; previous links each position to the next
    // older one with the same hash.
    std::vector<int> head(std::size_t{1} << kHashBits, -1);
    std::vector<int> previous(in.size(), -1);
    const auto insert = [&](std::size_t at) {
        if (at + kMinMatch <= in.size()) {
            const std::size_t h = Hash(in, at);
            previous[at] = head[h];
            head[h] = static_cast<int>(at);
        }
    };
    std::size_t at = 0;
    while (at < in.size()) {
        int bestLength = 0;
        int bestDistance = 0;
        if (at + kMinMatch <= in.size()) {
            // Keeps the comparison below inside the input as well as within the longest codable
            // match.
            const int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, in.size() - at));
            int candidate = head[Hash(in, at)];
            for (int tries = 0; candidate >= 0 && tries < kMaxChain; ++tries) {
                const int distance = static_cast<int>(at) - candidate;
                // Chains run from newer to older positions, so once one is too far away the rest
                // are too.
                if (distance > kWindow) {
                    break;
                }
                int length = 0;
                // The earlier copy may run into the bytes being matched. In "aaaaa" the first byte
                // is a literal and the other four become one match at distance 1.
                while (length < limit && in[static_cast<std::size_t>(candidate + length)] ==
                                             in[at + static_cast<std::size_t>(length)]) {
                    ++length;
                }
                // On equal lengths the first candidate found stays, which is the nearest and so
                // never needs a larger distance code.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                }
                candidate = previous[static_cast<std::size_t>(candidate)];
            }
        }
        if (bestLength >= kMinMatch) {
            Match(out, bestLength, bestDistance);
            // Positions inside the match are inserted too, so later data can match from the middle
            // of it.
            for (int i = 0; i < bestLength; ++i) {
                insert(at + static_cast<std::size_t>(i));
            }
            at += static_cast<std::size_t>(bestLength);
        } else {
            LiteralOrLength(out, in[at]);
            insert(at);
            ++at;
        }
    }
    // Written for empty input as well, where the result is just the block header and this symbol,
    // ten bits padded to two bytes.
    LiteralOrLength(out, 256); // end of block
    return out.Finish();
}

// Most significant byte first, as PNG fields and the zlib checksum need: 0x12345678 is stored as
// 12 34 56 78.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

// Entry n is the effect of shifting byte n through the CRC bit by bit, so Chunk can handle a whole
// byte per lookup.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

void Chunk(std::vector<std::uint8_t>& out, const char (&type)[5],
           const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so its range starts after the
    // length field.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::size_t i = start; i < out.size(); ++i) {
        crc = kCrcTable[(crc ^ out[i]) & 0xFFU] ^ (crc >> 8);
    }
    Put32(out, crc ^ 0xFFFFFFFFU);
}

// Picks whichever of left, up and upper left is closest to a + b - c. With 10, 20, 10 the estimate
// is 20, so up wins. Ties must go in the order a, b, c, because a decoder repeats the same choice.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// Each row gets the filter whose output has the smallest sum of magnitudes (the usual rule).
std::vector<std::uint8_t> FilteredRows(const RgbaImage& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> out;
    out.reserve((stride + 1) * static_cast<std::size_t>(image.height));
    std::vector<std::uint8_t> candidate(stride);
    std::vector<std::uint8_t> best(stride);
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
        const std::uint8_t* row = image.rgba.data() + y * stride;
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        long bestScore = -1;
        std::uint8_t bestType = 0;
        for (std::uint8_t type = 0; type <= 4; ++type) {
            long score = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // Four bytes back is the same channel of the pixel to the left. Neighbours outside
                // the picture count as 0, and all are taken from the unfiltered pixels.
                const int a = i >= 4 ? row[i - 4] : 0;
                const int b = up != nullptr ? up[i] : 0;
                const int c = up != nullptr && i >= 4 ? up[i - 4] : 0;
                const int predictors[] = {0, a, b, (a + b) / 2, Paeth(a, b, c)};
                // The difference wraps modulo 256: 5 minus a prediction of 10 is stored as 251 and
                // scored as magnitude 5.
                const auto value = static_cast<std::uint8_t>(row[i] - predictors[type]);
                candidate[i] = value;
                score += value < 128 ? value : 256 - value;
            }
            // The negative start value lets filter 0 win first; later filters must be strictly
            // better, so ties keep the lower type.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestType = type;
                // Swapping avoids a copy; the old contents left in candidate are fully overwritten
                // by the next filter.
                best.swap(candidate);
            }
        }
        out.push_back(bestType);
        out.insert(out.end(), best.begin(), best.end());
    }
    return out;
}

} // namespace

RgbaImage WithAlpha(const RgbImage& colour, const RgbImage& mask) {
    RgbaImage image{colour.width, colour.height, {}};
    const std::size_t pixels = static_cast<std::size_t>(colour.width * colour.height);
    image.rgba.reserve(pixels * 4);
    for (std::size_t i = 0; i < pixels; ++i) {
        image.rgba.insert(image.rgba.end(), colour.rgb.begin() + static_cast<std::ptrdiff_t>(i * 3),
                          colour.rgb.begin() + static_cast<std::ptrdiff_t>(i * 3 + 3));
        // Pixels beyond the end of the mask data become fully opaque.
        image.rgba.push_back(i * 3 < mask.rgb.size() ? mask.rgb[i * 3] : 255);
    }
    return image;
}

std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> out{0x78, 0x01}; // deflate, 32 KB window, no dictionary
    const std::vector<std::uint8_t> body = Deflate(bytes);
    out.insert(out.end(), body.begin(), body.end());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : bytes) {
        // The checksum runs over the uncompressed bytes, not the deflate output. Empty input
        // leaves a at 1 and b at 0.
        a = (a + byte) % 65521U;
        b = (b + a) % 65521U;
    }
    Put32(out, b << 16 | a);
    return out;
}

// The rgba vector must hold width * height * 4 bytes, since FilteredRows reads it through raw row
// pointers.
std::vector<std::uint8_t> EncodePng(const RgbaImage& image) {
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(image.width));
    Put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, filters, no interlace
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", ZlibCompress(FilteredRows(image)));
    Chunk(out, "IEND", {});
    return out;
}

} // namespace tolvix::assets
