// The view's mouse and keyboard handling during play: drags, clicks, hover, keys and the hint.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/play_input.h"

#include "control/play_texts.h"
#include "display/fonts.h"
#include "display/paint_util.h"
#include "display/view_display.h"
#include "platform/qt_wait_loop.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace tolvix {

namespace {

// Keeps the rectangle's size and puts its top left corner at `corner`.
Rect Moved(const Rect& r, Point corner) {
    return {corner.x, corner.y, corner.x + r.width(), corner.y + r.height()};
}

// Puts the edges in ascending order, so the shape that is drawn and the outline remembered in
// dragOutline cover the same pixels even if a rectangle comes with its edges swapped.
Rect Normalised(const Rect& r) {
    return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
            std::max(r.top, r.bottom)};
}

} // namespace

// The input works on the controller's own PlayFlags: a selPiece chosen here is the one AttemptMove
// moves, and moveReady, which the controller clears when a move starts, closes the input here.
PlayInput::PlayInput(CVeskDoc& doc, BoardGeometry& layout, PlayController& controller,
                     InputSurface& surface, const ViewServices& services)
    : doc_(doc), layout_(layout), controller_(controller), flags_(controller.flags()),
      surface_(surface), services_(services) {}

// Tests the piece's current rectangle, which is larger while the pointer has made the piece grow.
// Only pieces of the seat to move are ever tested.
bool PlayInput::OnPiece(int piece, Point p, bool edgesIncluded) const {
    return layout_.pieceRect[doc_.state.curPlayer][piece].Contains(p, edgesIncluded);
}

// ---- Drag and drop -----------------------------------------------------------------------

void PlayInput::LeftPress(Point p) {
    if (drag_) {
        DragTo(p); // the second click of a click and drag
        return;
    }
    flags_.dragOutline.reset();
    // Outside a thrown, not yet used turn a press picks nothing up. moveReady stays 0 from a
    // move's start until its turn has passed.
    if (doc_.state.stage != TurnStage::Thrown || flags_.moveReady != 1) {
        return;
    }
    flags_.selPiece = -1;
    // The first piece in index order that lies under the point is taken. Position 0 is the end of
    // the track, so a piece there can no longer be picked up.
    for (int i = 0; i < doc_.settings.nPieces; ++i) {
        if (doc_.state.piecePos[doc_.state.curPlayer][i] == 0 || !OnPiece(i, p, false)) {
            continue;
        }
        QWidget* holder = QWidget::mouseGrabber();
        if (holder != nullptr && holder != &surface_.Widget()) {
            return; // another window holds the mouse
        }
        const Rect& r = layout_.pieceRect[doc_.state.curPlayer][i];
        // The offset from the rectangle's corner to the pointer is kept so the piece does not jump
        // under the hand: with the corner at (100, 50) and a press at (112, 60) it is (12, 10),
        // and dragging to (212, 160) puts the corner at (200, 150). The turn serial lets EndDrag
        // notice a throw or an undo that came in between.
        drag_ = Drag{i, r, r, {p.x - r.left, p.y - r.top}, p, false, controller_.TurnSerial()};
        surface_.Widget().grabMouse();
        // Pending composing is finished before the first outline, because the outline is inverted
        // into the window image and can only be removed again if the pixels under it stay as they
        // were.
        surface_.UpdateNow();
        return;
    }
}

// Needs a drag in progress. Setting acted tells the coming release that it ends the drag rather
// than being the first half of a plain click.
void PlayInput::DragTo(Point p) {
    drag_->acted = true;
    drag_->at = Moved(drag_->at, {p.x - drag_->offset.x, p.y - drag_->offset.y});
    DrawOutline(drag_->at);
}

// With no piece held the release belongs to the controller, which throws or starts the game. With
// one held, both styles end here: press, move and release drops at once, while click, move and
// click survives its first release and drops at the second.
void PlayInput::LeftRelease(Point p) {
    if (!drag_) {
        controller_.LeftRelease(p);
        return;
    }
    if (!drag_->acted) {
        drag_->acted = true; // a plain click: the piece stays on the pointer until the next click
        return;
    }
    DragTo(p);
    EndDrag(false);
}

// Losing the mouse grab drops the piece where it is, just as a release would.
void PlayInput::GrabLost() {
    if (drag_) {
        EndDrag(false);
    }
}

// Ends the hold in every case, but moves only if the drag is still valid, was not cancelled and
// really displaced the piece. Otherwise the piece stays where the layout has it.
void PlayInput::EndDrag(bool cancelled) {
    const Drag drag = *drag_;
    // Cleared before the mouse is released, so that a GrabLost arriving because of the release
    // finds no drag and does not end it twice. The copy above serves the rest of the method.
    drag_.reset();
    surface_.Widget().releaseMouse();
    const int seat = doc_.state.curPlayer;
    // Any of these means the throw the piece was picked up under is no longer there to move by.
    // The piece index is checked too, since a new game may be played with fewer pieces.
    const bool stale = drag.serial != controller_.TurnSerial() ||
                       doc_.state.stage != TurnStage::Thrown || flags_.moveReady != 1 ||
                       drag.piece >= doc_.settings.nPieces;
    EraseOutline(); // the screen is again what it was before the press
    if (stale) {
        layout_.SettlePiece(seat, drag.piece); // the turn moved on while the piece was held
        surface_.InvalidateAll();
        return;
    }
    const Rect r = drag.at;
    // A piece put back exactly where it was picked up counts as no move, so it brings no refusal
    // and no beep.
    if (cancelled || !drag.acted || r == drag.start) {
        return;
    }
    // AttemptMove erases the piece at its layout rectangle, so that must be the dropped one by
    // now; the place it was picked up from is cleared separately.
    layout_.pieceRect[seat][drag.piece] = r;
    flags_.selPiece = drag.piece;
    controller_.RestoreBackground(drag.start); // the picture leaves its old place
    // The centre of the dropped rectangle, not the pointer, decides the cell: edges at 200 and 230
    // give 215.
    const DropPoint drop{{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, drag.press};
    flags_.stepMove = 0;
    ClearNumbers();
    controller_.AttemptMove(drop);
    controller_.PromptThrow();
}

void PlayInput::InvertShape(const Rect& shape) {
    const Rect r = Normalised(shape);
    const QRect area = paint::ToQRect(r);
    {
        QPainter painter(&surface_.display().windowImage());
        // This mode inverts what is already in the image, whatever the brush colour, so drawing
        // the same shape twice leaves no trace. EraseOutline depends on that.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        if (doc_.settings.boardShape == BoardShape::Circle) {
            painter.drawEllipse(area);
        } else {
            painter.drawRect(area);
        }
    }
    surface_.ShowNow(area.adjusted(-1, -1, 1, 1));
}

// At most one outline is on the screen: the old one is inverted back first, then the new one is
// drawn and remembered for the next erase.
void PlayInput::DrawOutline(const Rect& r) {
    EraseOutline();
    InvertShape(r);
    flags_.dragOutline = Normalised(r);
}

void PlayInput::EraseOutline() {
    if (!flags_.dragOutline) {
        return;
    }
    // Inverting the same shape again gives back exactly the pixels under it.
    InvertShape(*flags_.dragOutline);
    flags_.dragOutline.reset();
}

// ---- Clicks that move a piece by itself -------------------------------------------------

void PlayInput::LeftDoubleClick(Point p) {
    if (drag_) {
        // The press that began the double click picked the piece up; it moves by itself now.
        drag_.reset();
        surface_.Widget().releaseMouse();
        EraseOutline();
    }
    flags_.selPiece = -1;
    if (doc_.state.stage != TurnStage::Thrown || flags_.moveReady != 1) {
        return;
    }
    // Stops at the first piece found. Here a point on the edge of the rectangle counts as a hit,
    // unlike in LeftPress.
    for (int i = 0; i < doc_.settings.nPieces && flags_.selPiece == -1; ++i) {
        if (doc_.state.piecePos[doc_.state.curPlayer][i] != 0 && OnPiece(i, p, true)) {
            flags_.selPiece = i;
        }
    }
    flags_.stepMove = flags_.selPiece != -1 ? 1 : 0;
    ClearNumbers();
    if (flags_.selPiece != -1) {
        controller_.AttemptMove(std::nullopt);
    }
    surface_.InvalidateAll();
    controller_.PromptThrow();
    surface_.Widget().releaseMouse();
}

// While a piece is held this puts it back. Otherwise a piece under the pointer moves at once as by
// a double click, and the hint follows for whatever stage the game is in then.
void PlayInput::RightPress(Point p) {
    if (drag_) {
        EndDrag(true);
        return;
    }
    for (int i = 0; i < doc_.settings.nPieces; ++i) {
        if (doc_.state.piecePos[doc_.state.curPlayer][i] != 0 && OnPiece(i, p, false)) {
            LeftDoubleClick(p); // later pieces under the point find the move made
            break;
        }
    }
    if (!(flags_.pieceMoving == 1 && flags_.computerBusy == 1)) {
        Hint();
    }
}

// ---- Hover: growing pieces, the numbers ahead and the standings a move would give --------

int PlayInput::HoveredPiece(Point p) const {
    // Where pieces overlap, the one with the highest index wins, since the loop runs on after a
    // hit.
    int hovered = -1;
    for (int i = 0; i < doc_.settings.nPieces; ++i) {
        if (doc_.state.piecePos[doc_.state.curPlayer][i] != 0 && OnPiece(i, p, false)) {
            hovered = i;
        }
    }
    return hovered;
}

void PlayInput::MouseMove(Point p) {
    if (drag_) {
        DragTo(p);
        return;
    }
    // Must come before ShowNumbers: it grows the piece under the pointer only while that is not
    // yet numbersPiece, and ShowNumbers then makes it so.
    UpdateHoverSizes(p);
    const int hovered = HoveredPiece(p);
    // A piece selected other than by key is about to move, so no numbers are shown. One picked by
    // Tab or an arrow has the cursor brought onto it and is treated like any hovered piece.
    if (flags_.selPiece != -1 && flags_.keySelect != 1) {
        return;
    }
    // Read before ShowNumbers overwrites it, to tell a change of piece from a movement within the
    // same one.
    const int before = flags_.numbersPiece;
    ShowNumbers(hovered);
    if (doc_.settings.numbersDelay == 0 || hovered == before ||
        doc_.state.stage != TurnStage::Thrown) {
        return;
    }
    flags_.reasonShown = 0; // the pointer has moved on to another piece, or off them
    if (hovered != -1) {
        // The document's evaluation has to be done before RepaintScores, because the score pane is
        // painted from the document.
        doc_.BuildMovableList();
        doc_.EvaluateCandidates();
        controller_.SetPane(text::kHowToMove);
        controller_.RepaintScores();
    } else if (before != -1) {
        controller_.SetBoardPane(paint::text::kStatusSelect);
        controller_.RepaintScores();
    }
}

// Clears the old numbers, then writes the new ones one at a time. A numbersDelay of 0 turns the
// numbers off altogether.
void PlayInput::ShowNumbers(int hovered) {
    if (doc_.settings.numbersDelay == 0 || hovered == flags_.numbersPiece) {
        return;
    }
    QImage& window = surface_.display().windowImage();
    const QFont font = paint::SystemFont();
    const paint::TextMetrics m = paint::MetricsOf(font);
    // Half the height and half the width of the area a number takes. A font 16 high with an
    // average width of 7 gives h = 9 and w = 12, so 26 by 20 pixels are cleared around each cell
    // centre.
    const int h = m.tmHeight / 2 + 1;
    const int w = 3 * (m.tmAveCharWidth / 2 + 1);
    // Restoring the background also wipes pieces standing on the cells, so all pieces are drawn
    // again before the window is shown.
    if (doc_.state.stage == TurnStage::Thrown) {
        for (int c = 0; c < doc_.nCells && c < static_cast<int>(layout_.cellCentre.size()); ++c) {
            const Point centre = layout_.cellCentre[c];
            surface_.display().RestoreBackground(
                QRect(centre.x - w - 1, centre.y - h - 1, 2 * w + 2, 2 * h + 2));
        }
        surface_.display().DrawAllPieces(window);
        surface_.ShowNow(surface_.Widget().rect());
    }
    const int p = hovered >= 0 ? doc_.state.piecePos[doc_.state.curPlayer][hovered] : 0;
    if (doc_.state.stage == TurnStage::Thrown && hovered >= 0 && p != 0) {
        // Positions count down towards 0, so the numbers run ahead of the piece: from 20 with a
        // throw of 3 they mark positions 19, 18 and 17. From 5 with a throw of 6 they stop at 5,
        // on position 0.
        for (int k = 1; k <= doc_.state.curThrow && p - k >= 0 && !controller_.Closing(); ++k) {
            const int cell = doc_.ToCell(p - k, doc_.state.curPlayer);
            if (cell < 0 || cell >= static_cast<int>(layout_.cellCentre.size())) {
                continue;
            }
            const Point centre = layout_.cellCentre[cell];
            const QString number = QString::number(k);
            {
                QPainter painter(&window);
                painter.setFont(font);
                const QFontMetrics metrics(font);
                const QRect box(centre.x - metrics.horizontalAdvance(number) / 2, centre.y - h,
                                metrics.horizontalAdvance(number), metrics.height());
                painter.fillRect(box, Qt::white); // opaque text, as on a plain window
                painter.setPen(paint::SeatColour(doc_, doc_.state.curPlayer));
                paint::DrawTextTopCentre(painter, centre.x, centre.y - h, number);
            }
            surface_.ShowNow(QRect(centre.x - w, centre.y - h, 2 * w, 2 * h));
            // The setting counts in units of 10 ms: 5 means 50 ms between numbers.
            controller_.Delay(doc_.settings.numbersDelay * 10);
        }
    }
    flags_.numbersPiece = hovered;
}

void PlayInput::UpdateHoverSizes(Point p) {
    bool claimed = false;
    if (doc_.state.stage == TurnStage::Thrown && flags_.moveReady == 1) {
        const int seat = doc_.state.curPlayer;
        // The height of the rectangle itself tells whether a piece is grown. With a piece size of
        // 20, big is 26 and grow is 10: a piece 20 high becomes 40 under the pointer, and since 40
        // is above 26 it shrinks back to 20 when the pointer leaves.
        const int big = layout_.pieceSize * 13 / 10;
        const int grow = layout_.pieceSize / 2;
        for (int i = 0; i < doc_.settings.nPieces; ++i) {
            if (doc_.state.piecePos[seat][i] == 0) {
                continue;
            }
            Rect& r = layout_.pieceRect[seat][i];
            if (OnPiece(i, p, false)) {
                claimed = true;
                if (i != flags_.numbersPiece) {
                    controller_.RestoreBackground(r);
                    if (r.height() < big) {
                        r = {r.left - grow, r.top - grow, r.right + grow, r.bottom + grow};
                    }
                    controller_.DrawPiece(seat, i);
                }
            } else if (r.height() > big) {
                // The background is restored over the large rectangle before it shrinks;
                // afterwards the outer ring would stay on the screen.
                controller_.RestoreBackground(r);
                r = {r.left + grow, r.top + grow, r.right - grow, r.bottom - grow};
                // Restoring the background also wiped the seat's other pieces at this position, so
                // they are redrawn together with the piece itself.
                for (int k = 0; k < doc_.settings.nPieces; ++k) {
                    if (doc_.state.piecePos[seat][k] == doc_.state.piecePos[seat][i]) {
                        controller_.DrawPiece(seat, k);
                    }
                }
            }
        }
    }
    surface_.Widget().setCursor(claimed ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

// ---- Keys ---------------------------------------------------------------------------------

void PlayInput::PickNextPiece() {
    doc_.BuildMovableList();
    if (doc_.movableCount == 0) {
        controller_.PassForWantOfMove(text::kNoMovesForThrow, PlayController::PassShown::Board);
        return;
    }
    // The first key picks the first movable piece. Later ones step through the unfinished pieces,
    // movable or not, wrapping round: with 4 pieces, 3 is followed by (3 + 1) % 4 = 0. A lone
    // unfinished piece is found again at the last step.
    if (flags_.selPiece == -1) {
        flags_.selPiece = doc_.movable[0];
    } else {
        for (int step = 1; step <= doc_.settings.nPieces; ++step) {
            const int next = (flags_.selPiece + step) % doc_.settings.nPieces;
            if (doc_.state.piecePos[doc_.state.curPlayer][next] != 0) {
                flags_.selPiece = next;
                break;
            }
        }
    }
    // Set before the cursor moves, since MouseMove ignores a selected piece unless it was picked
    // by key.
    flags_.keySelect = 1;
    services_.cursor.MoveTo(layout_.PieceCentre(doc_.state.curPlayer, flags_.selPiece));
}

// Returns true when the key has been dealt with. The order matters: a held piece comes first, then
// a running demonstration, then the keys of normal play.
bool PlayInput::KeyPress(const QKeyEvent& event) {
    // Every key ends a selection by key; PickNextPiece sets the mark again.
    flags_.keySelect = 0;
    const int key = event.key();
    if (drag_) {
        if (key == Qt::Key_Escape) {
            EndDrag(true);
        }
        return true; // other keys are swallowed while a piece is held
    }
    if (doc_.Demonstrating()) {
        // Any key interrupts a running demonstration, and that is all it does: the question
        // answers it, so a P does not pause again what "&Continue Demo" continued.
        controller_.InterruptDemo();
        return true;
    }
    // A key that waited out a travel reaches us in the pump after the move, with the piece
    // arrived but the turn not yet passed: it counts as pressed during the travel.
    const bool busy = flags_.pieceMoving == 1 || flags_.computerBusy == 1 || MoveUnderway();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Picking a piece then would find none movable and pass a turn that the move passes.
        if ((flags_.pieceMoving == 1 && flags_.computerBusy == 1) || MoveUnderway()) {
            break;
        }
        if (doc_.state.gameOver == 1) {
            return true; // a finished board has no piece to pick; passing would unseat the winner
        }
        if (doc_.state.stage == TurnStage::BeforeThrow) {
            controller_.PromptThrow();
        } else {
            PickNextPiece();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (busy) {
            return true;
        }
        // Enter stands for the mouse at the cursor's place: a release on the throw square before
        // the throw, a double click on a piece after it.
        const Point at = services_.cursor.Position();
        if (doc_.state.stage == TurnStage::BeforeThrow) {
            LeftRelease(at);
        } else {
            services_.cursor.MoveTo({at.x + 1, at.y + 1});
            LeftDoubleClick(at);
        }
        return true;
    }
    // Escape first continues a paused demonstration and only otherwise undoes.
    case Qt::Key_Escape:
        if (doc_.DemonstrationPaused()) {
            controller_.ContinueDemo();
            return true;
        }
        if (doc_.UndoAvailable()) {
            controller_.UndoCommand();
            return true;
        }
        break;
    case Qt::Key_F1:
        if (!busy) {
            Hint();
        }
        return true;
    default:
        break;
    }
    return TypeCharacter(event.text());
}

bool PlayInput::TypeCharacter(const QString& typed) {
    // The whole text must be the one letter, in either case.
    if (typed.compare(QStringLiteral("p"), Qt::CaseInsensitive) == 0 && doc_.Demonstrating()) {
        controller_.PauseDemo();
        return true;
    }
    if (typed.compare(QStringLiteral("g"), Qt::CaseInsensitive) == 0 &&
        doc_.DemonstrationPaused()) {
        controller_.ContinueDemo();
        return true;
    }
    return false;
}

// ---- Hint ---------------------------------------------------------------------------------

bool PlayInput::MoveUnderway() const {
    // True from the start of a move until its turn has passed. In that time a pass for want of a
    // move would pass the same turn twice.
    return doc_.state.gameOver == 0 && doc_.state.stage == TurnStage::Thrown &&
           flags_.moveReady == 0;
}

void PlayInput::Hint() {
    if (MoveUnderway()) {
        return; // the hint of a throw already moved by could only pass the turn a second time
    }
    // No hint is given for a computer seat while its game runs.
    if (doc_.isHuman[doc_.state.curPlayer] == 0 && doc_.state.gameStarted == 1 &&
        doc_.state.gameOver == 0) {
        return;
    }
    if (doc_.state.gameOver == 1) {
        controller_.SetPane(text::kGameIsOver);
        return;
    }
    // Before the throw there is no piece to suggest, so the hint names the next action instead.
    if (doc_.state.stage == TurnStage::BeforeThrow) {
        if (doc_.state.gameStarted == 1) {
            controller_.SetPane(doc_.settings.boardShape == BoardShape::Circle
                                    ? text::kClickCircle
                                    : text::kClickSquare);
        } else {
            controller_.SetBoardPane(paint::text::kStatusStart);
        }
        return;
    }
    // A negative result means that no piece can move; asking for a hint then passes the turn.
    const int piece = doc_.SuggestMove();
    if (piece < 0) {
        controller_.PassForWantOfMove(text::kNoMovesForThrow, PlayController::PassShown::Board);
        return;
    }
    const Point target = layout_.PieceCentre(doc_.state.curPlayer, piece);
    // The cursor jumps to the piece, but at Novice level or in a demonstration it glides there
    // visibly.
    if (doc_.settings.PlayLevel != Level::Novice && !doc_.Demonstrating()) {
        services_.cursor.MoveTo(target);
    } else {
        controller_.GlideCursor(target, PlayController::kMoveGlidePauseMs);
    }
    // The hint only points. With nothing selected, MouseMove goes on showing the numbers and the
    // player still has to make the move.
    flags_.selPiece = -1;
    controller_.SetPane(text::kHowToMove);
}

} // namespace tolvix
