// The fonts of the board's texts and the one way texts are placed: centred on x, top at y.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

namespace tolvix::paint {

// The game sizes its fonts by the height of the character cell, Qt by the em height (pixel
// size), which gives a taller cell: the size is lowered until the cell (QFontMetrics::height)
// is at most cellHeight (at least 1). The one rule for every font the game asks for by height.
QFont FitCellHeight(QFont font, int cellHeight);

// The window's and surfaces' default font: every text that does not name its own font.
QFont SystemFont();

// The Click Me captions' font on a square too narrow for eight average characters, with a
// character cell of cellHeight.
QFont ReducedCaptionFont(int cellHeight);

// The bold font of the thrown value, with a character cell of cellHeight.
QFont ValueFont(int cellHeight);

// The two figures the old text metrics gave.
struct TextMetrics {
    int tmHeight = 0;
    int tmAveCharWidth = 0;
};
TextMetrics MetricsOf(const QFont& font);

// Writes text with the painter's pen and font, centred horizontally on x with its top at y,
// on a transparent background.
void DrawTextTopCentre(QPainter& painter, int x, int y, const QString& text);

} // namespace tolvix::paint
