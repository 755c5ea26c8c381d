// The Options dialog's logic: mapping of the seven choices, the corrections, the options flow.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/options_logic.h"
#include "support/fakes.h"

#include <gtest/gtest.h>
#include <ostream>

namespace tolvix::test {
namespace {

using G = OptionGroup;

// Values: size, shape, pieces, players, humans, throw, level.
// Choices: size, pieces, total, humans, level, throw, shape.
struct ShownCase {
    const char* name;
    OptionValues values;
    OptionChoices choices;
};

// Choices are button positions counted from 0, with -1 for no button checked. In the first row
// size 7 is position 2, 3 pieces are position 2, 2 humans are position 1 and a throw of 11 is
// position 2. The two structs order their fields differently, so a row can't be read column
// against column.
const ShownCase kShown[] = {
    {"last_buttons", {7, 1, 3, 4, 2, 11, 3}, {2, 2, 2, 1, 3, 2, 1}},
    // A board size of 4 and a throw of 4 have no button.
    {"size_and_throw_without_button", {4, 0, 4, 2, 1, 4, 0}, {-1, 3, 0, 0, 0, -1, 0}},
    {"out_of_range_everywhere", {5, 2, 0, 5, 0, 6, 4}, {1, -1, -1, -1, -1, 1, -1}},
};

// The dialog shows the values as the choices; read back unchanged they give the same values.
TEST(OptionChoicesTest, ShownAndReadBack) {
    for (const ShownCase& c : kShown) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChoicesFor(c.values), c.choices);
        // The original values go in as the base because a choice of -1 keeps what is there. That
        // is how a size of 4, which no button stands for, survives the round trip.
        EXPECT_EQ(ApplyChoices(c.choices, c.values), c.values);
    }
}

struct ApplyCase {
    const char* name;
    OptionChoices choices;
    // Supplies the value of each group whose choice is -1. Rows that choose a button in every
    // group can leave it as {}.
    OptionValues before;
    OptionValues after;
};

// The size buttons stand for 3, 5 and 7, the throw buttons for 2, 6 and 11. In the capped row,
// position 3 asks for 4 humans but total 0 means 2 players, so 2 humans are stored, and the throw
// of 11 on size 3 becomes 6. The first_buttons row starts from the last buttons' values to show
// that each one is overwritten.
const ApplyCase kApplied[] = {
    // Every button of every group maps to its own value.
    {"last_buttons", {2, 2, 2, 1, 3, 2, 1}, {}, {7, 1, 3, 4, 2, 11, 3}},
    {"first_buttons", {0, 0, 0, 0, 0, 0, 0}, {7, 1, 3, 4, 2, 11, 3}, {3, 0, 1, 2, 1, 2, 0}},
    {"middle_buttons", {1, 3, 1, 2, 1, 1, 1}, {}, {5, 1, 4, 3, 3, 6, 1}},
    // The final rules: 4 humans of 2 players, a small board with a throw of 11.
    {"humans_capped_and_small_board_throws_6", {0, 0, 0, 3, 0, 2, 0}, {}, {3, 0, 1, 2, 2, 6, 0}},
    // A throw kept from the file above 6 is lowered too when the board becomes small.
    {"small_board_lowers_a_kept_throw",
     {0, -1, -1, -1, -1, -1, -1},
     {5, 0, 4, 2, 1, 9, 0},
     {3, 0, 4, 2, 1, 6, 0}},
};

TEST(OptionChoicesTest, AppliedToTheValues) {
    for (const ApplyCase& c : kApplied) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApplyChoices(c.choices, c.before), c.after);
    }
}

struct CorrectionCase {
    const char* name;
    // The choices with the click already in them: throw_11_on_small has throw 2 here as well as
    // position 2.
    OptionChoices before;
    G group;
    // The position of the clicked button within its group, counted from 0.
    int position;
    // A number of people, not a position. A clicked human position 2 means 3 humans, so with 3
    // here it matches the document and is left alone even though the total is 2 players.
    int docHumans;
    OptionChoices after;
};

void PrintTo(const CorrectionCase& c, std::ostream* os) {
    *os << c.name;
}

class CorrectOptionsTest : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(CorrectOptionsTest, CorrectsAtOnce) {
    const CorrectionCase& c = GetParam();
    // Compares the whole struct, so a correction that disturbs another group fails too. For
    // human_4_of_2, position 3 falls back to position 1, which is 2 humans for 2 players.
    EXPECT_EQ(CorrectOptions(c.before, c.group, c.position, c.docHumans), c.after);
}

// Fields: size, pieces, total, humans, level, throw, shape.
INSTANTIATE_TEST_SUITE_P(
    Clicks, CorrectOptionsTest,
    ::testing::Values(
        CorrectionCase{"small_drops_throw_11",
                       {0, 3, 0, 0, 0, 2, 0},
                       G::BoardSize,
                       0,
                       1,
                       {0, 3, 0, 0, 0, 1, 0}},
        CorrectionCase{"small_keeps_throw_2",
                       {0, 3, 0, 0, 0, 0, 0},
                       G::BoardSize,
                       0,
                       1,
                       {0, 3, 0, 0, 0, 0, 0}},
        CorrectionCase{"large_keeps_throw_11",
                       {2, 3, 0, 0, 0, 2, 0},
                       G::BoardSize,
                       2,
                       1,
                       {2, 3, 0, 0, 0, 2, 0}},
        CorrectionCase{
            "throw_11_on_small", {0, 3, 0, 0, 0, 2, 0}, G::MaxThrow, 2, 1, {0, 3, 0, 0, 0, 1, 0}},
        CorrectionCase{
            "throw_11_on_medium", {1, 3, 0, 0, 0, 2, 0}, G::MaxThrow, 2, 1, {1, 3, 0, 0, 0, 2, 0}},
        CorrectionCase{"total_2_lowers_humans",
                       {1, 3, 0, 2, 0, 1, 0},
                       G::TotalPlayers,
                       0,
                       3,
                       {1, 3, 0, 1, 0, 1, 0}},
        CorrectionCase{"total_3_lowers_humans",
                       {1, 3, 1, 3, 0, 1, 0},
                       G::TotalPlayers,
                       1,
                       4,
                       {1, 3, 1, 2, 0, 1, 0}},
        CorrectionCase{"total_3_keeps_fewer_humans",
                       {1, 3, 1, 1, 0, 1, 0},
                       G::TotalPlayers,
                       1,
                       2,
                       {1, 3, 1, 1, 0, 1, 0}},
        CorrectionCase{"total_4_never_corrects",
                       {1, 3, 2, 3, 0, 1, 0},
                       G::TotalPlayers,
                       2,
                       4,
                       {1, 3, 2, 3, 0, 1, 0}},
        // Two players, two humans: human "4" cannot be chosen until the total is raised.
        CorrectionCase{
            "human_4_of_2", {1, 3, 0, 3, 0, 1, 0}, G::Humans, 3, 2, {1, 3, 0, 1, 0, 1, 0}},
        CorrectionCase{
            "human_4_of_4", {1, 3, 2, 3, 0, 1, 0}, G::Humans, 3, 2, {1, 3, 2, 3, 0, 1, 0}},
        CorrectionCase{"human_same_as_document_is_left",
                       {1, 3, 0, 2, 0, 1, 0},
                       G::Humans,
                       2,
                       3,
                       {1, 3, 0, 2, 0, 1, 0}},
        CorrectionCase{
            "pieces_never_correct", {0, 0, 0, 3, 0, 2, 0}, G::Pieces, 0, 1, {0, 0, 0, 3, 0, 2, 0}},
        CorrectionCase{"total_unchecked_is_left",
                       {1, 3, -1, 3, 0, 1, 0},
                       G::Humans,
                       3,
                       1,
                       {1, 3, -1, 3, 0, 1, 0}}),
    [](const auto& tc) { return std::string(tc.param.name); });

// The options flow over a document, the dialog and dialog 120 answered by the test.
class OptionsFlowTest : public ::testing::Test {
  protected:
    // Starts a new document at kStart. MakeDoc destroys the one before it, so a reference from an
    // earlier call must not be used afterwards.
    CVeskDoc& Doc() {
        CVeskDoc& d = h.MakeDoc();
        SetOptions(d, kStart);
        d.state.gameStarted = 1; // whether the flow may ask is its argument
        return d;
    }
    // Builds the callbacks in the order dialog, question, reset, repaint. They capture the fixture
    // and count their calls in it, so they must not outlive the test.
    OptionsFlowHooks Hooks(std::function<void(OptionChoices&)> choose, bool ok = true) {
        return {[this, choose, ok](OptionChoices& c) {
                    ++shown;
                    // Copied before choose runs, so it holds what the flow offered and not what
                    // the test picked.
                    shownChoices = c;
                    choose(c);
                    // False stands for Cancel. choose has already edited the choices by then, so a
                    // cancelled run shows that the edits are thrown away.
                    return ok;
                },
                [this] {
                    ++asked;
                    return answerNewGame;
                },
                [this] { ++resets; }, [this] { ++repaints; }};
    }

    static constexpr OptionValues kStart{5, 0, 4, 2, 1, 6, 0};
    DocHarness h;
    // True answers the question with a new game, false with "Ignore".
    bool answerNewGame = true;
    int shown = 0;
    int asked = 0;
    int resets = 0;
    int repaints = 0;
    OptionChoices shownChoices;
};

struct FlowCase {
    const char* name;
    bool running;
    bool answerNewGame;
    // A plain function pointer, so table rows need functions without captures; Hooks takes it as a
    // std::function.
    void (*choose)(OptionChoices&);
    int asked;
    int resets;
    int repaints;
    OptionValues after;
};

void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the shared fixture by a second base, so the TEST_F tests below can use
// OptionsFlowTest without one.
class OptionsFlowCases : public OptionsFlowTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(OptionsFlowCases, AsksRestartsOrRestores) {
    const FlowCase& c = GetParam();
    CVeskDoc& d = Doc();
    // Must be set before the flow runs, since the question hook reads it when called.
    answerNewGame = c.answerNewGame;
    RunOptionsFlow(d, c.running, Hooks(c.choose));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(resets, c.resets);
    EXPECT_EQ(repaints, c.repaints);
    EXPECT_EQ(OptionsOf(d), c.after);
}

// The fixture's constant of this name is protected and out of reach for the table below, so this
// repeats it. Keep the two equal: the document starts from that one and the restoring rows compare
// with this one.
constexpr OptionValues kStart{5, 0, 4, 2, 1, 6, 0};
void NoChange(OptionChoices&) {}
// Position 1 is 2 pieces and position 2 is level 2. Changing both lets the "Ignore" row show that
// the level goes back as well, though a level alone would raise no question.
void FewerPiecesAndExpert(OptionChoices& c) {
    c.pieces = 1;
    c.level = 2;
}
void ExpertOnly(OptionChoices& c) {
    c.level = 2;
}
// Sets the pair directly without going through CorrectOptions, so the stored throw of 6 has to
// come from the rules applied when the choices are written back.
void SmallWith11(OptionChoices& c) {
    c.boardSize = 0;
    c.maxThrow = 2;
}
void CircleShape(OptionChoices& c) {
    c.shape = 1;
}

// A change of size, shape or pieces resets the game, after a question if it is running. A change
// of level alone only repaints, and no change does neither. "Ignore" resets nothing and puts the
// old values back.
INSTANTIATE_TEST_SUITE_P(
    Flow, OptionsFlowCases,
    ::testing::Values(
        FlowCase{"before_start_no_question",
                 false,
                 true,
                 FewerPiecesAndExpert,
                 0,
                 1,
                 0,
                 {5, 0, 2, 2, 1, 6, 2}},
        FlowCase{
            "running_new_game", true, true, FewerPiecesAndExpert, 1, 1, 0, {5, 0, 2, 2, 1, 6, 2}},
        FlowCase{"running_ignore_restores_all_seven", true, false, FewerPiecesAndExpert, 1, 0, 0,
                 kStart},
        FlowCase{"running_level_only_keeps_the_game",
                 true,
                 true,
                 ExpertOnly,
                 0,
                 0,
                 1,
                 {5, 0, 4, 2, 1, 6, 2}},
        FlowCase{"stopped_level_only", false, true, ExpertOnly, 0, 0, 1, {5, 0, 4, 2, 1, 6, 2}},
        FlowCase{"nothing_changed", true, true, NoChange, 0, 0, 0, kStart},
        FlowCase{
            "small_board_stores_throw_6", false, true, SmallWith11, 0, 1, 0, {3, 0, 4, 2, 1, 6, 0}},
        FlowCase{"shape_asks_while_running", true, false, CircleShape, 1, 0, 0, kStart}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(OptionsFlowTest, CancelWritesNothingBack) {
    CVeskDoc& d = Doc();
    RunOptionsFlow(d, true, Hooks(FewerPiecesAndExpert, false));
    EXPECT_EQ(OptionsOf(d), kStart);
    // The counters only go up, so a sum of 0 proves that each is 0.
    EXPECT_EQ(asked + resets + repaints, 0);
}

TEST_F(OptionsFlowTest, ADemonstrationShowsOneHumanAndIgnoreGivesItBack) {
    CVeskDoc& d = Doc();
    // Set past the dialog's choices, as no button stands for 0 humans. The flow raises it to 1
    // before the dialog opens, which is position 0.
    d.settings.nHumans = 0;
    answerNewGame = false;
    RunOptionsFlow(d, true, Hooks(NoChange));
    EXPECT_EQ(shownChoices.humans, 0) << "one human";
    // One human now differs from the noted 0, so the game asks; "Ignore" restores the 0.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(d.settings.nHumans, 0);

    // Starts the second run from 0 again even if the check above failed, since EXPECT lets the
    // test go on.
    d.settings.nHumans = 0;
    RunOptionsFlow(d, true, Hooks(NoChange, false));
    EXPECT_EQ(d.settings.nHumans, 1) << "Cancel keeps the raise before the dialog";
}

TEST_F(OptionsFlowTest, ChoicesApplyOnTopOfWhatTheDialogChangedInTheDocument) {
    CVeskDoc& d = Doc();
    // The dialog's Select Players raised the document's players; its choices follow suit.
    RunOptionsFlow(d, false, Hooks([&d](OptionChoices& c) {
                       d.settings.nPlayers = 4;
                       d.settings.nHumans = 3;
                       // Position 2 is 4 players, and position 2 of the humans is 3. Both must
                       // follow the document: left at 0 and 0 they would write 2 players and 1
                       // human back over the new values.
                       c.totalPlayers = 2;
                       c.humans = 2;
                   }));
    EXPECT_EQ(d.settings.nPlayers, 4);
    EXPECT_EQ(d.settings.nHumans, 3);
    // The game is not running, so the changed players lead to a reset without a question.
    EXPECT_EQ(resets, 1);
}

TEST_F(OptionsFlowTest, ANewGameStartedFromTheDialogIsNotAskedAboutAgain) {
    CVeskDoc& d = Doc();
    // Select Players, opened from the dialog, answered dialog 120 with a new game.
    RunOptionsFlow(d, true, Hooks([&d](OptionChoices& c) {
                       // The flow was told that the game is running, yet clearing this flag while
                       // the dialog is open must stop the question. It therefore has to be looked
                       // at after the dialog returns.
                       d.state.gameStarted = 0;
                       c.pieces = 1;
                   }));
    EXPECT_EQ(asked, 0);
    // Going from 4 pieces to 2 still needs its own reset, even though the question is left out.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(d.settings.nPieces, 2);
}

} // namespace
} // namespace tolvix::test
