// Game state and the rules of a move: seats, legality, captures, finishing and turn order.
#include "game/doc.h"
#include "game/tables.h"
#include "game/threat_table.h"
#include "game/topology.h"

#include <algorithm>
#include <cstdint>

namespace tolvix {

bool CVeskDoc::InPlay(int seat) const {
    switch (nPlayers) {
    case 2:
        return seat == 0 || seat == 2;
    case 3:
        return seat >= 0 && seat <= 2;
    default:
        return seat >= 0 && seat < kSeats;
    }
}

void CVeskDoc::SetHumans() {
    if (nPlayers == 2 && nHumans > 2) {
        nHumans = 2;
    } else if (nPlayers == 3 && nHumans == 4) {
        nHumans = 3;
    }
    if (nHumans >= 0 && nHumans < static_cast<int>(kHumanSeats.size())) {
        isHuman = kHumanSeats[nHumans];
    } else {
        isHuman = {};
    }
}

void CVeskDoc::NewGame() {
    if (boardSize == 3 && maxThrow > 6) {
        maxThrow = 6;
    }
    nCells = CellCount(boardShape, boardSize);
    DeriveDelays();

    gameStarted = gameOver = endShown = 0;
    SetHumans();

    random.srand(static_cast<std::uint32_t>(services.clock.CalendarSeconds()));
    int r = random.rand() % 4;
    if (nPlayers == 2 && r % 2 == 1) {
        r = (r + 1) % 4;
    } else if (nPlayers == 3 && r == 3) {
        r = 0;
    }
    curPlayer = firstPlayer = r;

    nFinished = 0;
    finishOrder = {-1, -1, -1, -1};
    curThrow = 1;
    undoThrow = -1;
    moveReady = 1;
    selPiece = -1;
    awaitingMove = 0;
    refusal = -1;
    bumpPlayer = bumpPiece = -1;
    stepMove = 0;
    probing = 0;
    savedPlayer = -1;
    movableCount = 0;
    movable = {-1, -1, -1, -1};
    previewDone = 0;
    dblClickDone = keySelect = reasonShown = 0;
    numbersPiece = -1;
    // A demonstration quit while paused must not leave the next game's computers waiting.
    demoPaused = 0;
    tickPhase = 0;

    ComputeGeometry();
    ResetEvaluation();

    BuildSafeCells();
    BuildCellTables();

    // Every slot, used or not, waits at the start: a later change of nPieces finds no stray piece.
    for (auto* positions : {&piecePos, &undoPos, &scratchPos}) {
        for (auto& seat : *positions) {
            seat.fill(nCells);
        }
    }

    PlaceAllAtStart();
    undoRect = pieceRect;
}

namespace {

bool BadMove(const CVeskDoc& doc, int seat, int piece, int throwValue) {
    return seat < 0 || seat >= kSeats || piece < 0 || piece >= std::min(doc.nPieces, kPieceSlots) ||
           throwValue < 1;
}

// JudgeMove, told whether the position is kept.
MoveVerdict JudgeMoveKept(const CVeskDoc& doc, bool kept, int seat, int piece, int throwValue) {
    // No such seat or piece, or no throw at all: not a move, so no reason to give.
    if (BadMove(doc, seat, piece, throwValue)) {
        return {};
    }
    if (kept) {
        const KeptPosition& k = doc.keptPosition;
        return k.verdictSeat == seat && k.verdictThrow == throwValue
                   ? k.verdicts[piece]
                   : JudgeOnLanes(doc, seat, piece, throwValue);
    }
    const auto& piecePos = doc.piecePos;
    const int nPieces = doc.nPieces;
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
    return JudgeMoveKept(*this, PositionKept(*this), seat, piece, throwValue);
}

void CVeskDoc::JudgeEveryMove(int seat, int throwValue, PerSeat<MoveVerdict>& verdicts) const {
    verdicts.fill({});
    const int pieces = std::min(nPieces, static_cast<int>(verdicts.size()));
    for (int i = 0; i < pieces; ++i) {
        verdicts[i] = JudgeMove(seat, i, throwValue);
    }
}

const PerSeat<MoveVerdict>& CVeskDoc::EveryMoveVerdict(int seat, int throwValue) {
    KeptPosition& k = keptPosition;
    if (!KeepPosition(*this)) {
        k.verdictSeat = -1;
        JudgeEveryMove(seat, throwValue, k.verdicts);
    } else if (k.verdictSeat != seat || k.verdictThrow != throwValue) {
        for (int i = 0; i < kSeats; ++i) {
            k.verdicts[i] = BadMove(*this, seat, i, throwValue)
                                ? MoveVerdict{}
                                : JudgeOnLanes(*this, seat, i, throwValue);
        }
        k.verdictSeat = seat;
        k.verdictThrow = throwValue;
    }
    return k.verdicts;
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
    const PerSeat<MoveVerdict>& verdicts = EveryMoveVerdict(curPlayer, curThrow);
    const int pieces = std::min(nPieces, static_cast<int>(movable.size()));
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
    for (int i = 0; i < nPieces && !found; ++i) {
        found = CheckMove(curPlayer, i, curThrow) == 1;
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
    const bool kept = PositionKept(*this);
    const MoveVerdict verdict = JudgeMoveKept(*this, kept, seat, piece, throwValue);
    if (!verdict.legal) {
        return verdict;
    }
    piecePos[seat][piece] -= throwValue;
    if (verdict.bumpPlayer >= 0 && verdict.bumpPiece >= 0) {
        piecePos[verdict.bumpPlayer][verdict.bumpPiece] = nCells;
    }
    if (kept) {
        FollowMove(*this, seat, piece, verdict);
    }
    bumpPlayer = bumpPiece = -1;
    return verdict;
}

// The controller's FinishTurn calls this too: finishers are recorded here and nowhere else.
void CVeskDoc::CompleteTurn() {
    const bool recorded = std::find(finishOrder.begin(), finishOrder.begin() + nFinished,
                                    curPlayer) != finishOrder.begin() + nFinished;
    // A seat finishes once: after the end of the game curPlayer is the first finisher again.
    if (AllHome() == 1 && !recorded && nFinished < kSeats) {
        finishOrder[nFinished] = curPlayer;
        ++nFinished;
        winnerPhoto = SeatPhoto(finishOrder[0]);
    }
    NextPlayer();
    EvaluateAll();
}

int CVeskDoc::AllHome() const {
    const int pieces = std::min(nPieces, kPieceSlots);
    for (int i = 0; i < pieces; ++i) {
        if (piecePos[curPlayer][i] != 0) {
            return 0;
        }
    }
    return 1;
}

int CVeskDoc::SeatAfter(int seat) const {
    int next = (seat + 1) % kSeats;
    if (nPlayers == 2 && next % 2 == 1) {
        next = (next + 1) % kSeats;
    } else if (nPlayers == 3 && next == 3) {
        next = 0;
    }
    return next;
}

void CVeskDoc::NextPlayer() {
    curPlayer = SeatAfter(curPlayer);
    if (nFinished > 0 && curPlayer == firstPlayer) {
        gameOver = 1;
        curPlayer = finishOrder[0];
    }
}

int CVeskDoc::CountOnCell(int seat, int cell, int firstN) const {
    const int n = std::clamp(firstN, 0, kPieceSlots);
    int count = 0;
    for (int j = 0; j < n; ++j) {
        if (ToCell(piecePos[seat][j], seat) == cell) {
            ++count;
        }
    }
    return count;
}

} // namespace tolvix
