// The view's drawing resources and paint sequence: surfaces, window image, board, pieces, texts.
#pragma once

#include "display/display_host.h"
#include "display/opening_screen.h"
#include "display/photo_set.h"
#include "display/piece_painter.h"
#include "game/doc.h"
#include "game/types.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <utility>

namespace tolvix {

class ViewDisplay {
  public:
    ViewDisplay(CVeskDoc& doc, DisplayHost& host);

    // Initial update: the compose and background surfaces at the screen's size, the token
    // tiles, then the photos. A second call does nothing.
    void CreateSurfaces();

    // Compose the damaged rectangle and copy it into the window image. The first paint of a
    // run shows the opening screen first. Does nothing before CreateSurfaces.
    void Paint(const QRect& damage);

    // Exactly what the window shows; the view's paintEvent copies from it.
    const QImage& screen() const { return screen_; }
    // For drawing directly on the window (a travelling piece, the drag outline, the numbers):
    // draw here, then have the host show the rectangle.
    QImage& windowImage() { return screen_; }
    // The surface a paint composes into, and the empty board it starts from.
    QImage& compose() { return compose_; }
    const QImage& background() const { return background_; }

    // Drawing the view's controller asks for directly.
    void DrawClickMe();      // Click Me square and photo into the compose surface
    void DrawClickMeFace();  // the square board's bevelled square alone, into the compose surface
    void DrawPhoto();        // the current seat's photo into photoRect of the compose surface
    void DrawClickMeTexts(); // the square's captions into the compose surface, and the status
    void ShowNoMoves();      // the "Sorry!" panel on the window for one second
    // Copy rect of the compose surface into the window image and show it at once.
    void Present(const QRect& rect);
    // Every piece of the seats in play into surface (with the position repair of a paint).
    void DrawAllPieces(QImage& surface);
    // One piece of seat in r, looking as it does on the board.
    void DrawPiece(QPainter& painter, int seat, const Rect& r) const;

    // Where "OPEN" is played when sounds are on; without one the opening screen waits 3 s.
    void SetSoundPlayer(paint::SoundPlayer player) { playSound_ = std::move(player); }

    PhotoSet& photos() { return photos_; }
    const PhotoSet& photos() const { return photos_; }
    const paint::TokenTiles& tokens() const { return tokens_; }

  private:
    void Compose(QPainter& surface, const QRect& damage);

    CVeskDoc& doc_;
    DisplayHost& host_;
    QImage compose_;
    QImage background_;
    QImage screen_;
    paint::TokenTiles tokens_{}; // by colour index
    PhotoSet photos_;
    paint::SoundPlayer playSound_;
};

} // namespace tolvix
