// The "&Game Speed..." and "Number &Speed" commands: ask, store, and derive the delay.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>

namespace tolvix {

class CVeskDoc;

// Shows a dialog modally and returns its result; tests pass one that answers it directly.
using DialogExec = std::function<int(QDialog&)>;

// Presets the dialog from animationSpeed; OK stores the choice. Either way stepDelay follows
// animationSpeed when it is 0..2 and stays as it is for any other value.
void ChooseGameSpeed(CVeskDoc& doc, QWidget* parent);
void ChooseGameSpeed(CVeskDoc& doc, QWidget* parent, const DialogExec& exec);

// The same for NumbersSpeed (0..3) and numbersDelay.
void ChooseNumberSpeed(CVeskDoc& doc, QWidget* parent);
void ChooseNumberSpeed(CVeskDoc& doc, QWidget* parent, const DialogExec& exec);

} // namespace tolvix
