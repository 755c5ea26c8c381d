// Settings from TOLVIX.INI: defaults and repairs at load, the keys written at exit, SeatPhoto.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/board_fixture.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tolvix::test {
namespace {

// One field of the loaded document and the value it must hold.
struct FieldIs {
    const char* field;
    // A plain function pointer is enough because the lambdas from FIELD and SETTING capture
    // nothing.
    int (*get)(const CVeskDoc&);
    int want;
};
// Expands to two initialisers, the expression as text for the failure message and its getter, so
// {FIELD(nCells), 25} fills all three members of FieldIs. It has to be a macro, since a function
// could not see the text of its argument.
#define FIELD(expr) #expr, [](const CVeskDoc& d) -> int { return d.expr; }
// The same for a setting, as the number TOLVIX.INI holds.
int Number(int value) {
    // SETTING picks an overload by the setting's own type. Switches and colour parts are promoted
    // to int and arrive here, while size, shape and level go through their own conversions below,
    // so one table can compare them all as the numbers in the file.
    return value;
}
int Number(BoardSize value) {
    return SizeNumber(value);
}
int Number(BoardShape value) {
    return ShapeNumber(value);
}
int Number(Level value) {
    return LevelNumber(value);
}
#define SETTING(expr) #expr, [](const CVeskDoc& d) -> int { return Number(d.settings.expr); }

struct LoadCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string keys; // lines of the [Tolvix] section
    // Fields left out of the list are not checked.
    std::vector<FieldIs> expect;
};

// GoogleTest finds this by its name and argument type, and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadTest, ReadsDefaultsAndRepairs) {
    const LoadCase& c = GetParam();
    DocHarness h;
    // Must come before MakeDoc, which reads the profile. Each key line brings its own newline, so
    // the lines can simply be joined.
    h.WriteProfile("[Tolvix]\n" + c.keys);
    const CVeskDoc& d = h.MakeDoc();
    // EXPECT rather than ASSERT, so one run reports all the wrong fields of a case.
    for (const FieldIs& f : c.expect) {
        EXPECT_EQ(f.get(d), f.want) << f.field;
    }
}

// A case writes just the keys it is about; the others take their defaults. Several cases pin the
// order of repairs. nHumans 4 with nPlayers 7 gives 2: the players fall back to 2 first, then cap
// the humans. nHumans 5 with 4 players gives 1, not 4, because the range check comes before the
// cap. maxThrow 11 falls to 6 on a size 3 board but stays with boardSize 4, since that size has
// already become 5.
const LoadCase kLoadCases[] = {
    {"defaults",
     "",
     {{SETTING(boardSize), 5},     {SETTING(boardShape), 0},  {SETTING(nPieces), 4},
      {SETTING(nPlayers), 2},      {SETTING(nHumans), 1},     {SETTING(PlayLevel), 0},
      {SETTING(maxThrow), 6},      {SETTING(Southpaw), 0},    {SETTING(animationSpeed), 1},
      {SETTING(NumbersSpeed), 1},  {SETTING(playSound), 1},   {SETTING(diceSound), 1},
      {SETTING(DisplayPhotos), 1}, {SETTING(stepDelay), 20},  {SETTING(numbersDelay), 20},
      {FIELD(nCells), 25},         {SETTING(player[0]), 1},   {SETTING(player[1]), 0},
      {SETTING(color[3]), 3},      {SETTING(seatImage[1]), 1}}},
    // Board size: only 3, 5, 7.
    {"board_size_4", "boardSize=4\n", {{SETTING(boardSize), 5}, {FIELD(nCells), 25}}},
    {"board_size_6", "boardSize=6\n", {{SETTING(boardSize), 5}}},
    {"board_size_9", "boardSize=9\n", {{SETTING(boardSize), 5}}},
    {"board_size_2", "boardSize=2\n", {{SETTING(boardSize), 5}}},
    {"board_size_3", "boardSize=3\n", {{SETTING(boardSize), 3}, {FIELD(nCells), 9}}},
    {"board_size_7", "boardSize=7\n", {{SETTING(boardSize), 7}, {FIELD(nCells), 49}}},
    {"circle", "boardShape=1\n", {{SETTING(boardShape), 1}, {FIELD(nCells), 33}}},
    {"shape_2", "boardShape=2\n", {{SETTING(boardShape), 0}}},
    {"shape_negative", "boardShape=-1\n", {{SETTING(boardShape), 0}}},
    // A bad piece count gives 2, a missing one 4.
    {"pieces_0", "nPieces=0\n", {{SETTING(nPieces), 2}}},
    {"pieces_5", "nPieces=5\n", {{SETTING(nPieces), 2}}},
    {"pieces_1", "nPieces=1\n", {{SETTING(nPieces), 1}}},
    {"players_1", "nPlayers=1\n", {{SETTING(nPlayers), 2}}},
    {"players_5", "nPlayers=5\n", {{SETTING(nPlayers), 2}}},
    {"players_3", "nPlayers=3\n", {{SETTING(nPlayers), 3}}},
    // Humans: range first, then the cap at the players.
    {"humans_0", "nHumans=0\n", {{SETTING(nHumans), 1}}},
    {"humans_5", "nHumans=5\nnPlayers=4\n", {{SETTING(nHumans), 1}}},
    {"humans_4_of_3",
     "nHumans=4\nnPlayers=3\n",
     {{SETTING(nHumans), 3}, {FIELD(isHuman[2]), 1}, {FIELD(isHuman[3]), 0}}},
    {"humans_3_of_2",
     "nHumans=3\nnPlayers=2\n",
     {{SETTING(nHumans), 2},
      {FIELD(isHuman[0]), 1},
      {FIELD(isHuman[1]), 0},
      {FIELD(isHuman[2]), 1}}},
    {"humans_capped_by_repaired_players", "nHumans=4\nnPlayers=7\n", {{SETTING(nHumans), 2}}},
    // A bad level gives Medium, a missing one Novice.
    {"level_7", "PlayLevel=7\n", {{SETTING(PlayLevel), 1}}},
    {"level_negative", "PlayLevel=-1\n", {{SETTING(PlayLevel), 1}}},
    {"level_2", "PlayLevel=2\n", {{SETTING(PlayLevel), 2}}},
    {"level_3_master", "PlayLevel=3\n", {{SETTING(PlayLevel), 3}}},
    {"level_4", "PlayLevel=4\n", {{SETTING(PlayLevel), 1}}},
    {"throw_1", "maxThrow=1\n", {{SETTING(maxThrow), 6}}},
    {"throw_12", "maxThrow=12\n", {{SETTING(maxThrow), 6}}},
    {"throw_11", "maxThrow=11\n", {{SETTING(maxThrow), 11}}},
    {"throw_7_kept", "maxThrow=7\n", {{SETTING(maxThrow), 7}}},
    {"throw_11_small_board", "maxThrow=11\nboardSize=3\n", {{SETTING(maxThrow), 6}}},
    {"throw_11_bad_size_is_medium", "maxThrow=11\nboardSize=4\n", {{SETTING(maxThrow), 11}}},
    // Colours.
    {"colours_all_2",
     "color0=2\ncolor1=2\ncolor2=2\ncolor3=2\n",
     {{SETTING(color[0]), 2},
      {SETTING(color[1]), 0},
      {SETTING(color[2]), 3},
      {SETTING(color[3]), 1}}},
    {"colour_9_becomes_own_seat",
     "color0=0\ncolor1=9\ncolor2=2\ncolor3=3\n",
     {{SETTING(color[1]), 1}, {SETTING(seatColour[1].g), 255}, {SETTING(seatColour[1].r), 0}}},
    {"seat_colours_follow",
     "color0=3\ncolor1=2\ncolor2=1\ncolor3=0\n",
     {{SETTING(seatColour[0].r), 255},
      {SETTING(seatColour[0].g), 0},
      {SETTING(seatColour[0].b), 255},
      {SETTING(seatColour[1].b), 0},
      {SETTING(seatColour[3].r), 255},
      {SETTING(seatColour[3].b), 0}}},
    // Photo flags: the photo step's nHumans/nPlayers are overwritten by their keys.
    {"six_photos",
     "player1=1\nplayer2=1\nplayer3=1\nplayer4=1\nplayer5=1\nplayer6=1\n",
     {{SETTING(player[0]), 1},
      {SETTING(player[1]), 0},
      {SETTING(player[2]), 0},
      {SETTING(player[3]), 1},
      {SETTING(player[4]), 1},
      {SETTING(player[5]), 1},
      {SETTING(nHumans), 1},
      {SETTING(nPlayers), 2}}},
    {"photos_5_and_7",
     "player1=0\nplayer5=1\nplayer7=1\n",
     {{SETTING(photoList[0]), 4},
      {SETTING(photoList[1]), 6},
      {SETTING(photoList[2]), 0},
      {SETTING(photoList[3]), 1}}},
    {"no_photos",
     "player1=0\nnPlayers=4\nnHumans=3\n",
     {{SETTING(player[0]), 1}, {SETTING(nPlayers), 4}, {SETTING(nHumans), 3}}},
    // Images start from 0..3 and follow the humans as read, before their repair.
    {"images_two_humans",
     "nHumans=2\n",
     {{SETTING(seatImage[0]), 0},
      {SETTING(seatImage[1]), 2},
      {SETTING(seatImage[2]), 1},
      {SETTING(seatImage[3]), 3}}},
    {"images_not_read", "Image0=3\nImage1=2\nImage2=1\nImage3=0\n", {{SETTING(Image[0]), 0}}},
    {"images_demo_left_humans_0",
     "nHumans=0\n",
     {{SETTING(nHumans), 1}, {SETTING(seatImage[0]), 0}, {SETTING(seatImage[2]), 2}}},
    // Speeds: unrepaired, but a bad one gets the Medium delays.
    {"slow",
     "animationSpeed=0\nNumbersSpeed=0\n",
     {{SETTING(stepDelay), 40}, {SETTING(numbersDelay), 40}}},
    {"fast",
     "animationSpeed=2\nNumbersSpeed=2\n",
     {{SETTING(stepDelay), 5}, {SETTING(numbersDelay), 5}}},
    {"numbers_off", "NumbersSpeed=3\n", {{SETTING(numbersDelay), 0}}},
    {"speeds_out_of_range",
     "animationSpeed=7\nNumbersSpeed=-2\n",
     {{SETTING(animationSpeed), 7},
      {SETTING(NumbersSpeed), -2},
      {SETTING(stepDelay), 20},
      {SETTING(numbersDelay), 20}}},
    {"switches",
     "Southpaw=1\nplaySound=0\ndiceSound=0\nDisplayPhotos=0\n",
     {{SETTING(Southpaw), 1},
      {SETTING(playSound), 0},
      {SETTING(diceSound), 0},
      {SETTING(DisplayPhotos), 0}}},
};

// Names each test after its case instead of its index, so a failure can be run again by name.
INSTANTIATE_TEST_SUITE_P(Profile, LoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The [Tolvix] section's lines of a profile text, in file order.
std::vector<std::string> SectionLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        // Checked for emptiness first because front() needs at least one character. Blank lines
        // inside the section are kept and would show up in a comparison.
        if (!line.empty() && line.front() == '[') {
            // Recomputed at each header, so the next section ends the collecting. The header line
            // itself is not added to the result.
            inSection = line == "[Tolvix]";
        } else if (inSection) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Changes the settings in a document that began from defaults, lets its destruction write the
// profile, compares the file line by line and then loads it into a new document.
TEST(Save, WritesEveryKeyInOrderAndReadsThemBack) {
    DocHarness h;
    CVeskDoc& d = h.MakeDoc();
    // The single settings changed here all differ from their defaults, so a key that was not
    // written or not read back would return as the default and fail below.
    d.settings.boardSize = BoardSize::Large;
    d.settings.boardShape = BoardShape::Circle;
    d.settings.nPieces = 3;
    d.settings.nPlayers = 4;
    d.settings.nHumans = 3;
    d.settings.PlayLevel = Level::Expert;
    d.settings.maxThrow = 11;
    d.settings.animationSpeed = 2;
    d.settings.NumbersSpeed = 3;
    d.settings.playSound = false;
    d.settings.diceSound = false;
    d.settings.Southpaw = true;
    d.settings.DisplayPhotos = false;
    d.settings.color = {3, 2, 1, 0};
    // The working Image is set without CommitImages, and it is these values that appear as Image0
    // to Image3 in the file.
    d.settings.Image = {1, 0, 3, 2};
    // Three photos are flagged, within the limit of four, so the photo step at the next load
    // leaves them as they are. The keys count from 1: player[1] is written as player2.
    d.settings.player = {0, 1, 1, 0, 0, 0, 0, 1};
    // The settings are written when the document is destroyed, so the file must not be read before
    // this.
    h.DestroyDoc();

    // Comparing the whole list checks the order of the keys and also that no others are written to
    // the section.
    const std::vector<std::string> want{
        "boardSize=7", "boardShape=1", "nPieces=3",        "nPlayers=4",     "nHumans=3",
        "PlayLevel=2", "maxThrow=11",  "animationSpeed=2", "NumbersSpeed=3", "playSound=0",
        "diceSound=0", "Southpaw=1",   "DisplayPhotos=0",  "color0=3",       "color1=2",
        "color2=1",    "color3=0",     "Image0=1",         "Image1=0",       "Image2=3",
        "Image3=2",    "player1=0",    "player2=1",        "player3=1",      "player4=0",
        "player5=0",   "player6=0",    "player7=0",        "player8=1"};
    EXPECT_EQ(SectionLines(h.ReadProfile()), want);

    // All the values written lie within the ranges allowed at load, so they must come back without
    // a repair.
    const CVeskDoc& back = h.MakeDoc();
    EXPECT_EQ(SizeNumber(back.settings.boardSize), 7);
    EXPECT_EQ(ShapeNumber(back.settings.boardShape), 1);
    EXPECT_EQ(back.settings.nPieces, 3);
    EXPECT_EQ(back.settings.nPlayers, 4);
    EXPECT_EQ(back.settings.nHumans, 3);
    EXPECT_EQ(LevelNumber(back.settings.PlayLevel), 2);
    EXPECT_EQ(back.settings.maxThrow, 11);
    EXPECT_EQ(back.settings.animationSpeed, 2);
    EXPECT_EQ(back.settings.NumbersSpeed, 3);
    EXPECT_EQ(back.settings.playSound, 0);
    EXPECT_EQ(back.settings.diceSound, 0);
    EXPECT_EQ(back.settings.Southpaw, 1);
    EXPECT_EQ(back.settings.DisplayPhotos, 0);
    EXPECT_EQ(back.settings.color, (PerSeat<int>{3, 2, 1, 0}));
    EXPECT_EQ(back.settings.player, (std::array<int, 8>{0, 1, 1, 0, 0, 0, 0, 1}));
    // Images are written but every start begins again from 0..3.
    EXPECT_EQ(back.settings.Image, (PerSeat<int>{0, 1, 2, 3}));
}

TEST(Save, KeepsValuesAsTheyStandAtExit) {
    DocHarness h;
    // 11 is too large for a size 3 board and becomes 6 at load. The repaired value is the one
    // found in the file later, not the 11 written here.
    h.WriteProfile("[Tolvix]\nboardSize=3\nmaxThrow=11\n");
    CVeskDoc& d = h.MakeDoc();
    // Goes to the file as 0, since the exit writes what stands. The repair to 1 belongs to the
    // load, which the last line of this test checks.
    d.settings.nHumans = 0; // an interrupted demonstration
    h.DestroyDoc();
    const std::string text = h.ReadProfile();
    EXPECT_NE(text.find("maxThrow=6\n"), std::string::npos) << text;
    EXPECT_NE(text.find("nHumans=0\n"), std::string::npos) << text;
    EXPECT_EQ(h.MakeDoc().settings.nHumans, 1);
}

TEST(Save, NoWaveDeviceTurnsSoundOffForThisRunOnly) {
    DocHarness h;
    // Set before the document is made, because the sound switch is already off in the settings it
    // returns.
    h.sound.devices = 0;
    h.WriteProfile("[Tolvix]\nplaySound=1\n");
    EXPECT_EQ(h.MakeDoc().settings.playSound, 0);
    h.DestroyDoc();
    // The file must keep the user's choice although the setting in use was 0 during the run. If
    // that 0 were written, the second half of the test would find sound off even with a device
    // present.
    EXPECT_NE(h.ReadProfile().find("playSound=1\n"), std::string::npos) << h.ReadProfile();

    h.sound.devices = 2; // a device again: sound is back
    EXPECT_EQ(h.MakeDoc().settings.playSound, 1);
}

TEST(Save, ReportsAProfileThatCannotBeWritten) {
    DocHarness h;
    CVeskDoc& d = h.MakeDoc();
    // A first save that succeeds leaves a known text on file for the comparison at the end.
    EXPECT_TRUE(d.Save());
    const std::string saved = h.ReadProfile();
    // Without a change, a write that wrongly got through would produce the same text and the last
    // check would prove nothing.
    d.settings.boardSize = BoardSize::Large;
    h.profile.failWrites = true; // a full disk, a read-only file
    EXPECT_FALSE(d.Save());
    // failWrites is still set, so the write at exit fails as well and must leave the earlier text
    // whole.
    h.DestroyDoc(); // the failed write at exit is quiet
    EXPECT_EQ(h.ReadProfile(), saved);
}

TEST(SeatPhoto, ComputerSeatsShowTheComputerWhilePeoplePlay) {
    DocHarness h;
    // player1=0 switches off the one photo that is selected by default, leaving the third and the
    // sixth.
    h.WriteProfile("[Tolvix]\nplayer1=0\nplayer3=1\nplayer6=1\nnPlayers=4\nnHumans=2\n");
    CVeskDoc& d = h.MakeDoc();
    // Selected photos come first, counted from 0 as 2 and 5, then the lowest free ones, 0 and 1.
    // The photos expected below follow from this list and the next one, hence the ASSERTs.
    ASSERT_EQ(d.settings.photoList, (PerSeat<int>{2, 5, 0, 1}));
    ASSERT_EQ(d.settings.seatImage, (PerSeat<int>{0, 2, 1, 3}));
    // A seat's image is an index into photoList: seat 0 has image 0 and shows photo 2, seat 2 has
    // image 1 and shows photo 5. Seats 1 and 3 have images 2 and 3, which would be photos 0 and 1,
    // but they belong to the computer in this game.
    EXPECT_EQ(d.SeatPhoto(0), 2);
    EXPECT_EQ(d.SeatPhoto(2), 5);
    EXPECT_EQ(d.SeatPhoto(1), kComputerPhoto);
    EXPECT_EQ(d.SeatPhoto(3), kComputerPhoto);

    d.NewGame(GameMode::Demonstration); // a demonstration shows every seat's own photo
    // The same lists now give photoList[2] = 0 for seat 1 and photoList[3] = 1 for seat 3.
    EXPECT_EQ(d.SeatPhoto(1), 0);
    EXPECT_EQ(d.SeatPhoto(3), 1);
}

// A hand-edited switch is on for anything but 0 and goes back to the file as 0 or 1.
TEST(Save, WritesTheSwitchesAsZeroOrOne) {
    DocHarness h;
    // 5, -1 and 2 are all different from 0 and must count as on; diceSound=0 shows that off stays
    // off.
    h.WriteProfile("[Tolvix]\nSouthpaw=5\nplaySound=-1\ndiceSound=0\nDisplayPhotos=2\n");
    EXPECT_TRUE(h.MakeDoc().settings.Southpaw);
    h.DestroyDoc();
    const std::vector<std::string> lines = SectionLines(h.ReadProfile());
    for (const char* want : {"Southpaw=1", "playSound=1", "diceSound=0", "DisplayPhotos=1"}) {
        // Whole lines are compared, so a leftover Southpaw=5 would not pass for Southpaw=1.
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    }
}

// What a dialog chose is kept in range as the start keeps it, but an nHumans of 0 stays.
struct ApplyCase {
    const char* name;
    // Given to ApplySettings as they are, in range or not.
    int pieces, players, humans, maxThrow; // chosen
    int wantPieces, wantPlayers, wantHumans, wantThrow;
};

TEST(ApplySettings, KeepsTheCountsInRangeAndTheSeatColoursFollow) {
    // In "out_of_range" each count falls back on its own: 0 pieces give 2, 5 players give 2, 9
    // humans give 1 and a throw of 12 gives 6. In "humans_capped" 4 humans are a valid number but
    // exceed the 3 players, so they become 3, and a largest throw of 2 is kept.
    const ApplyCase cases[] = {
        {"as_chosen", 3, 4, 2, 11, 3, 4, 2, 11},
        {"out_of_range", 0, 5, 9, 12, 2, 2, 1, 6},
        {"humans_capped", 4, 3, 4, 2, 4, 3, 3, 2},
        {"demonstration_left_no_human", 4, 2, 0, 6, 4, 2, 0, 6},
    };
    for (const ApplyCase& c : cases) {
        DocHarness h;
        CVeskDoc& d = h.MakeDoc();
        // Starts as a copy of the loaded settings, so the fields not set below already hold values
        // that have passed the load.
        Settings chosen = d.settings;
        chosen.nPieces = c.pieces;
        chosen.nPlayers = c.players;
        chosen.nHumans = c.humans;
        chosen.maxThrow = c.maxThrow;
        // seatColour is not touched here and still belongs to the default colours, so
        // ApplySettings has to derive it again from color. Seat 0 now has colour 3, whose red,
        // green and blue of 255, 0, 255 are expected below.
        chosen.color = {3, 2, 1, 0};
        d.ApplySettings(chosen);
        EXPECT_EQ(d.settings.nPieces, c.wantPieces) << c.name;
        EXPECT_EQ(d.settings.nPlayers, c.wantPlayers) << c.name;
        EXPECT_EQ(d.settings.nHumans, c.wantHumans) << c.name;
        EXPECT_EQ(d.settings.maxThrow, c.wantThrow) << c.name;
        EXPECT_EQ(d.settings.seatColour[0], (Rgb{255, 0, 255})) << c.name;
    }
}

} // namespace
} // namespace tolvix::test
