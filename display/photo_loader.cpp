// Loading the ten photos: player files first, then the built-in pictures, then the selection.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/photo_loader.h"

#include "display/palette.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

namespace tolvix {

namespace {

constexpr const char* kLoadFailedMessage =
    QT_TRANSLATE_NOOP("Messages", "Failed to open document.");
constexpr const char* kPaletteFailedMessage =
    QT_TRANSLATE_NOOP("Messages", "Could not create logical palette");

// Photo files by photo index (8, "Computer.zbk", is known but never read).
constexpr std::array<const char*, 8> kPhotoFiles{"Player1.zbk", "Player2.zbk", "Player3.zbk",
                                                 "Player4.zbk", "Player5.zbk", "Player6.zbk",
                                                 "Player7.zbk", "Player8.zbk"};

// Built-in pictures by photo index; nullptr = none.
constexpr std::array<const char*, kPhotos> kBuiltIn{":/assets/photo0.bmp",
                                                    ":/assets/photo1.bmp",
                                                    ":/assets/photo2.bmp",
                                                    ":/assets/photo3.bmp",
                                                    nullptr,
                                                    nullptr,
                                                    nullptr,
                                                    nullptr,
                                                    ":/assets/computer.bmp",
                                                    ":/assets/emblem.bmp"};

// The wait cursor while a file is read (only when there is a GUI to show it).
class WaitCursor {
  public:
    WaitCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (shown_) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    ~WaitCursor() {
        if (shown_) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    bool shown_;
};

void ForgetPhoto(PhotoSet& photos, int i) {
    const auto at = static_cast<std::size_t>(i);
    photos.packed[at].clear();
}

// Palette and picture from photos.packed[i]; the palette failing does not stop the picture.
QImage FinishPhoto(CVeskDoc& doc, const PhotoSet& photos, int i) {
    const auto at = static_cast<std::size_t>(i);
    const Bytes packed = photos.packed[at];
    if (!MakePhotoPalette(packed)) {
        doc.services.notifier.Message(kPaletteFailedMessage);
    }
    const auto decoded = DecodePackedImage(packed);
    return decoded ? ToQImage(*decoded) : QImage();
}

bool Usable(const QImage& image) {
    return image.width() == kPhotoSide && image.height() == kPhotoSide;
}

int PhotoSize(const QImage& image) {
    return std::min(image.width(), image.height());
}

} // namespace

QImage ToQImage(const DecodedImage& decoded) {
    QImage image(decoded.width, decoded.height, QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    const auto rowBytes = static_cast<std::size_t>(decoded.width) * sizeof(std::uint32_t);
    for (int y = 0; y < decoded.height; ++y) {
        std::memcpy(
            image.scanLine(y),
            &decoded.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(decoded.width)],
            rowBytes);
    }
    return image;
}

QImage LoadPhotoFile(CVeskDoc& doc, PhotoSet& photos, int i, const std::filesystem::path& folder) {
    if (i < 0 || i >= static_cast<int>(kPhotoFiles.size())) {
        return {};
    }
    const auto at = static_cast<std::size_t>(i);
    const std::filesystem::path file = folder / kPhotoFiles[at];
    PhotoFileRead read;
    {
        // Only for a file that is there: a missing one is known at once, and the first wait
        // cursor costs the start a load of the cursor theme.
        std::error_code error;
        std::optional<WaitCursor> wait;
        if (std::filesystem::exists(file, error)) {
            wait.emplace();
        }
        read = ReadPhotoFile(file, kMaxPhotoFileBytes);
    }
    switch (read.status) {
    case PhotoFileRead::Status::Missing:
    case PhotoFileRead::Status::Unusable:
        return {};
    case PhotoFileRead::Status::ReadError:
        ForgetPhoto(photos, i);
        doc.services.notifier.Message(kLoadFailedMessage);
        return {};
    case PhotoFileRead::Status::Ok:
        break;
    }
    // The silent check before any palette work: a readable header and no negative size.
    ForgetPhoto(photos, i);
    const auto header = ReadPackedHeader(read.packed);
    if (!header || header->width < 0 || header->height < 0) {
        return {};
    }
    photos.packed[at] = std::move(read.packed);
    return FinishPhoto(doc, photos, i);
}

QImage LoadBuiltInPhoto(CVeskDoc& doc, PhotoSet& photos, int i) {
    if (i < 0 || i >= kPhotos || kBuiltIn[static_cast<std::size_t>(i)] == nullptr) {
        return {};
    }
    QFile resource(QString::fromLatin1(kBuiltIn[static_cast<std::size_t>(i)]));
    if (!resource.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray file = resource.readAll();
    const auto packed =
        PackedImageOfFile(Bytes(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                static_cast<std::size_t>(file.size())));
    if (!packed) {
        return {};
    }
    photos.packed[static_cast<std::size_t>(i)].assign(packed->begin(), packed->end());
    return FinishPhoto(doc, photos, i);
}

void LoadPhotos(CVeskDoc& doc, PhotoSet& photos, const std::filesystem::path& folder) {
    for (int i = 0; i < kPhotos; ++i) {
        const auto at = static_cast<std::size_t>(i);
        photos.image[at] = QImage();
        photos.size[at] = 0;
        if (i < static_cast<int>(kPhotoFiles.size())) {
            const QImage fromFile = LoadPhotoFile(doc, photos, i, folder);
            if (Usable(fromFile)) {
                photos.image[at] = fromFile;
                photos.size[at] = PhotoSize(fromFile);
            } else {
                ForgetPhoto(photos, i); // unusable or of the wrong size: as if there were no file
            }
        }
        if (photos.image[at].isNull()) {
            const QImage builtIn = LoadBuiltInPhoto(doc, photos, i);
            if (!builtIn.isNull()) {
                photos.image[at] = builtIn;
                photos.size[at] = PhotoSize(builtIn);
            }
        }
    }
    // Only the photo flags are corrected here: the seat counts were read from their own keys
    // after the flags, and the first game already has its people; counting them again from
    // the photos would hand a person's seat to the computer from the next game on.
    std::array<bool, 8> present{};
    for (std::size_t i = 0; i < present.size(); ++i) {
        present[i] = !photos.image[i].isNull();
    }
    doc.ForgetMissingPhotos(present);
}

} // namespace tolvix
