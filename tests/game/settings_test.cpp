// Settings from TOLVIX.INI: defaults and repairs at load, the keys written at exit, SeatPhoto.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/board_fixture.h"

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
    int (*get)(const CVeskDoc&);
    int want;
};
#define FIELD(expr) #expr, [](const CVeskDoc& d) -> int { return d.expr; }

struct LoadCase {
    const char* name;
    std::string keys; // lines of the [Tolvix] section
    std::vector<FieldIs> expect;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadTest, ReadsDefaultsAndRepairs) {
    const LoadCase& c = GetParam();
    DocHarness h;
    h.WriteProfile("[Tolvix]\n" + c.keys);
    const CVeskDoc& d = h.MakeDoc();
    for (const FieldIs& f : c.expect) {
        EXPECT_EQ(f.get(d), f.want) << f.field;
    }
}

const LoadCase kLoadCases[] = {
    {"defaults",
     "",
     {{FIELD(boardSize), 5},     {FIELD(boardShape), 0},  {FIELD(nPieces), 4},
      {FIELD(nPlayers), 2},      {FIELD(nHumans), 1},     {FIELD(PlayLevel), 0},
      {FIELD(maxThrow), 6},      {FIELD(Southpaw), 0},    {FIELD(animationSpeed), 1},
      {FIELD(NumbersSpeed), 1},  {FIELD(playSound), 1},   {FIELD(diceSound), 1},
      {FIELD(DisplayPhotos), 1}, {FIELD(stepDelay), 20},  {FIELD(numbersDelay), 20},
      {FIELD(nCells), 25},       {FIELD(player[0]), 1},   {FIELD(player[1]), 0},
      {FIELD(color[3]), 3},      {FIELD(seatImage[1]), 1}}},
    // Board size: only 3, 5, 7.
    {"board_size_4", "boardSize=4\n", {{FIELD(boardSize), 5}, {FIELD(nCells), 25}}},
    {"board_size_6", "boardSize=6\n", {{FIELD(boardSize), 5}}},
    {"board_size_9", "boardSize=9\n", {{FIELD(boardSize), 5}}},
    {"board_size_2", "boardSize=2\n", {{FIELD(boardSize), 5}}},
    {"board_size_3", "boardSize=3\n", {{FIELD(boardSize), 3}, {FIELD(nCells), 9}}},
    {"board_size_7", "boardSize=7\n", {{FIELD(boardSize), 7}, {FIELD(nCells), 49}}},
    {"circle", "boardShape=1\n", {{FIELD(boardShape), 1}, {FIELD(nCells), 33}}},
    {"shape_2", "boardShape=2\n", {{FIELD(boardShape), 0}}},
    {"shape_negative", "boardShape=-1\n", {{FIELD(boardShape), 0}}},
    // A bad piece count gives 2, a missing one 4.
    {"pieces_0", "nPieces=0\n", {{FIELD(nPieces), 2}}},
    {"pieces_5", "nPieces=5\n", {{FIELD(nPieces), 2}}},
    {"pieces_1", "nPieces=1\n", {{FIELD(nPieces), 1}}},
    {"players_1", "nPlayers=1\n", {{FIELD(nPlayers), 2}}},
    {"players_5", "nPlayers=5\n", {{FIELD(nPlayers), 2}}},
    {"players_3", "nPlayers=3\n", {{FIELD(nPlayers), 3}}},
    // Humans: range first, then the cap at the players.
    {"humans_0", "nHumans=0\n", {{FIELD(nHumans), 1}}},
    {"humans_5", "nHumans=5\nnPlayers=4\n", {{FIELD(nHumans), 1}}},
    {"humans_4_of_3",
     "nHumans=4\nnPlayers=3\n",
     {{FIELD(nHumans), 3}, {FIELD(isHuman[2]), 1}, {FIELD(isHuman[3]), 0}}},
    {"humans_3_of_2",
     "nHumans=3\nnPlayers=2\n",
     {{FIELD(nHumans), 2}, {FIELD(isHuman[0]), 1}, {FIELD(isHuman[1]), 0}, {FIELD(isHuman[2]), 1}}},
    {"humans_capped_by_repaired_players", "nHumans=4\nnPlayers=7\n", {{FIELD(nHumans), 2}}},
    // A bad level gives Medium, a missing one Novice.
    {"level_7", "PlayLevel=7\n", {{FIELD(PlayLevel), 1}}},
    {"level_negative", "PlayLevel=-1\n", {{FIELD(PlayLevel), 1}}},
    {"level_2", "PlayLevel=2\n", {{FIELD(PlayLevel), 2}}},
    {"level_3_master", "PlayLevel=3\n", {{FIELD(PlayLevel), 3}}},
    {"level_4", "PlayLevel=4\n", {{FIELD(PlayLevel), 1}}},
    {"throw_1", "maxThrow=1\n", {{FIELD(maxThrow), 6}}},
    {"throw_12", "maxThrow=12\n", {{FIELD(maxThrow), 6}}},
    {"throw_11", "maxThrow=11\n", {{FIELD(maxThrow), 11}}},
    {"throw_7_kept", "maxThrow=7\n", {{FIELD(maxThrow), 7}}},
    {"throw_11_small_board", "maxThrow=11\nboardSize=3\n", {{FIELD(maxThrow), 6}}},
    {"throw_11_bad_size_is_medium", "maxThrow=11\nboardSize=4\n", {{FIELD(maxThrow), 11}}},
    // Colours.
    {"colours_all_2",
     "color0=2\ncolor1=2\ncolor2=2\ncolor3=2\n",
     {{FIELD(color[0]), 2}, {FIELD(color[1]), 0}, {FIELD(color[2]), 3}, {FIELD(color[3]), 1}}},
    {"colour_9_becomes_own_seat",
     "color0=0\ncolor1=9\ncolor2=2\ncolor3=3\n",
     {{FIELD(color[1]), 1}, {FIELD(seatColour[1].g), 255}, {FIELD(seatColour[1].r), 0}}},
    {"seat_colours_follow",
     "color0=3\ncolor1=2\ncolor2=1\ncolor3=0\n",
     {{FIELD(seatColour[0].r), 255},
      {FIELD(seatColour[0].g), 0},
      {FIELD(seatColour[0].b), 255},
      {FIELD(seatColour[1].b), 0},
      {FIELD(seatColour[3].r), 255},
      {FIELD(seatColour[3].b), 0}}},
    // Photo flags: the photo step's nHumans/nPlayers are overwritten by their keys.
    {"six_photos",
     "player1=1\nplayer2=1\nplayer3=1\nplayer4=1\nplayer5=1\nplayer6=1\n",
     {{FIELD(player[0]), 1},
      {FIELD(player[1]), 0},
      {FIELD(player[2]), 0},
      {FIELD(player[3]), 1},
      {FIELD(player[4]), 1},
      {FIELD(player[5]), 1},
      {FIELD(nHumans), 1},
      {FIELD(nPlayers), 2}}},
    {"photos_5_and_7",
     "player1=0\nplayer5=1\nplayer7=1\n",
     {{FIELD(photoList[0]), 4},
      {FIELD(photoList[1]), 6},
      {FIELD(photoList[2]), 0},
      {FIELD(photoList[3]), 1}}},
    {"no_photos",
     "player1=0\nnPlayers=4\nnHumans=3\n",
     {{FIELD(player[0]), 1}, {FIELD(nPlayers), 4}, {FIELD(nHumans), 3}}},
    // Images start from 0..3 and follow the humans as read, before their repair.
    {"images_two_humans",
     "nHumans=2\n",
     {{FIELD(seatImage[0]), 0},
      {FIELD(seatImage[1]), 2},
      {FIELD(seatImage[2]), 1},
      {FIELD(seatImage[3]), 3}}},
    {"images_not_read", "Image0=3\nImage1=2\nImage2=1\nImage3=0\n", {{FIELD(Image[0]), 0}}},
    {"images_demo_left_humans_0",
     "nHumans=0\n",
     {{FIELD(nHumans), 1}, {FIELD(seatImage[0]), 0}, {FIELD(seatImage[2]), 2}}},
    // Speeds: unrepaired, but a bad one gets the Medium delays.
    {"slow",
     "animationSpeed=0\nNumbersSpeed=0\n",
     {{FIELD(stepDelay), 40}, {FIELD(numbersDelay), 40}}},
    {"fast",
     "animationSpeed=2\nNumbersSpeed=2\n",
     {{FIELD(stepDelay), 5}, {FIELD(numbersDelay), 5}}},
    {"numbers_off", "NumbersSpeed=3\n", {{FIELD(numbersDelay), 0}}},
    {"speeds_out_of_range",
     "animationSpeed=7\nNumbersSpeed=-2\n",
     {{FIELD(animationSpeed), 7},
      {FIELD(NumbersSpeed), -2},
      {FIELD(stepDelay), 20},
      {FIELD(numbersDelay), 20}}},
    {"switches",
     "Southpaw=1\nplaySound=0\ndiceSound=0\nDisplayPhotos=0\n",
     {{FIELD(Southpaw), 1},
      {FIELD(playSound), 0},
      {FIELD(diceSound), 0},
      {FIELD(DisplayPhotos), 0}}},
};

INSTANTIATE_TEST_SUITE_P(Profile, LoadTest, ::testing::ValuesIn(kLoadCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The [Tolvix] section's lines of a profile text, in file order.
std::vector<std::string> SectionLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '[') {
            inSection = line == "[Tolvix]";
        } else if (inSection) {
            lines.push_back(line);
        }
    }
    return lines;
}

TEST(Save, WritesEveryKeyInOrderAndReadsThemBack) {
    DocHarness h;
    CVeskDoc& d = h.MakeDoc();
    d.boardSize = 7;
    d.boardShape = 1;
    d.nPieces = 3;
    d.nPlayers = 4;
    d.nHumans = 3;
    d.PlayLevel = 2;
    d.maxThrow = 11;
    d.animationSpeed = 2;
    d.NumbersSpeed = 3;
    d.playSound = 0;
    d.diceSound = 0;
    d.Southpaw = 1;
    d.DisplayPhotos = 0;
    d.color = {3, 2, 1, 0};
    d.Image = {1, 0, 3, 2};
    d.player = {0, 1, 1, 0, 0, 0, 0, 1};
    h.DestroyDoc();

    const std::vector<std::string> want{
        "boardSize=7", "boardShape=1", "nPieces=3",        "nPlayers=4",     "nHumans=3",
        "PlayLevel=2", "maxThrow=11",  "animationSpeed=2", "NumbersSpeed=3", "playSound=0",
        "diceSound=0", "Southpaw=1",   "DisplayPhotos=0",  "color0=3",       "color1=2",
        "color2=1",    "color3=0",     "Image0=1",         "Image1=0",       "Image2=3",
        "Image3=2",    "player1=0",    "player2=1",        "player3=1",      "player4=0",
        "player5=0",   "player6=0",    "player7=0",        "player8=1"};
    EXPECT_EQ(SectionLines(h.ReadProfile()), want);

    const CVeskDoc& back = h.MakeDoc();
    EXPECT_EQ(back.boardSize, 7);
    EXPECT_EQ(back.boardShape, 1);
    EXPECT_EQ(back.nPieces, 3);
    EXPECT_EQ(back.nPlayers, 4);
    EXPECT_EQ(back.nHumans, 3);
    EXPECT_EQ(back.PlayLevel, 2);
    EXPECT_EQ(back.maxThrow, 11);
    EXPECT_EQ(back.animationSpeed, 2);
    EXPECT_EQ(back.NumbersSpeed, 3);
    EXPECT_EQ(back.playSound, 0);
    EXPECT_EQ(back.diceSound, 0);
    EXPECT_EQ(back.Southpaw, 1);
    EXPECT_EQ(back.DisplayPhotos, 0);
    EXPECT_EQ(back.color, (PerSeat<int>{3, 2, 1, 0}));
    EXPECT_EQ(back.player, (std::array<int, 8>{0, 1, 1, 0, 0, 0, 0, 1}));
    // Images are written but every start begins again from 0..3.
    EXPECT_EQ(back.Image, (PerSeat<int>{0, 1, 2, 3}));
}

TEST(Save, KeepsValuesAsTheyStandAtExit) {
    DocHarness h;
    h.WriteProfile("[Tolvix]\nboardSize=3\nmaxThrow=11\n");
    CVeskDoc& d = h.MakeDoc();
    d.nHumans = 0; // an interrupted demonstration
    h.DestroyDoc();
    const std::string text = h.ReadProfile();
    EXPECT_NE(text.find("maxThrow=6\n"), std::string::npos) << text;
    EXPECT_NE(text.find("nHumans=0\n"), std::string::npos) << text;
    EXPECT_EQ(h.MakeDoc().nHumans, 1);
}

TEST(Save, NoWaveDeviceTurnsSoundOffForThisRunOnly) {
    DocHarness h;
    h.sound.devices = 0;
    h.WriteProfile("[Tolvix]\nplaySound=1\n");
    EXPECT_EQ(h.MakeDoc().playSound, 0);
    h.DestroyDoc();
    EXPECT_NE(h.ReadProfile().find("playSound=1\n"), std::string::npos) << h.ReadProfile();

    h.sound.devices = 2; // a device again: sound is back
    EXPECT_EQ(h.MakeDoc().playSound, 1);
}

TEST(Save, ReportsAProfileThatCannotBeWritten) {
    DocHarness h;
    CVeskDoc& d = h.MakeDoc();
    EXPECT_TRUE(d.Save());
    const std::string saved = h.ReadProfile();
    d.boardSize = 7;
    h.profile.failWrites = true; // a full disk, a read-only file
    EXPECT_FALSE(d.Save());
    h.DestroyDoc(); // the failed write at exit is quiet
    EXPECT_EQ(h.ReadProfile(), saved);
}

TEST(SeatPhoto, ComputerSeatsShowTheComputerWhilePeoplePlay) {
    DocHarness h;
    h.WriteProfile("[Tolvix]\nplayer1=0\nplayer3=1\nplayer6=1\nnPlayers=4\nnHumans=2\n");
    CVeskDoc& d = h.MakeDoc();
    ASSERT_EQ(d.photoList, (PerSeat<int>{2, 5, 0, 1}));
    ASSERT_EQ(d.seatImage, (PerSeat<int>{0, 2, 1, 3}));
    EXPECT_EQ(d.SeatPhoto(0), 2);
    EXPECT_EQ(d.SeatPhoto(2), 5);
    EXPECT_EQ(d.SeatPhoto(1), kComputerPhoto);
    EXPECT_EQ(d.SeatPhoto(3), kComputerPhoto);

    d.NewGame(GameMode::Demonstration); // a demonstration shows every seat's own photo
    EXPECT_EQ(d.SeatPhoto(1), 0);
    EXPECT_EQ(d.SeatPhoto(3), 1);
}

} // namespace
} // namespace tolvix::test
