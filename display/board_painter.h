// The empty board of either shape: cells, seat routes, frame or rings, and the labels.
#pragma once

#include "game/doc.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace tolvix::paint {

// Paints the empty board into surface (Format_RGB32) within clip, over what is there (the
// caller has filled clip with grey 128). Reads only the document's geometry and settings.
void PaintBoard(QImage& surface, const QRect& clip, const CVeskDoc& doc);

// "Home" on the centre and "Safe" on every safe cell, in white.
void DrawLabels(QPainter& painter, const CVeskDoc& doc);

// Whether the level hides the labels once a game has started: Expert and Master do.
bool LabelsGoAtStart(int playLevel);
// Whether the labels belong to the background: with nobody human, or below Expert level.
// Otherwise they are written by each paint until the game starts.
bool LabelsInBackground(const CVeskDoc& doc);

} // namespace tolvix::paint
