// The paint sequence: background when the board changed, then compose into the window image.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/view_display.h"

#include "display/board_painter.h"
#include "display/click_me.h"
#include "display/messages.h"
#include "display/paint_tables.h"
#include "display/paint_util.h"
#include "display/photo_loader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

namespace tolvix {

namespace {

// width x height logical pixels at dpr device pixels each, left uninitialised (see Prepare).
QImage Surface(int width, int height, qreal dpr) {
    const auto device = [dpr](int logical) {
        return static_cast<int>(std::ceil(std::max(1, logical) * dpr));
    };
    QImage image(device(width), device(height), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    return image;
}

// Sets the device pixels under logical rect to one colour.
void FillPixels(QImage& image, const QRect& rect, QRgb colour) {
    const QRect area = paint::DeviceRect(image, rect);
    if (area.isEmpty() || image.depth() != 32) {
        return;
    }
    const auto stride = static_cast<std::size_t>(image.bytesPerLine());
    uchar* row = image.bits() + static_cast<std::size_t>(area.top()) * stride;
    for (int y = area.top(); y <= area.bottom(); ++y, row += stride) {
        QRgb* pixels = reinterpret_cast<QRgb*>(row) + area.left();
        std::fill(pixels, pixels + area.width(), colour);
    }
}

// Copies the device pixels under logical rect from one image to the same place of another of
// the same size and format, one device pixel to one: a plain row copy.
void CopyPixels(QImage& to, const QImage& from, const QRect& rect) {
    if (to.size() != from.size() || to.format() != from.format() || to.depth() != 32) {
        return;
    }
    const QRect area = paint::DeviceRect(from, rect);
    if (area.isEmpty()) {
        return;
    }
    const auto stride = static_cast<std::size_t>(to.bytesPerLine());
    const auto offset =
        static_cast<std::size_t>(area.top()) * stride + static_cast<std::size_t>(area.left()) * 4;
    const auto bytes = static_cast<std::size_t>(area.width()) * 4;
    uchar* target = to.bits() + offset;
    const uchar* source = from.constBits() + offset;
    for (int y = area.top(); y <= area.bottom(); ++y, target += stride, source += stride) {
        std::memcpy(target, source, bytes);
    }
}

} // namespace

ViewDisplay::ViewDisplay(CVeskDoc& doc, DisplayHost& host) : doc_(doc), host_(host) {}

void ViewDisplay::CreateSurfaces(qreal devicePixelRatio) {
    if (!screen_.isNull()) {
        return;
    }
    const qreal dpr =
        devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1;
    // The window image first: the allocator then puts the background below it or a page-aligned
    // distance away. Had the window image's rows started a few bytes after the background's
    // on the same page offset, each row copy would stall on false store-load conflicts (the
    // paint's background copy took four times as long).
    screen_ = Surface(doc_.screenWidth, doc_.screenHeight, dpr);
    background_ = Surface(doc_.screenWidth, doc_.screenHeight, dpr);
    Prepare(QRect(0, 0, doc_.clientWidth, doc_.clientHeight));
    tokens_ = paint::LoadTokenTiles();
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    LoadPhotos(doc_, photos_, error ? std::filesystem::path(".") : folder);
}

void ViewDisplay::Paint(const QRect& damage) {
    if (screen_.isNull()) {
        return;
    }
    const QRect area = damage.intersected(paint::LogicalRect(screen_));
    Prepare(area);
    if (!area.isEmpty()) {
        const paint::BoardLayout layout = paint::BoardLayoutOf(doc_);
        if (layout != boardDrawnFor_) {
            RebuildBackground(layout);
        }
    }
    // The opening screen goes straight to the window before the paint composes over it; the
    // flag is raised first so a paint during its wait does not show it again.
    if (doc_.openingShown == 0) {
        doc_.openingShown = 1;
        paint::ShowOpeningScreen(screen_, doc_, tokens_, photos_, host_, playSound_);
    }
    if (area.isEmpty()) {
        return;
    }
    // The window image is the compose surface: the damaged rectangle starts from the empty
    // board, or from grey when the board changed during the opening's wait in a game.
    const bool boardShown =
        doc_.state.gameStarted == 0 || paint::BoardLayoutOf(doc_) == boardDrawnFor_;
    if (boardShown) {
        CopyPixels(screen_, background_, area);
    }
    QPainter painter(&screen_);
    painter.setClipRect(area);
    if (!boardShown) {
        painter.fillRect(area, paint::ToQColor(paint::kGrey128));
    }
    Compose(painter);
}

void ViewDisplay::RebuildBackground(const paint::BoardLayout& layout) {
    const QRect all = ready_.boundingRect();
    Prepare(all); // one rectangle of our pixels, so the board is painted in one piece
    {
        QPainter painter(&background_);
        painter.fillRect(all, paint::ToQColor(paint::kGrey128));
    }
    paint::PaintBoard(background_, all, doc_);
    boardDrawnFor_ = layout;
}

void ViewDisplay::Compose(QPainter& surface) {
    // Nothing below throws in normal running; should anything fail (memory), the square and
    // its texts are still drawn, as a paint always finished with them.
    try {
        if (doc_.state.gameStarted == 0 &&
            paint::LabelsGoAtStart(LevelNumber(doc_.settings.PlayLevel))) {
            paint::DrawLabels(surface, doc_);
        }
        paint::DrawAllPieces(surface, doc_, tokens_);
    } catch (const std::exception&) {
    }
    paint::DrawClickMe(surface, doc_, photos_);
    if (doc_.throwVisible != 0) {
        paint::DrawClickMeTexts(surface, doc_, host_);
    }
}

void ViewDisplay::DrawClickMe() {
    if (screen_.isNull()) {
        return;
    }
    QPainter painter(&screen_);
    paint::DrawClickMe(painter, doc_, photos_);
}

void ViewDisplay::DrawClickMeFace() {
    if (screen_.isNull()) {
        return;
    }
    QPainter painter(&screen_);
    paint::DrawClickMeFace(painter, doc_);
}

void ViewDisplay::DrawPhoto() {
    if (screen_.isNull()) {
        return;
    }
    QPainter painter(&screen_);
    paint::DrawPhoto(painter, doc_, photos_);
}

void ViewDisplay::DrawClickMeTexts() {
    if (screen_.isNull()) {
        return;
    }
    QPainter painter(&screen_);
    paint::DrawClickMeTexts(painter, doc_, host_);
}

void ViewDisplay::ShowNoMoves() {
    paint::ShowNoMoves(screen_, doc_, host_);
}

void ViewDisplay::RestoreBackground(const QRect& area) {
    Prepare(area);
    CopyPixels(screen_, background_, area);
}

void ViewDisplay::Prepare(const QRect& area) {
    if (screen_.isNull()) {
        return;
    }
    const QRegion fresh = QRegion(area.intersected(paint::LogicalRect(screen_))) - ready_;
    if (fresh.isEmpty()) {
        return;
    }
    const QRgb grey = paint::ToQColor(paint::kGrey128).rgb();
    for (const QRect& r : fresh) {
        FillPixels(screen_, r, grey);
        FillPixels(background_, r, grey);
    }
    ready_ += fresh;
    boardDrawnFor_.reset(); // the board may reach into the fresh grey
}

void ViewDisplay::DrawAllPieces(QImage& surface) {
    if (surface.isNull()) {
        return;
    }
    QPainter painter(&surface);
    paint::DrawAllPieces(painter, doc_, tokens_);
}

void ViewDisplay::DrawPiece(QPainter& painter, int seat, const Rect& r) const {
    paint::DrawPieceLook(painter, doc_, tokens_, seat, r);
}

} // namespace tolvix
