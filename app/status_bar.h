// CGameStatusBar: the message pane and the four seats' score cells, painted by ourselves.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/play_flags.h"
#include "game/doc.h"

#include <QStatusBar>

namespace tolvix {

// The bar keeps only the first pane's text; everything else is read from the document (and
// the hovered piece from the play controller's flags) at each paint. QStatusBar's own message
// display is never used.
class CGameStatusBar : public QStatusBar {
    Q_OBJECT

  public:
    // secondPaneWidth: a quarter of the screen width.
    CGameStatusBar(const CVeskDoc& doc, int secondPaneWidth, QWidget* parent);

    // Sets the first pane and repaints it at once, so it shows during waits too.
    void SetPaneText(const QString& text);
    const QString& PaneText() const { return paneText_; }
    // Repaints the score pane at once.
    void RepaintScores();
    // The flags whose hovered piece the score pane follows; they must outlive the bar.
    void FollowHover(const PlayFlags& flags) { flags_ = &flags; }

    QRect MessagePaneRect() const;
    QRect ScorePaneRect() const;
    // Cell k of the score pane.
    QRect ScoreCellRect(int seat) const;
    // "Arial" whose character cell is the given height in pixels.
    static QFont PaneFont(int height);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const CVeskDoc& doc_;
    const PlayFlags* flags_ = nullptr; // none: no piece counts as hovered
    int secondPaneWidth_;
    QString paneText_;
};

} // namespace tolvix
