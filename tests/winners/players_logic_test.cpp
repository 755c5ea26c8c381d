// The players and colours dialogs' logic: clicks on the document, and the two commands' flows.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/players_logic.h"
#include "game/tables.h"
#include "support/fakes.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace tolvix::test {
namespace {

using Flags = std::array<int, kPlayerPhotos>;

// One flag for each photo, by index. With every flag set, a click in these cases is never turned
// back for want of a picture, so what a case shows comes from the other rules.
constexpr PhotoAvailability kAllPictures{true, true, true, true, true, true, true, true};
// No photo files: the four built-in pictures only.
constexpr PhotoAvailability kBuiltInOnly{true, true, true, true, false, false, false, false};

// One click in "Select  1 to 4 Players".
struct PlayerClick {
    // Play reads `value` as a photo for Include and as a button position for Total, and ignores it
    // for Ok.
    enum Kind { Include, Total, Ok } kind;
    int value = 0; // the photo whose box is clicked, or the total players button
};

constexpr PlayerClick Tick(int photo) {
    return {PlayerClick::Include, photo};
}
// The position counts from 0 for two players, so TotalButton(2) asks for a game of four.
constexpr PlayerClick TotalButton(int position) {
    return {PlayerClick::Total, position};
}
constexpr PlayerClick kOk{PlayerClick::Ok, 0};

// Plays the clicks as the dialog does: each click changes what it shows, then goes through
// ApplyPlayerClick, whose result the dialog shows next.
PlayerChoices Play(CVeskDoc& doc, const std::vector<PlayerClick>& clicks,
                   const PhotoAvailability& available) {
    // Starts from what the document holds, as a dialog that has just opened would.
    PlayerChoices shown = PlayerChoicesOf(doc);
    for (const PlayerClick& click : clicks) {
        // Total and Ok clicks belong to no photo and pass 0. That matters when too many boxes are
        // ticked, because the surplus is counted back from the photo passed here.
        int photo = 0;
        switch (click.kind) {
        case PlayerClick::Include:
            // Flips the flag, so Tick(2) unticks photo 2 when it was already in, as a click on a
            // check box does.
            shown.include[click.value] ^= 1;
            photo = click.value;
            break;
        case PlayerClick::Total:
            shown.totalPlayers = click.value;
            break;
        case PlayerClick::Ok:
            break;
        }
        // The corrected choices are the base of the next click. Without this a later click would
        // bring back a tick or a total that the rules had just turned down.
        shown = ApplyPlayerClick(doc, shown, photo, available);
    }
    return shown;
}

// The starting document, the clicks, and what the dialog and the document must hold afterwards.
// The start is written straight into the settings, so it may break the rules on purpose, such as
// two boxes ticked with one human.
struct PlayersCase {
    const char* name;
    Flags before;
    int nPlayers;
    int nHumans;
    // Photos without a picture cannot be ticked; Tick(5) with kBuiltInOnly leaves the boxes as
    // they were.
    PhotoAvailability available;
    std::vector<PlayerClick> clicks;
    Flags after;
    // The button position, two less than the number of players: 0 for two, 2 for four.
    int totalShown;
    int humansAfter;
    // The ticked photos in ascending order, filled up to four with the lowest unticked ones.
    // Photos 0 and 3 ticked give {0, 3, 1, 2}.
    PerSeat<int> photoList;
    // For each seat the entry of photoList it shows, not the photo number. With photoList {4, 6,
    // 0, 1} and seatImage {0, 2, 1, 3}, seat 2 shows entry 1, which is photo 6.
    PerSeat<int> seatImage;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const PlayersCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerClicksTest : public ::testing::TestWithParam<PlayersCase> {
  protected:
    // GoogleTest builds a new fixture for each case, so no document state passes from one case to
    // the next.
    DocHarness h;
};

TEST_P(PlayerClicksTest, ApplyAtOnceAndShowTheCorrection) {
    const PlayersCase& c = GetParam();
    CVeskDoc& d = h.MakeDoc();
    // The three settings are set without going through the dialog's rules, so the first click
    // meets exactly the state the case describes.
    d.settings.player = c.before;
    d.settings.nPlayers = c.nPlayers;
    d.settings.nHumans = c.nHumans;
    d.settings.Image = {0, 1, 2, 3};
    d.CommitImages();

    const PlayerChoices shown = Play(d, c.clicks, c.available);
    EXPECT_EQ(shown.include, c.after);
    EXPECT_EQ(shown.totalPlayers, c.totalShown);
    // The document must hold what the dialog shows after the last click, with no separate step to
    // store it.
    EXPECT_EQ(d.settings.player, c.after);
    EXPECT_EQ(d.settings.nPlayers, c.totalShown + 2);
    EXPECT_EQ(d.settings.nHumans, c.humansAfter);
    EXPECT_EQ(d.settings.photoList, c.photoList);
    EXPECT_EQ(d.settings.seatImage, c.seatImage);
    // Image and seatImage must end equal; a click that moved the photos in only one of them would
    // fail here.
    EXPECT_EQ(d.settings.Image, c.seatImage);
}

// In the first case photos 0 to 3 are in and 5 joins them. Counting back from 5 keeps 5, 3, 2 and
// 1, so photo 0 goes. In the last case the count starts at photo 0 and wraps to 7: 0, 5, 4 and 3
// stay, 2 and 1 go. A total below the humans rises only as far as needed: three humans and button
// 0 give button 1, three players, although the game had four before.
INSTANTIATE_TEST_SUITE_P(
    Clicks, PlayerClicksTest,
    ::testing::Values(PlayersCase{"fifth_photo_unticks_the_farthest_before_it",
                                  {1, 1, 1, 1, 0, 0, 0, 0},
                                  4,
                                  4,
                                  kAllPictures,
                                  {Tick(5)},
                                  {0, 1, 1, 1, 0, 1, 0, 0},
                                  2,
                                  4,
                                  {1, 2, 3, 5},
                                  {0, 1, 2, 3}},
                      PlayersCase{"unticking_the_only_photo_ticks_player1_in_a_two_player_game",
                                  {0, 0, 1, 0, 0, 0, 0, 0},
                                  3,
                                  1,
                                  kAllPictures,
                                  {Tick(2)},
                                  {1, 0, 0, 0, 0, 0, 0, 0},
                                  0,
                                  1,
                                  {0, 1, 2, 3},
                                  {0, 1, 2, 3}},
                      PlayersCase{"total_below_the_humans_turns_back",
                                  {1, 1, 1, 0, 0, 0, 0, 0},
                                  4,
                                  3,
                                  kAllPictures,
                                  {TotalButton(0)},
                                  {1, 1, 1, 0, 0, 0, 0, 0},
                                  1,
                                  3,
                                  {0, 1, 2, 3},
                                  {0, 1, 2, 3}},
                      PlayersCase{"total_raised_keeps_the_humans",
                                  {1, 0, 0, 0, 0, 0, 0, 0},
                                  2,
                                  1,
                                  kAllPictures,
                                  {TotalButton(2)},
                                  {1, 0, 0, 0, 0, 0, 0, 0},
                                  2,
                                  1,
                                  {0, 1, 2, 3},
                                  {0, 1, 2, 3}},
                      PlayersCase{"photo_without_a_picture_stays_unticked",
                                  {1, 0, 0, 0, 0, 0, 0, 0},
                                  2,
                                  1,
                                  kBuiltInOnly,
                                  {Tick(5)},
                                  {1, 0, 0, 0, 0, 0, 0, 0},
                                  0,
                                  1,
                                  {0, 1, 2, 3},
                                  {0, 1, 2, 3}},
                      PlayersCase{"photos_5_and_7_lead_the_photo_list",
                                  {1, 0, 0, 0, 0, 0, 0, 0},
                                  2,
                                  1,
                                  kAllPictures,
                                  {Tick(4), Tick(6), Tick(0)},
                                  {0, 0, 0, 0, 1, 0, 1, 0},
                                  1, // three players while three were in; fewer humans keep them
                                  2,
                                  {4, 6, 0, 1},
                                  {0, 2, 1, 3}},
                      // Two humans put the second photo on seat 2, a third one on seat 1.
                      PlayersCase{"more_humans_move_the_seat_photos",
                                  {1, 0, 0, 0, 0, 0, 0, 0},
                                  2,
                                  1,
                                  kAllPictures,
                                  {Tick(1), Tick(2)},
                                  {1, 1, 1, 0, 0, 0, 0, 0},
                                  1,
                                  3,
                                  {0, 1, 2, 3},
                                  {0, 2, 1, 3}},
                      // A human count set without photos (Options) follows the boxes again on OK.
                      PlayersCase{"ok_derives_the_humans_from_the_boxes",
                                  {1, 0, 0, 1, 0, 0, 0, 0},
                                  2,
                                  1,
                                  kAllPictures,
                                  {kOk},
                                  {1, 0, 0, 1, 0, 0, 0, 0},
                                  0,
                                  2,
                                  {0, 3, 1, 2},
                                  {0, 2, 1, 3}},
                      // A hand-edited file's six photos: OK keeps four, counting back from photo 0.
                      PlayersCase{"ok_keeps_four_photos_counting_back_from_the_first",
                                  {1, 1, 1, 1, 1, 1, 0, 0},
                                  4,
                                  4,
                                  kAllPictures,
                                  {kOk},
                                  {1, 0, 0, 1, 1, 1, 0, 0},
                                  2,
                                  4,
                                  {0, 3, 4, 5},
                                  {0, 1, 2, 3}}));

// Seven players would be button 5, which the dialog does not have, so the choices carry -1 for no
// button checked.
TEST(PlayerChoicesTest, ATotalOutsideTheButtonsChecksNoneAndIsKept) {
    DocHarness h;
    CVeskDoc& d = h.MakeDoc();
    d.settings.nPlayers = 7; // only a document changed by hand holds this
    PlayerChoices shown = PlayerChoicesOf(d);
    EXPECT_EQ(shown.totalPlayers, -1);
    // Here -1 means that no total was chosen. Taken as a position it would turn into -1 + 2 = 1
    // player.
    shown = ApplyPlayerClick(d, shown, 0, kAllPictures);
    EXPECT_EQ(d.settings.nPlayers, 7);
    // A photo index from nowhere counts as photo 0 and reads no flag out of range.
    shown.include[1] = 1;
    // Valid photos are 0 to 7. The tick on photo 1 must still be taken over, although the index
    // passed with it is useless.
    ApplyPlayerClick(d, shown, 99, kAllPictures);
    // The parentheses around Flags keep the commas inside its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(d.settings.player, (Flags{1, 1, 0, 0, 0, 0, 0, 0}));
}

// One colour click. Two numberings meet here: colours are stored by seat but shown by column, and
// `image` gives the seat that a column edits.
struct ColourCase {
    const char* name;
    PerSeat<int> coloursBefore;
    int nHumans;
    // For column c the seat is image[c]. With {0, 2, 1, 3} a click in column 1 changes the colour
    // of seat 2.
    PerSeat<int> image; // the dialog's Image0..Image3, and the document's before the click
    int column;
    int colour;
    PerSeat<int> coloursAfter; // by seat
    // Equals coloursAfter read through image: with image {2, 0, 1, 3} and coloursAfter {0, 2, 3,
    // 1}, column 0 shows the colour of seat 2, which is 3.
    PerSeat<int> shown;        // by column
    // What the document's seat photos settle to. It differs from `image` when that order does not
    // suit the number of humans, as {2, 0, 1, 3} with one human becomes {0, 2, 1, 3}.
    PerSeat<int> seatImage;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

class ColourClicksTest : public ::testing::TestWithParam<ColourCase> {
  protected:
    DocHarness h;
};

TEST_P(ColourClicksTest, KeepTheClickedColourAndMakeAllFourDiffer) {
    const ColourCase& c = GetParam();
    CVeskDoc& d = h.MakeDoc();
    d.settings.color = c.coloursBefore;
    // seatColour is derived from color through colourTable, so it is brought into step after color
    // is set by hand.
    d.UpdateSeatColours();
    d.settings.nHumans = c.nHumans;
    d.settings.Image = c.image;
    d.CommitImages();

    // The columns follow the case's own image, not the document's, since the click may settle the
    // document's seat photos while the dialog keeps its order.
    ColourChoices shown = ColourChoicesOf(d, c.image);
    // As in the dialog, the new choice is put into the shown colours first and may now equal
    // another column's. The column passed to ApplyColourClick tells which of the two equal colours
    // has to stay.
    shown[c.column] = c.colour;
    shown = ApplyColourClick(d, c.image, shown, c.column);
    EXPECT_EQ(d.settings.color, c.coloursAfter);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(d.settings.seatImage, c.seatImage);
    // The derived table colours must follow the numbers for every seat, the seats that had to give
    // way included.
    for (int seat = 0; seat < kSeats; ++seat) {
        EXPECT_EQ(d.settings.seatColour[seat], colourTable[c.coloursAfter[seat]])
            << "seat " << seat;
    }
}

// In the first case seat 0 takes colour 2, which seat 2 had. Seat 2 moves on to 3, which seat 3
// had, and seat 3 ends with 0, the colour seat 0 gave up; seat 1 is not touched. A choice of -1
// stands for a column with no button checked.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ColourClicksTest,
    ::testing::Values(
        ColourCase{"yellow_for_seat_0",
                   {0, 1, 2, 3},
                   1,
                   {0, 1, 2, 3},
                   0,
                   2,
                   {2, 1, 3, 0},
                   {2, 1, 3, 0},
                   {0, 1, 2, 3}},
        ColourCase{"the_same_colour_again_changes_nothing",
                   {0, 1, 2, 3},
                   1,
                   {0, 1, 2, 3},
                   3,
                   3,
                   {0, 1, 2, 3},
                   {0, 1, 2, 3},
                   {0, 1, 2, 3}},
        // Column 1 shows photoList entry 1 and edits seat Image1 = 2; seat 2 keeps red.
        ColourCase{"a_column_edits_the_seat_of_its_image",
                   {0, 1, 2, 3},
                   2,
                   {0, 2, 1, 3},
                   1,
                   0,
                   {1, 2, 0, 3},
                   {1, 0, 2, 3},
                   {0, 2, 1, 3}},
        // The document's seat photos are settled first; the columns keep the dialog's own.
        ColourCase{"seat_photos_settle_while_the_columns_keep_theirs",
                   {0, 1, 2, 3},
                   1,
                   {2, 0, 1, 3},
                   0,
                   3,
                   {0, 2, 3, 1},
                   {3, 0, 2, 1},
                   {0, 2, 1, 3}},
        // No button checked in a column: its seat takes its own number, then gives way.
        ColourCase{"a_column_without_a_choice_gives_way",
                   {0, 1, 2, 3},
                   1,
                   {0, 1, 2, 3},
                   0,
                   -1,
                   {0, 1, 2, 3},
                   {0, 1, 2, 3},
                   {0, 1, 2, 3}}));

// The players flow with a scripted dialog: each run records what it asked.
class PlayersFlowTest : public ::testing::Test {
  protected:
    // Builds a settled document: one human, two players, photo 0. The flow has to give back
    // exactly this state when the dialog is cancelled or the new game is declined, so the list and
    // the seat photos are built here and not left to chance.
    PlayersFlowTest() : d(h.MakeDoc()) {
        d.settings.player = {1, 0, 0, 0, 0, 0, 0, 0};
        d.settings.nPlayers = 2;
        d.settings.nHumans = 1;
        d.LimitPhotoSelection(0);
        d.BuildPhotoList();
        d.settings.Image = {0, 1, 2, 3};
        // Brings the seat photos into line with the Image just set, so that both start as {0, 1,
        // 2, 3}.
        d.CommitImages();
    }

    // The dialog ticks photos 1 and 3 and raises the total to 4, then closes with `ok`.
    PlayersFlowHooks Hooks(bool ok) {
        // The hooks are filled by position: show the dialog, ask about a new game, reset the game.
        // The first returns whether the dialog closed with OK, the second whether a new game is
        // wanted.
        return {[this, ok] {
                    ++shown;
                    PlayerChoices choices = PlayerChoicesOf(d);
                    choices.include[1] = 1;
                    // The document changes here, before the dialog has closed. A cancel therefore
                    // cannot just drop the choices; the flow must put back what stood there before
                    // it called this hook.
                    choices = ApplyPlayerClick(d, choices, 1, kAllPictures);
                    choices.include[3] = 1;
                    // Position 2 is four players. The total and the tick of photo 3 reach the
                    // document in the same call.
                    choices.totalPlayers = 2;
                    ApplyPlayerClick(d, choices, 3, kAllPictures);
                    // The result of the last click is not needed, because the scripted dialog
                    // shows nothing more before it closes.
                    return ok;
                },
                [this] {
                    ++asked;
                    return answerNewGame;
                },
                [this] { ++resets; }};
    }

    // Must stand before `d`: members are initialised in the order of their declaration, and `d` is
    // bound to the document that `h` makes.
    DocHarness h;
    CVeskDoc& d;
    // The answer to the new game question, read when the hook runs, so a test may set it up to the
    // moment it starts the flow.
    bool answerNewGame = true;
    int shown = 0;
    int asked = 0;
    int resets = 0;
};

// One way through the flow. The question comes only after OK in a running game, and a reset only
// when the changes stay.
struct PlayersFlowCase {
    const char* name;
    bool running;
    bool ok;
    bool answerNewGame;
    int asked;
    int resets;
    bool kept; // the dialog's changes stay; otherwise everything is as before
};

void PrintTo(const PlayersFlowCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayersFlowCases : public PlayersFlowTest,
                         public ::testing::WithParamInterface<PlayersFlowCase> {};

// Runs the flow once and checks the calls as well as the document, since a flow that put the
// settings back but still reset the game would be as wrong as the reverse.
TEST_P(PlayersFlowCases, RestartsOrPutsBack) {
    const PlayersFlowCase& c = GetParam();
    answerNewGame = c.answerNewGame;
    RunPlayersFlow(d, c.running, Hooks(c.ok));
    // The dialog opens exactly once on every path, even when the new game is declined.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(resets, c.resets);
    if (c.kept) {
        EXPECT_EQ(d.settings.player, (Flags{1, 1, 0, 1, 0, 0, 0, 0}));
        // Photos 0, 1 and 3 are ticked, which makes three humans; the fourth player is the
        // computer's.
        EXPECT_EQ(d.settings.nHumans, 3);
        EXPECT_EQ(d.settings.nPlayers, 4);
        EXPECT_EQ(d.settings.photoList, (PerSeat<int>{0, 1, 3, 2}));
        // The first click made two humans and put entry 1 on seat 2. The third human then takes
        // entry 2 on seat 1, so the order stays {0, 2, 1, 3}.
        EXPECT_EQ(d.settings.seatImage, (PerSeat<int>{0, 2, 1, 3}));
    } else {
        EXPECT_EQ(d.settings.player, (Flags{1, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(d.settings.nHumans, 1);
        EXPECT_EQ(d.settings.nPlayers, 2) << "a running game keeps its seats";
        EXPECT_EQ(d.settings.photoList, (PerSeat<int>{0, 1, 2, 3}));
        // Image is checked as well as seatImage, because the clicks moved both and both have to
        // come back.
        EXPECT_EQ(d.settings.Image, (PerSeat<int>{0, 1, 2, 3}));
        EXPECT_EQ(d.settings.seatImage, (PerSeat<int>{0, 1, 2, 3}));
    }
}

// The two cancel cases answer yes to a new game, so a question asked by mistake would also show up
// as a reset.
INSTANTIATE_TEST_SUITE_P(
    Flow, PlayersFlowCases,
    ::testing::Values(PlayersFlowCase{"cancel_before_a_game", false, false, true, 0, 0, false},
                      PlayersFlowCase{"cancel_during_a_game", true, false, true, 0, 0, false},
                      PlayersFlowCase{"ok_before_a_game_resets", false, true, true, 0, 1, true},
                      PlayersFlowCase{"ok_during_a_game_new_game", true, true, true, 1, 1, true},
                      PlayersFlowCase{"ok_during_a_game_ignore", true, true, false, 1, 0, false}));

// The boxes say two humans but the count says one. Counting the boxes again while putting things
// back would give 2, so the count itself has to be saved and restored.
TEST_F(PlayersFlowTest, CancelAndIgnoreKeepAHumanCountSetWithoutPhotos) {
    // Options set one human while photos were off; two boxes are ticked all the same.
    for (const bool running : {false, true}) {
        // Set again in each pass, so the second does not depend on the first having restored the
        // document.
        d.settings.player = {1, 1, 0, 0, 0, 0, 0, 0};
        d.settings.nHumans = 1;
        d.settings.nPlayers = 3;
        answerNewGame = false;
        // One flag drives both ways out: not running goes with a cancel, running goes with an OK
        // whose new game is declined.
        RunPlayersFlow(d, running, Hooks(running));
        EXPECT_EQ(d.settings.player, (Flags{1, 1, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(d.settings.nHumans, 1) << running;
        EXPECT_EQ(d.settings.nPlayers, 3) << running;
    }
    // Counts both passes together: only the running game asks.
    EXPECT_EQ(asked, 1);
}

class ColoursFlowTest : public ::testing::Test {
  protected:
    DocHarness h;
    int repaints = 0;
};

TEST_F(ColoursFlowTest, OkStoresTheChoicesAndEitherWaySettlesAndRepaints) {
    // `answer` is the seat order the dialog returns on OK, or nullopt for a cancel; `image` is
    // what the document must hold at the end.
    struct Case {
        const char* name;
        std::optional<PerSeat<int>> answer;
        PerSeat<int> image;
    };
    // One human: seat 0 always shows entry 0 and the rest become distinct.
    for (const Case& c : {Case{"ok", PerSeat<int>{3, 2, 1, 0}, {0, 2, 1, 3}},
                          Case{"cancel", std::nullopt, {0, 2, 1, 3}}}) {
        // Each pass gets a new document, so the colour clicked in the first pass cannot satisfy
        // the check in the second.
        CVeskDoc& d = h.MakeDoc();
        d.settings.nHumans = 1;
        d.settings.Image = {2, 0, 1, 3}; // not settled for one human yet
        d.CommitImages();
        repaints = 0;
        // A copy, since the click below may settle the document's Image while the dialog still
        // works with the order it opened with.
        const PerSeat<int> opened = d.settings.Image; // what the dialog carries
        RunColoursFlow(d, {[&] {
                               ColourChoices shown = ColourChoicesOf(d, opened);
                               // Column 0 edits seat opened[0], which is seat 2, so the new colour
                               // is expected in color[2] and not in color[0].
                               shown[0] = 3;
                               ApplyColourClick(d, opened, shown, 0);
                               return c.answer;
                           },
                           [this] { ++repaints; }});
        // Both ways out reach the same order. OK returns {3, 2, 1, 0} and a cancel leaves {2, 0,
        // 1, 3}, yet with one human each settles to {0, 2, 1, 3}.
        EXPECT_EQ(d.settings.Image, c.image) << c.name;
        EXPECT_EQ(d.settings.seatImage, c.image) << c.name;
        EXPECT_EQ(d.settings.color[2], 3) << c.name << ": the colour chosen stays";
        // One repaint per run, on a cancel too, because the colour has already changed in the
        // document by then.
        EXPECT_EQ(repaints, 1) << c.name;
    }
}

} // namespace
} // namespace tolvix::test
