// CVeskView: window image and paint sequence, resize and initial update, tick and view commands.
#include "control/veskview.h"

#include "app/mainfrm.h"
#include "app/status_bar.h"
#include "dialogs/help_window.h"
#include "display/paint_tables.h"
#include "display/paint_util.h"
#include "platform/qt_shown_size.h"
#include "platform/qt_wait_loop.h"

#include <QPaintEvent>
#include <QPainter>

namespace tolvix {

CVeskView::CVeskView(CVeskDoc& doc, const ViewServices& services, CMainFrame& frame)
    : QWidget(&frame), doc_(doc), services_(services), frame_(frame), display_(doc, *this),
      shownSize_(new ShownSizeWait(frame, kShownSizeFallbackMs, this)) {
    setObjectName(QStringLiteral("veskView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Composing waits while a Delay runs; it resumes when the outermost wait returns.
    connect(&services_.waits, &WaitLoop::waitsEnded, this, [this] {
        if (!pending_.isEmpty()) {
            ScheduleCompose();
        }
    });
    // The first paint (the opening screen) waits for the size the window is shown at.
    connect(shownSize_, &ShownSizeWait::settled, this, [this] {
        initialUpdateDone_ = true;
        ScheduleCompose();
    });
}

void CVeskView::ShowNow(const QRect& rect) {
    const QRect visible = rect & this->rect();
    if (!visible.isEmpty()) {
        repaint(visible);
    }
}

void CVeskView::Invalidate(const QRect& rect) {
    const QRect visible = rect.normalized() & this->rect();
    if (visible.isEmpty()) {
        return;
    }
    pending_ += visible;
    ScheduleCompose();
}

void CVeskView::SetStatusText(const QString& text) {
    frame_.statusBar().SetPaneText(text);
}

void CVeskView::Delay(int milliseconds) {
    services_.waits.Delay(milliseconds);
}

void CVeskView::ScheduleCompose() {
    if (composeQueued_) {
        return;
    }
    composeQueued_ = true;
    QMetaObject::invokeMethod(this, &CVeskView::ComposePending, Qt::QueuedConnection);
}

// One compose per call: the damaged rectangle is the bounding box of everything pending,
// as the old paint's clip box was. What the compose itself invalidates (the opening screen
// asks for the board afterwards) is composed by the next, queued call.
void CVeskView::ComposePending() {
    composeQueued_ = false;
    if (composing_ || services_.waits.Waiting() || !initialUpdateDone_ || !isVisible() ||
        pending_.isEmpty()) {
        return; // resumed by the end of the wait, by the first show or by the next Invalidate
    }
    const QRect damage = pending_.boundingRect();
    pending_ = QRegion();
    composing_ = true;
    display_.Paint(damage);
    composing_ = false;
    update(damage);
    if (!pending_.isEmpty()) {
        ScheduleCompose();
    }
}

void CVeskView::UpdateNow() {
    const QRegion damaged = pending_;
    ComposePending();
    if (!damaged.isEmpty()) {
        repaint(damaged);
    }
}

void CVeskView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& image = display_.screen();
    for (const QRect& r : event->region()) {
        const QRect fromImage = r & image.rect();
        if (!fromImage.isEmpty()) {
            painter.drawImage(fromImage.topLeft(), image, fromImage);
        }
        for (const QRect& rest : QRegion(r) - QRegion(fromImage)) {
            painter.fillRect(rest, paint::ToQColor(paint::kGrey128)); // no image pixels yet
        }
    }
}

void CVeskView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const ScreenInfo info = services_.screen.Read();
    doc_.LayoutForResize(width(), height(), info.captionHeight, info.menuHeight);
    InvalidateAll();
}

void CVeskView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!surfacesCreated_) {
        surfacesCreated_ = true;
        display_.CreateSurfaces();
        InvalidateAll(); // the first paint, which brings the opening screen
        shownSize_->Start();
    } else if (!pending_.isEmpty()) {
        ScheduleCompose();
    }
}

void CVeskView::OnTurnTimer() {
    // The play controller adds the computer's turn here: when demoPaused is 0, curPlayer is
    // played by the computer and computerBusy is 0, ComputerTurn runs before the toggle.
    doc_.tickPhase = doc_.tickPhase == 0 ? 1 : 0;
}

// ---- View commands ---------------------------------------------------------------------
// Those whose work lands with a later part of the game stay greyed in the menu until then.

void CVeskView::OnNewGame() {}
void CVeskView::OnGameSpeed() {}
void CVeskView::OnNumberSpeed() {}
void CVeskView::OnUndo() {}
void CVeskView::OnScoreBoard() {}
void CVeskView::OnOptions() {}
void CVeskView::OnHint() {}

void CVeskView::OnSound() {
    doc_.playSound = doc_.playSound == 0 ? 1 : 0;
}

void CVeskView::OnSouthpaw() {
    doc_.Southpaw = doc_.Southpaw == 0 ? 1 : 0;
    doc_.ComputeGeometry(); // only the Click Me square moves
    InvalidateAll();
    UpdateNow();
}

void CVeskView::OnRulesOfTheGame() {
    ShowHelpContents(*window());
}

} // namespace tolvix
