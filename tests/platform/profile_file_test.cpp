// The profile on disk: batch writes, atomic replacement, failures that keep the old file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/profile.h"
#include "support/fakes.h"
#include "support/file_checks.h"
#include "support/permissions.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tolvix {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;

// Puts exact bytes in place without going through ProfileFile, so a test's starting state doesn't
// depend on the code it checks. Missing parent folders are made first, since an ofstream can't
// create them. Binary mode keeps CR and LF as given, inserting a std::string writes its full size
// including NUL bytes, and earlier content is dropped.
void WriteBytes(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

using test::Mode;
using test::Names;

// Tests share one pattern: WriteBytes or the fs calls set up the disk, profile.Write or Load acts
// on it, and ReadBytes, Names and Mode inspect the result directly. Names is compared with the
// full set of expected entries, so a leftover temporary fails the test too.
class ProfileFileTest : public testing::Test {
  protected:
    // Declaration order matters from here down: folder is built from dir, file from folder and
    // profile from file, and members are initialised in the order they are declared.
    test::TempDir dir;
    fs::path folder = dir.path() / "tolvix";
    fs::path file = folder / "TOLVIX.INI";
    ProfileFile profile{file};
};

// A batch edits lines in place instead of rebuilding the file from parsed values. Only the
// characters of a changed value may differ, so comments, junk, binary bytes, CR LF ends and the
// final line without an end all have to come back unchanged.
TEST_F(ProfileFileTest, BatchKeepsEverythingElseByteForByte) {
    WriteBytes(file, "; kept by hand\r\n"
                     "[Other]\r\n"
                     "boardSize=9\r\n"
                     "junk without equals\r\n"
                     "[tolvix]\r\n"
                     "  BoardSize = 5   \r\n"
                     "# a comment=with equals\r\n"
                     "nPieces=3\r\n"
                     "NPIECES=1\r\n"
                     "\x01\x02 binary \xff\r\n"
                     "\r\n"
                     "; about Later\r\n"
                     "[Later]\r\n"
                     "x=1");
    // Two of these keys exist in the section and two don't, so one call covers both replacing and
    // adding. The header in the file is spelled [tolvix], so finding it has to ignore case.
    ASSERT_TRUE(profile.Write(
        kProfileSection,
        {{"boardSize", "7"}, {"nPieces", "2"}, {"playSound", "0"}, {"OldWinner0", "Ann"}}));
    // "  BoardSize = 5   " becomes "  BoardSize = 7": the indent, the key's spelling and the
    // blanks around '=' stay, the trailing blanks go. Of the duplicates nPieces and NPIECES only
    // the first changes, as that is the one a read returns. New keys follow the section's last key
    // line, ahead of the binary line and of the comment that belongs to [Later]. The boardSize
    // under [Other] keeps its 9.
    EXPECT_EQ(ReadBytes(file), "; kept by hand\r\n"
                               "[Other]\r\n"
                               "boardSize=9\r\n"
                               "junk without equals\r\n"
                               "[tolvix]\r\n"
                               "  BoardSize = 7\r\n"
                               "# a comment=with equals\r\n"
                               "nPieces=2\r\n"
                               "NPIECES=1\r\n"
                               "playSound=0\r\n"
                               "OldWinner0=Ann\r\n"
                               "\x01\x02 binary \xff\r\n"
                               "\r\n"
                               "; about Later\r\n"
                               "[Later]\r\n"
                               "x=1");
    EXPECT_EQ(Names(folder), std::set<std::string>{"TOLVIX.INI"});
}

// None of these texts has the profile's section, so each save must append a new header and key
// after everything already there. Large and binary content checks that nothing is cut at a NUL or
// a long line.
TEST_F(ProfileFileTest, HostileContentSurvivesTheTripThroughDisk) {
    // The second text passes its length, 12, because building a string from the bare literal would
    // stop at the first NUL. Each non-empty text ends with a line feed, so the expected result is
    // plain concatenation with no extra line end.
    const std::string texts[] = {
        "",
        std::string("\0\0\0\n\xff\xfe[\0]\n=\n", 12),
        std::string(1 << 20, 'z') + "\n",
        std::string(300000, '\0') + "\n[Other]\n" + std::string(200000, '=') + "\n",
    };
    for (const std::string& text : texts) {
        WriteBytes(file, text);
        ASSERT_TRUE(profile.Write(kProfileSection, {{"boardSize", "7"}}));
        EXPECT_EQ(ReadBytes(file), text + "[Tolvix]\nboardSize=7\n");
        EXPECT_EQ(profile.Load().ReadInt(kProfileSection, "boardSize", 5), 7);
    }
}

// A first run has neither file nor folders. Load must treat that as an empty profile and not as an
// error, and Write must build the whole chain of folders.
TEST_F(ProfileFileTest, MissingFileReadsAsDefaultsAndIsCreatedWithItsFolders) {
    const fs::path deep = dir.path() / "a" / "b" / "tolvix" / "TOLVIX.INI";
    ProfileFile fresh(deep);
    EXPECT_EQ(fresh.Load().ReadInt(kProfileSection, "boardSize", 5), 5);
    ASSERT_TRUE(fresh.Write(kProfileSection, {{"boardSize", "3"}, {"WinnerImages0", "-1"}}));
    EXPECT_EQ(ReadBytes(deep), "[Tolvix]\nboardSize=3\nWinnerImages0=-1\n");
    EXPECT_EQ(fresh.Load().ReadInt(kProfileSection, "WinnerImages0", 0), -1);
    // The new file is readable by others, but the folders made for it are 0700. Both the topmost
    // and the innermost new folder are checked, so the mode has to apply to more than the last
    // level.
    EXPECT_EQ(Mode(deep), 0644u);
    EXPECT_EQ(Mode(dir.path() / "a"), 0700u);
    EXPECT_EQ(Mode(deep.parent_path()), 0700u);
}

// Replacing a file puts a new one under the old name, so the old mode has to be carried over.
// Neither mode tried here is the 0644 a new profile gets, which would show up if it were used
// instead.
TEST_F(ProfileFileTest, ReplacementKeepsPermissions) {
    for (const unsigned mode : {0600u, 0640u}) {
        WriteBytes(file, "[Tolvix]\nboardSize=5\n");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        // The mode doubles as the value, in decimal: 0600 is written as 384 and 0640 as 416. The
        // content therefore changes from 5 in both rounds and the save has something to write.
        ASSERT_TRUE(profile.Write(kProfileSection, {{"boardSize", std::to_string(mode)}}));
        EXPECT_EQ(Mode(file), mode);
    }
}

// Write takes its starting text from the disk at the time of the call, not from an earlier Load.
// Otherwise the OldScore0 line added in between would be lost when nPieces is saved.
TEST_F(ProfileFileTest, BatchStartsFromTheFileAsItIsNow) {
    WriteBytes(file, "[Tolvix]\nboardSize=5\nnPieces=4\n");
    const ProfileData loaded = profile.Load();
    // Another running copy saves its scores meanwhile.
    WriteBytes(file, "[Tolvix]\nboardSize=5\nnPieces=4\nOldScore0=900\n");
    ASSERT_TRUE(profile.Write(kProfileSection, {{"nPieces", "1"}}));
    const ProfileData now = profile.Load();
    EXPECT_EQ(now.ReadInt(kProfileSection, "OldScore0", 10), 900);
    EXPECT_EQ(now.ReadInt(kProfileSection, "nPieces", 4), 1);
    // ProfileData is a snapshot: the one loaded before the second WriteBytes still lacks OldScore0
    // and gives the caller's default, 10.
    EXPECT_EQ(loaded.ReadInt(kProfileSection, "OldScore0", 10), 10);
}

// Reading the file, changing it and replacing it must act as one step between writers. If two
// threads could start from the same text, the later replacement would drop the key the earlier one
// had just added.
TEST_F(ProfileFileTest, ConcurrentBatchesKeepEachOthersKeys) {
    WriteBytes(file, "[Tolvix]\n");
    constexpr int kRounds = 40;
    // Write stands on the left of &&, so a failed round doesn't skip the later ones, and one
    // failure keeps the flag false. Each thread has its own flag and key prefix, so the profile is
    // the only thing they contend for.
    auto writer = [this](const std::string& prefix, bool* ok) {
        for (int i = 0; i < kRounds; ++i) {
            *ok = profile.Write(kProfileSection, {{prefix + std::to_string(i), "1"}}) && *ok;
        }
    };
    bool leftOk = true;
    bool rightOk = true;
    std::thread left(writer, "left", &leftOk);
    std::thread right(writer, "right", &rightOk);
    // Both threads must be finished before the flags are read and the file is loaded.
    left.join();
    right.join();
    EXPECT_TRUE(leftOk);
    EXPECT_TRUE(rightOk);
    const ProfileData data = profile.Load();
    // Every round of both threads has to be present, 80 keys in all; one lost update leaves its
    // key at the default 0.
    for (int i = 0; i < kRounds; ++i) {
        EXPECT_EQ(data.ReadInt(kProfileSection, "left" + std::to_string(i), 0), 1) << i;
        EXPECT_EQ(data.ReadInt(kProfileSection, "right" + std::to_string(i), 0), 1) << i;
    }
}

// A full disk, simulated by a file size limit, which binds root as well.
TEST_F(ProfileFileTest, FailedWriteKeepsOldFileAndLeavesNoTemporary) {
    const std::string old = "[Tolvix]\nOldWinner0=Bob\n";
    WriteBytes(file, old);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write call fail with an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards. The old text
    // takes 24 bytes and fits in 64; the new value alone needs 4096.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept for later because the limit covers the whole process, including anything
    // the test framework writes to a file. Limit and handler are put back before the first check
    // on it.
    const bool written = profile.Write(kProfileSection, {{"OldWinner0", std::string(4096, 'A')}});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(Names(folder), std::set<std::string>{"TOLVIX.INI"});
}

// Run as root too: the write sets aside root's power to ignore permission bits.
TEST_F(ProfileFileTest, ReadOnlyFolderFailsAndKeepsOldFile) {
    const std::string old = "[Tolvix]\nboardSize=5\n";
    WriteBytes(file, old);
    // Starts as true so that only a refusal by Write can satisfy the check below.
    bool written = true;
    {
        const test::PermissionsBind bind;
        // Without the bind in force a root process would pass straight through the modes set here,
        // and the save would succeed for the wrong reason.
        ASSERT_TRUE(bind.Held());
        // Mode 0500 lets the folder be listed and entered but takes no new entries, so a temporary
        // can't be created beside the profile.
        ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
        written = profile.Write(kProfileSection, {{"boardSize", "7"}});
        ::chmod(folder.c_str(), 0700);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(Names(folder), std::set<std::string>{"TOLVIX.INI"});
}

// The folder would take the new file, so only the file's own refusal keeps it as it was.
TEST_F(ProfileFileTest, ReadOnlyFileIsLeftAlone) {
    const std::string old = "[Tolvix]\nboardSize=5\n";
    WriteBytes(file, old);
    {
        const test::PermissionsBind bind;
        ASSERT_TRUE(bind.Held());
        // A rename needs write permission on the folder, not on the file it replaces. The save
        // must therefore look at the file's own mode to refuse this.
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        EXPECT_FALSE(profile.Write(kProfileSection, {{"boardSize", "7"}}));
    }
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(Names(folder), std::set<std::string>{"TOLVIX.INI"});
}

// A regular file sits where the profile's folder should be, so the folder can be neither opened
// nor created. Write reports failure and leaves that file intact, while Load falls back to
// defaults.
TEST_F(ProfileFileTest, FolderThatIsAFileFails) {
    WriteBytes(folder, "not a folder");
    EXPECT_FALSE(profile.Write(kProfileSection, {{"boardSize", "7"}}));
    EXPECT_EQ(ReadBytes(folder), "not a folder");
    EXPECT_EQ(profile.Load().ReadInt(kProfileSection, "boardSize", 5), 5);
}

TEST_F(ProfileFileTest, ProfileThatIsAFolderIsNeitherReadNorReplaced) {
    // The inner folder makes the one at the profile's path non-empty, and finding it again at the
    // end shows that nothing was cleared away to make room.
    fs::create_directories(file / "inside");
    EXPECT_EQ(profile.Load().ReadInt(kProfileSection, "boardSize", 5), 5);
    EXPECT_FALSE(profile.Write(kProfileSection, {{"boardSize", "7"}}));
    EXPECT_TRUE(fs::is_directory(file / "inside"));
}

// The size limit is inclusive. A file of exactly kMaxProfileBytes is read, and one byte more makes
// Load give defaults and Write refuse. Saving from a text that wasn't read would throw the user's
// content away.
TEST_F(ProfileFileTest, OversizedFileIsNeitherReadNorReplaced) {
    const std::string head = "[Tolvix]\nboardSize=3\n";
    WriteBytes(file, head);
    // Sparse, so the test costs no disk space.
    fs::resize_file(file, kMaxProfileBytes);
    // Growing the file fills it with NUL bytes after the head, so the key stays readable and the
    // result is its 3 and not the default 5.
    EXPECT_EQ(profile.Load().ReadInt(kProfileSection, "boardSize", 5), 3);

    fs::resize_file(file, kMaxProfileBytes + 1);
    EXPECT_EQ(profile.Load().ReadInt(kProfileSection, "boardSize", 5), 5);
    EXPECT_FALSE(profile.Write(kProfileSection, {{"boardSize", "7"}}));
    // Size and opening bytes together show that the refused save neither shortened nor rewrote the
    // file.
    EXPECT_EQ(fs::file_size(file), kMaxProfileBytes + 1);
    EXPECT_EQ(ReadBytes(file).substr(0, head.size()), head);
}

// A batch is all or nothing: the valid boardSize comes first, yet it isn't saved either. A key
// with '=' can't be stored faithfully, since the line "bad=key=1" would read back as key "bad"
// with value "key=1".
TEST_F(ProfileFileTest, InvalidKeyWritesNothing) {
    const std::string old = "[Tolvix]\nboardSize=5\n";
    WriteBytes(file, old);
    EXPECT_FALSE(profile.Write(kProfileSection, {{"boardSize", "7"}, {"bad=key", "1"}}));
    EXPECT_EQ(ReadBytes(file), old);
}

// Renaming a temporary onto the link's own path would swap the link for a plain file and leave the
// real one stale. The save has to replace the file at the far end instead.
TEST_F(ProfileFileTest, SymbolicLinkIsFollowedAndKept) {
    const fs::path real = dir.path() / "dotfiles" / "tolvix.ini";
    WriteBytes(real, "[Tolvix]\nboardSize=5\n");
    fs::create_directories(folder);
    fs::create_symlink(real, file);
    ASSERT_TRUE(profile.Write(kProfileSection, {{"boardSize", "7"}}));
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(ReadBytes(real), "[Tolvix]\nboardSize=7\n");
}

// Here the link's target doesn't exist yet. The save must work out where the link leads and create
// the file there, and it must fail without touching the links when that place can't be reached.
TEST_F(ProfileFileTest, DanglingLinkIsWrittenThroughNotReplaced) {
    struct Case {
        const char* name;
        std::vector<std::pair<fs::path, fs::path>> links; // link, what it names
        fs::path created;                                 // empty when the save must fail
    };
    const fs::path dotfiles = dir.path() / "dotfiles";
    // A relative target counts from the folder that holds the link: "../dotfiles/tolvix.ini"
    // starts at folder, while the chain's second link starts at dir.path(), where hop lies. A
    // missing target folder isn't created, unlike the profile's own folders, and the loop leads
    // back to file and never ends at a real path.
    const Case cases[] = {
        {"absolute", {{file, dotfiles / "tolvix.ini"}}, dotfiles / "tolvix.ini"},
        {"relative", {{file, "../dotfiles/tolvix.ini"}}, dotfiles / "tolvix.ini"},
        {"chain",
         {{file, dir.path() / "hop"}, {dir.path() / "hop", "dotfiles/tolvix.ini"}},
         dotfiles / "tolvix.ini"},
        {"missing_folder", {{file, dir.path() / "nowhere" / "tolvix.ini"}}, {}},
        {"loop", {{file, dir.path() / "a"}, {dir.path() / "a", file}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one temporary directory, so the trees are reset each round. Otherwise a
        // target created by one case would mean the next link no longer dangles.
        fs::remove_all(folder);
        fs::remove_all(dotfiles);
        fs::remove_all(dir.path() / "nowhere");
        fs::create_directories(folder);
        fs::create_directories(dotfiles);
        for (const auto& [link, names] : c.links) {
            // Some links lie outside the folders just cleared. Removing acts on the link itself,
            // not its target, and does no harm when nothing is there.
            fs::remove(link);
            fs::create_symlink(names, link);
        }

        // An empty created path marks the cases where the save must fail.
        EXPECT_EQ(profile.Write(kProfileSection, {{"boardSize", "7"}}), !c.created.empty());
        for (const auto& [link, names] : c.links) {
            EXPECT_TRUE(fs::is_symlink(link)) << link;
            // Compares the text stored in the link, not where it resolves to, so turning the
            // relative target into an absolute one would fail.
            EXPECT_EQ(fs::read_symlink(link), names);
        }
        if (c.created.empty()) {
            EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
            EXPECT_EQ(profile.Load().ReadInt(kProfileSection, "boardSize", 5), 5);
            continue;
        }
        EXPECT_EQ(ReadBytes(c.created), "[Tolvix]\nboardSize=7\n");
        // There was no earlier file to take a mode from, so the one made through the link gets the
        // same 0644 as any new profile.
        EXPECT_EQ(Mode(c.created), 0644u);
        EXPECT_EQ(profile.Load().ReadInt(kProfileSection, "boardSize", 5), 7);
    }
}

// Puts the line end after every line, the last included.
std::string Joined(const std::vector<std::string>& lines, const std::string& eol) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + eol;
    }
    return text;
}

// Moves on by one character after each match, so overlapping matches count: "aa" occurs twice in
// "aaa".
std::size_t Count(std::string_view text, std::string_view what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos;
         at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

// Files from editors on other systems: a byte-order mark, CR LF or old Mac line ends.
TEST_F(ProfileFileTest, ForeignMarkAndLineEndsSurviveASave) {
    const std::string mark = "\xEF\xBB\xBF";
    // before and after differ in two places: boardSize changes where it stands, and nPieces is
    // inserted after the last key of [Tolvix], ahead of [Other].
    const std::vector<std::string> before = {"; edited elsewhere", "[Tolvix]", "boardSize=3",
                                             "OldWinner0=Ann",     "[Other]",  "x=1"};
    const std::vector<std::string> after = {
        "; edited elsewhere", "[Tolvix]", "boardSize=7", "OldWinner0=Ann",
        "nPieces=2",          "[Other]",  "x=1"};
    // Six combinations, with and without the mark for each of the three line ends. The mark sits
    // directly before the first line, so it must not hide what follows.
    for (const std::string& bom : {std::string(), mark}) {
        for (const std::string eol : {"\n", "\r\n", "\r"}) {
            SCOPED_TRACE(testing::Message()
                         << "mark " << bom.size() << ", line end " << testing::PrintToString(eol));
            WriteBytes(file, bom + Joined(before, eol));
            const ProfileData loaded = profile.Load();
            EXPECT_EQ(loaded.ReadInt(kProfileSection, "boardSize", 5), 3);
            EXPECT_EQ(loaded.ReadString(kProfileSection, "OldWinner0", "Gold"), "Ann");

            ASSERT_TRUE(profile.Write(kProfileSection, {{"boardSize", "7"}, {"nPieces", "2"}}));
            const std::string written = ReadBytes(file);
            // The added nPieces line must use the file's own line end, or the text would come out
            // mixed.
            EXPECT_EQ(written, bom + Joined(after, eol));
            EXPECT_EQ(written.starts_with(mark), !bom.empty());
            // If the mark or a lone CR kept the header from being recognised, the save would
            // append a second section; one header shows it was found.
            EXPECT_EQ(Count(written, "[Tolvix]"), 1u);

            const ProfileData again = profile.Load();
            EXPECT_EQ(again.ReadInt(kProfileSection, "boardSize", 5), 7);
            EXPECT_EQ(again.ReadInt(kProfileSection, "nPieces", 4), 2);
            EXPECT_EQ(again.ReadString(kProfileSection, "OldWinner0", "Gold"), "Ann");
        }
    }
}

// A save clears away temporaries left by copies that died. It may delete only what is surely its
// own, so the test surrounds two such files with names and file kinds that nearly match.
TEST_F(ProfileFileTest, SaveRemovesItsOwnStaleTemporariesAndNothingElse) {
    WriteBytes(file, "[Tolvix]\nboardSize=5\n");
    // These have the full form: a dot, the profile's exact file name, another dot and six letters
    // or digits.
    const std::set<std::string> stale = {".TOLVIX.INI.Ab3xY9", ".TOLVIX.INI.000000"};
    // Each name here departs from that form in its own way: too short, too long, punctuation, no
    // leading dot, different case, another file's name, a prefix or a suffix. The exception is
    // hard12, whose name matches and which is spared for having a second link.
    const std::set<std::string> others = {
        ".TOLVIX.INI.abc",    ".TOLVIX.INI.abcdefg",    ".TOLVIX.INI.ab-d_f",  "TOLVIX.INI.abcdef",
        ".tolvix.ini.abcdef", ".OTHER.INI.abcdef",      "x.TOLVIX.INI.abcdef", "keep.txt",
        ".TOLVIX.INI.hard12", ".TOLVIX.INI.abcdef.bak",
    };
    for (const std::string& name : stale) {
        WriteBytes(folder / name, "[Tolvix]\nboardSize=3\n");
    }
    for (const std::string& name : others) {
        // Creating a hard link fails when the name is taken, so this one is left for the call
        // below.
        if (name != ".TOLVIX.INI.hard12") {
            WriteBytes(folder / name, "someone's");
        }
    }
    fs::create_hard_link(folder / "keep.txt", folder / ".TOLVIX.INI.hard12");
    // The folder and the symbolic link also have fitting names and are kept because they aren't
    // regular files.
    fs::create_directory(folder / ".TOLVIX.INI.dir123");
    fs::create_symlink("keep.txt", folder / ".TOLVIX.INI.link12");
    // The name fits, but it lies one level up, and the clearing looks only in the profile's own
    // folder.
    WriteBytes(dir.path() / ".TOLVIX.INI.abcdef", "not beside the profile");

    std::set<std::string> kept = others;
    kept.insert({"TOLVIX.INI", ".TOLVIX.INI.dir123", ".TOLVIX.INI.link12"});
    ASSERT_TRUE(profile.Write(kProfileSection, {{"boardSize", "7"}}));
    EXPECT_EQ(Names(folder), kept);
    EXPECT_EQ(ReadBytes(folder / "keep.txt"), "someone's");
    EXPECT_TRUE(fs::exists(dir.path() / ".TOLVIX.INI.abcdef"));
    EXPECT_EQ(profile.Load().ReadInt(kProfileSection, "boardSize", 5), 7);
}

// Another copy in the middle of its save: it holds the folder's lock (as every copy does)
// or only its temporary's (a copy that gave up waiting for the folder). Until it dies its
// temporary is left alone; afterwards the next save clears it away.
TEST_F(ProfileFileTest, TemporaryOfALiveCopyIsKeptUntilItIsKilled) {
    struct Case {
        bool holdsFolder;
        bool holdsTemporary;
    };
    // One lock at a time, so each has to protect the temporary by itself.
    const Case cases[] = {{false, true}, {true, false}};
    WriteBytes(file, "[Tolvix]\nboardSize=5\n");
    // Both names are built before the fork because the child must not allocate memory; it only
    // uses their c_str().
    const std::string folderName = folder.string();
    const std::string tempName = (folder / ".TOLVIX.INI.live01").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "folder " << c.holdsFolder << ", temporary " << c.holdsTemporary);
        // The child reports through this pipe once its locks are taken, so the parent's save can't
        // run too early.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Only async-signal-safe calls here: the parent may have threads.
            const int dirFd = ::open(folderName.c_str(), O_RDONLY | O_DIRECTORY);
            // The child opens both descriptors itself. A flock belongs to the open file, so one
            // opened before the fork would be shared with the parent and would outlive the child.
            // O_EXCL also makes the second case depend on the first having cleared its temporary.
            const int tempFd = ::open(tempName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
            const bool locked = dirFd >= 0 && tempFd >= 0 &&
                                (!c.holdsFolder || ::flock(dirFd, LOCK_EX) == 0) &&
                                (!c.holdsTemporary || ::flock(tempFd, LOCK_EX) == 0);
            const char signal = locked ? 'y' : 'n';
            if (::write(ready[1], &signal, 1) != 1 || !locked) {
                ::_exit(1);
            }
            // Stays alive holding its locks until killed; the kernel drops them when the process
            // ends.
            for (;;) {
                ::pause();
            }
        }
        ::close(ready[1]);
        char signal = 0;
        // If the child ends without a word, the read returns 0 instead of blocking, because the
        // parent has closed its own writing end.
        const bool started = ::read(ready[0], &signal, 1) == 1 && signal == 'y';
        ::close(ready[0]);

        // The child never lets go of the folder, so in that case the save has to stop waiting and
        // go ahead. The results are checked only after the child is killed and reaped, since a
        // failed ASSERT returns at once and would leave it running.
        const bool whileAlive = profile.Write(kProfileSection, {{"boardSize", "7"}});
        const bool keptWhileAlive = fs::exists(tempName);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ASSERT_TRUE(started);
        EXPECT_TRUE(whileAlive);
        EXPECT_TRUE(keptWhileAlive);

        // The child has been waited for, so its locks are gone and the same temporary now counts
        // as stale.
        ASSERT_TRUE(profile.Write(kProfileSection, {{"boardSize", "8"}}));
        EXPECT_EQ(Names(folder), std::set<std::string>{"TOLVIX.INI"});
        EXPECT_EQ(profile.Load().ReadInt(kProfileSection, "boardSize", 5), 8);
    }
}

// Sets or clears an environment variable for one test.
class EnvVar {
  public:
    // The old value is copied before Apply runs, because setenv may invalidate the pointer that
    // getenv returned.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    // Puts back the earlier value, or clears the variable if it wasn't set before.
    ~EnvVar() { Apply(old_ ? old_->c_str() : nullptr); }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

  private:
    // A null value means unset, which is different from setting an empty string.
    void Apply(const char* value) {
        if (value != nullptr) {
            ::setenv(name_.c_str(), value, 1);
        } else {
            ::unsetenv(name_.c_str());
        }
    }
    std::string name_;
    // Empty when the variable wasn't set, which keeps that apart from one set to "".
    std::optional<std::string> old_;
};

TEST(DefaultProfilePath, FollowsXdgConfigHomeThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // Only an absolute XDG_CONFIG_HOME counts. Unset, empty and relative values all lead to
    // .config under HOME, and a trailing slash makes no difference.
    const Case cases[] = {
        {"/cfg", "/home/ann", "/cfg/tolvix/TOLVIX.INI"},
        {"/cfg/", "/home/ann", "/cfg/tolvix/TOLVIX.INI"},
        {nullptr, "/home/ann", "/home/ann/.config/tolvix/TOLVIX.INI"},
        {"", "/home/ann", "/home/ann/.config/tolvix/TOLVIX.INI"},
        {"relative/cfg", "/home/ann", "/home/ann/.config/tolvix/TOLVIX.INI"},
    };
    for (const Case& c : cases) {
        // Built anew each round and destroyed at its end, so no case sees another's settings.
        const EnvVar xdg("XDG_CONFIG_HOME", c.xdg);
        const EnvVar home("HOME", c.home);
        EXPECT_EQ(DefaultProfilePath().lexically_normal(), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)");
    }
}

// With both variables gone the home folder comes from the system's user entry, which differs
// between machines. Only the last two parts of the path can be checked.
TEST(DefaultProfilePath, WithoutHomeUsesTheUserDatabase) {
    const EnvVar xdg("XDG_CONFIG_HOME", nullptr);
    const EnvVar home("HOME", nullptr);
    const fs::path path = DefaultProfilePath();
    EXPECT_EQ(path.filename(), "TOLVIX.INI");
    EXPECT_EQ(path.parent_path().filename(), "tolvix");
}

} // namespace
} // namespace tolvix
