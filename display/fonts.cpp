// The fonts of the board's texts, and text placed by its top centre.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/fonts.h"

#include <QFontMetrics>
#include <algorithm>

namespace tolvix::paint {

namespace {

// Liberation Sans is installed with fonts-liberation2 and is what fontconfig gives for "Arial".
constexpr const char* kSystemFace = "Liberation Sans";
constexpr const char* kArialFace = "Arial";
constexpr int kSystemPixelSize = 14; // about 16 pixels of line height, like the old system font

QFont MakeFont(const char* face, int pixelHeight, int weight) {
    QFont font(QString::fromLatin1(face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(static_cast<QFont::Weight>(weight));
    // Exact pixels: no smoothing, so a text is drawn in its colour only.
    font.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    return font;
}

} // namespace

QFont FitCellHeight(QFont font, int cellHeight) {
    const int wanted = std::max(cellHeight, 1);
    font.setPixelSize(wanted);
    // Proportional steps first, then one pixel at a time: a few font loads at most.
    for (int size = wanted; size > 1 && QFontMetrics(font).height() > wanted;) {
        size = std::min(size - 1, wanted * size / QFontMetrics(font).height());
        font.setPixelSize(std::max(size, 1));
    }
    return font;
}

QFont SystemFont() {
    return MakeFont(kSystemFace, kSystemPixelSize, QFont::Bold);
}

QFont ReducedCaptionFont(int cellHeight) {
    return FitCellHeight(MakeFont(kArialFace, cellHeight, QFont::Medium), cellHeight);
}

QFont ValueFont(int cellHeight) {
    return FitCellHeight(MakeFont(kArialFace, cellHeight, QFont::Bold), cellHeight);
}

TextMetrics MetricsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    return {metrics.height(), std::max(1, metrics.averageCharWidth())};
}

void DrawTextTopCentre(QPainter& painter, int x, int y, const QString& text) {
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(text);
    painter.drawText(x - width / 2, y + metrics.ascent(), text);
}

} // namespace tolvix::paint
