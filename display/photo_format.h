// The packed-image format of photo files and built-in pictures: header, colour table, pixels.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/types.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace tolvix {

using Bytes = std::span<const std::uint8_t>;

inline constexpr std::size_t kFileHeaderSize = 14;   // photo file header, read and ignored
inline constexpr std::uint32_t kInfoHeaderSize = 40; // any other size is read as a core header
inline constexpr std::uint32_t kCoreHeaderSize = 12;
inline constexpr std::uint32_t kMaxColours = 256;
// Limits of what the decoder is willing to allocate for one picture.
inline constexpr std::int64_t kMaxSide = 16384;
inline constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

// The header of a packed image, as stored, with the layout it implies.
struct PackedHeader {
    std::uint32_t headerSize = 0;
    bool core = false;       // read as the 12-byte core header: 16-bit fields, 3-byte colours
    std::int64_t width = 0;  // signed in an information header; a negative value is refused
    std::int64_t height = 0; // by the decoder (top-down pictures are not supported)
    int bitCount = 0;
    std::uint32_t compression = 0; // information header only; only 0 (plain bits) decodes
    std::uint32_t colourCount = 0; // colours used, else 2, 16, 256 for 1, 4, 8 bits, else 0
    std::uint32_t entrySize = 0;   // bytes per colour table entry: 4, or 3 after a core header
    std::uint64_t bitsOffset = 0;  // header size + colour table size
};

// A decoded picture: its colour table and its pixels as 0xFFRRGGBB, top row first.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> colours;
    std::vector<std::uint32_t> pixels;
    std::uint32_t Pixel(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The header fields; nullopt when the block is too short to hold them or the header size
// is smaller than the fields it would have to contain.
std::optional<PackedHeader> ReadPackedHeader(Bytes packed);

// The colour table at its real place (after the header, 4 or 3 bytes an entry); nullopt when
// the header is unreadable, the count exceeds 256 or the table does not lie inside the block.
std::optional<std::vector<Rgb>> ReadColourTable(Bytes packed);

// The whole picture; nullopt (never a partial read) for anything it cannot decode safely:
// unreadable header or colour table, width or height not in 1..kMaxSide, more than
// kMaxPixels pixels, a bit count other than 1, 4, 8, 16, 24, 32, compression, or pixel bits
// that do not fit in the block. Indexes beyond the colour table show black.
std::optional<DecodedImage> DecodePackedImage(Bytes packed);

// The packed image inside a photo file (everything after the 14-byte file header, whose
// content is ignored); nullopt for a file shorter than the file header.
std::optional<Bytes> PackedImageOfFile(Bytes file);

// Reading a photo file from disk.
struct PhotoFileRead {
    enum class Status {
        Ok,        // packed holds the file minus its header
        Missing,   // could not be opened, or not a regular file (folder, pipe, device)
        Unusable,  // shorter than the file header, longer than the cap, or shorter than it said
        ReadError, // the system reported an error while reading
    };
    Status status = Status::Missing;
    std::vector<std::uint8_t> packed;
};

// Reads path: the file header, then exactly file length - 14 bytes. Files over maxBytes are
// Unusable without being read. Anything but a regular file (after symbolic links) is Missing
// without being read, so a folder, pipe or device under a photo's name never blocks or
// raises a message.
PhotoFileRead ReadPhotoFile(const std::filesystem::path& path, std::uint64_t maxBytes);

} // namespace tolvix
