// The opening screen of the first paint: scattered pieces, the blue panel and the emblem.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/board_geometry.h"
#include "display/display_host.h"
#include "display/photo_set.h"
#include "display/piece_painter.h"
#include "game/doc.h"

#include <QImage>
#include <functional>
#include <string_view>

namespace tolvix::paint {

// Plays a named sound to its end; false when it could not be played.
using SoundPlayer = std::function<bool(std::string_view name)>;

// Draws the opening screen over the client area of the window image, from the document's one
// generator.
void DrawOpeningScreen(QImage& screen, CVeskDoc& doc, const BoardGeometry& g,
                       const TokenTiles& tiles, const PhotoSet& photos);

// Shows the drawn opening screen unless it is on the window already, waits (through "OPEN"
// when sounds are on and a player is given, else 3000 ms) and invalidates the client area so
// that the board replaces it.
void PresentOpeningScreen(CVeskDoc& doc, const BoardGeometry& g, DisplayHost& host,
                          const SoundPlayer& playSound, bool onWindow);

} // namespace tolvix::paint
