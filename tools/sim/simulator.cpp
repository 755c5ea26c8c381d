// Playing and tracing games between computer seats, and the summary of a run.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator.h"

#include "game/saved_game.h"
#include "game/turn.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace tolvix::sim {

namespace {

// Parses the options, plays whole games turn by turn and writes either a trace or a summary, with
// the outcome as an exit code. RunSim divides the games over one or more configurations, builds a
// Simulator for each and calls PlayGame with a game number that runs through the whole run and
// offsets the seed. PlayGame sets the game up and loops over PlayTurn, adding the optional hooks,
// checks and resume, all on the document held by env_. A resume replaces env_, so the document
// must be fetched through doc() again afterwards. Doubles are printed with 17 significant digits,
// enough to read back the same value.
std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// "a,b,c", or "-" for an empty list.
template <class Range> std::string List(const Range& values, int count) {
    // The count, not the size of the range, decides how much is read, so a fixed array with an
    // unused tail can be passed: {2, -1, -1, -1} with count 1 gives "2".
    if (count <= 0) {
        return "-";
    }
    std::string out;
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            out += ',';
        }
        out += std::to_string(values[k]);
    }
    return out;
}

// Each value brings its own leading space, so the result can follow a label directly. All kSeats
// slots are written whatever the number of players, which keeps the number of columns fixed.
std::string SeatDoubles(const PerSeat<double>& values) {
    std::string out;
    for (int p = 0; p < kSeats; ++p) {
        out += ' ';
        out += Number(values[p]);
    }
    return out;
}

void TraceHeader(std::ostream& out, std::int64_t game, std::int64_t seed, const CVeskDoc& doc,
                 const SimOptions& o) {
    out << "game " << game << " seed " << seed << " shape " << ShapeNumber(doc.settings.boardShape)
        << " size " << SizeNumber(doc.settings.boardSize) << " players " << doc.settings.nPlayers
        << " pieces " << doc.settings.nPieces << " maxthrow " << doc.settings.maxThrow << " levels";
    for (const Level level : o.levels) {
        out << ' ' << static_cast<int>(level);
    }
    // The field appears only when there are human seats, so a reader of the trace must treat it as
    // optional.
    if (o.humans > 0) {
        out << " humans " << doc.settings.nHumans;
    }
    out << " first " << doc.state.firstPlayer << '\n';
}

// The options that play game g of a configuration again on its own.
std::string ReplayOptions(const SimOptions& o, std::int64_t game) {
    static constexpr std::array<const char*, kLevels> kLevelNames{"novice", "medium", "expert",
                                                                  "master"};
    // A replay plays game 0 of its own run, so the game number has to be folded into the seed:
    // game 7 of a run with seed 1 becomes --seed 8.
    std::string out = "--games 1 --seed " + std::to_string(o.seed + game) + " --shape " +
                      (o.shape == 1 ? "circle" : "square") + " --size " + std::to_string(o.size) +
                      " --players " + std::to_string(o.players) + " --pieces " +
                      std::to_string(o.pieces) + " --max-throw " + std::to_string(o.maxThrow) +
                      " --levels ";
    for (std::size_t seat = 0; seat < o.levels.size(); ++seat) {
        out += seat > 0 ? "," : "";
        out += kLevelNames[static_cast<std::size_t>(o.levels[seat])];
    }
    out += " --humans " + std::to_string(o.humans) + " --turn-cap " + std::to_string(o.turnCap);
    return out + (o.check ? " --check" : "");
}

// Seats are separated by bars, with nPieces positions for each of the kSeats seats, followed by
// the standings and the seats that have finished so far.
void TraceState(std::ostream& out, const CVeskDoc& doc) {
    out << "state";
    for (int p = 0; p < kSeats; ++p) {
        if (p > 0) {
            out << " |";
        }
        for (int i = 0; i < doc.settings.nPieces; ++i) {
            out << ' ' << doc.state.piecePos[p][i];
        }
    }
    out << " standing" << SeatDoubles(doc.Estimate().Standing()) << " finished "
        << List(doc.state.finishOrder, doc.state.nFinished) << '\n';
}

} // namespace

Simulator::Simulator(const SimOptions& options)
    : options_(options), env_(std::make_unique<SimEnvironment>()) {}

void Simulator::ResumeInNewDocument() {
    // The text is written and read back while the old document still exists; a refused text throws
    // before anything has been replaced.
    const std::string text = WriteSavedGame(SavedGameOf(doc()));
    const SaveReading reading = ReadSavedGame(text);
    if (!reading.game) {
        throw std::logic_error("the saved game was refused: " + reading.detail);
    }
    // The assignment destroys the old environment and its document, so a CVeskDoc reference taken
    // before this line must not be used after it.
    env_ = std::make_unique<SimEnvironment>();
    RestoreSavedGame(doc(), *reading.game);
}

// The board settings and the clock are put in place before NewGame, so that the game starts from
// them. With seed 1, game 4 gets calendar time 5.
void Simulator::SetUpGame(std::int64_t game) {
    CVeskDoc& d = doc();
    d.settings.SetBoard({options_.shape, options_.size, options_.players, options_.pieces,
                         options_.maxThrow, options_.humans});
    env_->clock().calendar = options_.seed + game;
    d.NewGame(options_.humans == 0 ? GameMode::Demonstration : GameMode::Normal);
    d.state.gameStarted = 1;
}

// Needs a game set up by SetUpGame. The level is looked up from curPlayer before the move, while
// the trace takes the seat from the returned record. turnNumber only labels the trace line.
TurnRecord Simulator::PlayTurn(int turnNumber, std::ostream* trace) {
    CVeskDoc& d = doc();
    if (options_.humans > 0) {
        // The level of the seat to move, so that a Novice seat's throws get the handicap.
        d.settings.PlayLevel = options_.levels[d.state.curPlayer];
    }
    const TurnRecord turn = PlayComputerTurn(d, options_.levels[d.state.curPlayer]);
    // A negative piece means that no piece was chosen, so there is no verdict to test.
    if (turn.piece >= 0 && !turn.verdict.legal && !options_.check) {
        // The choice comes from the movable list, so this would be a fault of the rules;
        // with --check it is reported with its game and turn (the piece did not move).
        throw std::logic_error("the chosen piece was refused");
    }
    if (trace == nullptr) {
        return turn;
    }
    *trace << "turn " << turnNumber << " seat " << turn.seat << " throw " << turn.throwValue
           << " movable " << List(turn.movable, turn.movableCount) << '\n';
    // The index c ties three lists together: the piece in turn.movable and its rows in
    // CandStanding and CandExposure.
    for (int c = 0; c < turn.movableCount; ++c) {
        *trace << "cand " << c << " piece " << turn.movable[c] << " standing"
               << SeatDoubles(d.Estimate().CandStanding()[c]) << " exposure"
               << SeatDoubles(d.Estimate().CandExposure()[c]) << '\n';
    }
    *trace << "move " << turn.piece << '\n';
    TraceState(*trace, d);
    return turn;
}

GameResult Simulator::PlayGame(std::int64_t game, std::ostream* trace,
                               const TurnObserver& afterTurn) {
    SetUpGame(game);
    if (trace != nullptr) {
        TraceHeader(*trace, game, options_.seed + game, doc(), options_);
    }
    GameResult result;
    if (tamper_) {
        tamper_(doc(), 0);
    }
    if (options_.check) {
        result.violation = CheckSetUp(doc());
    }
    // A violation found at set-up keeps the loop from starting, so the result then reports turn 0.
    while (doc().state.gameOver == 0 && !result.violation) {
        // The cap is tested before another turn is counted. With a cap of 3, a game that ends on
        // its third turn leaves through the loop condition and is not capped; one still going is
        // stopped on the fourth pass.
        if (result.turns == options_.turnCap) {
            result.capped = true;
            break;
        }
        // PlayTurn changes the document in place, so the state that CheckTurn compares against has
        // to be captured first.
        if (options_.check) {
            turnStart_ = TurnStart::Of(doc());
        }
        ++result.turns;
        const TurnRecord turn = PlayTurn(result.turns, trace);
        // The observer runs ahead of the tamper hook and so sees what the turn itself produced.
        if (afterTurn) {
            afterTurn(doc());
        }
        if (tamper_) {
            tamper_(doc(), result.turns);
        }
        if (options_.check) {
            result.violation = CheckTurn(turnStart_, turn, doc());
        }
        // turns is at least 1 here, so a resumeAfter of 0 never matches. The resume comes after
        // the check, which thus compares two states of the same document; the next turn captures
        // its start from the new one.
        if (result.turns == options_.resumeAfter && doc().state.gameOver == 0) {
            ResumeInNewDocument(); // the document before is gone, as at the end of a run
        }
    }
    // The reference is taken only after the loop, because a resume may have replaced the document
    // during it.
    const CVeskDoc& d = doc();
    result.nFinished = d.state.nFinished;
    result.finishOrder = d.state.finishOrder;
    // Only a single finisher counts as the winner. Two seats that finish together give -1, and so
    // does a capped game in which nobody has finished.
    result.winner = d.state.nFinished == 1 ? d.state.finishOrder[0] : -1;
    if (trace != nullptr) {
        *trace << "end turns " << result.turns << " finished "
               << List(d.state.finishOrder, d.state.nFinished) << " winner " << result.winner
               << '\n';
    }
    return result;
}

std::string FormatSummary(const SimSummary& s) {
    const double games = static_cast<double>(s.games);
    char text[256];
    // With no games or no measured time the quotients are given as 0.0 instead of dividing by
    // zero. 4 games with 50 turns in all print a mean of 12.50.
    std::snprintf(text, sizeof text, "games %lld  mean turns %.2f  games/s %.1f\n",
                  static_cast<long long>(s.games),
                  s.games > 0 ? static_cast<double>(s.turns) / games : 0.0,
                  s.seconds > 0.0 ? games / s.seconds : 0.0);
    std::string out = text;
    std::snprintf(text, sizeof text,
                  "wins by seat: 0: %lld  1: %lld  2: %lld  3: %lld  ties: %lld\n",
                  static_cast<long long>(s.winsBySeat[0]), static_cast<long long>(s.winsBySeat[1]),
                  static_cast<long long>(s.winsBySeat[2]), static_cast<long long>(s.winsBySeat[3]),
                  static_cast<long long>(s.ties));
    out += text;
    std::snprintf(
        text, sizeof text, "wins by level: novice %lld  medium %lld  expert %lld  master %lld\n",
        static_cast<long long>(s.winsByLevel[0]), static_cast<long long>(s.winsByLevel[1]),
        static_cast<long long>(s.winsByLevel[2]), static_cast<long long>(s.winsByLevel[3]));
    out += text;
    return out;
}

// Meant for a failed game only: without a violation the text says that the turn cap was reached.
// `o` must be the configuration the game was played with, or the replay line would describe
// another game.
std::string FailureReport(const SimOptions& o, std::int64_t game, const GameResult& r) {
    std::string out = "tolvix-sim: game " + std::to_string(game) + " (seed " +
                      std::to_string(o.seed + game) + ") turn " + std::to_string(r.turns) + ": ";
    if (r.violation) {
        out += "broken invariant " + r.violation->invariant + ": " + r.violation->detail;
    } else {
        out += "no end within " + std::to_string(o.turnCap) + " turns";
    }
    return out + "\n  replay: tolvix-sim " + ReplayOptions(o, game) + " --trace\n";
}

namespace {

// The run's result once its output is flushed: 0, or kExitOutputFailed with a message when
// the output could not be written (a full disk, a closed pipe or stdout).
int Delivered(std::ostream& out, std::ostream& err) {
    // Cleared so that a value left by some earlier call is not reported as the cause of this
    // failure.
    errno = 0;
    out.flush();
    // The stream remembers earlier failed writes, so one from the middle of the run is noticed
    // here too, possibly with no cause to name.
    if (out) {
        return 0;
    }
    // Copied before anything is written to err, since that output may itself change errno.
    const int cause = errno;
    err << "tolvix-sim: cannot write the output";
    if (cause != 0) {
        err << ": " << std::strerror(cause);
    }
    err << '\n';
    return kExitOutputFailed;
}

} // namespace

int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedOptions parsed = ParseSimOptions(args);
    // The error is tested before help, so it wins when both are set.
    if (!parsed.error.empty()) {
        err << parsed.error << '\n';
        return kExitBadOption;
    }
    if (parsed.help) {
        out << SimUsage();
        return Delivered(out, err);
    }
    const SimOptions& o = parsed.options;
    const std::vector<SimOptions> configs =
        o.sweep ? SweepConfigurations(o) : std::vector<SimOptions>{o};
    const auto configCount = static_cast<std::int64_t>(configs.size());
    SimSummary summary;
    const bool progress = !o.quiet && !o.trace;
    // The lower limit of 1 keeps the modulo below from dividing by zero in runs of fewer than 10
    // games.
    const std::int64_t progressStep = o.games >= 10 ? o.games / 10 : 1;
    const auto start = std::chrono::steady_clock::now();
    std::int64_t g = 0; // numbers the games of the whole run, so each has its own seed
    for (std::int64_t k = 0; k < configCount; ++k) {
        const SimOptions& c = configs[static_cast<std::size_t>(k)];
        Simulator sim(c);
        // The remainder goes to the first configurations, one game each: 10 games over 4
        // configurations are split 3, 3, 2, 2. With fewer games than configurations, the last ones
        // play none.
        const std::int64_t end = g + o.games / configCount + (k < o.games % configCount ? 1 : 0);
        for (; g < end; ++g) {
            const GameResult r = sim.PlayGame(g, o.trace ? &out : nullptr);
            if (o.trace && !out) { // no use playing on for a trace nobody gets
                return Delivered(out, err);
            }
            if (r.capped || r.violation) {
                // Reports with c, not o, because in a sweep only c holds the board and levels of
                // the failed game. The run ends here without a summary.
                err << FailureReport(c, g, r);
                return kExitRunFailed;
            }
            ++summary.games;
            summary.turns += r.turns;
            if (r.winner >= 0) {
                ++summary.winsBySeat[r.winner];
                // The winner's seat is turned into a level through c, as the levels differ between
                // the configurations of a sweep.
                ++summary.winsByLevel[static_cast<std::size_t>(c.levels[r.winner])];
            } else {
                ++summary.ties;
            }
            if (progress && (g + 1) % progressStep == 0) {
                err << "played " << g + 1 << " of " << o.games << " games\n";
            }
        }
    }
    summary.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!o.trace) {
        out << FormatSummary(summary);
    }
    return Delivered(out, err);
}

} // namespace tolvix::sim
