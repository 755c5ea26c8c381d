// The opening screen: 60 pieces at random, the bevelled panel with the emblem, then a wait.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/opening_screen.h"

#include "display/bevel.h"
#include "display/fonts.h"
#include "display/paint_tables.h"
#include "display/paint_util.h"

#include <QPainter>

namespace tolvix::paint {

namespace {

// Five draws per piece, in this order: size, kind, seat, x, y.
void ScatterPieces(QPainter& painter, CVeskDoc& doc, const BoardGeometry& g,
                   const TokenTiles& tiles, int width, int height) {
    const int ps = g.pieceSize;
    for (int n = 0; n < kScatteredPieces; ++n) {
        const int r1 = doc.NextRandom();
        const int r2 = doc.NextRandom();
        const int r3 = doc.NextRandom();
        const int r4 = doc.NextRandom();
        const int r5 = doc.NextRandom();
        const int s = ps + ps * (r1 % 9) / 4;
        const int seat = r3 % 4;
        const int x = (r4 % width) * 90 / 100 + width / 20;
        const int y = (r5 % height) * 90 / 100 + height / 20;
        const QRect square(x, y, s, s);
        if (r2 % 2 == 0) {
            DrawToken(painter, tiles[static_cast<std::size_t>(ColourIndexOf(doc, seat))], square);
        } else {
            DrawDisc(painter, SeatColour(doc, seat), square);
        }
    }
}

QRect ClientRect(const BoardGeometry& g) {
    return {0, 0, std::max(0, g.clientWidth), std::max(0, g.clientHeight)};
}

} // namespace

void DrawOpeningScreen(QImage& screen, CVeskDoc& doc, const BoardGeometry& g,
                       const TokenTiles& tiles, const PhotoSet& photos) {
    const QRect client = ClientRect(g);
    if (screen.isNull() || client.isEmpty()) {
        return;
    }
    QPainter painter(&screen);
    const TextMetrics m = MetricsOf(SystemFont());
    const int halfWidth = 18 * m.tmAveCharWidth;
    const int halfHeight = m.tmHeight * 9 / 2;
    const Rect panel{g.centreX - halfWidth, g.centreY - halfHeight, g.centreX + halfWidth,
                     g.centreY + halfHeight};

    // A grey rectangle outlined by the default one-pixel black pen.
    painter.setPen(Qt::black);
    painter.setBrush(ToQColor(kGrey128));
    painter.drawRect(client.adjusted(0, 0, -1, -1));

    ScatterPieces(painter, doc, g, tiles, client.width(), client.height());
    DrawBevel(painter, panel, kOpeningFamily);

    const QImage& emblem = photos.image[kEmblemPhoto];
    if (!emblem.isNull()) {
        painter.drawImage(QRect(panel.left + 16, panel.bottom - 48, kEmblemSide, kEmblemSide),
                          emblem);
    }
}

void PresentOpeningScreen(CVeskDoc& doc, const BoardGeometry& g, DisplayHost& host,
                          const SoundPlayer& playSound, bool onWindow) {
    const QRect client = ClientRect(g);
    if (!onWindow) {
        host.ShowNow(client);
    }

    // The opening tune takes the place of the wait when sounds are on.
    const bool played = doc.settings.playSound && playSound && playSound("OPEN");
    if (!played) {
        host.Delay(kOpeningWaitMs);
    }
    host.Invalidate(client);
}

} // namespace tolvix::paint
