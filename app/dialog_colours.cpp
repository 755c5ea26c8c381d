// The colours every dialog of the program wears: light grey face, black text.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialog_colours.h"

#include <QApplication>
#include <QPalette>

namespace tolvix {

void ApplyDialogColours() {
    QPalette palette = QApplication::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, kDialogFace);
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Window, kDialogFace);
    QApplication::setPalette(palette, "QDialog");
}

} // namespace tolvix
