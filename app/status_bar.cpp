// CGameStatusBar: the message pane and the four seats' score cells, painted by ourselves.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/status_bar.h"

#include "app/score_figures.h"
#include "display/fonts.h"
#include "display/paint_tables.h"
#include "display/paint_util.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tolvix {

namespace {

// Lays out and paints a bar with a message pane on the left and four score cells on the right. The
// rectangles are worked out afresh from the widget's size: the score pane first, then the message
// pane from what it leaves. Painting and the partial repaints share these rectangles, so they
// agree after a resize.
constexpr int kTopBorder = 2; // the border along the bar's top edge
constexpr int kPaneTop = 3;
constexpr int kPaneBottomMargin = 1;
constexpr int kSideMargin = 2;
constexpr int kPaneGap = 2;

} // namespace

CGameStatusBar::CGameStatusBar(const CVeskDoc& doc, int secondPaneWidth, QWidget* parent)
    : QStatusBar(parent), doc_(doc), secondPaneWidth_(std::max(secondPaneWidth, 0)) {
    setObjectName(QStringLiteral("gameStatusBar"));
    setSizeGripEnabled(false);
}

QSize CGameStatusBar::sizeHint() const {
    // A font height of 16 gives a bar of 24 and, less the margins, panes of 20.
    return {QStatusBar::sizeHint().width(), fontMetrics().height() + 8};
}

QSize CGameStatusBar::minimumSizeHint() const {
    return sizeHint();
}

QRect CGameStatusBar::ScorePaneRect() const {
    // At width 800 with 480 asked for, the pane starts at 318; a narrow bar shrinks it to fit
    // between the side margins.
    const int w = std::min(secondPaneWidth_, std::max(width() - 2 * kSideMargin, 0));
    return {width() - kSideMargin - w, kPaneTop, w, height() - kPaneTop - kPaneBottomMargin};
}

QRect CGameStatusBar::MessagePaneRect() const {
    const QRect scores = ScorePaneRect();
    const int right = scores.left() - kPaneGap;
    // When the scores take the whole width, this would go negative; 0 makes the rectangle empty,
    // and paintEvent skips it.
    return {kSideMargin, kPaneTop, std::max(right - kSideMargin, 0), scores.height()};
}

QRect CGameStatusBar::ScoreCellRect(int seat) const {
    const QRect pane = ScorePaneRect();
    // Integer division: a pane of 482 gives cells of 120 and leaves two pixels at its right end
    // outside them.
    const int q = pane.width() / 4;
    return {pane.left() + seat * q, pane.top(), q, pane.height()};
}

QFont CGameStatusBar::PaneFont(int height) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
    font.setWeight(QFont::Normal);
    return paint::FitCellHeight(font, height);
}

void CGameStatusBar::SetPaneText(const QString& text) {
    paneText_ = text;
    repaint(MessagePaneRect());
}

void CGameStatusBar::RepaintScores() {
    repaint(ScorePaneRect());
}

void CGameStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.fillRect(QRect(0, 0, width(), kTopBorder - 1), palette().mid());

    const QRect message = MessagePaneRect();
    const QRect scores = ScorePaneRect();
    // Both panes have the same height, so one font serves the message and the scores.
    painter.setFont(PaneFont(message.height()));
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::TransparentMode);

    if (!message.isEmpty()) {
        painter.fillRect(message, paint::ToQColor(paint::kLightGrey));
        // A one-pixel outline reaches one pixel past the rectangle's size, hence the -1 to stay
        // inside the pane.
        painter.drawRect(message.adjusted(0, 0, -1, -1));
        const QRect text(message.left() + 1, message.top(), message.width() - 1, message.height());
        painter.save();
        painter.setClipRect(message);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, paneText_);
        // Lifts the message clip, which would otherwise hide the score cells drawn next.
        painter.restore();
    }

    const auto texts = ScoreTexts(doc_, flags_ != nullptr ? flags_->numbersPiece : -1);
    const int q = scores.width() / 4;
    for (int k = 0; k < kSeats; ++k) {
        const QRect cell = ScoreCellRect(k);
        painter.fillRect(cell, paint::ToQColor(doc_.settings.seatColour[k]));
        if (!texts[k].empty()) {
            const int centre = cell.left() + q / 2;
            // Two cells wide around the cell's middle, so a figure wider than its cell stays
            // centred: with q 120 and left 318, it spans 258 to 498.
            const QRect around(centre - q, cell.top(), 2 * q, cell.height());
            painter.drawText(around, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                             QString::fromStdString(texts[k]));
        }
    }
}

} // namespace tolvix
