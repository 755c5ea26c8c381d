// The saved game's file: where it lives, its atomic replacement, failures, and setting it aside.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/saved_game_file.h"
#include "support/fakes.h"
#include "support/file_checks.h"
#include "support/permissions.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvix {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;

using test::Mode;
using test::Names;

// Holds only paths; folder lies two levels below the temporary directory, and tests that need it
// on disk create it through a write or by hand.
class SavedGameFileTest : public testing::Test {
  protected:
    test::TempDir dir;
    fs::path folder = dir.path() / "state" / "tolvix";
    fs::path file = folder / "game";
};

TEST_F(SavedGameFileTest, WritingMakesPrivateFoldersAndReplacesTheWholeFileLeavingNoTemporary) {
    // Before any save, a file that isn't there is reported as Missing and not as Unusable, so a
    // first start can be told from a damaged game.
    EXPECT_EQ(ReadSavedGameFile(file).kind, SavedGameFile::Kind::Missing);
    // The first text is longer on purpose: overwriting in place without cutting the file would
    // leave its tail behind "second".
    ASSERT_TRUE(WriteSavedGameFile(file, "first, and longer than the second\n"));
    ASSERT_TRUE(WriteSavedGameFile(file, "second\n"));
    const SavedGameFile read = ReadSavedGameFile(file);
    EXPECT_EQ(read.kind, SavedGameFile::Kind::Text);
    EXPECT_EQ(read.text, "second\n");
    // The saved game is readable by its owner only, as are the folders made for it.
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Names(folder), (std::set<std::string>{"game"}));
}

TEST_F(SavedGameFileTest, AFolderThatCannotBeWrittenKeepsTheOldFileAndBreaksNothingElse) {
    ASSERT_TRUE(WriteSavedGameFile(file, "old game\n"));
    // Lies outside the folder that is about to become read-only, to show that a failed save leaves
    // other files alone.
    const fs::path profile = dir.path() / "TOLVIX.INI";
    std::ofstream(profile) << "[Tolvix]\nboardSize=5\n";
    ::chmod(folder.c_str(), 0500);
    {
        // Makes the folder's 0500 mode count even when the tests run as root.
        const test::PermissionsBind bind;
        EXPECT_FALSE(WriteSavedGameFile(file, "new game\n"));
    }
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(ReadBytes(file), "old game\n");
    EXPECT_EQ(Names(folder), (std::set<std::string>{"game"}));
    EXPECT_EQ(ReadBytes(profile), "[Tolvix]\nboardSize=5\n");
    // An empty path stands for having no place to save; the write must report failure instead of
    // using the current folder.
    EXPECT_FALSE(WriteSavedGameFile({}, "nowhere\n")) << "no home: no place to save";
}

TEST_F(SavedGameFileTest, WhatIsNoSavedGameIsUnusableAndIsSetAsideUnderBad) {
    // Something exists at the path but can't be read as a game, so the answer is Unusable, not
    // Missing.
    fs::create_directories(file); // a folder in the file's place
    EXPECT_EQ(ReadSavedGameFile(file).kind, SavedGameFile::Kind::Unusable);
    fs::remove(file);
    // One byte over the limit is enough for the file to be refused.
    std::ofstream(file) << std::string(kMaxSavedGameBytes + 1, 'x');
    EXPECT_EQ(ReadSavedGameFile(file).kind, SavedGameFile::Kind::Unusable);

    // An older bad file is already there, so setting aside has to replace it. Each temporary
    // stream closes at the end of its statement, which puts the bytes on disk before the next
    // call.
    std::ofstream(folder / "game.bad") << "an earlier bad one\n";
    std::ofstream(file, std::ios::trunc) << "damaged\n";
    SetAsideSavedGame(file);
    EXPECT_EQ(ReadSavedGameFile(file).kind, SavedGameFile::Kind::Missing);
    EXPECT_EQ(ReadBytes(folder / "game.bad"), "damaged\n");

    ASSERT_TRUE(WriteSavedGameFile(file, "kept\n"));
    // Removing takes away the game alone; the copy set aside stays for someone to look at.
    RemoveSavedGame(file);
    EXPECT_EQ(Names(folder), (std::set<std::string>{"game.bad"}));
}

TEST(DefaultSavedGamePath, FollowsXdgStateHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The same rule as for the profile, with .local/state as the fallback: an unset, empty or
    // relative XDG_STATE_HOME is passed over in favour of HOME.
    const Case cases[] = {
        {"/st", "/home/ann", "/st/tolvix/game"},
        {nullptr, "/home/ann", "/home/ann/.local/state/tolvix/game"},
        {"", "/home/ann", "/home/ann/.local/state/tolvix/game"},
        {"relative", "/home/ann", "/home/ann/.local/state/tolvix/game"},
    };
    // Copied into a string because later setenv calls may invalidate what getenv returned.
    const std::string oldXdg = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    // Kept separately since oldXdg is "" both when the variable was unset and when it was set to
    // nothing; the restore below needs to know which.
    const bool hadXdg = std::getenv("XDG_STATE_HOME") != nullptr;
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        c.xdg ? ::setenv("XDG_STATE_HOME", c.xdg, 1) : ::unsetenv("XDG_STATE_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(DefaultSavedGamePath().lexically_normal(), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)");
    }
    hadXdg ? ::setenv("XDG_STATE_HOME", oldXdg.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
    ::setenv("HOME", oldHome.c_str(), 1);
}

} // namespace
} // namespace tolvix
