// CVeskDoc: the single owner of the game's data and the home of its rules.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/evaluation.h"
#include "game/game_settings.h"
#include "game/game_state.h"
#include "game/score_table.h"
#include "game/types.h"
#include "platform/random.h"
#include "platform/services.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvix {

class ProfileData;
class ProfileStore;

// The services the document calls; all must outlive it.
struct DocServices {
    ProfileStore& profile;
    Clock& clock;
    SoundDevices& sound;
    Notifier& notifier;
};

inline constexpr int kPhotos = 10; // 0..7 players, 8 computer, 9 emblem
inline constexpr int kComputerPhoto = 8;
inline constexpr int kEmblemPhoto = 9;

class CVeskDoc {
  public:
    // Reads TOLVIX.INI, repairs the values and sets up the first game.
    explicit CVeskDoc(DocServices services);
    // Writes the settings keys back.
    ~CVeskDoc();
    CVeskDoc(const CVeskDoc&) = delete;
    CVeskDoc& operator=(const CVeskDoc&) = delete;

    // ---- Settings (game/game_settings.h, game/settings.cpp) -------------------------------------
    // Read and repaired by Load, written back by Save; changed only by game/ (the operations
    // below, NewGame, a saved game's restore).
    Settings settings;

    void Load();
    // Writes the settings keys in their order; false when the file could not be replaced.
    bool Save();
    void FixColours(int keptSeat);
    void UpdateSeatColours();
    void LimitPhotoSelection(int firstPhoto);
    void BuildPhotoList();
    void FixImages(int keptSeat);
    void CommitImages();
    void DeriveDelays(); // stepDelay and numbersDelay from the two speeds

    // What the Options dialog chose, or a choice put back: the counts are kept in range as
    // Load keeps them (an nHumans of 0 a demonstration left stays 0), the humans within the
    // players, and the seat colours follow the colours.
    void ApplySettings(const Settings& chosen);
    // The menu's switches. The Sound command also ends a sound turned off for want of a device.
    void FlipSound();
    void FlipDiceSound();
    void FlipSouthpaw();
    void FlipDisplayPhotos();
    // The speed chosen in "&Game Speed..." or "Number &Speed"; the delay follows a speed of its
    // table and stays as it is for any other.
    void SetGameSpeed(int speed);
    void SetNumberSpeed(int speed);
    // A click of "Select  1 to 4 Players": the eight photo flags as shown, the total players
    // (kept when outside 2..4) and the photo clicked, which stays in when more than four are;
    // the humans, the photo list, the colours and the seat photos follow.
    void SelectPlayers(const std::array<int, 8>& flags, int players, int clickedPhoto);
    // Puts back the photo flags, the seat counts, the photo list and the seat photos of `noted`;
    // the colours stay as they are.
    void PutBackPlayers(const Settings& noted);
    // The colour index of every seat as chosen; keptSeat keeps its colour, the others give way
    // so that all four differ, and the seat colours follow.
    void ChooseColours(const PerSeat<int>& colours, int keptSeat);
    // The seat photos: `chosen`, when given, becomes Image0..Image3; then they are settled
    // (FixImages(0)) and committed.
    void SettleSeatPhotos(const std::optional<PerSeat<int>>& chosen);
    // Photos 0..7 with no picture leave the photo players; the seat counts stay as they were
    // read, since the first game already has its people.
    void ForgetMissingPhotos(const std::array<bool, 8>& present);

    // ---- Board topology (game/topology.cpp) --------------------------------------------
    int nCells = 25;
    std::array<int, kMaxCells> safeCell{}; // written by BuildSafeCells alone
    std::uint64_t boardGeneration = 0;     // counts BuildSafeCells: a new board for the tables

    // Through the evaluation's tables while they are made for this board, else computed.
    int ToCell(int trackPos, int seat) const {
        return TablesFit(trackPos, seat) ? evaluation_.Board().cellOf[seat][trackPos]
                                         : ComputeCell(trackPos, seat);
    }
    int ToTrackPos(int cell, int seat) const {
        return TablesFit(cell, seat) ? evaluation_.Board().lane[cell][seat * kLanePieces]
                                     : ComputeTrackPos(cell, seat);
    }
    int ComputeCell(int trackPos, int seat) const;
    int ComputeTrackPos(int cell, int seat) const;
    bool IsSafe(int cell) const { return safeCell[cell] == 1; }
    void BuildSafeCells();

    // ---- Game state and rules (game/rules.cpp) ------------------------------------------
    // Where the game stands; changed only by the operations of game/.
    GameState state;
    PerSeat<int> isHuman{};
    int chosenPiece = -1; // the piece the last decision chose (ChooseMove, the Master); -1 none
    int refusal = -1;     // 0 throw too high, 1 target occupied
    int probing = 0;
    int movableCount = 0;
    PerSeat<int> movable{-1, -1, -1, -1};
    int bumpPlayer = -1;
    int bumpPiece = -1;

    // The seats people play: nHumans of them in a normal game, none in a demonstration.
    void SetHumans();
    // A fresh game in the given mode. A demonstration gives every seat to the computer and
    // leaves one person's seat for the games after it.
    void NewGame(GameMode mode = GameMode::Normal);
    // Play begins (Start, a click on the square, Demo): the game counts as started.
    void StartPlay() { state.gameStarted = 1; }
    // The throw value (drawn by DrawThrow) is this turn's: the turn waits for its move.
    void RecordThrow(int value) {
        state.curThrow = value;
        state.stage = TurnStage::Thrown;
    }
    // After a move that did not end the game: the next seat's throw is awaited.
    void AwaitThrow() { state.stage = TurnStage::BeforeThrow; }
    // The demonstration runs: the computer plays every seat, at Expert, with the gliding cursor.
    bool Demonstrating() const { return state.mode == GameMode::Demonstration; }
    bool DemonstrationPaused() const { return state.mode == GameMode::DemonstrationPaused; }
    // Pauses or continues a demonstration; nothing in a normal game.
    void PauseDemonstration(bool paused);
    // The pass for want of a move: the turn goes on to the next seat (which may end the game)
    // and nothing is selected.
    void PassTurn();
    // The rule part of a game's end, once gameOver is set: a demonstration is over with it.
    void CloseGame();
    // The rule for moving piece of seat by throwValue, on the position as it stands; changes
    // nothing. A seat or piece out of range, or a throw below 1, is refused with no reason.
    MoveVerdict JudgeMove(int seat, int piece, int throwValue) const;
    // JudgeMove of pieces 0..min(nPieces, 4)-1 of seat, the cells of all pieces found once;
    // the other entries are not moves.
    void JudgeEveryMove(int seat, int throwValue, PerSeat<MoveVerdict>& verdicts) const;
    // JudgeEveryMove, kept for the position, seat and throw it was made for: the movable
    // list, the computer's trials and the move itself judge the same moves.
    const PerSeat<MoveVerdict>& EveryMoveVerdict(int seat, int throwValue);
    // What CheckMove does with a verdict: the refusal's reason or the capture recorded.
    int TakeVerdict(const MoveVerdict& verdict);
    // 1 legal, 0 refused; records refusal (unless probing) and bumpPlayer/bumpPiece.
    int CheckMove(int seat, int piece, int throwValue);
    void BuildMovableList();
    int AnyMovePossible();
    // A whole move: MovePiece, then CompleteTurn. A refused move changes nothing.
    MoveVerdict ApplyMove(int seat, int piece, int throwValue);
    // The position change alone, judged afresh: the piece moves and the opponent it lands on
    // goes to its start; bumpPlayer/bumpPiece end as -1. Returns the verdict it applied; a
    // refused move changes nothing.
    MoveVerdict MovePiece(int seat, int piece, int throwValue);
    // After an executed move: records a finisher (the one place finishes are recorded),
    // passes the turn and re-evaluates.
    void CompleteTurn();
    int AllHome() const;
    void NextPlayer();
    // The seat in play after seat in turn order (no end-of-game test).
    int SeatAfter(int seat) const;
    int CountOnCell(int seat, int cell, int firstN) const;
    bool InPlay(int seat) const;
    // A position outside 0..nCells (only a hand-set document has one) goes back to the nearer
    // end. Returns whether it had to; seat and piece must be slots of the board.
    bool RepairPosition(int seat, int piece);

    // ---- Undo (game/undo.cpp): one snapshot, taken at every human throw -------------------
    // Copies every piece's track position, and the throw and its player.
    void SaveUndo();
    // Puts the snapshot's positions back; with a snapshot (undoThrow != -1) the thrower is to
    // move by the same throw again. The finishing record, gameOver and everything else stay as
    // they are.
    void RestoreUndo();
    // Whether the Undo command (and Escape) may take the last move back: a snapshot exists, no
    // throw is waiting for its move, and the game is not over.
    bool UndoAvailable() const;

    // ---- Throws (game/throws.cpp) ---------------------------------------------------------
    // The next draw of the program's one generator (state.randomState).
    int NextRandom() { return tolvix::NextRandom(state.randomState); }

    int DrawThrow();
    double ThrowProbability(int value) const;

    // ---- Danger estimate (game/evaluate.cpp, game/threat_table.cpp) ----------------------
    // The figures of the position and of the candidates (game/evaluation.h), to read.
    const Evaluation& Estimate() const { return evaluation_; }
    // Judges the position with curPlayer about to throw.
    void EvaluateAll() { evaluation_.EvaluateAll(*this); }
    // The Master's look-ahead starts from the standings of the game it looks at.
    void AdoptStandings(const PerSeat<double>& standing) { evaluation_.AdoptStandings(standing); }
    void ForgetEvaluations() { evaluation_.Forget(); } // the next judgement computes afresh

    // ---- Computer move choice and hint (game/choice.cpp, game/hint.cpp) -------------------
    // Every movable piece tried on a copy of the position, with the next seat about to throw:
    // the candidate tables of Estimate(); the standings end as they were.
    void EvaluateCandidates();
    void ChooseMove(Level level);
    // The computer's decision for curPlayer and curThrow: BuildMovableList, then, when a piece
    // can move, EvaluateCandidates and ChooseMove(level); the Master then looks ahead
    // (game/master.h). Returns chosenPiece, or -1 (chosenPiece untouched) when nothing can move.
    int DecideMove(Level level);
    Level ComputerLevel() const; // PlayLevel, or Expert while a demonstration runs
    // The hint: the piece the Expert would move for curPlayer and curThrow (DecideMove), or
    // -1 when nothing can move. Where that piece stands on the screen is the layout's concern.
    int SuggestMove();

    // ---- Winners' circle (game/score_table.h) -----------------------------------------------
    ScoreTables scores;

    // The photo index seat shows: the computer's while humans play, else its player's.
    int SeatPhoto(int seat) const;

    DocServices services;

  private:
    friend struct test::EvaluationAccess;
    bool TablesFit(int n, int seat) const {
        const EvalBoard& b = evaluation_.Board();
        return b.cells == nCells && b.shape == ShapeNumber(settings.boardShape) && n >= 0 &&
               n <= nCells && seat >= 0 && seat < kSeats;
    }
    Evaluation evaluation_; // written by the operations of game/ alone
};

} // namespace tolvix
