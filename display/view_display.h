// The view's drawing resources and paint sequence: window image, board, pieces, texts.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/board_geometry.h"
#include "display/board_painter.h"
#include "display/display_host.h"
#include "display/opening_screen.h"
#include "display/packed_board.h"
#include "display/photo_set.h"
#include "display/piece_painter.h"
#include "game/doc.h"
#include "game/types.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <optional>
#include <utility>

namespace tolvix {

class ViewDisplay {
  public:
    // The layout is the view's; the display draws from it and settles pieces in it.
    ViewDisplay(CVeskDoc& doc, BoardGeometry& layout, DisplayHost& host);

    // Initial update: the window image at the screen's size, the token tiles, then the
    // photos. The window image holds screen size x devicePixelRatio device pixels and is drawn
    // on in logical pixels, so a HiDPI screen gets a picture at its own resolution; the
    // background, made at the first paint, holds the same pixels over the board's bounds
    // only. A second call does nothing.
    void CreateSurfaces(qreal devicePixelRatio = 1.0);
    // Grey in the window image wherever area (logical pixels) has had nothing yet. It starts
    // grey only over the client area: the rest of the screen's size takes no memory until the
    // window grows into it (the view prepares its whole rectangle at every resize).
    void Prepare(const QRect& area);

    // Compose the damaged rectangle (logical pixels) straight into the window image. The first
    // paint of a run shows the opening screen first. When the document's board is no longer
    // the one the background was painted for (a resize, a new shape, size, players or
    // colours), the whole background is painted afresh first. Does nothing before
    // CreateSurfaces.
    void Paint(const QRect& damage);

    // Exactly what the window shows; the view's paintEvent copies from it.
    const QImage& screen() const { return screen_; }
    // For drawing directly on the window (a travelling piece, the drag outline, the numbers):
    // draw here, then have the host show the rectangle. Paints compose into it too: what a
    // paint does not cover stays as drawn.
    QImage& windowImage() { return screen_; }
    // The empty board a paint starts from, as the window's whole extent (made on demand: the
    // display keeps the board's bounds only, and plain grey around them).
    QImage background() const;
    // Copy the empty board under area (logical pixels) into the window image; not shown yet.
    void RestoreBackground(const QRect& area);

    // Drawing the view's controller asks for directly, into the window image; it shows with
    // the next paint or ShowNow of the square.
    void DrawClickMe();      // Click Me square and photo
    void DrawClickMeFace();  // the square board's bevelled square alone
    void DrawPhoto();        // the current seat's photo into photoRect
    void DrawClickMeTexts(); // the square's captions, and the status
    void ShowNoMoves();      // the "Sorry!" panel on the window for one second
    // Every piece of the seats in play into surface (with the position repair of a paint).
    void DrawAllPieces(QImage& surface);
    // One piece of seat in r, looking as it does on the board.
    void DrawPiece(QPainter& painter, int seat, const Rect& r) const;

    // Whether the first paint has shown the opening screen (it shows once a run).
    bool OpeningShown() const { return openingShown_; }
    // Draws the opening screen into the window image ahead of the first paint, which then
    // only shows it and waits; once, and not after it was shown or skipped.
    void DrawOpeningScreen();
    // The window image holds the opening screen, not yet painted over by the board.
    bool OpeningInImage() const { return openingDrawn_; }
    // The view has put the drawn opening screen on the window in full: the first paint need
    // not show it again.
    void NoteOpeningOnWindow() { openingOnWindow_ = openingDrawn_; }
    // Paints from now on start with the board: the opening screen counts as shown.
    void SkipOpeningScreen() { openingShown_ = true; }

    // Where "OPEN" is played when sounds are on; without one the opening screen waits 3 s.
    void SetSoundPlayer(paint::SoundPlayer player) { playSound_ = std::move(player); }

    PhotoSet& photos() { return photos_; }
    const PhotoSet& photos() const { return photos_; }
    const paint::TokenTiles& tokens() const { return tokens_; }

  private:
    void Compose(QPainter& surface);
    // The empty board of the document's layout, over its bounds; area is the paint's. True
    // when the board was painted into the window image itself (area holds all of it).
    bool RebuildBackground(const paint::BoardLayout& layout, const QRect& area);
    // The empty board under area (logical pixels) into the window image; with boardInPlace
    // only the grey around it, the board's own pixels being there already.
    void CopyBackground(const QRect& area, bool boardInPlace = false);

    CVeskDoc& doc_;
    BoardGeometry& layout_;
    DisplayHost& host_;
    QImage screen_;
    paint::PackedBoard board_; // the background within boardArea_; grey 128 everywhere else
    QRect boardArea_;          // logical pixels of the window that board_ holds
    QRegion ready_;            // where the window image holds pixels of ours
    // The layout the background shows; none before the first paint.
    std::optional<paint::BoardLayout> boardDrawnFor_;
    paint::TokenTiles tokens_{}; // by colour index
    PhotoSet photos_;
    paint::SoundPlayer playSound_;
    bool openingShown_ = false;
    bool openingDrawn_ = false;
    bool openingOnWindow_ = false;
};

} // namespace tolvix
