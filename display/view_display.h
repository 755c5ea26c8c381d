// The view's drawing resources and the paint sequence: surfaces, window image, board, pieces, texts.
#pragma once

#include "display/display_host.h"
#include "display/photo_set.h"
#include "game/doc.h"

#include <QImage>
#include <QRect>
#include <array>

namespace tolvix {

class ViewDisplay {
public:
    ViewDisplay(CVeskDoc& doc, DisplayHost& host);

    // Initial update: the compose and background surfaces at the screen's size, the token
    // tiles, then the photos. A second call does nothing.
    void CreateSurfaces();

    // Compose the damaged rectangle and copy it into the window image.
    void Paint(const QRect& damage);

    // Exactly what the window shows; the view's paintEvent copies from it.
    const QImage& screen() const { return screen_; }

    // Drawing the view's controller asks for directly.
    void DrawClickMe();  // Click Me square and photo into the compose surface
    void DrawPhoto();    // the current seat's photo into photoRect of the compose surface
    void ShowNoMoves();  // the "Sorry!" panel on the window for one second
    // Copy rect of the compose surface into the window image and show it at once.
    void Present(const QRect& rect);

    PhotoSet& photos() { return photos_; }
    const PhotoSet& photos() const { return photos_; }

private:
    CVeskDoc& doc_;
    DisplayHost& host_;
    QImage compose_;
    QImage background_;
    QImage screen_;
    std::array<QImage, 4> tokens_{}; // by colour index
    PhotoSet photos_;
};

} // namespace tolvix
