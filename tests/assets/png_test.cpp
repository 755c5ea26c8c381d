// Our deflate and PNG writer against Qt's decoders: every byte and pixel must come back.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"
#include "png.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using tolvix::assets::RgbaImage;

QByteArray AsQt(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

std::vector<std::uint8_t> Noise(std::size_t count, unsigned seed, int levels = 256) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(count);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(random() % static_cast<unsigned>(levels));
    }
    return bytes;
}

// A block of noise repeated at a fixed period: matches at exactly that distance.
std::vector<std::uint8_t> Repeated(std::size_t period, std::size_t count) {
    const std::vector<std::uint8_t> block = Noise(period, 7);
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = block[i % period];
    }
    return bytes;
}

struct StreamCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

class ZlibRoundTrip : public testing::TestWithParam<StreamCase> {};

TEST_P(ZlibRoundTrip, QtInflatesTheSameBytes) {
    const std::vector<std::uint8_t>& in = GetParam().bytes;
    // qUncompress wants the length in front, big-endian.
    QByteArray framed;
    for (int shift = 24; shift >= 0; shift -= 8) {
        framed.append(static_cast<char>((in.size() >> shift) & 0xFF));
    }
    framed.append(AsQt(tolvix::assets::ZlibCompress(in)));
    const QByteArray out = qUncompress(framed);
    ASSERT_EQ(out.size(), static_cast<qsizetype>(in.size()));
    EXPECT_EQ(out, AsQt(in));
}

INSTANTIATE_TEST_SUITE_P(
    Streams, ZlibRoundTrip,
    testing::Values(StreamCase{"OneByte", {42}}, StreamCase{"Literals", Noise(5000, 1)},
                    StreamCase{"FewSymbols", Noise(20000, 2, 3)}, // many short matches
                    // Runs of each length around the longest match (258).
                    StreamCase{"Run257", std::vector<std::uint8_t>(257, 9)},
                    StreamCase{"Run258", std::vector<std::uint8_t>(258, 9)},
                    StreamCase{"Run259", std::vector<std::uint8_t>(259, 9)},
                    StreamCase{"LongRun", std::vector<std::uint8_t>(100000, 200)},
                    // Repeats at the window's edge: 32768 may be matched, 32769 may not.
                    StreamCase{"PeriodAtWindow", Repeated(32768, 70000)},
                    StreamCase{"PeriodBeyondWindow", Repeated(32769, 70000)},
                    StreamCase{"EveryDistanceCode", Repeated(24577 + 13, 60000)}),
    [](const testing::TestParamInfo<StreamCase>& param) { return param.param.name; });

struct ImageCase {
    std::string name;
    int width;
    int height;
    std::function<std::uint8_t(int x, int y, int channel)> value;
};

class PngRoundTrip : public testing::TestWithParam<ImageCase> {};

TEST_P(PngRoundTrip, QtReadsEveryPixel) {
    const ImageCase& c = GetParam();
    RgbaImage image{c.width, c.height, {}};
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                image.rgba.push_back(c.value(x, y, channel));
            }
        }
    }
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(AsQt(tolvix::assets::EncodePng(image)), "PNG"));
    ASSERT_EQ(decoded.width(), c.width);
    ASSERT_EQ(decoded.height(), c.height);
    decoded = decoded.convertToFormat(QImage::Format_RGBA8888);
    int wrong = 0;
    for (int y = 0; y < c.height; ++y) {
        const uchar* row = decoded.constScanLine(y);
        for (int i = 0; i < c.width * 4; ++i) {
            wrong += row[i] != image.rgba[static_cast<std::size_t>((y * c.width) * 4 + i)];
        }
    }
    EXPECT_EQ(wrong, 0);
}

std::uint8_t Hashed(int x, int y, int channel) {
    return static_cast<std::uint8_t>((x * 73856093) ^ (y * 19349663) ^ (channel * 83492791));
}

// Each picture favours another row filter: flat (none), gradients (sub, up, average, Paeth).
INSTANTIATE_TEST_SUITE_P(
    Images, PngRoundTrip,
    testing::Values(
        ImageCase{"OnePixel", 1, 1, [](int, int, int ch) { return std::uint8_t(ch * 60 + 10); }},
        ImageCase{"FlatWide", 301, 3,
                  [](int, int, int ch) { return std::uint8_t(ch == 3 ? 255 : 90); }},
        ImageCase{"Noise", 37, 29, Hashed},
        ImageCase{"Gradients", 64, 64,
                  [](int x, int y, int ch) {
                      const int v[] = {x * 4, y * 4, (x + y) * 2, 255 - x - y};
                      return static_cast<std::uint8_t>(v[ch]);
                  }},
        // Small noise on a slope: all predictors close, so ties between them decide.
        ImageCase{"NoisySlope", 80, 60,
                  [](int x, int y, int ch) {
                      return static_cast<std::uint8_t>(x * 2 + y * (ch + 1) + Hashed(x, y, ch) % 4);
                  }},
        ImageCase{"Tall", 3, 500,
                  [](int x, int y, int ch) { return std::uint8_t((x + y * ch) % 251); }}),
    [](const testing::TestParamInfo<ImageCase>& param) { return param.param.name; });

// The installed icons: transparent outside the rounded board, opaque inside, and the partly
// transparent edge carries the board's colour, not the dialogs' grey.
TEST(DesktopIcon, TransparentCornersOpaqueBoardNoGreyFringe) {
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const RgbaImage icon = tolvix::assets::DesktopIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size * size * 4));
        const auto at = [&](int x, int y, int channel) {
            return icon.rgba[static_cast<std::size_t>((y * size + x) * 4 + channel)];
        };
        for (const auto& [x, y] :
             {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
            EXPECT_EQ(at(x, y, 3), 0) << x << "," << y;
        }
        EXPECT_EQ(at(size / 2, size / 2, 3), 255);
        EXPECT_EQ(at(size / 2, size / 8, 3), 255);
        int edge = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int alpha = at(x, y, 3);
                if (alpha > 0 && alpha < 255) {
                    ++edge;
                    // Wood is warm: red well above blue. Grey would have them equal.
                    EXPECT_GT(at(x, y, 0) - at(x, y, 2), 30) << x << "," << y;
                }
            }
        }
        EXPECT_GT(edge, 0); // the corners are rounded and smoothed
    }
}

} // namespace
