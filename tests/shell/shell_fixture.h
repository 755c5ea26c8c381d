// A game session on test doubles (fake clock, screen, sound, cursor), TOLVIX.INI in a temp folder.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/session.h"
#include "game/record_win.h"
#include "platform/profile.h"
#include "platform/qt_message_pump.h"
#include "platform/qt_wait_loop.h"
#include "support/fakes.h"

#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvix::test {

class FakeBeeper : public Beeper {
  public:
    int beeps = 0;
    void Beep() override { ++beeps; }
};

class FakeCursor : public CursorControl {
  public:
    Point position{};
    Point Position() const override { return position; }
    void MoveTo(Point client) override { position = client; }
};

// Records every sound asked for; playing takes no time.
class RecordingSound : public SoundPlayer {
  public:
    std::vector<std::string> played;
    bool PlaySound(std::string_view name) override {
        played.emplace_back(name);
        return true;
    }
};

// The winners' circle answered at once: a human winner types "Tester" and presses OK.
class ScriptedWinners : public WinnersDialogs {
  public:
    int winnerAsked = 0;
    int computerShown = 0;
    int circleShown = 0;
    void RepaintStandings() override {}
    WinnerAnswer AskWinnerName(const WinnersTables&, int, int, const std::string&) override {
        ++winnerAsked;
        return {WinnersClose::Ok, "Tester", false, {}};
    }
    WinnersClose ShowComputerWin(const CVeskDoc&, int) override {
        ++computerShown;
        return WinnersClose::Ok;
    }
    WinnersClose ShowWinnersCircle(const CVeskDoc&) override {
        ++circleShown;
        return WinnersClose::Ok;
    }
};

// Answers the play controller's questions as a test scripts them, counting each. With
// `real` set, every question is put to it instead (the game's own dialogs), still counted.
class ScriptedQuestions : public PlayQuestions {
  public:
    PlayQuestions* real = nullptr;
    bool applyChanges = false;
    int changesAsked = 0;
    ScriptedWinners winners;
    bool ApplyChangesMidGame() override {
        ++changesAsked;
        return real != nullptr ? real->ApplyChangesMidGame() : applyChanges;
    }
    WinnersDialogs& Winners() override { return real != nullptr ? real->Winners() : winners; }
    bool newGameAfterEnd = false;
    bool abandonGame = true;
    int endAsked = 0;
    int midGameAsked = 0;
    bool StartNewGameAfterEnd() override {
        ++endAsked;
        return real != nullptr ? real->StartNewGameAfterEnd() : newGameAfterEnd;
    }
    bool AbandonRunningGame() override {
        ++midGameAsked;
        return real != nullptr ? real->AbandonRunningGame() : abandonGame;
    }
    // The players and colours dialogs: each runs its script on the document, as the clicks
    // of a user would; without a script it is cancelled at once.
    std::function<bool(CVeskDoc&)> selectPlayers;
    std::function<std::optional<PerSeat<int>>(CVeskDoc&)> selectColours;
    int playersShown = 0;
    int coloursShown = 0;
    bool SelectPlayers(CVeskDoc& doc) override {
        ++playersShown;
        if (real != nullptr) {
            return real->SelectPlayers(doc);
        }
        return selectPlayers ? selectPlayers(doc) : false;
    }
    std::optional<PerSeat<int>> SelectColours(CVeskDoc& doc) override {
        ++coloursShown;
        if (real != nullptr) {
            return real->SelectColours(doc);
        }
        return selectColours ? selectColours(doc) : std::nullopt;
    }
    bool continueDemo = true;
    int demoAsked = 0;
    std::function<void()> whileDemoAsked; // runs while "Demo Interrupted!" would be open
    bool ContinueInterruptedDemo() override {
        ++demoAsked;
        if (whileDemoAsked) {
            whileDemoAsked();
        }
        return real != nullptr ? real->ContinueInterruptedDemo() : continueDemo;
    }
};

struct ShellFixture {
    // Waits advance the fake clock instead of the real one, unless a test sets idle.
    ShellFixture()
        : profile(DefaultProfilePath()), waits(clock, [this](int ms) {
              if (idle) {
                  idle(ms);
              } else {
                  clock.millis += ms;
              }
          }) {}

    DocServices ForDocument() { return {profile, clock, sound, notifier}; }
    ViewServices ForView() { return {screen, waits, pump, beeper, cursor, player, questions}; }

    // A new session, shown normally and made the active window.
    GameSession& Start(Qt::WindowState state = Qt::WindowNoState) {
        session.reset();
        session = std::make_unique<GameSession>(ForDocument(), ForView());
        session->frame().resize(900, 700);
        session->Show(state);
        session->frame().activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&session->frame());
        return *session;
    }
    void Stop() { session.reset(); }

    ProfileFile profile;
    FakeClock clock;
    FakeSound sound;
    FakeScreen screen;
    FakeNotifier notifier;
    FakeBeeper beeper;
    FakeCursor cursor;
    RecordingSound player;
    ScriptedQuestions questions;
    QtMessagePump pump;
    std::function<void(int)> idle;
    WaitLoop waits;
    std::unique_ptr<GameSession> session;
};

} // namespace tolvix::test
