// CVeskView: the board window. Window image and paint sequence, turn-timer tick, view commands.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/frame_link.h"
#include "control/input_surface.h"
#include "control/play_controller.h"
#include "control/play_input.h"
#include "control/view_services.h"
#include "display/board_geometry.h"
#include "display/display_host.h"
#include "display/view_display.h"

#include <QRegion>
#include <QWidget>
#include <chrono>

namespace tolvix {

class ShownSizeWait;

// The widget shows display().screen(), an image of exactly what the window shows. Only
// rectangles the program invalidates (Invalidate) are composed into it, and composing
// happens outside paint events and never inside a wait, so that drawing made directly on
// the window image stays until the program replaces it. Exposes from the window system
// only copy the image.
class CVeskView : public QWidget, public DisplayHost, public InputSurface {
    Q_OBJECT

  public:
    // The frame is the view's parent and its link to the status bar, timer and menus.
    CVeskView(CVeskDoc& doc, const ViewServices& services, FrameLink& frame, QWidget* parent);

    ViewDisplay& display() override { return display_; }
    // The board's pixel layout, settled on the game's positions after each operation.
    BoardGeometry& layout() { return layout_; }
    CVeskDoc& doc() { return doc_; }
    PlayController& controller() { return controller_; }
    PlayInput& input() { return input_; }

    // DisplayHost and InputSurface.
    void ShowNow(const QRect& rect) override;
    void Invalidate(const QRect& rect) override;
    void SetStatusText(const QString& text) override;
    void Delay(int milliseconds) override;
    CaptionFlags Captions() const override;

    // Tells assistive technology the board's state: whose turn it is, the throw on show and
    // `status`, the status pane's text; an event goes out only when the description changes.
    void DescribeState(const QString& status);

    // InputSurface.
    QWidget& Widget() override { return *this; }
    void InvalidateAll() override { Invalidate(rect()); }
    // The platform's "update the window": compose what is pending and show it at once.
    void UpdateNow() override;
    // Program invalidations not yet composed.
    const QRegion& PendingRegion() const { return pending_; }
    // True once the window has its shown size (a maximized one, the window manager's) and the
    // first paint may compose.

    // The turn timer's tick (run by the frame for every tick outside waits).
    void OnTurnTimer();

    // Commands the view handles (the menu table routes them here).
    void OnStart();
    void OnNewGame();
    void OnSouthpaw();
    void OnSound();
    void OnGameSpeed();
    void OnNumberSpeed();
    void OnUndo();
    void OnScoreBoard();
    void OnOptions();
    void OnHint();
    void OnRulesOfTheGame();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void ScheduleCompose();
    void ComposePending();
    void CreateSurfaces();
    void NoteFrame();

    // Start-up timing for tools/measure_start.sh, on only when TOLVIX_FRAME_TIMES is set: the
    // first paint of the board prints when the opening screen and the board reached the window
    // and how long the opening waited, to stderr.
    struct FrameTimes {
        bool on = false;
        bool printed = false;
        bool boardComposed = false;
        std::chrono::system_clock::time_point opening{};
        std::chrono::steady_clock::duration waited{};
    };

    CVeskDoc& doc_;
    ViewServices services_;
    FrameLink& frame_;
    BoardGeometry layout_;
    ViewDisplay display_;
    ShownSizeWait* shownSize_;
    PlayController controller_;
    PlayInput input_;
    QRegion pending_;
    bool composeQueued_ = false;
    bool composing_ = false;
    bool firstShown_ = false;
    bool initialUpdateDone_ = false;
    FrameTimes frameTimes_;
    QString status_; // the status pane's text, part of the accessible description
};

} // namespace tolvix
