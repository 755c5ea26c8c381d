// Game state and the rules of a move: seats, legality, captures, finishing and turn order.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"
#include "game/setting_rules.h"
#include "game/tables.h"
#include "game/threat_table.h"
#include "game/topology.h"

#include <algorithm>
#include <cstdint>

namespace tolvix {

bool CVeskDoc::RepairPosition(int seat, int piece) {
    const int cells = std::clamp(nCells, 0, kMaxCells - 1);
    int& pos = state.piecePos[static_cast<std::size_t>(seat)][static_cast<std::size_t>(piece)];
    if (pos >= 0 && pos <= cells) {
        return false;
    }
    pos = pos > cells ? cells : 0;
    return true;
}

bool CVeskDoc::InPlay(int seat) const {
    return SeatInPlay(settings.nPlayers, seat);
}

void CVeskDoc::SetHumans() {
    settings.nHumans = CappedHumans(settings.nHumans, settings.nPlayers);
    const int humans = Demonstrating() ? 0 : settings.nHumans;
    for (int seat = 0; seat < kSeats; ++seat) {
        isHuman[seat] = HumanSeat(humans, seat) ? 1 : 0;
    }
}

void CVeskDoc::NewGame(GameMode mode) {
    // A game starts running: a demonstration quit while paused leaves no computer waiting.
    state.mode = mode == GameMode::DemonstrationPaused ? GameMode::Demonstration : mode;
    if (state.mode == GameMode::Demonstration) {
        settings.nHumans = 1; // the seat the game after the demonstration gives a person
    }
    settings.maxThrow = CappedThrow(SizeNumber(settings.boardSize), settings.maxThrow);
    nCells = CellCount(ShapeNumber(settings.boardShape), SizeNumber(settings.boardSize));
    DeriveDelays();

    state.gameStarted = state.gameOver = 0;
    SetHumans();

    state.randomState = static_cast<std::uint32_t>(services.clock.CalendarSeconds());
    const int r = SeatInPlayFrom(settings.nPlayers, NextRandom() % kSeats);
    state.curPlayer = state.firstPlayer = r;

    state.nFinished = 0;
    state.finishOrder = {-1, -1, -1, -1};
    state.curThrow = 1;
    state.undo.curThrow = -1;
    chosenPiece = -1;
    state.stage = TurnStage::BeforeThrow;
    refusal = -1;
    bumpPlayer = bumpPiece = -1;
    probing = 0;
    movableCount = 0;
    movable = {-1, -1, -1, -1};

    evaluation_.Reset();
    BuildSafeCells();

    // Every slot, used or not, waits at the start: a later change of nPieces finds no stray piece.
    for (auto* positions : {&state.piecePos, &state.undo.piecePos}) {
        for (auto& seat : *positions) {
            seat.fill(nCells);
        }
    }
}

namespace {

bool BadMove(const CVeskDoc& doc, int seat, int piece, int throwValue) {
    return seat < 0 || seat >= kSeats || piece < 0 ||
           piece >= std::min(doc.settings.nPieces, kPieceSlots) || throwValue < 1;
}

// JudgeMove, told whether the position is kept.
MoveVerdict JudgeMoveKept(const CVeskDoc& doc, bool kept, int seat, int piece, int throwValue) {
    // No such seat or piece, or no throw at all: not a move, so no reason to give.
    if (BadMove(doc, seat, piece, throwValue)) {
        return {};
    }
    if (kept) {
        return doc.Estimate().JudgeKept(doc, seat, piece, throwValue);
    }
    const auto& piecePos = doc.state.piecePos;
    const int nPieces = doc.settings.nPieces;
    const int x = piecePos[seat][piece] - throwValue;
    if (x < 0) {
        return {.refusal = 0};
    }
    const int c = doc.ToCell(x, seat);
    if (c == 0 || doc.IsSafe(c)) {
        return {.legal = true};
    }
    const int pieces = std::min(nPieces, kPieceSlots);
    for (int j = 0; j < pieces; ++j) {
        if (doc.ToCell(piecePos[seat][j], seat) == c) {
            return {.refusal = 1};
        }
    }
    // At most one piece stands on an ordinary cell; piece order first, then seat order.
    for (int j = 0; j < pieces; ++j) {
        for (int q = 0; q < kSeats; ++q) {
            if (q != seat && doc.ToCell(piecePos[q][j], q) == c) {
                return {.legal = true, .bumpPlayer = q, .bumpPiece = j};
            }
        }
    }
    return {.legal = true};
}

} // namespace

MoveVerdict CVeskDoc::JudgeMove(int seat, int piece, int throwValue) const {
    return JudgeMoveKept(*this, evaluation_.PositionKept(*this), seat, piece, throwValue);
}

void CVeskDoc::JudgeEveryMove(int seat, int throwValue, PerSeat<MoveVerdict>& verdicts) const {
    verdicts.fill({});
    const int pieces = std::min(settings.nPieces, static_cast<int>(verdicts.size()));
    for (int i = 0; i < pieces; ++i) {
        verdicts[i] = JudgeMove(seat, i, throwValue);
    }
}

const PerSeat<MoveVerdict>& CVeskDoc::EveryMoveVerdict(int seat, int throwValue) {
    return evaluation_.Verdicts(*this, seat, throwValue);
}

int CVeskDoc::TakeVerdict(const MoveVerdict& verdict) {
    if (!verdict.legal) {
        if (probing == 0 && verdict.refusal >= 0) {
            refusal = verdict.refusal;
        }
        return 0;
    }
    // On Home or a safe cell this writes the -1 that the fields already hold.
    bumpPlayer = verdict.bumpPlayer;
    bumpPiece = verdict.bumpPiece;
    return 1;
}

int CVeskDoc::CheckMove(int seat, int piece, int throwValue) {
    return TakeVerdict(JudgeMove(seat, piece, throwValue));
}

void CVeskDoc::BuildMovableList() {
    movable = {-1, -1, -1, -1};
    movableCount = 0;
    const PerSeat<MoveVerdict>& verdicts = EveryMoveVerdict(state.curPlayer, state.curThrow);
    const int pieces = std::min(settings.nPieces, static_cast<int>(movable.size()));
    for (int i = 0; i < pieces; ++i) {
        if (TakeVerdict(verdicts[i]) == 1) {
            movable[movableCount++] = i;
            bumpPlayer = bumpPiece = -1;
        }
    }
}

int CVeskDoc::AnyMovePossible() {
    probing = 1;
    bool found = false;
    for (int i = 0; i < settings.nPieces && !found; ++i) {
        found = CheckMove(state.curPlayer, i, state.curThrow) == 1;
    }
    probing = 0;
    if (!found) {
        return 0;
    }
    bumpPlayer = bumpPiece = -1;
    return 1;
}

MoveVerdict CVeskDoc::ApplyMove(int seat, int piece, int throwValue) {
    const MoveVerdict verdict = MovePiece(seat, piece, throwValue);
    if (verdict.legal) {
        CompleteTurn();
    }
    return verdict;
}

// The capture is judged here rather than taken from the last CheckMove: the movable list and
// the computer's trials run CheckMove for other pieces in between and clear its record.
MoveVerdict CVeskDoc::MovePiece(int seat, int piece, int throwValue) {
    const bool kept = evaluation_.PositionKept(*this);
    const MoveVerdict verdict = JudgeMoveKept(*this, kept, seat, piece, throwValue);
    if (!verdict.legal) {
        return verdict;
    }
    state.piecePos[seat][piece] -= throwValue;
    if (verdict.bumpPlayer >= 0 && verdict.bumpPiece >= 0) {
        state.piecePos[verdict.bumpPlayer][verdict.bumpPiece] = nCells;
    }
    if (kept) {
        evaluation_.FollowMove(*this, seat, piece, verdict);
    }
    bumpPlayer = bumpPiece = -1;
    return verdict;
}

// The controller's FinishTurn calls this too: finishers are recorded here and nowhere else.
void CVeskDoc::CompleteTurn() {
    const bool recorded =
        std::find(state.finishOrder.begin(), state.finishOrder.begin() + state.nFinished,
                  state.curPlayer) != state.finishOrder.begin() + state.nFinished;
    // A seat finishes once: after the end of the game curPlayer is the first finisher again.
    if (AllHome() == 1 && !recorded && state.nFinished < kSeats) {
        state.finishOrder[state.nFinished] = state.curPlayer;
        ++state.nFinished;
    }
    NextPlayer();
    EvaluateAll();
}

int CVeskDoc::AllHome() const {
    const int pieces = std::min(settings.nPieces, kPieceSlots);
    for (int i = 0; i < pieces; ++i) {
        if (state.piecePos[state.curPlayer][i] != 0) {
            return 0;
        }
    }
    return 1;
}

int CVeskDoc::SeatAfter(int seat) const {
    return SeatInPlayFrom(settings.nPlayers, (seat + 1) % kSeats);
}

void CVeskDoc::PauseDemonstration(bool paused) {
    if (state.mode != GameMode::Normal) {
        state.mode = paused ? GameMode::DemonstrationPaused : GameMode::Demonstration;
    }
}

void CVeskDoc::PassTurn() {
    NextPlayer();
    state.stage = TurnStage::BeforeThrow;
    chosenPiece = -1;
}

void CVeskDoc::CloseGame() {
    if (state.gameOver == 1) {
        state.mode = GameMode::Normal;
    }
}

void CVeskDoc::NextPlayer() {
    state.curPlayer = SeatAfter(state.curPlayer);
    if (state.nFinished > 0 && state.curPlayer == state.firstPlayer) {
        state.gameOver = 1;
        state.curPlayer = state.finishOrder[0];
    }
}

int CVeskDoc::CountOnCell(int seat, int cell, int firstN) const {
    const int n = std::clamp(firstN, 0, kPieceSlots);
    int count = 0;
    for (int j = 0; j < n; ++j) {
        if (ToCell(state.piecePos[seat][j], seat) == cell) {
            ++count;
        }
    }
    return count;
}

} // namespace tolvix
