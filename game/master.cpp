// The Master's look-ahead: expectimax over the coming throws, or short rollouts, on a document
// of its own.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/master.h"

#include "platform/memory_profile.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace tolvix {

namespace {

constexpr int kDieFaces = 6;
constexpr int kMaxOutcomes = 11;
// A candidate must be better than the Expert's own choice by more than this to replace it.
constexpr double kPreferExpertMargin = 1e-9;
// A deeper search whose work passes this many times the budget is given up for the last depth.
constexpr std::int64_t kHardCapFactor = 4;
constexpr int kMaxDepth = 16; // turns past the move, whatever the budget

// The services of the look-ahead's document: nothing is read, written, shown or heard.
struct InertClock : Clock {
    std::int64_t CalendarSeconds() const override { return 0; }
    std::int64_t Milliseconds() const override { return 0; }
};
struct NoSound : SoundDevices {
    int WaveOutputCount() const override { return 0; }
};
struct SilentNotifier : Notifier {
    void Message(const std::string&) override {}
};

// A document that plays the look-ahead, set up on the board of the game it looks at.
struct LookAheadGame {
    MemoryProfile profile;
    InertClock clock;
    NoSound sound;
    SilentNotifier notifier;
    CVeskDoc doc{DocServices{profile, clock, sound, notifier}};

    explicit LookAheadGame(const CVeskDoc& live) {
        doc.settings.SetBoard(live.settings.Board());
        // A paused demonstration plays as a normal game: its seats are as nHumans says.
        doc.NewGame(live.Demonstrating() ? GameMode::Demonstration : GameMode::Normal);
        doc.settings.nHumans = live.settings.nHumans;
        doc.state.piecePos = live.state.piecePos;
        doc.state.curPlayer = live.state.curPlayer;
        doc.state.firstPlayer = live.state.firstPlayer;
        doc.state.nFinished = live.state.nFinished;
        doc.state.finishOrder = live.state.finishOrder;
        doc.state.gameOver = live.state.gameOver;
        doc.AdoptStandings(live.Estimate().Standing());
        doc.state.gameStarted = 1;
    }
};

// What a turn of the look-ahead changes, to be put back before the next throw is tried. The
// standings are part of it: the Expert aims at the opponent they name.
struct Snapshot {
    PerPiece<int> positions{};
    int curPlayer = 0;
    int nFinished = 0;
    PerSeat<int> finishOrder{};
    int gameOver = 0;
    PerSeat<double> standing{};

    static Snapshot Of(const CVeskDoc& d) {
        return {d.state.piecePos,    d.state.curPlayer, d.state.nFinished,
                d.state.finishOrder, d.state.gameOver,  d.Estimate().Standing()};
    }
    void Restore(CVeskDoc& d) const {
        d.state.piecePos = positions;
        d.state.curPlayer = curPlayer;
        d.state.nFinished = nFinished;
        d.state.finishOrder = finishOrder;
        d.state.gameOver = gameOver;
        d.AdoptStandings(standing);
    }
};

// Every throw value with its probability: one die of maxThrow faces, or two dice less one.
struct ThrowOutcomes {
    int count = 0;
    std::array<int, kMaxOutcomes> value{};
    std::array<double, kMaxOutcomes> weight{};

    explicit ThrowOutcomes(int maxThrow) {
        if (maxThrow <= kDieFaces) {
            count = std::max(maxThrow, 1);
            for (int k = 0; k < count; ++k) {
                value[k] = k + 1;
                weight[k] = 1.0 / count;
            }
            return;
        }
        count = kMaxOutcomes;
        for (int k = 0; k < count; ++k) {
            value[k] = k + 1;
            weight[k] = std::min(k + 1, kMaxOutcomes - k) / 36.0;
        }
    }
};

// A throw drawn as DrawThrow draws it, from the look-ahead's own generator.
int DrawFrom(Random& random, int maxThrow) {
    if (maxThrow <= kDieFaces) {
        return random.rand() % std::max(maxThrow, 1) + 1;
    }
    const int first = random.rand() % kDieFaces;
    return first + random.rand() % kDieFaces + 1;
}

// The seed of the rollouts of one decision: the position, the seat and its throw.
std::uint32_t PositionSeed(const CVeskDoc& d) {
    std::uint32_t h = 2166136261u;
    const auto mix = [&h](int v) {
        h ^= static_cast<std::uint32_t>(v);
        h *= 16777619u;
    };
    for (const auto& seat : d.state.piecePos) {
        for (int pos : seat) {
            mix(pos);
        }
    }
    mix(d.state.curPlayer);
    mix(d.state.curThrow);
    return h;
}

class LookAhead {
  public:
    LookAhead(CVeskDoc& game, int me)
        : d_(game), me_(me), outcomes_(game.settings.maxThrow),
          win_(static_cast<double>(game.nCells) * std::max(game.settings.nPieces, 1)) {}

    std::int64_t nodes() const { return nodes_; }
    // Work past this count makes Turns give up (aborted() then holds).
    void SetCap(std::int64_t cap) { cap_ = cap; }
    bool aborted() const { return nodes_ > cap_; }

    // The expected value for the Master of the position on the document, with curPlayer
    // about to throw, looking `left` more turns ahead. `fresh`: the standings were judged for
    // this position and seat (not after a pass).
    double Turns(int left, bool fresh) {
        if (d_.state.gameOver != 0) {
            return Ended();
        }
        if (left == 0 || aborted()) {
            return Judge(fresh);
        }
        const Snapshot at = Snapshot::Of(d_);
        const int seat = d_.state.curPlayer;
        double sum = 0.0;
        double passValue = 0.0;
        bool passKnown = false; // every throw that moves nothing leads to the same position
        for (int k = 0; k < outcomes_.count; ++k) {
            at.Restore(d_);
            const int v = outcomes_.value[k];
            d_.state.curThrow = v;
            double value = 0.0;
            bool moved = false;
            if (seat == me_) {
                d_.BuildMovableList();
                ++nodes_;
                const int n = d_.movableCount;
                const PerSeat<int> pieces = d_.movable;
                if (n > 0) {
                    value = -std::numeric_limits<double>::infinity();
                    for (int c = 0; c < n; ++c) {
                        at.Restore(d_);
                        d_.ApplyMove(seat, pieces[c], v);
                        ++nodes_;
                        value = std::max(value, Turns(left - 1, true));
                    }
                    moved = true;
                }
            } else {
                const int piece = d_.DecideMove(Level::Expert);
                ++nodes_;
                if (piece >= 0) {
                    d_.ApplyMove(seat, piece, v);
                    value = Turns(left - 1, true);
                    moved = true;
                }
            }
            if (!moved) {
                if (!passKnown) {
                    at.Restore(d_);
                    d_.NextPlayer(); // a pass judges nothing anew, as in the game
                    passValue = Turns(left - 1, false);
                    passKnown = true;
                }
                value = passValue;
            }
            sum += outcomes_.weight[k] * value;
        }
        at.Restore(d_);
        return sum;
    }

    // One sampled game of `turns` turns, every seat played as the Expert.
    double Rollout(int turns, Random& random) {
        bool fresh = true;
        for (int t = 0; t < turns && d_.state.gameOver == 0; ++t) {
            d_.state.curThrow = DrawFrom(random, d_.settings.maxThrow);
            const int piece = d_.DecideMove(Level::Expert);
            ++nodes_;
            if (piece >= 0) {
                d_.ApplyMove(d_.state.curPlayer, piece, d_.state.curThrow);
                fresh = true;
            } else {
                d_.NextPlayer();
                fresh = false;
            }
        }
        return d_.state.gameOver != 0 ? Ended() : Judge(fresh);
    }

  private:
    // The Master's standing less the best of the others'.
    double Judge(bool fresh) {
        if (!fresh) {
            d_.EvaluateAll();
        }
        ++nodes_;
        double best = -std::numeric_limits<double>::infinity();
        for (int k = 0; k < kSeats; ++k) {
            if (k != me_ && d_.InPlay(k)) {
                best = std::max(best, d_.Estimate().Standing()[k]);
            }
        }
        return d_.Estimate().Standing()[me_] - best;
    }

    // A finished game: a win is worth a whole board's lead, a shared finish nothing.
    double Ended() const {
        const auto end = d_.state.finishOrder.begin() + std::clamp(d_.state.nFinished, 0, kSeats);
        if (std::find(d_.state.finishOrder.begin(), end, me_) == end) {
            return -win_;
        }
        return d_.state.nFinished == 1 ? win_ : 0.0;
    }

    CVeskDoc& d_;
    int me_;
    ThrowOutcomes outcomes_;
    double win_;
    std::int64_t nodes_ = 0;
    std::int64_t cap_ = std::numeric_limits<std::int64_t>::max();
};

int SeatsInPlay(const CVeskDoc& d) {
    int n = 0;
    for (int k = 0; k < kSeats; ++k) {
        n += d.InPlay(k) ? 1 : 0;
    }
    return n;
}

// Expectimax, one turn deeper at a time while the work fits the budget; the values of the
// deepest search that finished.
void SearchByExpectimax(CVeskDoc& live, const MasterSettings& settings, MasterReport& report) {
    const auto game = std::make_unique<LookAheadGame>(live);
    CVeskDoc& d = game->doc;
    const int me = live.state.curPlayer;
    const int n = live.movableCount;
    const PerSeat<int> pieces = live.movable;
    const Snapshot root = Snapshot::Of(d);
    LookAhead look(d, me);
    std::int64_t lastWork = n; // the work of the depth before, the moves alone at first
    const int firstDepth = std::max(SeatsInPlay(live) - 1, 1); // the others' answers
    for (int depth = firstDepth;; ++depth) {
        const std::int64_t start = look.nodes();
        look.SetCap(start + kHardCapFactor * settings.nodeBudget);
        PerSeat<double> value{};
        for (int c = 0; c < n; ++c) {
            root.Restore(d);
            d.ApplyMove(me, pieces[c], live.state.curThrow);
            value[c] = look.Turns(depth, true);
        }
        if (look.aborted()) {
            break; // the last depth's values stand
        }
        report.value = value;
        report.depth = depth;
        const std::int64_t work = look.nodes() - start;
        // The growth of one more turn: the first depth covers several turns at once.
        const double turns = depth == firstDepth ? depth : 1.0;
        const double growth = std::max(
            std::pow(static_cast<double>(work) / static_cast<double>(lastWork), 1.0 / turns), 2.0);
        // Work that did not grow means every line ended within the depth already.
        if (work <= lastWork || depth >= kMaxDepth ||
            static_cast<double>(look.nodes()) + static_cast<double>(work) * growth >
                static_cast<double>(settings.nodeBudget)) {
            break;
        }
        lastWork = work;
    }
    report.nodes = look.nodes();
}

void SearchByRollouts(CVeskDoc& live, const MasterSettings& settings, MasterReport& report) {
    const auto game = std::make_unique<LookAheadGame>(live);
    CVeskDoc& d = game->doc;
    const int me = live.state.curPlayer;
    const PerSeat<int> pieces = live.movable;
    const Snapshot root = Snapshot::Of(d);
    const std::uint32_t seed = PositionSeed(live);
    LookAhead look(d, me);
    const int games = std::max(settings.rollouts, 1);
    for (int c = 0; c < live.movableCount; ++c) {
        double sum = 0.0;
        for (int g = 0; g < games; ++g) {
            root.Restore(d);
            d.ApplyMove(me, pieces[c], live.state.curThrow);
            // The same throws for every candidate, so that they differ by the move alone.
            Random random;
            random.srand(seed + static_cast<std::uint32_t>(g) * 2654435761u);
            sum += look.Rollout(settings.rolloutTurns, random);
        }
        report.value[c] = sum / games;
    }
    report.depth = settings.rolloutTurns;
    report.nodes = look.nodes();
}

} // namespace

MasterReport DecideMasterMove(CVeskDoc& doc, const MasterSettings& settings) {
    MasterReport report;
    doc.BuildMovableList();
    if (doc.movableCount == 0) {
        return report;
    }
    // The Expert's tables and choice: the status bar and traces read the tables, and the
    // Expert's piece stands unless the look-ahead finds a better one.
    doc.EvaluateCandidates();
    doc.ChooseMove(Level::Expert);
    const int n = doc.movableCount;
    int best =
        static_cast<int>(std::find(doc.movable.begin(), doc.movable.begin() + n, doc.chosenPiece) -
                         doc.movable.begin());
    if (n > 1) {
        if (settings.method == MasterSettings::Method::Rollouts) {
            SearchByRollouts(doc, settings, report);
        } else {
            SearchByExpectimax(doc, settings, report);
        }
        for (int c = 0; c < n; ++c) {
            if (report.value[c] > report.value[best] + kPreferExpertMargin) {
                best = c;
            }
        }
    }
    doc.chosenPiece = doc.movable[best];
    report.piece = doc.chosenPiece;
    return report;
}

} // namespace tolvix
