// Fuzzes the packed-image parser and the palette: no crash, no bad read, consistent results.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/palette.h"
#include "display/photo_format.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Aborting makes libFuzzer report the input as a crash, and unlike assert it still works when
// NDEBUG is defined.
void Check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

void Exercise(tolvix::Bytes packed) {
    const auto header = tolvix::ReadPackedHeader(packed);
    const auto palette = tolvix::MakePhotoPalette(packed);
    const auto decoded = tolvix::DecodePackedImage(packed);
    if (palette) {
        // Must come before the count check below, which dereferences header.
        Check(header.has_value());
        Check(palette->version == tolvix::kPaletteVersion);
        Check(palette->count() == header->colourCount && palette->count() <= 256);
    }
    if (decoded) {
        Check(palette.has_value()); // a picture always has a readable colour table
        Check(decoded->width >= 1 && decoded->height >= 1);
        // Both sides are widened before multiplying, so the product is not computed in a narrower
        // type.
        Check(decoded->pixels.size() ==
              static_cast<std::size_t>(decoded->width) * static_cast<std::size_t>(decoded->height));
        Check(decoded->colours.size() == palette->count());
        for (const std::uint32_t pixel : decoded->pixels) {
            // The top byte must be 0xFF: 0xFF102030 passes, 0x00102030 aborts.
            Check((pixel >> 24) == 0xFF);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tolvix::Bytes bytes(data, size);
    if (const auto packed = tolvix::PackedImageOfFile(bytes)) {
        Exercise(*packed);
    }
    // The raw input is exercised even when a packed image was found in it, so bytes without a file
    // wrapper reach the parser too.
    Exercise(bytes);
    return 0;
}
