// A game on the real frame and view: chosen settings, hand-set positions and input events.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainfrm.h"
#include "app/status_bar.h"
#include "control/veskview.h"
#include "shell/shell_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <qpa/qwindowsysteminterface.h>
#include <string_view>
#include <vector>

namespace tolvix::test {

// A text table's words as a QString, to compare with what the program shows.
inline QString Q(std::string_view text) {
    return QString::fromUtf8(text);
}

// The settings a test plays with; Configure starts a fresh game on them.
struct GameSetup {
    int players = 2;
    int humans = 2;
    int pieces = 2;
    int size = 5;
    int shape = 0;
    int level = 1; // Medium: the cursor jumps, so waits come from moves alone
    int numbersSpeed = 1;
    int maxThrow = 6;
};

// Every text the first pane showed: the pane repaints at once whenever its text is set.
class PaneHistory : public QObject {
  public:
    explicit PaneHistory(const CGameStatusBar& bar) : bar_(bar) {}
    QStringList shown;
    bool Showed(const QString& text) const { return shown.contains(text); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint &&
            (shown.isEmpty() || shown.back() != bar_.PaneText())) {
            shown << bar_.PaneText();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    const CGameStatusBar& bar_;
};

class PlayFixture {
  public:
    PlayFixture() {
        std::error_code ignored; // every test starts from the default settings
        std::filesystem::remove(DefaultProfilePath(), ignored);
        shell.Start();
        View().setFocus();
        QTRY_VERIFY(View().PendingRegion().isEmpty()); // the first compose and opening screen
        shell.player.played.clear();
        panes.emplace(Frame().statusBar());
        Frame().statusBar().installEventFilter(&*panes);
    }
    ~PlayFixture() {
        if (shell.session) {
            Frame().statusBar().removeEventFilter(&*panes);
        }
    }
    PlayFixture(const PlayFixture&) = delete;
    PlayFixture& operator=(const PlayFixture&) = delete;

    CMainFrame& Frame() { return shell.session->frame(); }
    CVeskView& View() { return Frame().view(); }
    CVeskDoc& Doc() { return shell.session->doc(); }
    PlayFlags& Flags() { return View().controller().flags(); }
    BoardGeometry& Layout() { return View().layout(); }
    QString Pane() { return Frame().statusBar().PaneText(); }
    std::int64_t Now() const { return shell.clock.millis; }

    // A new game on these settings, not yet started.
    void Configure(const GameSetup& s) {
        CVeskDoc& d = Doc();
        d.settings.nPlayers = s.players;
        d.settings.nHumans = s.humans;
        d.settings.nPieces = s.pieces;
        d.settings.boardSize = BoardSizeOf(s.size);
        d.settings.boardShape = BoardShapeOf(s.shape);
        d.settings.PlayLevel = RepairedLevel(s.level);
        d.settings.NumbersSpeed = s.numbersSpeed;
        d.settings.maxThrow = s.maxThrow;
        View().controller().ResetGame();
        Settle();
        shell.player.played.clear();
        panes->shown.clear();
    }

    // Pieces of seat at these track positions; the others of that seat stay where they are.
    void Put(int seat, std::initializer_list<int> positions) {
        int k = 0;
        for (int pos : positions) {
            Doc().state.piecePos[seat][k++] = pos;
        }
    }
    // The round's last turn in a one-piece game: seat 0, the first to throw, is Home and recorded
    // as the first finisher; seat 2's piece stands at track position pos2.
    void FirstHomeAndSeat2At(int pos2) {
        CVeskDoc& d = Doc();
        d.state.firstPlayer = 0;
        Put(0, {0});
        d.state.finishOrder[0] = 0;
        d.state.nFinished = 1;
        Put(2, {pos2});
    }
    void SettleAll() {
        Layout().SettleAll();
        View().InvalidateAll();
        Settle();
    }

    // The game runs and seat is to throw (throwValue < 0) or to move by throwValue.
    void TurnOf(int seat, int throwValue = -1) {
        CVeskDoc& d = Doc();
        d.state.gameStarted = 1;
        d.state.curPlayer = seat;
        d.state.stage = (throwValue > 0 ? 1 : 0) != 0 ? TurnStage::Thrown : TurnStage::BeforeThrow;
        if (throwValue > 0) {
            d.state.curThrow = throwValue;
        }
        Flags().moveReady = 1;
        Flags().selPiece = -1;
        Flags().numbersPiece = -1;
        SettleAll();
        panes->shown.clear();
    }

    // The next DrawThrow gives value (no handicap applies to the seat that throws).
    void RigThrow(int value) {
        for (std::uint32_t seed = 0; seed < 100000; ++seed) {
            Doc().state.randomState = seed;
            if (Doc().DrawThrow() == value) {
                Doc().state.randomState = seed;
                return;
            }
        }
        QFAIL("no seed gives that throw");
    }

    // Composes what is pending, as the event loop would between inputs.
    void Settle() {
        for (int i = 0; i < 5 && !View().PendingRegion().isEmpty(); ++i) {
            QCoreApplication::processEvents();
        }
    }

    QPoint PiecePoint(int seat, int piece) {
        const Rect& r = Layout().pieceRect[seat][piece];
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // The centre of the cell that lies steps ahead of the piece on its seat's track.
    QPoint AheadPoint(int seat, int piece, int steps) {
        const int cell = Doc().ToCell(Doc().state.piecePos[seat][piece] - steps, seat);
        const Point c = Layout().cellCentre[static_cast<std::size_t>(
            std::clamp(cell, 0, static_cast<int>(Layout().cellCentre.size()) - 1))];
        return {c.x, c.y};
    }
    QPoint SquarePoint() {
        const Rect& r = Layout().clickMeRect;
        return {r.left + Layout().clickMeSide / 2, r.top + Layout().clickMeSide / 2};
    }
    Point ToPoint(QPoint p) const { return {p.x(), p.y()}; }

    // ---- Input as the window delivers it to the view --------------------------------------
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, View().mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&View(), &event);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void MoveTo(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        Mouse(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void Click(QPoint at) {
        Press(at);
        Release(at);
    }
    // The whole sequence of a double click: press, release, press, double click, release.
    void DoubleClick(QPoint at) {
        Press(at);
        Release(at);
        Press(at);
        Mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        Release(at);
    }
    void Drag(QPoint from, QPoint to) {
        Press(from);
        MoveTo((from + to) / 2, Qt::LeftButton);
        MoveTo(to, Qt::LeftButton);
        Release(to);
    }
    void Key(Qt::Key key) { QTest::keyClick(&View(), key); }
    // A key as the window system delivers it: queued until events are processed with input
    // (waits leave it there; the fixed pumps dispatch it).
    void QueueKey(Qt::Key key) {
        QWindow* window = Frame().windowHandle();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, QEvent::KeyPress, key, Qt::NoModifier);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, QEvent::KeyRelease, key, Qt::NoModifier);
    }
    void Type(char letter) { QTest::keyClick(&View(), letter); }
    void Trigger(const char* actionName) {
        QAction* action = Frame().findChild<QAction*>(QString::fromUtf8(actionName));
        QVERIFY2(action != nullptr, actionName);
        action->trigger();
    }

    // Two seats, one piece each; `mover` brings its last piece Home as the last move of the
    // round (the other seat opened it). A person moves by double click, the computer on its
    // move tick.
    void FinishingMove(int mover, int humans) {
        Configure({.humans = humans, .pieces = 1});
        Doc().state.firstPlayer = 2 - mover;
        Put(mover, {3});
        TurnOf(mover, 3);
        if (Doc().isHuman[mover] != 0) {
            DoubleClick(PiecePoint(mover, 0));
        } else {
            Flags().tickPhase = 0;
            View().OnTurnTimer();
        }
    }

    // From now on every slice of every wait records sample() into samples when it changed
    // (each cell of a travel is one Delay, each step of a glide too).
    void SampleDuringWaits(std::function<int()> sample) {
        samples.clear();
        shell.idle = [this, sample = std::move(sample)](int ms) {
            const int v = sample();
            if (samples.empty() || samples.back() != v) {
                samples.push_back(v);
            }
            shell.clock.millis += ms;
        };
    }

    ShellFixture shell;
    std::vector<int> samples;
    std::optional<PaneHistory> panes;
};

} // namespace tolvix::test
