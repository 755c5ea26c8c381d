// A seeded monkey: thousands of random inputs over whole games, the game's invariants after each.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"
#include "control/play_texts.h"
#include "play_suite.h"

#include <algorithm>
#include <random>

using namespace tolvix;

namespace {

// What must hold between any two input events; empty when all is well. After an undo took a
// finisher's pieces back (undone), a recorded finisher may stand off Home.
QString Broken(const CVeskDoc& d, const PlayFlags& f, bool dragging, bool undone) {
    const auto flag = [](int v) { return v == 0 || v == 1; };
    if (!flag(d.state.gameStarted) || !flag(d.state.gameOver) || !flag(f.endShown) ||
        !(flag(d.state.stage == TurnStage::Thrown ? 1 : 0)) || !flag(f.moveReady)) {
        return QStringLiteral("a flag outside 0 and 1");
    }
    // Both must be back at 0 here, because the check runs only after an input has returned and the
    // queued events are processed. A value left over would mean a move or a computer's turn never
    // closed its bracket.
    if (f.computerBusy != 0 || f.pieceMoving != 0) {
        return QStringLiteral("computerBusy %1, pieceMoving %2 between events")
            .arg(f.computerBusy)
            .arg(f.pieceMoving);
    }
    if (!d.InPlay(d.state.curPlayer)) {
        return QStringLiteral("curPlayer %1 not in play").arg(d.state.curPlayer);
    }
    const bool demonstration = d.Demonstrating() || d.DemonstrationPaused();
    // Holds for a paused demonstration as well as a running one: while either lasts, no entry of
    // isHuman may be 1.
    if (demonstration && std::count(d.isHuman.begin(), d.isHuman.end(), 1) != 0) {
        return QStringLiteral("a human seat in a demonstration");
    }
    if (demonstration && d.state.gameOver == 1) {
        return QStringLiteral("a demonstration still on after its game ended");
    }
    if (d.state.stage == TurnStage::Thrown && d.state.gameStarted == 0) {
        return QStringLiteral("awaitingMove before the start");
    }
    if (d.state.gameOver == 0 && f.moveReady != 1) {
        return QStringLiteral("moveReady 0 in a running game: no move can ever be made");
    }
    // The end state is checked as a whole: the end has been shown, gameStarted stays 1, somebody
    // has finished, and curPlayer rests on the first finisher rather than on the next seat in
    // turn.
    if (d.state.gameOver == 1 &&
        (f.endShown != 1 || d.state.gameStarted != 1 || d.state.nFinished < 1 ||
         d.state.curPlayer != d.state.finishOrder[0])) {
        return QStringLiteral("game over without its end (endShown %1, nFinished %2)")
            .arg(f.endShown)
            .arg(d.state.nFinished);
    }
    // One direction only: an outline without a drag is an error, while a drag that shows no
    // outline passes.
    if (!dragging && f.dragOutline) {
        return QStringLiteral("a drag outline left on the screen");
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int k = 0; k < d.settings.nPieces; ++k) {
            const int pos = d.state.piecePos[seat][k];
            // Track positions count down from nCells, the start, to 0, Home. The range is checked
            // for all kSeats seats, also those not in play.
            if (pos < 0 || pos > d.nCells) {
                return QStringLiteral("seat %1 piece %2 at %3").arg(seat).arg(k).arg(pos);
            }
            if (d.state.gameStarted == 0 && pos != d.nCells) {
                return QStringLiteral("a piece off its start before the game");
            }
            // Comparing piece k only with the pieces before it visits each pair once. Sharing is
            // allowed at the start, at Home and on safe cells, so just positions strictly between
            // 0 and nCells on an ordinary cell count.
            for (int j = 0; j < k && d.InPlay(seat); ++j) {
                if (pos > 0 && pos < d.nCells && d.state.piecePos[seat][j] == pos &&
                    !d.IsSafe(d.ToCell(pos, seat))) {
                    return QStringLiteral("seat %1: pieces %2 and %3 share ordinary cell %4")
                        .arg(seat)
                        .arg(j)
                        .arg(k)
                        .arg(d.ToCell(pos, seat));
                }
            }
        }
    }
    // This has to come before the search below, which uses nFinished as an offset into
    // finishOrder; a value out of range would move the end iterator outside the array.
    if (d.state.nFinished < 0 || d.state.nFinished > kSeats) {
        return QStringLiteral("nFinished %1").arg(d.state.nFinished);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!d.InPlay(seat)) {
            continue;
        }
        bool home = true;
        for (int k = 0; k < d.settings.nPieces; ++k) {
            home = home && d.state.piecePos[seat][k] == 0;
        }
        // Only the first nFinished entries are searched, since the rest must hold -1, which the
        // last loop checks.
        const auto listed =
            std::find(d.state.finishOrder.begin(), d.state.finishOrder.begin() + d.state.nFinished,
                      seat) != d.state.finishOrder.begin() + d.state.nFinished;
        // A seat with all its pieces Home must be listed, undo or not. A seat that isn't all Home
        // may be listed only when undone is set: with two pieces at 0 and 3, a listed seat passes
        // after an undo and fails without one.
        if (home ? !listed : listed && !undone) {
            return QStringLiteral("seat %1 all Home %2 but finished %3")
                .arg(seat)
                .arg(home)
                .arg(listed);
        }
    }
    for (int i = d.state.nFinished; i < kSeats; ++i) {
        if (d.state.finishOrder[static_cast<std::size_t>(i)] != -1) {
            return QStringLiteral("finishOrder has a stray entry");
        }
    }
    if (QApplication::activeModalWidget() != nullptr) {
        return QStringLiteral("a modal dialog left open");
    }
    return {};
}

} // namespace

// The test slot seeds the generator, then repeats one cycle: Poke sends a random input, the turn
// timer is stopped, pending events are processed, and Broken examines the document and the play
// flags. All random choices come from rng_, so a seed and an event number from a failure message
// lead back to the same input. undoAsked_ carries one fact from Poke to the loop, which clears it
// before each input.
class MonkeyTest : public test::PlaySuite {
    Q_OBJECT

  private:
    std::mt19937 rng_;
    bool undoAsked_ = false; // the last input was Escape or the Undo command

    // n must be at least 1, as the remainder by 0 is undefined. Each call takes exactly one number
    // from rng_, so adding, removing or reordering a call changes every later input for the same
    // seed. The standard fixes the output of mt19937, and a plain remainder keeps the results
    // equal across standard libraries.
    int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    // A point worth poking: a piece of the player to move, a cell, the square, or anywhere.
    QPoint Somewhere() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& d = fx.Doc();
        // Cases 0 and 1 share a branch, so two points in five fall on a piece of the player to
        // move, and one in five each on a cell, the square and anywhere in the view.
        switch (Below(5)) {
        case 0:
        case 1:
            return fx.PiecePoint(d.state.curPlayer, Below(d.settings.nPieces));
        case 2: {
            const Point c = fx.Layout().cellCentre[static_cast<std::size_t>(Below(d.nCells))];
            return {c.x, c.y};
        }
        case 3:
            return fx.SquarePoint();
        default:
            // The max keeps Below from getting 0 when the view has no extent. Braces evaluate left
            // to right, so x is always drawn before y.
            return {Below(std::max(1, fx.View().width())), Below(std::max(1, fx.View().height()))};
        }
    }

    // One random input; returns its name for the failure message.
    QString Poke() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& d = fx.Doc();
        // The answers are set before the input because the input itself may raise a question. They
        // are drawn anew each time: one in two, one in four and two in three come out true.
        fx.shell.questions.newGameAfterEnd = Below(2) == 0;
        fx.shell.questions.abandonGame = Below(4) == 0;
        fx.shell.questions.continueDemo = Below(3) != 0;
        if (Below(100) < 12) {
            // A player who means it: pick a piece by key and move it.
            for (int n = Below(3); n >= 0; --n) {
                // n starts at 0, 1 or 2 and runs down to 0, so Tab is pressed one to three times
                // before Enter.
                fx.Key(Qt::Key_Tab);
            }
            fx.Key(Qt::Key_Return);
            return QStringLiteral("Tab and Enter");
        }
        // The limits below are cumulative, so the gap between two neighbours is the share in
        // percent: under 22 is a tick (22), 22 to 31 a click on the square (10), and 95 to 99 a
        // resize (5). They must stay in ascending order, and widening one band narrows the next.
        const int kind = Below(100);
        if (kind < 22) {
            fx.View().OnTurnTimer();
            return QStringLiteral("tick");
        }
        if (kind < 32) {
            fx.Click(fx.SquarePoint());
            return QStringLiteral("click on the square");
        }
        if (kind < 42) {
            const QPoint p = Somewhere();
            fx.DoubleClick(p);
            return QStringLiteral("double click %1,%2").arg(p.x()).arg(p.y());
        }
        if (kind < 52) {
            const int piece = Below(d.settings.nPieces);
            const QPoint from = fx.PiecePoint(d.state.curPlayer, piece);
            const int pos = d.state.piecePos[d.state.curPlayer][piece];
            // Aims at the thrown number or one step beside it, held between 0 and the piece's
            // distance from Home. A throw of 4 gives 3, 4 or 5, but a piece at 2 is never aimed
            // beyond 2. The clamp needs pos to be at least 0, which Broken has verified after the
            // previous event.
            const int steps = std::clamp(d.state.curThrow + Below(3) - 1, 0, pos);
            const QPoint to =
                Below(3) == 0 ? Somewhere() : fx.AheadPoint(d.state.curPlayer, piece, steps);
            fx.Drag(from, to);
            return QStringLiteral("drag piece %1 by %2").arg(piece).arg(steps);
        }
        if (kind < 58) {
            const QPoint p = Somewhere();
            fx.Click(p);
            return QStringLiteral("click %1,%2").arg(p.x()).arg(p.y());
        }
        if (kind < 62) {
            const QPoint p = Somewhere();
            fx.Press(p, Qt::RightButton);
            fx.Release(p, Qt::RightButton);
            return QStringLiteral("right click");
        }
        if (kind < 72) {
            const QPoint p = Somewhere();
            fx.MoveTo(p, Below(4) == 0 ? Qt::LeftButton : Qt::NoButton);
            return QStringLiteral("move to %1,%2").arg(p.x()).arg(p.y());
        }
        if (kind < 75) {
            const QPoint p = Somewhere();
            // Press and release are sent unpaired, so a drag can stay open across several events;
            // that is why the loop passes Dragging() to Broken.
            if (Below(2) == 0) {
                fx.Press(p);
                return QStringLiteral("press only");
            }
            fx.Release(p);
            return QStringLiteral("release only");
        }
        if (kind < 90) {
            static constexpr std::array kKeys{Qt::Key_Tab,    Qt::Key_Return, Qt::Key_Enter,
                                              Qt::Key_Escape, Qt::Key_F1,     Qt::Key_F2,
                                              Qt::Key_Left,   Qt::Key_Up,     Qt::Key_Right,
                                              Qt::Key_Down,   Qt::Key_Space};
            if (Below(4) == 0) {
                // Six letters, indices 0 to 5: the bound must follow the string's length, or the
                // terminating null could be typed.
                const char letter = "pPgGxa"[Below(6)];
                fx.Type(letter);
                return QStringLiteral("letter %1").arg(QLatin1Char(letter));
            }
            const Qt::Key key = kKeys[static_cast<std::size_t>(Below(kKeys.size()))];
            // Escape counts as a request for undo even when it does something else, such as
            // dropping a held piece. The loop accepts it only if an undo was available before the
            // input.
            undoAsked_ = key == Qt::Key_Escape;
            fx.Key(key);
            return QStringLiteral("key %1").arg(key, 0, 16);
        }
        if (kind < 93) {
            fx.Trigger(Below(2) == 0 ? "actionHint" : "actionNew");
            return QStringLiteral("hint or new");
        }
        if (kind < 94) {
            // Through the menu item, or straight to the handler as if it were not greyed.
            const bool demo = Below(2) == 0;
            if (Below(2) == 0) {
                fx.Trigger(demo ? "actionDemo" : "actionUndo");
            } else {
                fx.Frame().Dispatch(demo ? cmd::kDemo : cmd::kUndo);
            }
            undoAsked_ = !demo;
            return demo ? QStringLiteral("demo") : QStringLiteral("undo");
        }
        if (kind < 95) {
            fx.Trigger(Below(2) == 0 ? "actionSound" : "actionSouthpaw");
            return QStringLiteral("sound or southpaw");
        }
        // One resize in five is tiny, 40 to 159 by 30 to 129; the others run from 300 to 1399 by
        // 250 to 1049.
        const bool tiny = Below(5) == 0;
        const int w = tiny ? 40 + Below(120) : 300 + Below(1100);
        const int h = tiny ? 30 + Below(100) : 250 + Below(800);
        fx.Frame().resize(w, h);
        return QStringLiteral("resize %1x%2").arg(w).arg(h);
    }

  private slots:
    void randomInputKeepsTheGameSound_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("humans");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("maxThrow");
        // The column type must match the values streamed in the rows exactly, hence the u suffix
        // on each seed; QFETCH has to name the same type again.
        QTest::addColumn<unsigned>("seed");
        // Four seats of two pieces reaching Home by exact counts of two dice finish rarely
        // between the monkey's new games, demonstrations and undos: they get more events.
        QTest::addColumn<int>("events");
        QTest::newRow("two, small square") << 2 << 1 << 1 << 3 << 0 << 0 << 6 << 20240611u << 4000;
        QTest::newRow("three, circle") << 3 << 2 << 2 << 3 << 1 << 1 << 6 << 77u << 4000;
        QTest::newRow("four people, two dice")
            << 4 << 4 << 2 << 5 << 0 << 2 << 11 << 4242u << 20000;
        QTest::newRow("computers only") << 4 << 0 << 1 << 3 << 1 << 2 << 6 << 99991u << 4000;
        QTest::newRow("two, big square") << 2 << 2 << 1 << 7 << 0 << 1 << 6 << 5u << 4000;
    }
    void randomInputKeepsTheGameSound() {
        QFETCH(int, players);
        QFETCH(int, humans);
        QFETCH(int, pieces);
        QFETCH(int, size);
        QFETCH(int, shape);
        QFETCH(int, level);
        QFETCH(int, maxThrow);
        QFETCH(unsigned, seed);
        test::PlayFixture& fx = *fx_;
        // Seeding for each row keeps its inputs independent of how many numbers earlier rows have
        // drawn, so a single row can be rerun alone.
        rng_.seed(seed);
        fx.Doc().settings.animationSpeed = 2;
        fx.Configure({players, humans, pieces, size, shape, level, 2, maxThrow});
        CVeskDoc& d = fx.Doc();
        QFETCH(int, events);
        int gamesEnded = 0;
        int idleStreak = 0;
        bool undone = false; // an undo has run since the game's first finisher
        QStringList recent;
        for (int i = 0; i < events; ++i) {
            // Both values must be read before Poke changes the document: one to notice the moment
            // a game ends, the other to tell whether an undo could take effect.
            const bool wasOver = d.state.gameOver == 1;
            const bool couldUndo = d.UndoAvailable();
            undoAsked_ = false;
            QString what = Poke();
            // Once set, it stays set while anyone is listed as finished, and falls back to false
            // when nFinished is 0, as in a new game.
            undone = d.state.nFinished > 0 && (undone || (couldUndo && undoAsked_));
            // Keep the games going: start a game, or a new one after an end left standing.
            if (++idleStreak > 40 && (d.state.gameStarted == 0 || d.state.gameOver == 1)) {
                fx.Key(Qt::Key_F2);
                fx.Click(fx.SquarePoint());
                what += QStringLiteral(" + F2 and start");
                idleStreak = 0;
            }
            // Inputs can start the timer again, so it is stopped on every pass, and before
            // processEvents. A real timeout would depend on the machine's speed and make the run
            // impossible to repeat from its seed.
            fx.Frame().StopTurnTimer(); // ticks come from this loop only
            QCoreApplication::processEvents();
            // Counts the change to over, not the state, so a finished game left standing for many
            // events counts once.
            if (d.state.gameOver == 1 && !wasOver) {
                ++gamesEnded;
            }
            if (d.state.gameStarted == 1 && d.state.gameOver == 0) {
                idleStreak = 0;
            }
            recent << what;
            if (recent.size() > 8) {
                recent.removeFirst();
            }
            const QString broken = Broken(d, fx.Flags(), fx.View().input().Dragging(), undone);
            if (!broken.isEmpty()) {
                // QFAIL returns from the function it stands in, which is why Broken hands back
                // text instead of failing by itself. Passing the last two strings to one arg call
                // fills both places at once, so a percent sign within the first can't be taken for
                // a place marker.
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3 after [%4]")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(broken, recent.join(QStringLiteral("; ")))));
            }
        }
        qInfo("seed %u: %d games ended in %d events", seed, gamesEnded, events);
        // Without a finished game the checks on endings and finishers would have passed with
        // nothing to examine.
        QVERIFY2(gamesEnded > 0, "the monkey never finished a game");
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
