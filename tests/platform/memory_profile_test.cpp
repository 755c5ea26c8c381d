// The in-memory profile that the model's tests and tolvix-sim use must store like the file.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memory_profile.h"
#include "support/fakes.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace tolvix {
namespace {

// Applies the same batch of writes to a ProfileFile on disk and to a MemoryProfile, then requires
// the same result, text and values from both. kBatches supplies the starting texts and batches; a
// separate test checks Replace on the memory profile alone.
struct BatchCase {
    const char* name;
    std::string before;
    ProfileWrites writes;
};

// In the batch with "a=b" a valid key comes first, so a store that wrote keys one by one would
// differ from one that refuses the whole batch.
const BatchCase kBatches[] = {
    {"new_file", "", {{"boardSize", "3"}, {"PlayLevel", "2"}}},
    {"keeps_foreign_lines",
     "; mine\r\n[Other]\r\nboardSize=9\r\n[tolvix]\r\nBOARDSIZE=5\r\nx=1\r\n",
     {{"boardSize", "7"}, {"OldWinner0", " padded "}}},
    {"invalid_key_writes_nothing", "[Tolvix]\nboardSize=5\n", {{"boardSize", "7"}, {"a=b", "1"}}},
    {"empty_batch", "[Tolvix]\nboardSize=5\n", {}},
};

class MemoryProfileTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(MemoryProfileTest, BatchGivesTheFilesText) {
    const BatchCase& c = GetParam();
    test::TempDir dir;
    const auto path = dir.path() / "TOLVIX.INI";
    // An empty starting text means no file at all, so a missing file must behave like empty
    // memory.
    if (!c.before.empty()) {
        std::ofstream(path, std::ios::binary) << c.before;
    }
    ProfileFile file(path);
    MemoryProfile memory(c.before);

    const bool fileWrote = file.Write(kProfileSection, c.writes);
    // Success is not required, only agreement, since a batch may be refused.
    EXPECT_EQ(memory.Write(kProfileSection, c.writes), fileWrote);
    std::ostringstream onDisk;
    onDisk << std::ifstream(path, std::ios::binary).rdbuf();
    EXPECT_EQ(memory.Text(), onDisk.str());
    for (const auto& [key, value] : c.writes) {
        EXPECT_EQ(memory.Load().ReadString(kProfileSection, key, "?"),
                  file.Load().ReadString(kProfileSection, key, "?"))
            << key;
    }
}

INSTANTIATE_TEST_SUITE_P(Batches, MemoryProfileTest, ::testing::ValuesIn(kBatches),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MemoryProfile, ReplaceStartsFromNewText) {
    MemoryProfile memory("[Tolvix]\nboardSize=3\n");
    memory.Replace("[Tolvix]\nnPieces=2\n");
    // The old 3 is gone, so the default 5 comes back.
    EXPECT_EQ(memory.Load().ReadInt(kProfileSection, "boardSize", 5), 5);
    EXPECT_EQ(memory.Load().ReadInt(kProfileSection, "nPieces", 4), 2);
}

} // namespace
} // namespace tolvix
