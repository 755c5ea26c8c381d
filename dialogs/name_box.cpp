// NameBox: a winners' circle name box as wide as the longest name a table may hold.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/name_box.h"

#include "game/score_table.h"

#include <QFontMetrics>
#include <QStyle>

namespace tolvix {

namespace {

// QLineEdit's own hint is this many 'x' wide; the frame and margins around it are kept.
constexpr int kLineEditHintChars = 17;

} // namespace

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize NameBox::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int widest = metrics.horizontalAdvance(QString(kMaxNameChars, QLatin1Char('W')));
    const int cursor = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    QSize hint = QLineEdit::sizeHint();
    hint.rwidth() +=
        widest + cursor + 1 - kLineEditHintChars * metrics.horizontalAdvance(QLatin1Char('x'));
    return hint;
}

QSize NameBox::minimumSizeHint() const {
    return sizeHint();
}

} // namespace tolvix
