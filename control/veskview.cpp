// CVeskView: window image and paint sequence, resize and initial update, tick and view commands.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/veskview.h"

#include "control/play_texts.h"
#include "dialogs/help_window.h"
#include "dialogs/options_dlg.h"
#include "dialogs/speed_commands.h"
#include "display/paint_tables.h"
#include "display/paint_util.h"
#include "game/record_win.h"
#include "platform/qt_shown_size.h"
#include "platform/qt_translate.h"
#include "platform/qt_wait_loop.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStringList>
#include <cstdio>

namespace tolvix {

namespace {

Point ClientPoint(const QMouseEvent& event) {
    const QPoint p = event.position().toPoint();
    return {p.x(), p.y()};
}

} // namespace

CVeskView::CVeskView(CVeskDoc& doc, const ViewServices& services, FrameLink& frame, QWidget* parent)
    : QWidget(parent), doc_(doc), services_(services), frame_(frame),
      layout_(doc, services_.screen, doc.services.notifier), display_(doc, layout_, *this),
      shownSize_(
          new ShownSizeWait(parent != nullptr ? *parent : *this, kShownSizeFallbackMs, this)),
      controller_(doc, layout_, *this, services_, frame),
      input_(doc, layout_, controller_, *this, services_) {
    setObjectName(QStringLiteral("veskView"));
    setAccessibleName(Translated(kPlayContext, text::kBoardName));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    frameTimes_.on = qEnvironmentVariableIsSet("TOLVIX_FRAME_TIMES");
    display_.SetSoundPlayer([this](std::string_view name) {
        const auto start = std::chrono::steady_clock::now();
        const bool played = services_.sound.PlaySound(name);
        frameTimes_.waited += std::chrono::steady_clock::now() - start;
        return played;
    });
    // Composing waits while a Delay runs; it resumes when the outermost wait returns.
    connect(&services_.waits, &WaitLoop::waitsEnded, this, [this] {
        if (!pending_.isEmpty()) {
            ScheduleCompose();
        }
    });
    // The first paint (the opening screen) waits for the size the window is shown at.
    connect(shownSize_, &ShownSizeWait::settled, this, [this] {
        initialUpdateDone_ = true;
        // Drawn now, so that a paint of the window already on its way shows it.
        CreateSurfaces();
        display_.DrawOpeningScreen();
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
    frame_.SetPaneText(text);
}

void CVeskView::DescribeState(const QString& status) {
    status_ = status;
    QStringList parts;
    if (doc_.state.gameStarted == 1 && doc_.state.gameOver == 0) {
        const auto colour =
            static_cast<std::size_t>(paint::ColourIndexOf(doc_, doc_.state.curPlayer));
        parts << Translated(kPlayContext, text::kSeatToPlay)
                     .arg(Translated(kPlayContext, text::kColourNames[colour]));
        if (doc_.state.stage == TurnStage::Thrown) {
            parts << Translated(kPlayContext, text::kThrown).arg(doc_.state.curThrow);
        }
    }
    if (!status.trimmed().isEmpty()) {
        parts << status.trimmed();
    }
    const QString description = parts.join(QLatin1Char(' '));
    if (description == accessibleDescription()) {
        return; // a repaint with nothing new to say
    }
    setAccessibleDescription(description);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void CVeskView::Delay(int milliseconds) {
    const auto start = std::chrono::steady_clock::now();
    services_.waits.Delay(milliseconds);
    frameTimes_.waited += std::chrono::steady_clock::now() - start;
}

CaptionFlags CVeskView::Captions() const {
    const PlayFlags& flags = controller_.flags();
    return {flags.throwVisible != 0, flags.reasonShown != 0};
}

void CVeskView::ScheduleCompose() {
    if (composeQueued_) {
        return;
    }
    composeQueued_ = true;
    QMetaObject::invokeMethod(this, &CVeskView::ComposePending, Qt::QueuedConnection);
}

// One compose per call: the damaged rectangle is the bounding box of everything pending, so
// the board is redrawn as one region however many parts asked for it. What the compose itself
// invalidates (the opening screen asks for the board afterwards) is composed by the next, queued
// call.
void CVeskView::ComposePending() {
    composeQueued_ = false;
    if (composing_ || services_.waits.Waiting() || !initialUpdateDone_ || !isVisible() ||
        pending_.isEmpty()) {
        return; // resumed by the end of the wait, by the first show or by the next Invalidate
    }
    CreateSurfaces();
    const QRect damage = pending_.boundingRect();
    pending_ = QRegion();
    composing_ = true;
    display_.Paint(damage);
    composing_ = false;
    frameTimes_.boardComposed = display_.OpeningShown();
    update(damage);
    DescribeState(status_); // the turn and the throw change on the board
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
    const QRect logical = paint::LogicalRect(image);
    for (const QRect& r : event->region()) {
        const QRect fromImage = r & logical;
        if (!fromImage.isEmpty()) {
            // The source is in the image's own device pixels: at a device pixel ratio above 1
            // they land one to one on the window's.
            painter.drawImage(QRectF(fromImage), image,
                              QRectF(paint::DeviceRect(image, fromImage)));
        }
        for (const QRect& rest : QRegion(r) - QRegion(fromImage)) {
            painter.fillRect(rest, paint::ToQColor(paint::kGrey128)); // no image pixels yet
        }
    }
    if (display_.OpeningInImage() && (QRegion(rect()) - event->region()).isEmpty()) {
        display_.NoteOpeningOnWindow();
    }
    if (frameTimes_.on) {
        NoteFrame();
    }
}

// The opening screen is the first frame painted with it in the window image; the board is the
// first frame after the first compose has returned.
void CVeskView::NoteFrame() {
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    if (display_.OpeningInImage() && frameTimes_.opening == decltype(frameTimes_.opening){}) {
        frameTimes_.opening = std::chrono::system_clock::now();
    }
    if (!frameTimes_.boardComposed || frameTimes_.printed) {
        return;
    }
    frameTimes_.printed = true;
    const auto epochUs = [](std::chrono::system_clock::time_point t) {
        return static_cast<long long>(duration_cast<microseconds>(t.time_since_epoch()).count());
    };
    std::fprintf(stderr, "tolvix frame times: opening %lld board %lld waited %lld\n",
                 epochUs(frameTimes_.opening), epochUs(std::chrono::system_clock::now()),
                 static_cast<long long>(duration_cast<microseconds>(frameTimes_.waited).count()));
    std::fflush(stderr);
}

void CVeskView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const ScreenInfo info = services_.screen.Read();
    layout_.LayoutForResize(width(), height(), info.captionHeight, info.menuHeight);
    display_.Prepare(rect()); // no image pixel the window can show is left undefined
    InvalidateAll();
}

void CVeskView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!firstShown_) {
        firstShown_ = true;
        // Made once the show has gone to the window system, while the window manager places
        // the window; a compose that comes first makes them itself. Until then a paint is grey.
        QMetaObject::invokeMethod(this, &CVeskView::CreateSurfaces, Qt::QueuedConnection);
        InvalidateAll(); // the first paint, which brings the opening screen
        shownSize_->Start();
    } else if (!pending_.isEmpty()) {
        ScheduleCompose();
    }
}

// Once: every compose asks, so a made window image returns at once.
void CVeskView::CreateSurfaces() {
    if (!display_.screen().isNull()) {
        return;
    }
    display_.CreateSurfaces(devicePixelRatioF());
    display_.Prepare(rect());
}

void CVeskView::OnTurnTimer() {
    controller_.OnTurnTimer();
}

// ---- Input -------------------------------------------------------------------------------

void CVeskView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        input_.LeftPress(ClientPoint(*event));
    } else if (event->button() == Qt::RightButton) {
        input_.RightPress(ClientPoint(*event));
    } else {
        QWidget::mousePressEvent(event);
    }
}

void CVeskView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        input_.LeftRelease(ClientPoint(*event));
    } else {
        QWidget::mouseReleaseEvent(event);
    }
}

void CVeskView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        input_.LeftDoubleClick(ClientPoint(*event));
    } else {
        QWidget::mouseDoubleClickEvent(event); // the right button's double click is not ours
    }
}

void CVeskView::mouseMoveEvent(QMouseEvent* event) {
    input_.MouseMove(ClientPoint(*event));
}

void CVeskView::keyPressEvent(QKeyEvent* event) {
    if (!input_.KeyPress(*event)) {
        QWidget::keyPressEvent(event);
    }
}

bool CVeskView::event(QEvent* event) {
    if (event->type() == QEvent::UngrabMouse && input_.Dragging()) {
        input_.GrabLost();
    }
    return QWidget::event(event);
}

// Tab picks pieces; it never moves the focus away from the board.
bool CVeskView::focusNextPrevChild(bool /*next*/) {
    return false;
}

// ---- View commands ---------------------------------------------------------------------
// Those whose work lands with a later part of the game stay greyed in the menu until then.

void CVeskView::OnStart() {
    if (doc_.state.gameStarted == 0 && doc_.state.gameOver == 0) {
        controller_.StartGame(false);
    }
}

void CVeskView::OnNewGame() {
    controller_.NewGameCommand();
}

void CVeskView::OnHint() {
    input_.Hint();
}

void CVeskView::OnGameSpeed() {
    ChooseGameSpeed(doc_, window());
}

void CVeskView::OnNumberSpeed() {
    ChooseNumberSpeed(doc_, window());
}

void CVeskView::OnUndo() {
    controller_.UndoCommand();
}

void CVeskView::OnScoreBoard() {
    ShowScoreBoard(doc_, services_.questions.Winners());
}

void CVeskView::OnOptions() {
    const bool running = doc_.state.gameStarted == 1 && doc_.state.gameOver == 0;
    RunOptionsCommand(doc_, window(), running,
                      {{},
                       [this] { return services_.questions.ApplyChangesMidGame(); },
                       [this] { controller_.ResetGame(); },
                       [this] {
                           InvalidateAll();
                           UpdateNow();
                       }},
                      [this] { frame_.SelectPlayers(); });
}

void CVeskView::OnSound() {
    doc_.FlipSound();
}

void CVeskView::OnSouthpaw() {
    doc_.FlipSouthpaw();
    layout_.ComputeGeometry(); // only the Click Me square moves
    InvalidateAll();
    UpdateNow();
}

void CVeskView::OnRulesOfTheGame() {
    ShowHelpContents(*window());
}

} // namespace tolvix
