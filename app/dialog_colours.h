// The colours every dialog of the program wears: light grey face, black text.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace tolvix {

inline const QColor kDialogFace(192, 192, 192);

// Set once at start-up, for every QDialog (message boxes included) and its controls.
void ApplyDialogColours();

} // namespace tolvix
