// The generated pictures, one function each, drawn at their final size.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "png.h"
#include "raster.h"

namespace tolvix::assets {

// 128 x 128 portraits of the four built-in players, told apart by background, hair and shirt.
RgbImage PortraitRusty();   // photo 0: short brown hair, navy shirt, orange background
RgbImage PortraitSunny();   // photo 1: long fair hair, coral top, teal background
RgbImage PortraitCurly();   // photo 2: curly black hair, glasses, mustard shirt, violet
RgbImage PortraitGrandpa(); // photo 3: grey hair, moustache, green sweater, sky blue
RgbImage ComputerPicture(); // photo 8: a friendly monitor with a face on its screen

RgbImage Emblem();               // 32 x 32: three diamonds
RgbImage TokenTile(Colour full); // 48 x 48 bevelled square
RgbImage ProgramIcon();          // 64 x 64: a spiral board with four pieces
RgbaImage DesktopIcon(int size); // the same board, size x size, transparent outside its outline
RgbImage ColoursIconPalette();   // 32 x 32 decorative icons of the colours dialog
RgbImage ColoursIconBrush();
RgbImage ColoursIconPieces();
RgbImage ColoursIconPaintPot();

} // namespace tolvix::assets
