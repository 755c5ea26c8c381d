// CVeskDoc: the single owner of the game's data and the home of its rules.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/evaluation.h"
#include "game/game_state.h"
#include "game/types.h"
#include "platform/random.h"
#include "platform/services.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvix {

class ProfileData;
class ProfileStore;

// The services the document calls; all must outlive it.
struct DocServices {
    ProfileStore& profile;
    Clock& clock;
    SoundDevices& sound;
    ScreenMetrics& screen;
    Notifier& notifier;
};

inline constexpr int kPhotos = 10; // 0..7 players, 8 computer, 9 emblem
inline constexpr int kComputerPhoto = 8;
inline constexpr int kEmblemPhoto = 9;

inline constexpr int kScoreRows = 3; // rows of each winners' circle table, best first
using ScoreValues = std::array<int, kScoreRows>;
inline constexpr std::string_view kNoWinnerYet = "XYZZYXP"; // lastWinnerName before any name

class CVeskDoc {
  public:
    // Reads TOLVIX.INI, repairs the values and sets up the first game.
    explicit CVeskDoc(DocServices services);
    // Writes the settings keys back.
    ~CVeskDoc();
    CVeskDoc(const CVeskDoc&) = delete;
    CVeskDoc& operator=(const CVeskDoc&) = delete;

    // ---- Settings (game/settings.cpp) -------------------------------------------------
    int boardSize = 5;
    int boardShape = 0; // 0 square, 1 circle
    int nPieces = 4;
    int nPlayers = 2;
    int nHumans = 1;
    int PlayLevel = 0; // a Level as its TOLVIX.INI value
    int maxThrow = 6;
    PerSeat<int> color{0, 1, 2, 3}; // keys color0..color3: colour index per seat
    int Southpaw = 0;
    int animationSpeed = 1;
    int NumbersSpeed = 1;
    int playSound = 1;
    // Set when the start found no sound device and turned a playSound of 1 off: the file
    // keeps the player's 1, so sound comes back once a device does. The Sound command
    // clears it (the player's own choice from then on).
    bool playSoundForcedOff = false;
    int diceSound = 1;
    int DisplayPhotos = 1;
    std::array<int, 8> player{1, 0, 0, 0, 0, 0, 0, 0}; // keys player1..player8
    PerSeat<int> Image{0, 1, 2, 3};                    // keys Image0..Image3
    PerSeat<int> photoList{0, 1, 2, 3};
    PerSeat<int> seatImage{0, 1, 2, 3};
    PerSeat<Rgb> seatColour{};
    int stepDelay = 20;    // 10 ms units
    int numbersDelay = 20; // 10 ms units; 0 = numbers not displayed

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
    int endShown = 0;
    int selPiece = -1;
    int stepMove = 0;
    int refusal = -1; // 0 throw too high, 1 target occupied
    int probing = 0;
    int movableCount = 0;
    PerSeat<int> movable{-1, -1, -1, -1};
    int moveReady = 1;
    int bumpPlayer = -1;
    int bumpPiece = -1;
    int previewDone = 0;

    // The seats people play: nHumans of them in a normal game, none in a demonstration.
    void SetHumans();
    // A fresh game in the given mode. A demonstration gives every seat to the computer and
    // leaves one person's seat for the games after it.
    void NewGame(GameMode mode = GameMode::Normal);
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

    // ---- Undo (game/undo.cpp): one snapshot, taken at every human throw -------------------
    // Copies every piece's track position and rectangle, and the throw and its player.
    void SaveUndo();
    // Puts the snapshot's positions back and settles every rectangle on them; with a snapshot
    // (undoThrow != -1) the thrower is to move by the same throw again. The finishing record,
    // gameOver and everything else stay as they are.
    void RestoreUndo();
    // Whether the Undo command (and Escape) may take the last move back: a snapshot exists, no
    // throw is waiting for its move, and the game is not over.
    bool UndoAvailable() const;

    // ---- Throws (game/throws.cpp) ---------------------------------------------------------
    // The next draw of the program's one generator (state.randomState).
    int NextRandom() { return tolvix::NextRandom(state.randomState); }

    int DrawThrow();
    double ThrowProbability(int value) const;

    // ---- Controller flags (read and written by control/) ----------------------------------
    int computerBusy = 0;
    int tickPhase = 0;
    int pieceMoving = 0;
    int throwVisible = 1;
    int winnerPhoto = -1;
    int reasonShown = 0; // the status pane holds why a move was refused; the captions leave it
    int keySelect = 0;
    int numbersPiece = -1;
    std::optional<Rect> dragOutline; // the drag outline on the screen, if one is drawn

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
    // (game/master.h). Returns selPiece, or -1 (selPiece untouched) when nothing can move.
    int DecideMove(Level level);
    Level ComputerLevel() const; // PlayLevel, or Expert while a demonstration runs
    int SuggestMove();
    Point PieceCentre(int seat) const;

    // ---- Board geometry (game/geometry.cpp) -----------------------------------------------
    int clientWidth = 0;
    int clientHeight = 0;
    int captionHeight = 0;
    int menuHeight = 0;
    int sized = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    int layoutSize = 0;
    int centreX = 0;
    int centreY = 0;
    int cellSize = 0;
    int pieceSize = 0;
    int clickMeSide = 0;
    Rect clickMeRect{};
    Rect photoRect{};
    int boardLeft = 0;
    int boardTop = 0;
    std::array<Point, kMaxCells - 1> cellCentre{};
    std::array<std::array<Point, kMaxCells>, kSeats> seatPoint{};
    std::array<double, kMaxCells - 1> cellRadius{};
    std::array<double, kMaxCells - 1> cellAngle{};
    std::array<double, kMaxCells - 1> spiralRadius{}; // index 1..48
    PerPiece<Rect> pieceRect{};
    PerPiece<Rect> undoRect{};

    void ComputeGeometry();
    void BuildCellTables();
    // The rectangle of a piece offset cells nearer Home than it stands (farther when negative).
    void PlacePiece(int seat, int piece, int offset);
    // The rectangle of a piece shown at trackPos on its way to or from where the game has
    // put it: a stack on a shared corner counts the seat's other pieces there.
    void PlaceInTransit(int seat, int piece, int trackPos);
    void SettlePiece(int seat, int piece);
    void PlaceAllAtStart();
    int CellAtPoint(int x, int y) const;
    // The resize sequence of the view: store the client size and lay everything out again.
    void LayoutForResize(int clientW, int clientH, int captionH, int menuH);
    void CheckColourDepth();

    // ---- Painting flags (display/) --------------------------------------------------------
    int openingShown = 0;

    // ---- Winners' circle (game/score_table.cpp) ----------------------------------------------
    std::array<std::string, kScoreRows> allTimeName{}; // all-time rows: set by ReadScores
    ScoreValues allTimeScore{};
    ScoreValues allTimePhoto{-1, -1, -1};
    std::array<std::string, kScoreRows> sessionName{};
    ScoreValues sessionScore{};
    ScoreValues sessionPhoto{-1, -1, -1};
    int computerScore = 0;                    // score of the most recent computer win
    std::string lastWinnerName{kNoWinnerYet}; // the name the last human winner typed

    void ReadScores(const ProfileData& data); // the nine score keys, defaults when absent
    // Writes the nine score keys in one batch; false (file untouched) when that failed.
    bool StoreScores();
    void ResetScores(); // both tables to the values of "&Reset Score"

    // ---- Photos and palettes (display/photo_loader.cpp) -------------------------------------
    std::array<std::vector<std::uint8_t>, kPhotos> packedImage{}; // empty = none

    // The photo index seat shows: the computer's while humans play, else its player's.
    int SeatPhoto(int seat) const;

    DocServices services;

  private:
    friend struct test::EvaluationAccess;
    bool TablesFit(int n, int seat) const {
        const EvalBoard& b = evaluation_.Board();
        return b.cells == nCells && b.shape == boardShape && n >= 0 && n <= nCells && seat >= 0 &&
               seat < kSeats;
    }
    Evaluation evaluation_; // written by the operations of game/ alone
};

} // namespace tolvix
