// Whole games between computer seats through the rule operations alone, with an optional trace.
#pragma once

#include "sim_env.h"
#include "sim_options.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tolvix::sim {

// A game that has not ended after this many turns is reported as an error.
inline constexpr int kTurnCap = 100000;

struct GameResult {
    int turns = 0;
    int nFinished = 0;
    PerSeat<int> finishOrder{-1, -1, -1, -1};
    int winner = -1;     // the single finisher, -1 for a tie
    bool capped = false; // stopped by kTurnCap without an end
};

// Called after every turn with the document as the turn left it.
using TurnObserver = std::function<void(const CVeskDoc&)>;

class Simulator {
  public:
    explicit Simulator(const SimOptions& options);

    // Sets up game g (calendar time seed + g) and plays it to its end. Trace lines go to
    // `trace` when it is not null.
    GameResult PlayGame(std::int64_t game, std::ostream* trace = nullptr,
                        const TurnObserver& afterTurn = {});

    // The pieces of PlayGame, for benchmarks: set up game g; play one turn.
    void SetUpGame(std::int64_t game);
    void PlayTurn(int turnNumber, std::ostream* trace);

    CVeskDoc& doc() { return env_.doc(); }
    const SimOptions& options() const { return options_; }

  private:
    SimOptions options_;
    SimEnvironment env_;
};

struct SimSummary {
    std::int64_t games = 0;
    std::int64_t turns = 0;
    PerSeat<std::int64_t> winsBySeat{};
    std::array<std::int64_t, 3> winsByLevel{};
    std::int64_t ties = 0;
    double seconds = 0.0;
};

// The summary lines printed without --trace.
std::string FormatSummary(const SimSummary& summary);

// The whole program: parses args (without the program name), plays, prints; returns the exit
// code (0 fine, kExitBadOption for a bad option, kExitRunFailed when a game did not end).
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tolvix::sim
