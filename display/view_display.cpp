// The paint sequence: background when the board changed, compose, copy into the window image.
#include "display/view_display.h"

#include "display/board_painter.h"
#include "display/click_me.h"
#include "display/messages.h"
#include "display/paint_tables.h"
#include "display/paint_util.h"
#include "display/photo_loader.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

namespace tolvix {

namespace {

QImage Surface(int width, int height) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.fill(paint::ToQColor(paint::kGrey128));
    return image;
}

void CopyRect(QImage& to, const QImage& from, const QRect& rect) {
    QPainter painter(&to);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(rect.topLeft(), from, rect);
}

} // namespace

ViewDisplay::ViewDisplay(CVeskDoc& doc, DisplayHost& host) : doc_(doc), host_(host) {}

void ViewDisplay::CreateSurfaces() {
    if (!compose_.isNull()) {
        return;
    }
    compose_ = Surface(doc_.screenWidth, doc_.screenHeight);
    background_ = Surface(doc_.screenWidth, doc_.screenHeight);
    screen_ = Surface(doc_.screenWidth, doc_.screenHeight);
    tokens_ = paint::LoadTokenTiles();
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    LoadPhotos(doc_, photos_, error ? std::filesystem::path(".") : folder);
}

void ViewDisplay::Paint(const QRect& damage) {
    if (compose_.isNull()) {
        return;
    }
    const QRect area = damage.intersected(compose_.rect());
    const QColor grey = paint::ToQColor(paint::kGrey128);
    if (doc_.boardDirty != 0 && !area.isEmpty()) {
        {
            QPainter painter(&background_);
            painter.fillRect(area, grey);
        }
        paint::PaintBoard(background_, area, doc_);
        doc_.boardDirty = 0;
    }
    // The opening screen goes straight to the window, before the compose surface is taken;
    // the flag is raised first so a paint during its wait does not show it again.
    if (doc_.openingShown == 0) {
        doc_.openingShown = 1;
        paint::ShowOpeningScreen(screen_, doc_, tokens_, photos_, host_, playSound_);
    }
    if (area.isEmpty()) {
        return;
    }
    {
        QPainter painter(&compose_);
        painter.setClipRect(area);
        painter.fillRect(area, grey);
        Compose(painter, area);
    }
    CopyRect(screen_, compose_, area);
}

void ViewDisplay::Compose(QPainter& surface, const QRect& damage) {
    // Nothing below throws in normal running; should anything fail (memory), the square and
    // its texts are still drawn, as a paint always finished with them.
    try {
        if (doc_.boardDirty == 0 || doc_.gameStarted == 0) {
            surface.drawImage(damage.topLeft(), background_, damage);
        }
        if (doc_.gameStarted == 0 && doc_.PlayLevel == static_cast<int>(Level::Expert)) {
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
    if (compose_.isNull()) {
        return;
    }
    QPainter painter(&compose_);
    paint::DrawClickMe(painter, doc_, photos_);
}

void ViewDisplay::DrawClickMeFace() {
    if (compose_.isNull()) {
        return;
    }
    QPainter painter(&compose_);
    paint::DrawClickMeFace(painter, doc_);
}

void ViewDisplay::DrawPhoto() {
    if (compose_.isNull()) {
        return;
    }
    QPainter painter(&compose_);
    paint::DrawPhoto(painter, doc_, photos_);
}

void ViewDisplay::DrawClickMeTexts() {
    if (compose_.isNull()) {
        return;
    }
    QPainter painter(&compose_);
    paint::DrawClickMeTexts(painter, doc_, host_);
}

void ViewDisplay::ShowNoMoves() {
    paint::ShowNoMoves(screen_, doc_, host_);
}

void ViewDisplay::Present(const QRect& rect) {
    const QRect area = rect.intersected(compose_.rect());
    if (!area.isEmpty()) {
        CopyRect(screen_, compose_, area);
    }
    host_.ShowNow(rect);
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
