// The packed-image parser: every offset and size is checked against the block before use.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/photo_format.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvix {

namespace {

// Callers check that [offset, offset + width) lies inside the block.
std::uint32_t U16(Bytes b, std::size_t offset) {
    // Low byte first, whatever the machine's own byte order: the bytes 0x28, 0x00 give 40.
    return static_cast<std::uint32_t>(b[offset]) | static_cast<std::uint32_t>(b[offset + 1]) << 8;
}

std::uint32_t U32(Bytes b, std::size_t offset) {
    return U16(b, offset) | U16(b, offset + 2) << 16;
}

std::int64_t I32(Bytes b, std::size_t offset) {
    // The 32 bits are taken as signed before widening to 64, so FF FF FF FF becomes -1 rather than
    // 4294967295 and the range checks can refuse it.
    return static_cast<std::int32_t>(U32(b, offset));
}

// Used only when the header states no count itself. For 16, 24 and 32 bits the answer 0 means the
// pixels follow the header directly.
std::uint32_t DefaultColourCount(int bitCount) {
    switch (bitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

// Must be asked before DecodeRow, whose default case reads any count it does not name as 32 bits.
bool SupportedBitCount(int bitCount) {
    switch (bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return true;
    default:
        return false;
    }
}

constexpr std::uint32_t Argb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return 0xFF000000u | r << 16 | g << 8 | b;
}

constexpr std::uint32_t kOutsideTable = Argb(0, 0, 0);

// One stored row (bottom-up order already resolved) into out[0..width).
void DecodeRow(const std::uint8_t* row, int width, int bitCount, const std::vector<Rgb>& colours,
               std::uint32_t* out) {
    const auto indexed = [&](std::uint32_t index) {
        // A header may state fewer colours than its bit count can address, for example 10 colours
        // at 8 bits, so an index of 200 has to be caught here.
        if (index >= colours.size()) {
            return kOutsideTable;
        }
        const Rgb& c = colours[index];
        return Argb(c.r, c.g, c.b);
    };
    for (int x = 0; x < width; ++x) {
        const auto ux = static_cast<std::size_t>(x);
        switch (bitCount) {
        case 1:
            // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 shifted right by 5.
            out[x] = indexed((row[ux / 8] >> (7 - ux % 8)) & 1u);
            break;
        case 4:
            // Even x takes the high half of the byte, odd x the low half: x = 3 is the low half of
            // byte 1.
            out[x] = indexed((row[ux / 2] >> (ux % 2 == 0 ? 4 : 0)) & 0xFu);
            break;
        case 8:
            out[x] = indexed(row[ux]);
            break;
        case 16: { // 5-5-5, the top bit unused; 5 bits widened to 8 so white stays white
            const std::uint32_t v = row[2 * ux] | static_cast<std::uint32_t>(row[2 * ux + 1]) << 8;
            // The top bits are repeated at the bottom, so 31 gives 248 | 7 = 255 and 0 stays 0; a
            // plain shift would stop at 248.
            const auto widen = [](std::uint32_t five) { return five << 3 | five >> 2; };
            out[x] = Argb(widen(v >> 10 & 31u), widen(v >> 5 & 31u), widen(v & 31u));
            break;
        }
        case 24:
            out[x] = Argb(row[3 * ux + 2], row[3 * ux + 1], row[3 * ux]);
            break;
        default: // 32: blue, green, red, unused
            out[x] = Argb(row[4 * ux + 2], row[4 * ux + 1], row[4 * ux]);
            break;
        }
    }
}

} // namespace

std::optional<PackedHeader> ReadPackedHeader(Bytes packed) {
    if (packed.size() < 4) {
        return std::nullopt;
    }
    PackedHeader h;
    h.headerSize = U32(packed, 0);
    // Once this passes, the size checks of the two branches below are enough to keep every fixed
    // offset inside the block: the last field read ends at byte 36 of 40, or 12 of 12.
    if (h.headerSize > packed.size()) {
        return std::nullopt; // the header itself runs past the block
    }
    std::uint32_t coloursUsed = 0;
    if (h.headerSize == kInfoHeaderSize) {
        h.width = I32(packed, 4);
        h.height = I32(packed, 8);
        h.bitCount = static_cast<int>(U16(packed, 14));
        h.compression = U32(packed, 16);
        coloursUsed = U32(packed, 32);
        h.entrySize = 4;
    } else {
        // Any other size is read as a core header, whose fields must then lie inside it.
        if (h.headerSize < kCoreHeaderSize) {
            return std::nullopt;
        }
        h.core = true;
        h.width = U16(packed, 4);
        h.height = U16(packed, 6);
        h.bitCount = static_cast<int>(U16(packed, 10));
        h.entrySize = 3;
    }
    // The count is not limited here, only in ReadColourTable. With 8 bits and no stated count, a
    // 40-byte header gives 256 colours and puts the pixels at 40 + 256 * 4 = 1064.
    h.colourCount = coloursUsed != 0 ? coloursUsed : DefaultColourCount(h.bitCount);
    // At most 2^32 - 1 + (2^32 - 1) * 4: no overflow in 64 bits.
    h.bitsOffset = std::uint64_t{h.headerSize} + std::uint64_t{h.colourCount} * h.entrySize;
    return h;
}

std::optional<std::vector<Rgb>> ReadColourTable(Bytes packed) {
    const auto header = ReadPackedHeader(packed);
    // The count is limited before the vector is allocated, and bitsOffset is the end of the table,
    // so the loop below needs no check per entry.
    if (!header || header->colourCount > kMaxColours || header->bitsOffset > packed.size()) {
        return std::nullopt;
    }
    std::vector<Rgb> colours(header->colourCount);
    std::size_t at = header->headerSize;
    for (Rgb& c : colours) { // stored blue, green, red (, reserved)
        c.b = packed[at];
        c.g = packed[at + 1];
        c.r = packed[at + 2];
        at += header->entrySize;
    }
    return colours;
}

std::optional<DecodedImage> DecodePackedImage(Bytes packed) {
    const auto header = ReadPackedHeader(packed);
    if (!header) {
        return std::nullopt;
    }
    const std::int64_t w = header->width;
    const std::int64_t h = header->height;
    // Two sides of 16384 would still make 2^28 pixels, hence the separate limit on the product:
    // 4096 x 4096 is just allowed.
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels ||
        !SupportedBitCount(header->bitCount) || header->compression != 0) {
        return std::nullopt;
    }
    // Read even for 16, 24 and 32 bits, where DecodeRow ignores it; a stated count over 256
    // therefore refuses those pictures too.
    auto colours = ReadColourTable(packed);
    if (!colours) {
        return std::nullopt;
    }
    // Rows are padded to 4 bytes; the last row need not carry its padding.
    const std::uint64_t rowBits = static_cast<std::uint64_t>(w) * header->bitCount;
    // Ten pixels of 24 bits are 240 bits: the stride is 271 / 32 * 4 = 32 bytes, of which rowBytes
    // = 30 hold pixels.
    const std::uint64_t stride = (rowBits + 31) / 32 * 4;
    const std::uint64_t rowBytes = (rowBits + 7) / 8;
    const std::uint64_t end =
        header->bitsOffset + stride * static_cast<std::uint64_t>(h - 1) + rowBytes;
    // This one check covers every read DecodeRow makes, since it never goes past rowBytes of a
    // row.
    if (end > packed.size()) {
        return std::nullopt;
    }

    DecodedImage image;
    image.width = static_cast<int>(w);
    image.height = static_cast<int>(h);
    image.colours = std::move(*colours);
    image.pixels.resize(static_cast<std::size_t>(w * h));
    for (int y = 0; y < image.height; ++y) {
        const auto stored = static_cast<std::uint64_t>(image.height - 1 - y); // bottom-up
        const std::uint8_t* row = packed.data() + header->bitsOffset + stored * stride;
        DecodeRow(row, image.width, header->bitCount, image.colours,
                  image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w));
    }
    return image;
}

std::optional<Bytes> PackedImageOfFile(Bytes file) {
    if (file.size() < kFileHeaderSize) {
        return std::nullopt;
    }
    // A view into the caller's bytes, not a copy, so they must outlive it. A file of exactly 14
    // bytes gives an empty view, which ReadPackedHeader refuses.
    return file.subspan(kFileHeaderSize);
}

namespace {

// Reads up to count bytes; the count read, or -1 on a system error.
std::int64_t ReadUpTo(int fd, std::uint8_t* into, std::uint64_t count) {
    std::uint64_t done = 0;
    while (done < count) {
        // One read may deliver less than asked, so the loop goes on from where it stopped.
        const ssize_t n = ::read(fd, into + done, count - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        // End of file is not an error here; the caller sees it as a count smaller than requested.
        if (n == 0) {
            break;
        }
        done += static_cast<std::uint64_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

// Owns the descriptor, so every early return in ReadPhotoFile closes it; a copy would close it
// twice.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

} // namespace

PhotoFileRead ReadPhotoFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
    using Status = PhotoFileRead::Status;
    PhotoFileRead result;
    // Looked at before opening: opening a device or a pipe may itself have effects.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = Status::Missing;
        return result;
    }
    // Non-blocking, and checked again on the open file, in case the name changed meanwhile.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // fstat fills info anew, so the length used below is that of the file actually open, not of
    // the one looked at by name.
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = Status::Missing;
        return result;
    }
    std::uint8_t fileHeader[kFileHeaderSize];
    const std::int64_t headerRead = ReadUpTo(file.get(), fileHeader, kFileHeaderSize);
    if (headerRead < 0) {
        result.status = Status::ReadError;
        return result;
    }
    const auto length = static_cast<std::uint64_t>(info.st_size < 0 ? 0 : info.st_size);
    // Tested before the buffer is sized, so maxBytes also bounds the allocation, and length -
    // kFileHeaderSize below cannot wrap round.
    if (static_cast<std::uint64_t>(headerRead) < kFileHeaderSize || length < kFileHeaderSize ||
        length > maxBytes) {
        result.status = Status::Unusable;
        return result;
    }
    result.packed.resize(length - kFileHeaderSize);
    const std::int64_t bodyRead = ReadUpTo(file.get(), result.packed.data(), result.packed.size());
    if (bodyRead < 0) {
        result.packed.clear();
        result.status = Status::ReadError;
        return result;
    }
    // The file became shorter after fstat. Bytes added meanwhile go unnoticed, as only the
    // measured length is requested.
    if (static_cast<std::uint64_t>(bodyRead) != result.packed.size()) {
        // Partial bytes are dropped on both failure paths, so packed holds data only together with
        // Ok.
        result.packed.clear();
        result.status = Status::Unusable;
        return result;
    }
    result.status = Status::Ok;
    return result;
}

} // namespace tolvix
