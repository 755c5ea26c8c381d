// tolvix-assets: writes every generated picture of the game, and the desktop icons, into a folder.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bitmap.h"
#include "pictures.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace tolvix::assets;

namespace {

// Draws the game's pictures one after another and writes each to a file in the folder named on the
// command line. Outputs pairs file names with drawing functions; main quantises and encodes those
// results as BMP, then writes the desktop icon as PNG in its six sizes. The first file that cannot
// be written ends the run, and the files before it stay.
struct Output {
    const char* file;
    std::function<RgbImage()> draw;
};

// The token tiles need a colour while draw takes no argument, hence the lambdas around them.
std::vector<Output> Outputs() {
    return {
        {"token_red.bmp",
         [] {
             return TokenTile({255, 0, 0});
         }},
        {"token_cyan.bmp",
         [] {
             return TokenTile({0, 255, 255});
         }},
        {"token_yellow.bmp",
         [] {
             return TokenTile({255, 255, 0});
         }},
        {"token_magenta.bmp",
         [] {
             return TokenTile({255, 0, 255});
         }},
        {"photo0.bmp", PortraitRusty},
        {"photo1.bmp", PortraitSunny},
        {"photo2.bmp", PortraitCurly},
        {"photo3.bmp", PortraitGrandpa},
        {"computer.bmp", ComputerPicture},
        {"emblem.bmp", Emblem},
        {"icon.bmp", ProgramIcon},
        {"colours_icon0.bmp", ColoursIconPalette},
        {"colours_icon1.bmp", ColoursIconBrush},
        {"colours_icon2.bmp", ColoursIconPieces},
        {"colours_icon3.bmp", ColoursIconPaintPot},
    };
}

// The desktop icon's sizes in the icon theme; icon_<size>.png each.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

} // namespace

int main(int argc, char** argv) {
    // Wrong usage returns 2, a failed write 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    // With the error argument this does not throw, and an existing folder is no error. If the
    // folder could not be made, the first write fails and reports it.
    std::filesystem::create_directories(folder, error);
    for (const Output& out : Outputs()) {
        if (!WriteFile(folder / out.file, EncodeBmp(Quantise(out.draw())))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], (folder / out.file).c_str());
            return 1;
        }
    }
    for (const int size : kIconSizes) {
        const std::filesystem::path path = folder / ("icon_" + std::to_string(size) + ".png");
        // The icon skips Quantise, as it is transparent outside its outline and the colour table
        // holds only red, green and blue.
        if (!WriteFile(path, EncodePng(DesktopIcon(size)))) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
