// The computer's move choice: the trials, the hand-computed capture position, each level's rules.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator.h"
#include "support/board_fixture.h"
#include "support/evaluation_access.h"

#include <string>
#include <vector>

namespace tolvix::test {
namespace {

// Checks the computer's move choice from three sides: positions whose values were worked out by
// hand, candidate tables written straight into the evaluation so that the level's rule alone
// decides, and simulated games where each trial row is compared with the same move really made.
// The usual order is position, seat and throw, then BuildMovableList, EvaluateCandidates and
// ChooseMove. Row k of the candidate tables belongs to movable[k], whereas chosenPiece holds a
// piece number and not a row.
constexpr double kFourDecimals = 5e-5; // the hand-computed values are rounded to four decimals

using ChoiceTest = BoardTest;

// Follows one position through evaluation and choice. Row 0 gives seat 0 the higher standing of
// its own, 11.7167, but leaves seat 2 at 13.7167, a lead of -2. Row 1 leaves seat 0 at 10.05 and
// brings seat 2 down to the same, a lead of 0. The levels must therefore part ways on the same
// tables.
TEST_F(ChoiceTest, HandComputedCandidatesAndEveryLevelsChoice) {
    CVeskDoc& d = SetUpCapturePosition();
    d.BuildMovableList();
    EXPECT_NEAR(d.Estimate().Standing()[0], 10.05, kFourDecimals);
    EXPECT_NEAR(d.Estimate().Standing()[2], 13.3833, kFourDecimals);
    ASSERT_EQ(d.movableCount, 2);
    // Both are copies, so the comparisons after the trials are made against the old values.
    const auto before = d.state.piecePos;
    const auto standingBefore = d.Estimate().Standing();

    d.EvaluateCandidates();

    EXPECT_NEAR(d.Estimate().CandStanding()[0][0], 11.7167, kFourDecimals);
    EXPECT_NEAR(d.Estimate().CandStanding()[0][2], 13.7167, kFourDecimals);
    EXPECT_NEAR(d.Estimate().CandExposure()[0][0], 0, kFourDecimals);
    EXPECT_NEAR(d.Estimate().CandExposure()[0][2], 2, kFourDecimals);
    EXPECT_NEAR(d.Estimate().CandStanding()[1][0], 10.05, kFourDecimals);
    EXPECT_NEAR(d.Estimate().CandStanding()[1][2], 10.05, kFourDecimals);
    EXPECT_NEAR(d.Estimate().CandExposure()[1][0], 0, kFourDecimals);
    EXPECT_NEAR(d.Estimate().CandExposure()[1][2], 0, kFourDecimals);
    // The saved row holds the standings from before the trials; the choice picks its opponent from
    // it, not from a candidate's row.
    EXPECT_NEAR(d.Estimate().SavedStanding()[0], 10.05, kFourDecimals);
    EXPECT_NEAR(d.Estimate().SavedStanding()[2], 13.3833, kFourDecimals);
    // The trials leave the position and the standings as they found them.
    EXPECT_EQ(d.state.piecePos, before);
    EXPECT_EQ(d.Estimate().Standing(), standingBefore);
    EXPECT_EQ(d.state.curPlayer, 0);
    // One of the trials captured a piece, and nothing of that may remain for the real move to pick
    // up.
    EXPECT_EQ(d.bumpPlayer, -1);

    // ChooseMove only reads the tables filled above, so the three levels can be asked in turn
    // without a new evaluation.
    d.ChooseMove(Level::Medium);
    EXPECT_EQ(d.chosenPiece, 0) << "Medium takes the higher own standing";
    d.ChooseMove(Level::Expert);
    EXPECT_EQ(d.chosenPiece, 1) << "Expert takes the capture";
    d.ChooseMove(Level::Novice);
    EXPECT_EQ(d.chosenPiece, 0) << "Novice takes the smallest lead";
}

// Seat 0 has a single piece on 2 and throws 2, so the trial brings its last piece to 0, which is
// Home. Played for real this would finish the seat; as a trial it must leave the finishing order,
// the count of finishers and the end of the game untouched.
TEST_F(ChoiceTest, TrialOfTheLastPieceHomeRecordsNoFinisher) {
    CVeskDoc& d = SetUpBoard({0, 5, 2, 1, 6});
    d.state.firstPlayer = 2;
    d.state.piecePos[0][0] = 2;
    d.state.curPlayer = 0;
    d.state.curThrow = 2;
    d.BuildMovableList();
    ASSERT_EQ(d.movableCount, 1);
    d.EvaluateCandidates();
    EXPECT_EQ(d.state.nFinished, 0);
    EXPECT_EQ(d.state.gameOver, 0);
    EXPECT_EQ(d.state.finishOrder[0], -1);
    EXPECT_EQ(d.state.piecePos[0][0], 2);
    // The 25.05 holds the full 25 for a piece at Home, which proves that the trial went all the
    // way and the untouched finish fields above mean something.
    EXPECT_NEAR(d.Estimate().CandStanding()[0][0], 25.05,
                kFourDecimals); // the trial did reach Home
}

// With piece 0 already Home, the one candidate is piece 1, so row 0 and piece number 1 differ here
// and a mix-up of the two would show.
TEST_F(ChoiceTest, SingleCandidateFillsRowZeroAndIsTakenAtEveryLevel) {
    CVeskDoc& d = SetUpBoard({0, 5, 2, 2, 6});
    d.state.piecePos[0][0] = 0; // at Home: refused
    d.state.piecePos[0][1] = 15;
    d.state.curPlayer = 0;
    d.state.curThrow = 3;
    // Leftovers of an earlier decision are imitated with 99: the evaluation has to overwrite row 0
    // and clear the three unused rows to zero.
    for (auto& row : EvaluationAccess::CandStanding(d)) {
        row.fill(99);
    }
    d.BuildMovableList();
    ASSERT_EQ(d.movableCount, 1);
    d.EvaluateCandidates();
    EXPECT_NEAR(d.Estimate().CandStanding()[0][0], 38.05,
                kFourDecimals); // 25 + 13 travelled, on safe cell 12
    for (int c = 1; c < 4; ++c) {
        for (double v : d.Estimate().CandStanding()[c]) {
            EXPECT_EQ(v, 0.0);
        }
    }
    for (Level level : {Level::Novice, Level::Medium, Level::Expert}) {
        // Reset for each level, or the piece left by the level before would satisfy the check.
        d.chosenPiece = -1;
        d.ChooseMove(level);
        EXPECT_EQ(d.chosenPiece, 1) << static_cast<int>(level);
    }
}

// Each trial judges the position with the next seat in turn order about to throw: compare
// every row with an evaluation of the moved position made with that seat named explicitly.
struct NextSeatCase {
    int players;
    int mover;
    // Written out by hand and not asked of the document, so a wrong turn order there cannot agree
    // with itself.
    int next;
};

class TrialNextSeatTest : public BoardTest, public ::testing::WithParamInterface<NextSeatCase> {};

// At each position of a simulated game the test puts the mover of the case on turn, tries the
// throws from 1 to maxThrow, and repeats each candidate as a real move. EvaluateAll with next on
// turn must then reproduce the trial's row. The game itself goes on with its own player
// afterwards, so the cases differ in who is tried and not in how positions arise.
TEST_P(TrialNextSeatTest, TrialEvaluatesWithTheFollowingSeat) {
    const NextSeatCase& c = GetParam();
    sim::SimOptions o;
    o.players = c.players;
    o.size = 7;
    sim::Simulator game(o);
    game.SetUpGame(3);
    CVeskDoc& d = game.doc();
    bool sensitive = false;
    // Every position of a whole game, tried with every throw as if the mover were to play.
    for (int turn = 1; d.state.gameOver == 0; ++turn) {
        const int player = d.state.curPlayer;
        // A copy, needed because MovePiece changes the pieces and each candidate has to start from
        // the same place.
        const auto position = d.state.piecePos;
        d.state.curPlayer = c.mover;
        for (int t = 1; t <= d.settings.maxThrow; ++t) {
            d.state.curThrow = t;
            d.BuildMovableList();
            // The rows are filled once per throw and have to outlast the EvaluateAll calls below,
            // which recompute the current standings.
            d.EvaluateCandidates();
            for (int k = 0; k < d.movableCount; ++k) {
                ASSERT_TRUE(d.MovePiece(c.mover, d.movable[k], t).legal);
                d.state.curPlayer = c.next;
                d.EvaluateAll();
                // The doubles are compared exactly, with no tolerance: a trial has to arrive at
                // the very same bits as the full evaluation.
                ASSERT_EQ(d.Estimate().Standing(), d.Estimate().CandStanding()[k])
                    << "turn " << turn << " throw " << t;
                ASSERT_EQ(d.Estimate().Exposure(), d.Estimate().CandExposure()[k])
                    << "turn " << turn << " throw " << t;
                for (int other = 0; other < kSeats; ++other) { // a wrong seat judges otherwise
                    if (other != c.next) {
                        d.state.curPlayer = other;
                        d.EvaluateAll();
                        // Collects proof that the seat matters. If no position gave other values
                        // for another seat, the equalities above would hold even for a trial that
                        // put the wrong seat on turn. This runs after both comparisons because it
                        // overwrites the current standings.
                        sensitive |= d.Estimate().Standing() != d.Estimate().CandStanding()[k];
                    }
                }
                // The pieces and the seat are put back before the next candidate; the throw stays,
                // as it belongs to the enclosing loop.
                d.state.piecePos = position;
                d.state.curPlayer = c.mover;
            }
        }
        // The real player returns and the standings are computed again, so PlayTurn does not start
        // from values left by the last wrong seat tried.
        d.state.curPlayer = player;
        d.EvaluateAll();
        game.PlayTurn(turn, nullptr);
    }
    EXPECT_TRUE(sensitive) << "no position tried depends on the seat about to throw";
}

// Two players sit on seats 0 and 2, so seat 1 is skipped; three use 0 to 2. Each number of players
// has one case that steps forward and one that wraps round to seat 0.
INSTANTIATE_TEST_SUITE_P(Seats, TrialNextSeatTest,
                         ::testing::Values(NextSeatCase{2, 0, 2}, NextSeatCase{2, 2, 0},
                                           NextSeatCase{3, 1, 2}, NextSeatCase{3, 2, 0},
                                           NextSeatCase{4, 2, 3}, NextSeatCase{4, 3, 0}));

// The choice rules on candidate tables written by hand. The mover is seat 0 with a throw of 1;
// candidate c is piece pieces[c] standing on track position from[c] (landing on from[c] - 1 on
// the size 5 square: 21 lands on the safe cell 20, 1 lands Home, 23 and 22 land on ordinary
// cells).
struct ChoiceCase {
    // Becomes part of the test's name, so it must be unique and free of blanks and punctuation.
    std::string name;
    int players;
    Level level;
    // The standings before the trials, from which the opponent to measure against is picked. With
    // 10, 12, 20, 15 Expert measures against seat 2, and the leads 5 - 0 = 5 and 5 - (-3) = 8
    // favour the second candidate; against seat 1 or 3 the second lead would be 5 - 9 = -4 and the
    // first would win.
    PerSeat<double> before;
    std::vector<int> pieces;
    // One row per candidate, indexed by seat. The lead is the mover's entry less the opponent's:
    // {5, 0, 4, 0} against seat 2 is a lead of 1.
    std::vector<PerSeat<double>> standing;
    // Exposure is also taken relative to the opponent: {2, 0, 0, 0} counts 2 but {3, 0, 2, 0}
    // counts 1, so Expert prefers the second when the leads are equal.
    std::vector<PerSeat<double>> exposure;
    // Matters to Expert when lead and exposure are both as good as equal: a later candidate
    // landing on the safe cell or Home then replaces the earlier one, while one landing on an
    // ordinary cell does not.
    std::vector<int> from;
    // A piece number, not an index into the lists: with pieces {1, 3} the second candidate is
    // expected as 3.
    int expected;
};

class ChoiceRuleTest : public BoardTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Skips BuildMovableList and EvaluateCandidates and writes what they would have left behind, so a
// failure here points at ChooseMove. The lists of a case must be of equal length, as k indexes all
// of them, and hold at most four candidates.
TEST_P(ChoiceRuleTest, ChoosesTheExpectedPiece) {
    const ChoiceCase& c = GetParam();
    CVeskDoc& d = SetUpBoard({0, 5, c.players, 4, 6});
    d.state.curPlayer = 0;
    d.state.curThrow = 1;
    // Slots past movableCount hold -1, so a choice that reads too far yields no valid piece.
    d.movable.fill(-1);
    d.movableCount = static_cast<int>(c.pieces.size());
    EvaluationAccess::SavedStanding(d) = c.before;
    for (std::size_t k = 0; k < c.pieces.size(); ++k) {
        d.movable[k] = c.pieces[k];
        EvaluationAccess::CandStanding(d)[k] = c.standing[k];
        EvaluationAccess::CandExposure(d)[k] = c.exposure[k];
        // The landing cell is worked out from the position and the throw, so the tables alone are
        // not enough to decide a tie.
        d.state.piecePos[0][c.pieces[k]] = c.from[k];
    }
    d.ChooseMove(c.level);
    EXPECT_EQ(d.chosenPiece, c.expected);
}

constexpr Level kNovice = Level::Novice;
constexpr Level kMedium = Level::Medium;
constexpr Level kExpert = Level::Expert;
// Equal standings for rows where the opponent is not the point: with two players seat 2 is the
// sole opponent whatever the numbers.
const PerSeat<double> kEven{10, 10, 10, 10};
const PerSeat<double> kZero{0, 0, 0, 0};

// The near-equal cases sit on both sides of a small margin. Leads of 1 and 0.995 count as equal,
// so Expert goes by exposure and takes 1 over 2; leads of 1 and 0.98 do not, and even zero
// exposure cannot save the second. Novice mirrors this with leads of 1 and 1.005 against 1 and
// 1.02. Several cases whose first candidate must stay let the second land on safe cell 20, to show
// that the landing counts only after lead and exposure have tied. Seats out of play carry 0.05,
// tempting as strongest beside -3 and as weakest beside 8.
INSTANTIATE_TEST_SUITE_P(
    Rules, ChoiceRuleTest,
    ::testing::Values(
        // Medium: own standing only; a strictly higher one replaces, an equal one does not.
        ChoiceCase{"MediumStrictlyHigherReplaces",
                   2,
                   kMedium,
                   kEven,
                   {0, 1, 2},
                   {{5, 0, 0, 0}, {7, 0, 0, 0}, {7, 0, 0, 0}},
                   {kZero, kZero, kZero},
                   {23, 23, 23},
                   1},
        ChoiceCase{"MediumEqualKeepsEarliest",
                   2,
                   kMedium,
                   kEven,
                   {0, 1},
                   {{5, 0, 0, 0}, {5, 0, 0, 0}},
                   {kZero, kZero},
                   {23, 21},
                   0},
        ChoiceCase{"MediumIgnoresOpponents",
                   2,
                   kMedium,
                   kEven,
                   {0, 1},
                   {{5, 0, 0, 0}, {6, 0, 100, 0}},
                   {{0, 0, 0, 0}, {9, 0, 0, 0}},
                   {23, 23},
                   1},
        ChoiceCase{"MediumPiecesOneAndThree",
                   2,
                   kMedium,
                   kEven,
                   {1, 3},
                   {{5, 0, 0, 0}, {5.001, 0, 0, 0}},
                   {kZero, kZero},
                   {23, 22},
                   3},
        // Expert: largest lead over the strongest opponent.
        ChoiceCase{"ExpertLargestLead",
                   2,
                   kExpert,
                   kEven,
                   {0, 1},
                   {{5, 0, 4, 0}, {6, 0, 3, 0}},
                   {kZero, kZero},
                   {23, 23},
                   1},
        ChoiceCase{"ExpertNearEqualLeadSmallerExposure",
                   2,
                   kExpert,
                   kEven,
                   {0, 1},
                   {{5, 0, 4, 0}, {5, 0, 4.005, 0}},
                   {{2, 0, 0, 0}, {1, 0, 0, 0}},
                   {23, 23},
                   1},
        ChoiceCase{"ExpertNearEqualLeadLargerExposureStays",
                   2,
                   kExpert,
                   kEven,
                   {0, 1},
                   {{5, 0, 4, 0}, {5, 0, 4.005, 0}},
                   {{1, 0, 0, 0}, {2, 0, 0, 0}},
                   {23, 21},
                   0},
        ChoiceCase{"ExpertLeadBeyondMarginStays",
                   2,
                   kExpert,
                   kEven,
                   {0, 1},
                   {{5, 0, 4, 0}, {5, 0, 4.02, 0}},
                   {{2, 0, 0, 0}, {0, 0, 0, 0}},
                   {23, 21},
                   0},
        ChoiceCase{"ExpertExposureCountsAgainstTarget",
                   2,
                   kExpert,
                   kEven,
                   {0, 1},
                   {{5, 0, 4, 0}, {5, 0, 4, 0}},
                   {{2, 0, 0, 0}, {3, 0, 2, 0}},
                   {23, 23},
                   1},
        ChoiceCase{"ExpertFullTieLaterSafeLandingWins",
                   2,
                   kExpert,
                   kEven,
                   {0, 1},
                   {{5, 0, 4, 0}, {4.996, 0, 4, 0}},
                   {{1, 0, 0, 0}, {1.005, 0, 0, 0}},
                   {23, 21},
                   1},
        ChoiceCase{"ExpertFullTieLaterHomeLandingWins",
                   2,
                   kExpert,
                   kEven,
                   {2, 3},
                   {{5, 0, 4, 0}, {5, 0, 4, 0}},
                   {kZero, kZero},
                   {22, 1},
                   3},
        ChoiceCase{"ExpertFullTieLaterOrdinaryLandingStays",
                   2,
                   kExpert,
                   kEven,
                   {0, 1},
                   {{5, 0, 4, 0}, {5, 0, 4, 0}},
                   {kZero, kZero},
                   {21, 23},
                   0},
        // Target: the highest standing before the trials, the lowest seat among equals,
        // never a seat out of play.
        ChoiceCase{"ExpertTargetsTheStrongest",
                   4,
                   kExpert,
                   {10, 12, 20, 15},
                   {0, 1},
                   {{5, 0, 0, 0}, {5, 9, -3, 9}},
                   {kZero, kZero},
                   {23, 23},
                   1},
        ChoiceCase{"ExpertEqualStrongestTakesLowerSeat",
                   4,
                   kExpert,
                   {10, 20, 20, 15},
                   {0, 1},
                   {{5, 0, 3, 0}, {5, -1, 9, 0}},
                   {kZero, kZero},
                   {23, 23},
                   1},
        ChoiceCase{"ExpertNeverTargetsSeatOutOfPlay",
                   2,
                   kExpert,
                   {-1, 0.05, -3, 0.05},
                   {0, 1},
                   {{5, 0, 0, 0}, {5, 9, -3, 9}},
                   {kZero, kZero},
                   {23, 23},
                   1},
        ChoiceCase{"ThreePlayersEqualOpponentsExpertTakesSeat1",
                   3,
                   kExpert,
                   {5, 8, 8, 0.05},
                   {0, 1},
                   {{5, 3, 0, 0}, {5, 0, 3, 0}},
                   {kZero, kZero},
                   {23, 23},
                   1},
        // Novice: smallest lead over the weakest opponent; near-equals go to more exposure.
        ChoiceCase{"NoviceSmallestLead",
                   2,
                   kNovice,
                   kEven,
                   {0, 1},
                   {{6, 0, 3, 0}, {5, 0, 4, 0}},
                   {kZero, kZero},
                   {23, 23},
                   1},
        ChoiceCase{"NoviceNearEqualLeadLargerExposure",
                   2,
                   kNovice,
                   kEven,
                   {0, 1},
                   {{5, 0, 4, 0}, {5.005, 0, 4, 0}},
                   {{0, 0, 0, 0}, {1, 0, 0, 0}},
                   {23, 23},
                   1},
        ChoiceCase{"NoviceNearEqualLeadSmallerExposureStays",
                   2,
                   kNovice,
                   kEven,
                   {0, 1},
                   {{5, 0, 4, 0}, {5.005, 0, 4, 0}},
                   {{1, 0, 0, 0}, {0, 0, 0, 0}},
                   {23, 21},
                   0},
        ChoiceCase{"NoviceLeadBeyondMarginStays",
                   2,
                   kNovice,
                   kEven,
                   {0, 1},
                   {{5, 0, 4, 0}, {5.02, 0, 4, 0}},
                   {{0, 0, 0, 0}, {5, 0, 0, 0}},
                   {23, 23},
                   0},
        ChoiceCase{"NoviceTargetsTheWeakest",
                   4,
                   kNovice,
                   {10, 12, 2, 15},
                   {0, 1},
                   {{5, 0, 0, 0}, {5, -9, 7, -9}},
                   {kZero, kZero},
                   {23, 23},
                   1},
        ChoiceCase{"NoviceNeverTargetsSeatOutOfPlay",
                   2,
                   kNovice,
                   {10, 0.05, 8, 0.05},
                   {0, 1},
                   {{5, 0, 4, 0}, {5, -9, 7, -9}},
                   {kZero, kZero},
                   {23, 23},
                   1},
        ChoiceCase{"ThreePlayersEqualOpponentsNoviceTakesSeat1",
                   3,
                   kNovice,
                   {5, 2, 2, 0.05},
                   {0, 1},
                   {{5, 0, 3, 0}, {5, 3, 0, 0}},
                   {kZero, kZero},
                   {23, 23},
                   1}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param) { return param.param.name; });

// Goes through the four levels in the three modes. A running demonstration overrules the setting
// in both directions: Novice is raised to Expert and Master is brought down to it.
TEST_F(ChoiceTest, ComputerLevelIsExpertOnlyInADemonstration) {
    CVeskDoc& d = SetUpBoard({});
    for (const Level level : {Level::Novice, Level::Medium, Level::Expert, Level::Master}) {
        // Set once per level and left alone while the mode changes, so the result for the
        // demonstration cannot come from an altered setting.
        d.settings.PlayLevel = level;
        d.state.mode = GameMode::Normal;
        EXPECT_EQ(d.ComputerLevel(), level) << LevelNumber(level);
        d.state.mode = GameMode::DemonstrationPaused; // paused, it is played as a normal game
        EXPECT_EQ(d.ComputerLevel(), level) << LevelNumber(level);
        d.state.mode = GameMode::Demonstration;
        EXPECT_EQ(d.ComputerLevel(), Level::Expert) << LevelNumber(level);
    }
}

} // namespace
} // namespace tolvix::test

namespace tolvix::test {
namespace {

struct GridBoard {
    int shape;
    int size;
    int players;
    int pieces;
    int maxThrow;
};

// Each board is one parameter, so a failure names the combination of shape, size, seats, pieces
// and throw that broke.
class PatchedTrialsTest : public ::testing::TestWithParam<GridBoard> {};

// The candidates are judged on copies of the kept position that each patches (the move itself
// patches the kept one); every one must come out as its position judged from nothing.
TEST_P(PatchedTrialsTest, EqualEachCandidatesPositionJudgedAfresh) {
    // Plays up to 300 turns and, at each one with a legal move, repeats the candidates as real
    // moves that are judged without any kept evaluation. Unlike the test of the next seat, this
    // one follows the player really on turn and takes the following seat from SeatAfter, since
    // here the patching is in question and not the turn order.
    const GridBoard& b = GetParam();
    sim::SimOptions o;
    o.shape = b.shape;
    o.size = b.size;
    o.players = b.players;
    o.pieces = b.pieces;
    o.maxThrow = b.maxThrow;
    sim::Simulator game(o);
    game.SetUpGame(7);
    CVeskDoc& d = game.doc();
    int checked = 0;
    for (int turn = 1; turn <= 300 && d.state.gameOver == 0; ++turn) {
        // Walks through the throws in a fixed cycle instead of drawing them: with a highest throw
        // of 6, turn 1 tries 2, turn 5 tries 6 and turn 6 tries 1.
        d.state.curThrow = 1 + turn % d.settings.maxThrow;
        d.BuildMovableList();
        if (d.movableCount > 0) {
            d.EvaluateCandidates();
            // Both tables are copied before the moves below, so the expected rows stay fixed
            // whatever the later evaluations do.
            const auto standing = d.Estimate().CandStanding();
            const auto exposure = d.Estimate().CandExposure();
            const PerPiece<int> before = d.state.piecePos;
            const int seat = d.state.curPlayer;
            for (int c = 0; c < d.movableCount; ++c) {
                ASSERT_TRUE(d.MovePiece(seat, d.movable[c], d.state.curThrow).legal);
                d.state.curPlayer = d.SeatAfter(seat);
                // Has to stand between the move and EvaluateAll. Otherwise the evaluation could
                // build on the kept position that MovePiece has just patched, and patched values
                // would be compared with patched values.
                d.ForgetEvaluations();
                d.EvaluateAll();
                EXPECT_EQ(d.Estimate().Standing(), standing[c])
                    << "turn " << turn << " candidate " << c;
                EXPECT_EQ(d.Estimate().Exposure(), exposure[c])
                    << "turn " << turn << " candidate " << c;
                // The next candidate starts from the same pieces and seat; without this the moves
                // would pile up.
                d.state.piecePos = before;
                d.state.curPlayer = seat;
                ++checked;
            }
        }
        game.PlayTurn(turn, nullptr);
    }
    // A game with hardly any legal move would pass the loop without comparing much, so a minimum
    // of candidates is demanded.
    EXPECT_GT(checked, 50);
}

// The boards vary both shapes, sizes 3 to 7, two to four seats and pieces, and highest throws from
// 2 to 11, so that short tracks with long throws are tried as well as roomy ones.
INSTANTIATE_TEST_SUITE_P(Boards, PatchedTrialsTest,
                         ::testing::Values(GridBoard{1, 7, 4, 4, 6}, GridBoard{0, 7, 4, 3, 11},
                                           GridBoard{0, 5, 3, 4, 4}, GridBoard{1, 3, 2, 2, 2}));

// A piece of a seat in play that stands on no position of the board (set by hand) is judged
// by the definitions, and no half-made grid is taken for it at the next decision.
TEST_F(ChoiceTest, APositionOffTheBoardIsJudgedTheSameTwice) {
    // Seat 1 is in play with four players, and nCells + 7 lies beyond the last cell. The mover is
    // seat 0, so the stray piece belongs to an opponent and enters the values of each candidate
    // without being moved itself.
    CVeskDoc& d = SetUpBoard({0, 7, 4, 4, 6});
    d.state.piecePos[1][2] = d.nCells + 7;
    d.state.curPlayer = 0;
    d.state.curThrow = 3;
    d.BuildMovableList();
    // With no candidate the two tables would agree without anything having been judged.
    ASSERT_GT(d.movableCount, 0);
    d.EvaluateCandidates();
    const auto first = d.Estimate().CandStanding();
    // Nothing is changed between the two calls, so a difference could only come from what the
    // first one left behind.
    d.EvaluateCandidates();
    EXPECT_EQ(d.Estimate().CandStanding(), first);
}

// The lanes hold four pieces a seat; with a fifth set by hand the rules must still see it: a
// move onto the seat's own fifth piece is refused, and the choice stays among the movable.
TEST_F(ChoiceTest, AFifthPieceSetByHandStillBlocksItsOwnSeat) {
    // The board is made for four pieces and nPieces raised afterwards, which puts piece 4 outside
    // the lanes. Piece 0 on 13 with a throw of 3 would land on 10, exactly where piece 4 stands,
    // so a rule that looked at the lanes alone would let it through.
    CVeskDoc& d = SetUpBoard({0, 5, 2, 4, 6});
    d.settings.nPieces = 5;
    d.state.piecePos[0][0] = 13;
    d.state.piecePos[0][4] = 10;
    d.state.curPlayer = 0;
    d.state.curThrow = 3;
    d.EvaluateAll();
    d.BuildMovableList();
    ASSERT_EQ(d.movableCount, 3);
    // Piece 0 is missing because its target is taken, and the unused last slot holds -1.
    EXPECT_EQ(d.movable, (PerSeat<int>{1, 2, 3, -1}));
    d.EvaluateCandidates();
    d.ChooseMove(Level::Expert);
    // Rules out the blocked piece and leaves open which of the others Expert prefers.
    EXPECT_NE(d.chosenPiece, 0);
    EXPECT_EQ(d.CheckMove(0, 0, 3), 0);
    // Read straight after CheckMove, whose 0 says that the move is not allowed; refusal then tells
    // why, here that the seat's own piece holds the target.
    EXPECT_EQ(d.refusal, 1);
}

} // namespace
} // namespace tolvix::test
