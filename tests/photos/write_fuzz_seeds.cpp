// photo_seed_writer: writes the small crafted photo files into a folder as fuzzing seeds.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "crafted_photos.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using tolvix::test::MakePhotoFile;
using tolvix::test::PhotoRecipe;

// Turns a fixed list of named recipes into photo files in the folder given as the single argument,
// creating that folder if needed. Each recipe goes through MakePhotoFile and is saved as its name
// plus .zbk, replacing a file already there. The exit code is 0 when the list is done, 1 at the
// first file that cannot be written and 2 for a wrong number of arguments.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER\n", argv[0]);
        return 2;
    }
    // Fields left out keep PhotoRecipe's defaults, so an entry names only what sets it apart.
    // Those given must follow the order in which PhotoRecipe declares them.
    const std::vector<std::pair<std::string, PhotoRecipe>> seeds{
        {"info8_32x32", {.width = 32, .height = 32}},
        {"info8_used16", {.width = 16, .height = 16, .coloursUsed = 16}},
        {"core8_16x16", {.headerSize = 12, .width = 16, .height = 16}},
        {"core4_odd_header", {.headerSize = 64, .width = 16, .height = 16, .bitCount = 4}},
        {"info1_37x9", {.width = 37, .height = 9, .bitCount = 1}},
        {"info4_13x7", {.width = 13, .height = 7, .bitCount = 4}},
        {"info16_7x5", {.width = 7, .height = 5, .bitCount = 16}},
        {"info24_21x6", {.width = 21, .height = 6, .bitCount = 24}},
        {"info24_table4", {.width = 5, .height = 5, .bitCount = 24, .coloursUsed = 4}},
        {"info32_6x4", {.width = 6, .height = 4, .bitCount = 32}},
        {"colours300", {.width = 8, .height = 8, .coloursUsed = 300}},
        {"truncated", {.width = 16, .height = 16, .cutBytes = 7}},
        {"header_all_ones", {.headerSize = 0xFFFFFFFF, .width = 8, .height = 8}},
        {"width_minus_128", {.width = -128, .height = 4}},
        {"no_last_padding", {.width = 3, .height = 5, .lastRowPadded = false}},
    };
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    for (const auto& [name, recipe] : seeds) {
        const std::vector<std::uint8_t> bytes = MakePhotoFile(recipe);
        std::ofstream out(folder / (name + ".zbk"), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // A failed open leaves the stream in a failed state and the write does nothing, so this
        // one test covers both.
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], name.c_str());
            return 1;
        }
    }
    return 0;
}
