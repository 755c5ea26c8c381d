// Whole games between computer seats through the rule operations alone, with an optional trace.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "invariants.h"
#include "sim_env.h"
#include "sim_options.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvix::sim {

struct GameResult {
    int turns = 0;
    int nFinished = 0;
    PerSeat<int> finishOrder{-1, -1, -1, -1};
    int winner = -1;     // the single finisher, -1 for a tie
    bool capped = false; // stopped by the turn cap without an end
    // With --check: the first broken invariant and the turn after which it was seen (0 =
    // right after set-up); the game stops there.
    std::optional<Violation> violation;
};

// Called after every turn with the document as the turn left it.
using TurnObserver = std::function<void(const CVeskDoc&)>;
// A test's hook into the document after a turn and before its check (turn 0 = set-up), so
// that a test can break a state and see the check report it.
using TurnTamper = std::function<void(CVeskDoc&, int turn)>;

class Simulator {
  public:
    explicit Simulator(const SimOptions& options);

    // Sets up game g (calendar time seed + g) and plays it to its end. Trace lines go to
    // `trace` when it is not null.
    GameResult PlayGame(std::int64_t game, std::ostream* trace = nullptr,
                        const TurnObserver& afterTurn = {});

    // The pieces of PlayGame, for benchmarks: set up game g; play one turn.
    void SetUpGame(std::int64_t game);
    TurnRecord PlayTurn(int turnNumber, std::ostream* trace);

    void SetTamper(TurnTamper tamper) { tamper_ = std::move(tamper); }

    CVeskDoc& doc() { return env_->doc(); }
    const SimOptions& options() const { return options_; }

  private:
    // Continues the game in a new environment from its saved text (--resume-after).
    void ResumeInNewDocument();

    SimOptions options_;
    std::unique_ptr<SimEnvironment> env_;
    TurnTamper tamper_;
    // With --check, the state before the turn being played. Kept here, not made each turn:
    // even an empty one is a block fill.
    TurnStart turnStart_;
};

struct SimSummary {
    std::int64_t games = 0;
    std::int64_t turns = 0;
    PerSeat<std::int64_t> winsBySeat{};
    std::array<std::int64_t, kLevels> winsByLevel{};
    std::int64_t ties = 0;
    double seconds = 0.0;
};

// The summary lines printed without --trace.
std::string FormatSummary(const SimSummary& summary);

// Why game g of a run with options o failed (capped or a broken invariant): the game, its
// seed, the turn, the invariant, and a line of options that plays that game alone again.
std::string FailureReport(const SimOptions& o, std::int64_t game, const GameResult& r);

// The whole program: parses args (without the program name), plays, prints; returns the exit
// code (0 fine, kExitBadOption for a bad option, kExitRunFailed when a game did not end or,
// with --check, broke an invariant; the message names the game, its seed, the turn and the
// options that replay it; kExitOutputFailed, with a message on err, when out could not be
// written, a trace stopping at the first failed game).
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tolvix::sim
