// tolvix-sounds: writes the game's six sounds as WAV files into the folder it is given.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dsp.h"
#include "platform/wave_file.h"
#include "sounds.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

// Renders all six sounds in memory, then encodes and writes them one by one; the first failed
// write ends the run with 1, leaving earlier files in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    // The error_code overload does not throw; if the folder can't be made, opening the first file
    // fails and is reported below.
    std::filesystem::create_directories(folder, error);
    for (const tolvix::sounds::Sound& sound : tolvix::sounds::AllSounds()) {
        const auto bytes = tolvix::EncodeWave16(sound.samples, tolvix::sounds::kRate);
        const std::filesystem::path path = folder / (sound.name + ".wav");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes buffered bytes, so the test below catches a late write error as well as
        // a failed open.
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
