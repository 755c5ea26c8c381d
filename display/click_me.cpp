// Drawing the Click Me square and the photo inside it.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/click_me.h"

#include "display/bevel.h"
#include "display/paint_tables.h"
#include "display/paint_util.h"
#include "display/piece_painter.h"

namespace tolvix::paint {

void DrawClickMe(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g,
                 const PhotoSet& photos) {
    if (doc.state.gameStarted == 0 && doc.state.gameOver == 0) {
        DrawBevel(painter, g.clickMeRect, kGreenFamily);
        return;
    }
    if (doc.settings.boardShape == BoardShape::Square) {
        DrawClickMeFace(painter, doc, g);
    } else {
        DrawDisc(painter, SeatColour(doc, doc.state.curPlayer), ToQRect(g.clickMeRect));
    }
    DrawPhoto(painter, doc, g, photos);
}

void DrawClickMeFace(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g) {
    if (doc.settings.boardShape != BoardShape::Square) {
        return;
    }
    DrawBevel(painter, g.clickMeRect, SeatFamily(doc, doc.state.curPlayer));
}

void DrawPhoto(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g,
               const PhotoSet& photos) {
    if (!doc.settings.DisplayPhotos) {
        return;
    }
    const int index = doc.SeatPhoto(ClampIndex(doc.state.curPlayer, kSeats));
    if (index < 0 || index >= kPhotos) {
        return;
    }
    const QImage& photo = photos.image[static_cast<std::size_t>(index)];
    const int side = photos.size[static_cast<std::size_t>(index)] - 1;
    if (photo.isNull() || side <= 0) {
        return;
    }
    // The source is one pixel short of the photo on each axis, as the picture was always shown.
    painter.drawImage(ToQRect(g.photoRect), photo, QRect(0, 0, side, side));
}

} // namespace tolvix::paint
