// 256-colour pictures: quantising a drawing to a colour table and writing it as a BMP file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace tolvix::assets {

namespace {

// Turns a true-colour drawing into a 256-colour picture and lays it out as the bytes of a BMP
// file. Quantise counts the distinct colours; up to 256 become the palette unchanged, more are
// divided by MedianCut into ranges whose averages become the palette, and every pixel then gets
// the index of its nearest entry. EncodeBmp adds headers, palette and padded rows. MedianCut
// reorders the bins in place and its ranges are positions in that order, so the bins must stay as
// they are until the averages are taken.
constexpr std::size_t kColours = 256;

// One distinct colour and the number of pixels that have it.
struct Bin {
    PaletteColour colour;
    std::uint64_t count = 0;
};

// Half-open: end is one past the last bin.
struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Packs red, green and blue into one number, {1, 2, 3} into 0x010203. No two colours share a key,
// so it serves for lookup and for breaking ties.
std::uint32_t Key(const PaletteColour& c) {
    return static_cast<std::uint32_t>(c[0]) << 16 | static_cast<std::uint32_t>(c[1]) << 8 | c[2];
}

// The channel with the widest spread in a range, and that spread.
std::pair<int, int> WidestChannel(const std::vector<Bin>& bins, Range range) {
    int best = 0;
    int spread = -1;
    for (int channel = 0; channel < 3; ++channel) {
        int lo = 255;
        int hi = 0;
        for (std::size_t i = range.begin; i < range.end; ++i) {
            lo = std::min<int>(lo, bins[i].colour[static_cast<std::size_t>(channel)]);
            hi = std::max<int>(hi, bins[i].colour[static_cast<std::size_t>(channel)]);
        }
        // Strictly greater, so on equal spreads the earlier channel wins.
        if (hi - lo > spread) {
            spread = hi - lo;
            best = channel;
        }
    }
    return {best, spread};
}

std::uint64_t Population(const std::vector<Bin>& bins, Range range) {
    std::uint64_t total = 0;
    for (std::size_t i = range.begin; i < range.end; ++i) {
        total += bins[i].count;
    }
    return total;
}

// Median cut: split the box whose widest channel spread times population is largest.
std::vector<Range> MedianCut(std::vector<Bin>& bins) {
    std::vector<Range> boxes{{0, bins.size()}};
    while (boxes.size() < kColours) {
        // An index past the last box means that none has been picked yet.
        std::size_t pick = boxes.size();
        double bestScore = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2) {
                continue;
            }
            // A spread of 100 over 50 pixels scores 5000 and is split before a spread of 200 over
            // 20 pixels, which scores 4000.
            const double score = static_cast<double>(WidestChannel(bins, boxes[b]).second) *
                                 static_cast<double>(Population(bins, boxes[b]));
            if (pick == boxes.size() || score > bestScore) {
                pick = b;
                bestScore = score;
            }
        }
        // Every box is down to one colour. More than 256 bins, as Quantise passes, never get here.
        if (pick == boxes.size()) {
            break;
        }
        const Range box = boxes[pick];
        const auto channel = static_cast<std::size_t>(WidestChannel(bins, box).first);
        const auto first = bins.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = bins.begin() + static_cast<std::ptrdiff_t>(box.end);
        // The key settles equal channel values, so the order, and with it the palette, does not
        // depend on how std::sort treats ties.
        std::sort(first, last, [channel](const Bin& a, const Bin& b) {
            return a.colour[channel] != b.colour[channel] ? a.colour[channel] < b.colour[channel]
                                                          : Key(a.colour) < Key(b.colour);
        });
        const std::uint64_t half = Population(bins, box) / 2;
        std::uint64_t seen = 0;
        std::size_t cut = box.begin + 1;
        // Cuts after the bin that brings the count to half: counts 5, 1, 1, 1 have half 4 and are
        // cut after the first. The loop leaves out the last bin, so with 1, 1, 1, 5 the right part
        // still gets the 5 and neither part is empty.
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            seen += bins[i].count;
            cut = i + 1;
            if (seen >= half) {
                break;
            }
        }
        boxes[pick] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }
    return boxes;
}

PaletteColour Average(const std::vector<Bin>& bins, Range range) {
    std::array<std::uint64_t, 3> sum{};
    const std::uint64_t total = Population(bins, range);
    for (std::size_t i = range.begin; i < range.end; ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            sum[c] += bins[i].colour[c] * bins[i].count;
        }
    }
    PaletteColour out{};
    for (std::size_t c = 0; c < 3; ++c) {
        // Weighted by pixel count and rounded to nearest: one pixel of 10 and one of 13 give (23 +
        // 1) / 2 = 12. The range must not be empty, as total is the divisor.
        out[c] = static_cast<std::uint8_t>((sum[c] + total / 2) / total);
    }
    return out;
}

std::uint8_t Nearest(const std::vector<PaletteColour>& palette, std::size_t used,
                     const PaletteColour& c) {
    std::size_t best = 0;
    int bestDistance = 1 << 30;
    // Only the filled entries are compared, not the black ones after them. Equal distances go to
    // the lower index.
    for (std::size_t i = 0; i < used; ++i) {
        int distance = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const int d = palette[i][k] - c[k];
            distance += d * d;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8 & 0xFF));
}

// Low byte first, as BMP needs it: 1078, or 0x436, becomes 36 04 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

IndexedImage Quantise(const RgbImage& image) {
    std::map<std::uint32_t, Bin> histogram;
    const std::size_t pixels = image.rgb.size() / 3;
    for (std::size_t p = 0; p < pixels; ++p) {
        const PaletteColour c{image.rgb[3 * p], image.rgb[3 * p + 1], image.rgb[3 * p + 2]};
        Bin& bin = histogram[Key(c)];
        bin.colour = c;
        ++bin.count;
    }
    std::vector<Bin> bins;
    bins.reserve(histogram.size());
    // The map runs in key order, so the same picture gives the same palette each time.
    for (const auto& [key, bin] : histogram) {
        bins.push_back(bin);
    }

    IndexedImage out{image.width, image.height, std::vector<PaletteColour>(kColours), {}};
    std::size_t used = 0;
    if (bins.size() <= kColours) {
        for (const Bin& bin : bins) {
            out.palette[used++] = bin.colour;
        }
    } else {
        for (const Range& box : MedianCut(bins)) {
            out.palette[used++] = Average(bins, box);
        }
    }

    // Remembers the entry found for each colour, so the palette is searched once per colour and
    // not once per pixel.
    std::map<std::uint32_t, std::uint8_t> chosen;
    out.index.reserve(pixels);
    for (std::size_t p = 0; p < pixels; ++p) {
        const PaletteColour c{image.rgb[3 * p], image.rgb[3 * p + 1], image.rgb[3 * p + 2]};
        const auto [at, inserted] = chosen.try_emplace(Key(c), 0);
        if (inserted) {
            at->second = Nearest(out.palette, used, c);
        }
        out.index.push_back(at->second);
    }
    return out;
}

std::vector<std::uint8_t> EncodeBmp(const IndexedImage& image) {
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    // Rounds a row up to a multiple of 4 bytes: width 5 gives 8, width 32 stays 32.
    const std::uint32_t stride = (width + 3) / 4 * 4;
    // 14 + 40 + 1024 = 1078, which holds only if the palette has exactly 256 entries.
    const std::uint32_t bitsOffset = 14 + 40 + 4 * kColours;
    const std::uint32_t fileSize = bitsOffset + stride * height;

    std::vector<std::uint8_t> out;
    out.reserve(fileSize);
    out.push_back('B');
    out.push_back('M');
    Put32(out, fileSize);
    Put32(out, 0);
    Put32(out, bitsOffset);

    Put32(out, 40);
    Put32(out, width);
    Put32(out, height); // positive: bottom-up
    Put16(out, 1);      // planes
    Put16(out, 8);      // bits per pixel
    Put32(out, 0);      // no compression
    Put32(out, stride * height);
    Put32(out, 2835); // 72 dots per inch
    Put32(out, 2835);
    Put32(out, kColours);
    Put32(out, 0);

    for (const PaletteColour& c : image.palette) {
        out.push_back(c[2]);
        out.push_back(c[1]);
        out.push_back(c[0]);
        out.push_back(0);
    }
    // Tests before it decrements, so the unsigned counter runs from height - 1 down to 0 and a
    // height of 0 writes no rows.
    for (std::uint32_t row = height; row-- > 0;) {
        const auto first = image.index.begin() + static_cast<std::ptrdiff_t>(row * width);
        out.insert(out.end(), first, first + static_cast<std::ptrdiff_t>(width));
        out.resize(out.size() + (stride - width), 0);
    }
    return out;
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error that appears only then is still seen by the check
    // below. A failed open or write leaves the same flag set.
    file.close();
    return !file.fail();
}

} // namespace tolvix::assets
