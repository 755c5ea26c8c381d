// The Click Me square's texts, the status pane messages, and the "Sorry!" panel.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/messages.h"

#include "display/bevel.h"
#include "display/board_texts.h"
#include "display/fonts.h"
#include "display/paint_tables.h"
#include "display/paint_util.h"
#include "platform/qt_translate.h"

#include <algorithm>

namespace tolvix::paint {

namespace {

// Draws the texts on and above the Click Me square and picks the status line to go with them. The
// captions follow the document's state: a finished game first, then a throw already made, then a
// throw still to come. Fonts and positions are worked out from the board geometry on every call,
// and nothing is kept between calls. The "no moves" panel is a separate path: its rectangle is
// computed, painted into the image, shown through the host, held for a wait and then invalidated.
constexpr int kMaxValueFont = 30;

QString Words(const char* latin1) {
    return QCoreApplication::translate(kBoardContext, latin1);
}

bool CurrentIsHuman(const CVeskDoc& doc) {
    return doc.isHuman[static_cast<std::size_t>(ClampIndex(doc.state.curPlayer, kSeats))] != 0;
}

// The caption font: the system font, unless eight average characters of it would not fit in
// nine tenths of the square; then an Arial scaled to the square.
QFont CaptionFont(const BoardGeometry& g) {
    const QFont system = SystemFont();
    const TextMetrics m = MetricsOf(system);
    // With a side of 48 and an average width of 8, 43 is less than 64, so the system font is
    // refused.
    if (g.clickMeSide * 9 / 10 >= 8 * m.tmAveCharWidth) {
        return system;
    }
    // The cast keeps the fraction; MetricsOf returns a width of at least 1, so the division is
    // defined. A 16 by 8 cell and a side of 48 give 2.0 * 4, a cell height of 8.
    const double ratio = static_cast<double>(m.tmHeight) / m.tmAveCharWidth;
    return ReducedCaptionFont(static_cast<int>(ratio * (g.clickMeSide / 10)));
}

} // namespace

void DrawClickMeTexts(QPainter& painter, const CVeskDoc& doc, const BoardGeometry& g,
                      DisplayHost& host) {
    // Comes before the captions, so a status chosen further down in the same call is set after
    // this one.
    if (doc.DemonstrationPaused()) {
        host.SetStatusText(Words(text::kStatusContinueDemo));
    }
    // Pen and font are changed below; both ways out restore the caller's.
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(CaptionFont(g));
    const int tmHeight = MetricsOf(painter.font()).tmHeight;
    const Rect& square = g.clickMeRect;
    const int x = square.left + g.clickMeSide / 2;
    // Centres the caption in the strip between the square's top edge, 4 pixels in, and the photo's
    // top. Square top 100, photo top 140 and text height 16 give 122 - 8 = 114.
    const int y1 = (g.photoRect.top + square.top + 4) / 2 - tmHeight / 2;
    const bool human = CurrentIsHuman(doc);

    // The verdict leaves early, so a finished game gets neither a thrown value nor a turn caption.
    if (doc.state.gameOver == 1) {
        const char* verdict = doc.state.nFinished != 1 ? text::kTied
                              : human                  ? text::kYouWin
                                                       : text::kWins;
        DrawTextTopCentre(painter, x, y1, Words(verdict));
        painter.restore();
        return;
    }

    if (doc.state.stage != TurnStage::BeforeThrow) {
        DrawTextTopCentre(painter, x, y1, Words(human ? text::kMoveBy : text::kMyMove));
        if (human && !host.Captions().reasonShown) { // a refused move's reason stays readable
            host.SetStatusText(Words(text::kStatusSelect));
        }
        // A fifth of the square's height, capped: 100 gives 20, 200 gives 30 rather than 40.
        painter.setFont(ValueFont(std::min(square.height() / 5, kMaxValueFont)));
        // Measured again because the value's font differs from the caption's; y2 mirrors y1 in the
        // strip below the photo.
        const int valueHeight = MetricsOf(painter.font()).tmHeight;
        const int y2 = (g.photoRect.bottom + square.bottom - 4) / 2 - valueHeight / 2;
        DrawTextTopCentre(painter, x, y2, QString::number(doc.state.curThrow));
    } else {
        DrawTextTopCentre(painter, x, y1, Words(text::kNoCaption));
        if (doc.state.gameStarted == 0) {
            DrawTextTopCentre(painter, x, square.top + g.clickMeSide / 2 - tmHeight / 2,
                              Words(text::kStart));
            host.SetStatusText(Words(text::kStatusStart));
        } else if (human) {
            DrawTextTopCentre(painter, x, y1, Words(text::kClickMe));
        } else {
            DrawTextTopCentre(painter, x, y1, Words(text::kMyClick));
            if (doc.Demonstrating()) {
                host.SetStatusText(Words(text::kStatusPauseDemo));
            }
        }
    }
    painter.restore();
}

QRect NoMovesPanel(const BoardGeometry& g) {
    const TextMetrics m = MetricsOf(SystemFont());
    const int centre = g.clickMeRect.left + g.clickMeSide / 2;
    const int half = 12 * m.tmAveCharWidth;
    const int bottom = g.clickMeRect.top - g.clickMeSide / 2;
    const int top = bottom - m.tmHeight * 7 / 2;
    // QRect's corner points are inclusive, hence the two -1 terms: with an average width of 8 and
    // centre 124, the columns run from 28 to 219, 192 in all.
    return QRect(QPoint(centre - half, top), QPoint(centre + half - 1, bottom - 1));
}

void ShowNoMoves(QImage& screen, const CVeskDoc& doc, const BoardGeometry& g, DisplayHost& host) {
    const QRect panel = NoMovesPanel(g);
    // Without an image the drawing is skipped, but the show, the wait and the invalidation still
    // run. The block also ends the painter before the image is shown.
    if (!screen.isNull()) {
        QPainter painter(&screen);
        // Rect is given exclusive right and bottom edges here, so width and height are added
        // without the -1.
        const Rect r{panel.left(), panel.top(), panel.left() + panel.width(),
                     panel.top() + panel.height()};
        DrawBevel(painter, r, SeatFamily(doc, doc.state.curPlayer));
        painter.setFont(SystemFont());
        painter.setPen(Qt::black);
        const int tmHeight = MetricsOf(painter.font()).tmHeight;
        const int x = (r.left + r.right) / 2;
        // The two lines meet at the panel's middle: the first ends there, the second starts there.
        const int y = (r.top + r.bottom) / 2 - tmHeight;
        DrawTextTopCentre(painter, x, y, Words(text::kSorry));
        DrawTextTopCentre(painter, x, y + tmHeight, Words(text::kNoMoves));
    }
    // The bevel's corner strokes end on the right and bottom edge lines, one pixel past the
    // panel: shown and removed with it, or that pixel would stay behind.
    const QRect drawn = panel.adjusted(0, 0, 1, 1);
    host.ShowNow(drawn);
    host.Delay(kSorryWaitMs);
    host.Invalidate(drawn);
}

} // namespace tolvix::paint
