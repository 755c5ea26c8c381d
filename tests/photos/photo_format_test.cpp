// The packed-image parser against a table of crafted photo files, and the photo file reader.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "crafted_photos.h"
#include "display/palette.h"
#include "display/photo_format.h"
#include "support/fakes.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvix::test {
namespace {

// Checks the packed-image parser and the photo file reader against files whose content is known.
// Each row of kFiles is turned into bytes by FileOf, stripped of its file header by
// PackedImageOfFile, then given separately to MakePhotoPalette and DecodePackedImage, whose
// results are compared with CraftedColour and CraftedPixel. Because those expectations come from
// the same helpers that generate the files, further tests spell out stored bytes and resulting
// pixels by hand. The last group writes files, links and pipes to a temporary directory and checks
// the status that ReadPhotoFile reports for them.
struct FileCase {
    const char* name;
    PhotoRecipe recipe;
    bool decodes;
    bool hasPalette;
    int colours = 0;                     // palette entries when hasPalette
    std::vector<std::uint8_t> literal{}; // when not empty: the file instead of recipe
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of a dump of the struct's bytes.
void PrintTo(const FileCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<std::uint8_t> FileOf(const FileCase& c) {
    return c.literal.empty() ? MakePhotoFile(c.recipe) : c.literal;
}

// Palette and picture are judged apart, since the palette needs no pixel data: TruncatedPixelData
// loses one byte of real pixels, so it has 256 colours but no picture, while ColoursUsed257 has
// neither. A true-colour file without a table has a palette of 0 entries, which is not the same as
// having none. LastRowWithoutPadding stores 4 + 4 + 4 + 4 + 3 = 19 pixel bytes and must still
// decode. Rows here leave the recipe's table empty, because the test compares palettes with
// CraftedColour.
const FileCase kFiles[] = {
    {"Info8Bit128", {}, true, true, 256},
    {"Info8Bit64", {.width = 64, .height = 64}, true, true, 256},
    {"Core8Bit", {.headerSize = 12, .width = 32, .height = 24}, true, true, 256},
    // Any header size but 40 is a core header; the table follows the whole header.
    {"CoreOfOddSize", {.headerSize = 64, .width = 16, .height = 16, .bitCount = 4}, true, true, 16},
    {"ColoursUsedZeroTakesBitCount",
     {.width = 16, .height = 16, .coloursUsed = 0},
     true,
     true,
     256},
    {"ColoursUsed16", {.width = 16, .height = 16, .coloursUsed = 16}, true, true, 16},
    {"ColoursUsed256", {.width = 8, .height = 8, .coloursUsed = 256}, true, true, 256},
    {"ColoursUsed257", {.width = 8, .height = 8, .coloursUsed = 257}, false, false},
    {"ColoursUsed300", {.width = 16, .height = 16, .coloursUsed = 300}, false, false},
    {"ColourTableBeyondBlock",
     {.width = 4, .height = 4, .coloursUsed = 200, .tableEntries = 10, .rawBits = {1}},
     false,
     false},
    {"ColoursUsedHuge",
     {.width = 4, .height = 4, .coloursUsed = 0xFFFFFFFF, .tableEntries = 4},
     false,
     false},
    {"TruncatedPixelData", {.cutBytes = 1}, false, true, 256},
    {"PixelDataMissing", {.width = 16, .height = 16, .cutBytes = 16 * 16}, false, true, 256},
    {"LastRowWithoutPadding", {.width = 3, .height = 5, .lastRowPadded = false}, true, true, 256},
    {"HeaderSizeAllOnes", {.headerSize = 0xFFFFFFFF, .width = 16, .height = 16}, false, false},
    {"HeaderSizeZero", {.headerSize = 0, .width = 16, .height = 16}, false, false},
    {"HeaderSizeEight", {.headerSize = 8, .width = 16, .height = 16}, false, false},
    {"WidthMinus128", {.width = -128}, false, true, 256},
    {"HeightMinus128TopDown", {.height = -128}, false, true, 256},
    {"WidthZero", {.width = 0, .height = 16}, false, true, 256},
    {"WidthHugeWithLittleData",
     {.width = 0x7FFFFFFF, .height = 2, .rawBits = {0, 0, 0, 0}},
     false,
     true,
     256},
    {"CoreSidesBeyondLimit",
     {.headerSize = 12, .width = 65535, .height = 65535, .bitCount = 24, .rawBits = {0}},
     false,
     true,
     0},
    // Every row present, but more pixels than the decoder allocates for one picture.
    {"PixelCountBeyondLimit", {.width = 16384, .height = 1025, .bitCount = 1}, false, true, 2},
    {"OneBit", {.width = 37, .height = 9, .bitCount = 1}, true, true, 2},
    {"FourBit", {.width = 13, .height = 7, .bitCount = 4}, true, true, 16},
    {"SixteenBit", {.width = 7, .height = 5, .bitCount = 16}, true, true, 0},
    {"TwentyFourBit", {.width = 21, .height = 6, .bitCount = 24}, true, true, 0},
    {"TwentyFourBitWithColourTable",
     {.width = 5, .height = 5, .bitCount = 24, .coloursUsed = 4},
     true,
     true,
     4},
    {"ThirtyTwoBit", {.width = 6, .height = 4, .bitCount = 32}, true, true, 0},
    {"CoreTwentyFourBit",
     {.headerSize = 12, .width = 9, .height = 3, .bitCount = 24},
     true,
     true,
     0},
    {"BitCountSeven", {.width = 8, .height = 8, .bitCount = 7, .rawBits = {0}}, false, true, 0},
    {"Compressed", {.width = 8, .height = 8, .compression = 1}, false, true, 256},
    {"EmptyPackedImage", {}, false, false, 0, {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// Carries the parameter type; the cases themselves come from INSTANTIATE_TEST_SUITE_P below.
class PhotoFile : public testing::TestWithParam<FileCase> {};

TEST_P(PhotoFile, DecodesOrRefusesAsExpected) {
    const FileCase& c = GetParam();
    const std::vector<std::uint8_t> file = FileOf(c);
    const auto packed = PackedImageOfFile(file);
    // Holds even for the files that are refused later, as no row is shorter than the file header.
    // EmptyPackedImage is exactly 14 bytes and leaves a packed image of size 0.
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(packed->size(), file.size() - kFileHeaderSize);

    const auto palette = MakePhotoPalette(*packed);
    // Checked before decoding, so that files without a usable picture still have their palette
    // tested.
    ASSERT_EQ(palette.has_value(), c.hasPalette);
    if (palette) {
        // Has to stop the test on a mismatch, because the loop below indexes entries up to the
        // expected count.
        ASSERT_EQ(palette->count(), static_cast<std::size_t>(c.colours));
        for (int i = 0; i < c.colours; ++i) {
            const Rgb want = CraftedColour(i);
            EXPECT_EQ(palette->entries[static_cast<std::size_t>(i)],
                      (PaletteEntry{want.r, want.g, want.b, 0}))
                << "entry " << i;
        }
    }

    const auto decoded = DecodePackedImage(*packed);
    ASSERT_EQ(decoded.has_value(), c.decodes);
    // For a refused file the refusal is the whole expectation; there is no picture to compare.
    if (!decoded) {
        return;
    }
    EXPECT_EQ(decoded->width, std::abs(c.recipe.width));
    EXPECT_EQ(decoded->height, std::abs(c.recipe.height));
    // A picture carries its colour table too, with the same count as the palette: 4 for the 24-bit
    // file that has a table, 0 for the one that has none.
    EXPECT_EQ(decoded->colours.size(), static_cast<std::size_t>(c.colours));
    int wrong = 0;
    for (int y = 0; y < decoded->height; ++y) {
        for (int x = 0; x < decoded->width; ++x) {
            // The counter goes up only when the pixels differ, because && evaluates its right side
            // last. The first three differences are printed and the later ones merely counted, so
            // a wholly wrong picture does not flood the log.
            if (decoded->Pixel(x, y) != CraftedPixel(c.recipe, x, y) && wrong++ < 3) {
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") = " << std::hex
                              << decoded->Pixel(x, y) << ", want " << CraftedPixel(c.recipe, x, y);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The case name becomes part of the test name, so a new row needs a unique name made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Crafted, PhotoFile, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<FileCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(PhotoFileHeader, IsIgnoredButMustBePresent) {
    std::vector<std::uint8_t> file = MakePhotoFile({.width = 16, .height = 16});
    const auto clean = DecodePackedImage(*PackedImageOfFile(file));
    // Overwrites all 14 bytes, the leading "BM" included, so neither the signature nor the sizes
    // and offsets may influence the result.
    std::fill(file.begin(), file.begin() + kFileHeaderSize, std::uint8_t{0xEE});
    const auto junk = DecodePackedImage(*PackedImageOfFile(file));
    ASSERT_TRUE(clean && junk);
    EXPECT_EQ(clean->pixels, junk->pixels);

    // 13 is the longest input that is still too short; 14 bytes would already give an empty packed
    // image.
    for (const std::size_t size : {0u, 1u, 13u}) {
        const std::vector<std::uint8_t> shortFile(size, 'B');
        EXPECT_FALSE(PackedImageOfFile(shortFile).has_value()) << size << " bytes";
    }
}

// Bit order, nibble order and bottom-up rows written out by hand.
TEST(PackedPixels, FollowTheStoredLayout) {
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    // Decoded pixels are opaque, with alpha in the top byte, then red, green and blue.
    constexpr std::uint32_t B = 0xFF000000;
    constexpr std::uint32_t W = 0xFFFFFFFF;

    // 1 bit, 10 x 2: the bottom row is stored first, the leftmost pixel in the top bit.
    const auto one = DecodePackedImage(
        *PackedImageOfFile(MakePhotoFile({.width = 10,
                                          .height = 2,
                                          .bitCount = 1,
                                          .table = {black, white},
                                          .rawBits = {0x80, 0x40, 0, 0, 0x01, 0, 0, 0}})));
    ASSERT_TRUE(one);
    // The result lists the top row first, which is the second group of four stored bytes: 0x01
    // sets pixel 7. In the bottom row 0x80 sets pixel 0, and 0x40 in the second byte sets pixel 8
    // + 1 = 9. The remaining two bytes of each group are padding.
    EXPECT_EQ(one->pixels, (std::vector<std::uint32_t>{B, B, B, B, B, B, B, W, B, B, //
                                                       W, B, B, B, B, B, B, B, B, W}));

    // 4 bits, 3 x 2: the high nibble is the left pixel.
    const Rgb red{255, 0, 0};
    const Rgb green{0, 255, 0};
    const Rgb blue{0, 0, 255};
    const auto four = DecodePackedImage(
        *PackedImageOfFile(MakePhotoFile({.width = 3,
                                          .height = 2,
                                          .bitCount = 4,
                                          .coloursUsed = 4,
                                          .table = {black, red, green, blue},
                                          .rawBits = {0x12, 0x30, 0, 0, 0x30, 0x00, 0, 0}})));
    ASSERT_TRUE(four);
    // The top row comes from 0x30, 0x00: index 3 is blue, then two of index 0. The bottom row,
    // 0x12, 0x30, reads 1, 2, 3 as red, green, blue, and the low nibble of its second byte is
    // unused.
    EXPECT_EQ(four->pixels, (std::vector<std::uint32_t>{0xFF0000FF, B, B, //
                                                        0xFFFF0000, 0xFF00FF00, 0xFF0000FF}));

    // 24 bits, 2 x 2: blue, green, red; each row padded to 8 bytes.
    const auto rgb = DecodePackedImage(*PackedImageOfFile(
        MakePhotoFile({.width = 2,
                       .height = 2,
                       .bitCount = 24,
                       .rawBits = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}})));
    ASSERT_TRUE(rgb);
    // The stored bytes 7, 8, 9 are blue, green and red of the top left pixel, hence 0xFF090807.
    // Taking the padding for pixels would shift the second row by two bytes.
    EXPECT_EQ(rgb->pixels,
              (std::vector<std::uint32_t>{0xFF090807, 0xFF0C0B0A, 0xFF030201, 0xFF060504}));

    // 16 bits: 5-5-5 with the top bit ignored; full intensity stays white.
    const auto high = DecodePackedImage(*PackedImageOfFile(MakePhotoFile(
        {.width = 2, .height = 1, .bitCount = 16, .rawBits = {0xFF, 0xFF, 0x1F, 0x00}})));
    ASSERT_TRUE(high);
    // 0xFFFF has all three colour fields at 31, which must widen to 255 and not stop at 248.
    // 0x001F fills just the lowest field, blue.
    EXPECT_EQ(high->pixels, (std::vector<std::uint32_t>{W, 0xFF0000FF}));

    // An index beyond the colour table shows black.
    const auto outside =
        DecodePackedImage(*PackedImageOfFile(MakePhotoFile({.width = 2,
                                                            .height = 1,
                                                            .coloursUsed = 2,
                                                            .table = {white, white},
                                                            .rawBits = {1, 200, 0, 0}})));
    ASSERT_TRUE(outside);
    // Both table entries are white, so the black pixel can only come from the handling of index
    // 200. The file as a whole is still accepted.
    EXPECT_EQ(outside->pixels, (std::vector<std::uint32_t>{W, B}));
}

TEST(PhotoPalette, IsTheVersion300RecordOfTheColourTable) {
    const std::vector<Rgb> table{{1, 2, 3}, {40, 50, 60}, {255, 128, 0}};
    const std::vector<PaletteEntry> want{{1, 2, 3, 0}, {40, 50, 60, 0}, {255, 128, 0, 0}};

    // Three colours used at 8 bits per pixel: the palette takes its length from the header field
    // and not from the 256 that the bit count would give.
    const auto infoFile =
        MakePhotoFile({.width = 2, .height = 2, .coloursUsed = 3, .table = table});
    const auto info = MakePhotoPalette(*PackedImageOfFile(infoFile));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, 0x300);
    EXPECT_EQ(info->count(), 3u);
    // The order of the table is kept, the colours are turned back to red, green, blue, and the
    // fourth byte is 0.
    EXPECT_EQ(info->entries, want);
    // Stored as blue, green, red, reserved right after the 40-byte header.
    EXPECT_EQ((std::vector<int>{infoFile[14 + 40], infoFile[14 + 41], infoFile[14 + 42]}),
              (std::vector<int>{3, 2, 1}));

    // A core header keeps 3-byte entries right after its 12 bytes.
    const auto core =
        MakePhotoPalette(*PackedImageOfFile(MakePhotoFile({.headerSize = 12,
                                                           .width = 2,
                                                           .height = 2,
                                                           .bitCount = 1,
                                                           .table = {table[0], table[1]}})));
    ASSERT_TRUE(core);
    // One bit per pixel implies two entries in a core header, which has no field for the number of
    // colours. Reading them as 4-byte entries would already garble the second one.
    EXPECT_EQ(core->entries, (std::vector<PaletteEntry>{want[0], want[1]}));

    const auto trueColour = MakePhotoPalette(
        *PackedImageOfFile(MakePhotoFile({.width = 2, .height = 2, .bitCount = 24})));
    // No colour table still gives a palette, one with a version and no entries; an absent result
    // is kept for images that are refused.
    ASSERT_TRUE(trueColour);
    EXPECT_EQ(trueColour->version, 0x300);
    EXPECT_TRUE(trueColour->entries.empty());
}

class PhotoFileOnDisk : public testing::Test {
  protected:
    // The stream is closed when the function returns, so the bytes have reached the file before
    // the caller opens the path. An empty vector leaves an existing file of length 0.
    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = dir.path() / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    TempDir dir;
};

TEST_F(PhotoFileOnDisk, ReadsThePackedImageAfterTheFileHeader) {
    const auto file = MakePhotoFile({.width = 8, .height = 8});
    // The second argument is a size limit, here 1 MiB; the file has 14 + 40 + 1024 + 64 = 1142
    // bytes and stays well below it.
    const PhotoFileRead read = ReadPhotoFile(Write("Player1.zbk", file), 1 << 20);
    ASSERT_EQ(read.status, PhotoFileRead::Status::Ok);
    EXPECT_EQ(read.packed, std::vector<std::uint8_t>(file.begin() + 14, file.end()));

    // Exactly the file header: an empty packed image, which the parser then refuses.
    const PhotoFileRead bare =
        ReadPhotoFile(Write("bare.zbk", std::vector<std::uint8_t>(14, 0)), 1 << 20);
    // The reader judges the file header alone, so this is Ok, whereas the five-byte file in the
    // next test is Unusable.
    EXPECT_EQ(bare.status, PhotoFileRead::Status::Ok);
    EXPECT_TRUE(bare.packed.empty());
}

TEST_F(PhotoFileOnDisk, TellsMissingUnusableAndUnreadableApart) {
    using Status = PhotoFileRead::Status;
    EXPECT_EQ(ReadPhotoFile(dir.path() / "none.zbk", 1 << 20).status, Status::Missing);
    EXPECT_EQ(ReadPhotoFile(Write("short.zbk", {'B', 'M', 1, 2, 3}), 1 << 20).status,
              Status::Unusable);
    EXPECT_EQ(ReadPhotoFile(Write("empty.zbk", {}), 1 << 20).status, Status::Unusable);

    const auto big = Write("big.zbk", MakePhotoFile({.width = 64, .height = 64}));
    // The file has 14 + 40 + 1024 + 4096 = 5174 bytes. The limit of 4096 refuses it and the larger
    // limit accepts the same file, so the limit alone makes the difference.
    EXPECT_EQ(ReadPhotoFile(big, 4096).status, Status::Unusable);
    EXPECT_EQ(ReadPhotoFile(big, 1 << 20).status, Status::Ok);

    // A regular file whose reading fails: the kernel refuses to read address 0 of our memory.
    const auto failing = dir.path() / "failing.zbk";
    // The link is followed to something the system reports as a regular file, so the check of the
    // file type passes and the error arises in the read itself. That separates ReadError from
    // Missing and Unusable.
    std::filesystem::create_symlink("/proc/self/mem", failing);
    EXPECT_EQ(ReadPhotoFile(failing, 1 << 20).status, Status::ReadError);
}

// Whatever is not a regular file is absent: it is never read, so it neither blocks nor fails.
TEST_F(PhotoFileOnDisk, AnythingButARegularFileIsMissing) {
    using Status = PhotoFileRead::Status;
    std::filesystem::create_directory(dir.path() / "folder.zbk");
    const auto idle = dir.path() / "idle.zbk";
    // This pipe has no writer, so a plain blocking open for reading would wait here for ever.
    ASSERT_EQ(mkfifo((dir.path() / "pipe.zbk").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(idle.c_str(), 0600), 0);
    // A writer that never writes: a read would wait for it, or fail when it must not wait.
    const int writer = ::open(idle.c_str(), O_RDWR | O_NONBLOCK);
    // On Linux, opening a pipe for both reading and writing does not wait for another party. The
    // descriptor stays open until after the checks; without an attached writer, a read of the idle
    // pipe would see end of file at once.
    ASSERT_GE(writer, 0);
    // The type is judged by what a link leads to: this one ends at a directory and counts as
    // missing, while the link to a regular file in the test above was read.
    std::filesystem::create_directory_symlink(dir.path() / "folder.zbk",
                                              dir.path() / "to_folder.zbk");
    for (const char* name : {"folder.zbk", "pipe.zbk", "idle.zbk", "to_folder.zbk"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadPhotoFile(dir.path() / name, 1 << 20).status, Status::Missing);
    }
    // A character device that never ends: reading it would supply zeros up to whatever limit
    // applies, so the answer has to come from its type.
    EXPECT_EQ(ReadPhotoFile("/dev/zero", 1 << 20).status, Status::Missing);
    ::close(writer);
}

} // namespace
} // namespace tolvix::test
