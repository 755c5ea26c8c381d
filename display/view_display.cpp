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

// Sets the device pixels rect to one colour.
void FillPixels(QImage& image, const QRect& rect, QRgb colour) {
    const QRect area = rect & image.rect();
    if (area.isEmpty() || image.depth() != 32) {
        return;
    }
    // An image over the rectangle's pixels: Qt fills its rows with wide stores, several
    // times faster than a plain loop.
    const auto stride = image.bytesPerLine();
    QImage part(image.bits() + static_cast<std::size_t>(area.top()) * stride +
                    static_cast<std::size_t>(area.left()) * 4,
                area.width(), area.height(), stride, image.format());
    part.fill(colour);
}

// The device pixel of image at logical point p, p's coordinates times the ratio being whole.
QPoint DeviceCorner(const QImage& image, const QPoint& p) {
    const qreal dpr = image.devicePixelRatio();
    return QPoint(static_cast<int>(std::lround(p.x() * dpr)),
                  static_cast<int>(std::lround(p.y() * dpr)));
}

} // namespace

ViewDisplay::ViewDisplay(CVeskDoc& doc, BoardGeometry& layout, DisplayHost& host)
    : doc_(doc), layout_(layout), host_(host) {}

void ViewDisplay::CreateSurfaces(qreal devicePixelRatio) {
    if (!screen_.isNull()) {
        return;
    }
    const qreal dpr =
        devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1;
    screen_ = Surface(layout_.screenWidth, layout_.screenHeight, dpr);
    Prepare(QRect(0, 0, layout_.clientWidth, layout_.clientHeight));
    tokens_ = paint::LoadTokenTiles();
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    LoadPhotos(doc_, photos_, error ? std::filesystem::path(".") : folder);
}

void ViewDisplay::DrawOpeningScreen() {
    if (openingShown_ || openingDrawn_ || screen_.isNull()) {
        return;
    }
    // Ready, so that the paint's own preparing leaves the picture alone.
    Prepare(QRect(0, 0, layout_.clientWidth, layout_.clientHeight));
    paint::DrawOpeningScreen(screen_, doc_, layout_, tokens_, photos_);
    openingDrawn_ = true;
}

void ViewDisplay::Paint(const QRect& damage) {
    if (screen_.isNull()) {
        return;
    }
    const QRect area = damage.intersected(paint::LogicalRect(screen_));
    Prepare(area);
    const paint::BoardLayout asked = paint::BoardLayoutOf(doc_, layout_);
    // The opening screen goes straight to the window before the paint composes over it (the
    // view may have had it drawn and painted ahead); the flag is raised first so a paint
    // during its wait does not show it again. The board is painted after it: the opening
    // screen does not show it.
    if (!openingShown_) {
        DrawOpeningScreen();
        openingShown_ = true;
        paint::PresentOpeningScreen(doc_, layout_, host_, playSound_, openingOnWindow_);
        openingDrawn_ = false;
    }
    if (area.isEmpty()) {
        return;
    }
    const paint::BoardLayout layout = paint::BoardLayoutOf(doc_, layout_);
    // Painted where the window image shows it, the board needs no copy of its own.
    const bool boardInPlace = layout != boardDrawnFor_ && RebuildBackground(layout, area);
    // The window image is the compose surface: the damaged rectangle starts from the empty
    // board, or from grey when the board changed during the opening's wait in a game.
    const bool boardShown = doc_.state.gameStarted == 0 || layout == asked;
    if (boardShown) {
        CopyBackground(area, boardInPlace);
    }
    QPainter painter(&screen_);
    painter.setClipRect(area);
    if (!boardShown) {
        painter.fillRect(area, paint::ToQColor(paint::kGrey128));
    }
    Compose(painter);
}

bool ViewDisplay::RebuildBackground(const paint::BoardLayout& layout, const QRect& area) {
    boardDrawnFor_ = layout;
    // Only the board's bounds are kept: around them the background is plain grey, drawn when
    // it is copied. The bounds' corner is a whole device pixel, so the board's pixels are
    // those of a board painted over the whole window.
    const QRect bounds = paint::BoardBounds(doc_, layout_) & paint::LogicalRect(screen_);
    board_.Clear();
    boardArea_ = QRect();
    if (bounds.isEmpty()) {
        return false;
    }
    const QRgb grey = paint::ToQColor(paint::kGrey128).rgb();
    const QRect device = paint::DeviceRect(screen_, bounds);
    if (area.contains(bounds)) {
        // The paint covers the whole board: it is painted where the window image shows it,
        // and only its packed copy is kept, so no second picture of its size is ever made.
        FillPixels(screen_, device, grey);
        paint::PaintBoard(screen_, bounds, doc_, layout_);
        board_.Pack(screen_, device);
        boardArea_ = board_.isNull() ? QRect() : bounds;
        return !board_.isNull();
    }
    QImage surface(device.size(), QImage::Format_RGB32);
    surface.setDevicePixelRatio(screen_.devicePixelRatio());
    surface.fill(grey);
    paint::PaintBoard(surface, bounds, doc_, layout_, bounds.topLeft());
    board_.Pack(surface, surface.rect());
    boardArea_ = board_.isNull() ? QRect() : bounds;
    return false;
}

void ViewDisplay::CopyBackground(const QRect& area, bool boardInPlace) {
    const QRect device = paint::DeviceRect(screen_, area);
    if (device.isEmpty()) {
        return;
    }
    const QPoint origin = DeviceCorner(screen_, boardArea_.topLeft());
    const QRect fromBoard = board_.isNull() ? QRect() : device & QRect(origin, board_.size());
    if (!boardInPlace) {
        board_.CopyTo(screen_, origin, fromBoard);
    }
    const QRgb grey = paint::ToQColor(paint::kGrey128).rgb();
    for (const QRect& rest : QRegion(device) - QRegion(fromBoard)) {
        FillPixels(screen_, rest, grey);
    }
}

QImage ViewDisplay::background() const {
    if (screen_.isNull()) {
        return {};
    }
    QImage whole(screen_.size(), QImage::Format_RGB32);
    whole.setDevicePixelRatio(screen_.devicePixelRatio());
    whole.fill(paint::ToQColor(paint::kGrey128));
    if (!board_.isNull()) {
        const QPoint origin = DeviceCorner(screen_, boardArea_.topLeft());
        board_.CopyTo(whole, origin, whole.rect() & QRect(origin, board_.size()));
    }
    return whole;
}

void ViewDisplay::Compose(QPainter& surface) {
    // Nothing below throws in normal running; should anything fail (memory), the square and
    // its texts are still drawn, as a paint always finished with them.
    try {
        if (doc_.state.gameStarted == 0 &&
            paint::LabelsGoAtStart(LevelNumber(doc_.settings.PlayLevel))) {
            paint::DrawLabels(surface, doc_, layout_);
        }
        paint::DrawAllPieces(surface, doc_, layout_, tokens_);
    } catch (const std::exception&) {
    }
    paint::DrawClickMe(surface, doc_, layout_, photos_);
    if (host_.Captions().throwVisible) {
        paint::DrawClickMeTexts(surface, doc_, layout_, host_);
    }
}

void ViewDisplay::DrawClickMe() {
    if (screen_.isNull()) {
        return;
    }
    QPainter painter(&screen_);
    paint::DrawClickMe(painter, doc_, layout_, photos_);
}

void ViewDisplay::DrawClickMeFace() {
    if (screen_.isNull()) {
        return;
    }
    QPainter painter(&screen_);
    paint::DrawClickMeFace(painter, doc_, layout_);
}

void ViewDisplay::DrawPhoto() {
    if (screen_.isNull()) {
        return;
    }
    QPainter painter(&screen_);
    paint::DrawPhoto(painter, doc_, layout_, photos_);
}

void ViewDisplay::DrawClickMeTexts() {
    if (screen_.isNull()) {
        return;
    }
    QPainter painter(&screen_);
    paint::DrawClickMeTexts(painter, doc_, layout_, host_);
}

void ViewDisplay::ShowNoMoves() {
    paint::ShowNoMoves(screen_, doc_, layout_, host_);
}

void ViewDisplay::RestoreBackground(const QRect& area) {
    Prepare(area);
    CopyBackground(area);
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
        FillPixels(screen_, paint::DeviceRect(screen_, r), grey);
    }
    ready_ += fresh;
}

void ViewDisplay::DrawAllPieces(QImage& surface) {
    if (surface.isNull()) {
        return;
    }
    QPainter painter(&surface);
    paint::DrawAllPieces(painter, doc_, layout_, tokens_);
}

void ViewDisplay::DrawPiece(QPainter& painter, int seat, const Rect& r) const {
    paint::DrawPieceLook(painter, doc_, tokens_, seat, r);
}

} // namespace tolvix
