// Traces of whole games equal, byte for byte, those of the engine before its evaluation was fused.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulator.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include <zlib.h>

namespace tolvix::test {
namespace {

// The gzip file's whole content, or an error text in `error`.
std::string ReadGzip(const std::string& path, std::string& error) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "cannot open " + path;
        return {};
    }
    std::string text;
    std::vector<char> chunk(1 << 16);
    int got = 0;
    while ((got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0) {
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
    if (got < 0) {
        error = "cannot read " + path;
    }
    gzclose(file);
    return text;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// The first line where two texts differ, numbered from 1, with both lines; empty if equal.
std::string FirstDifference(const std::string& want, const std::string& got) {
    std::istringstream a(want);
    std::istringstream b(got);
    std::string la;
    std::string lb;
    for (int n = 1;; ++n) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) {
            return want == got ? "" : "texts differ in their last line ending";
        }
        if (!moreA || !moreB || la != lb) {
            return "line " + std::to_string(n) + "\n want: " + (moreA ? la : "<end>") +
                   "\n  got: " + (moreB ? lb : "<end>");
        }
    }
}

struct Reference {
    const char* name; // tests/ai/data/<name>.trace.gz
    const char* args; // the tolvix-sim options (less --trace) that wrote it
};

// Both shapes, every size, two to four players, one to four pieces, small and large throws,
// every level on some seat.
constexpr Reference kReferences[] = {
    {"square3_p2_n1_t2", "--games 3 --seed 11 --shape square --size 3 --players 2 --pieces 1 "
                         "--max-throw 2 --levels novice,medium,expert,medium"},
    {"circle3_p4_n2_t6", "--games 2 --seed 23 --shape circle --size 3 --players 4 --pieces 2 "
                         "--max-throw 6 --levels expert,novice,medium,expert"},
    {"square5_p3_n3_t11", "--games 2 --seed 37 --shape square --size 5 --players 3 --pieces 3 "
                          "--max-throw 11 --levels medium,expert,novice,expert"},
    {"circle5_p2_n4_t4", "--games 2 --seed 41 --shape circle --size 5 --players 2 --pieces 4 "
                         "--max-throw 4 --levels expert,medium,novice,medium"},
    {"square7_p4_n4_t6", "--games 1 --seed 53 --shape square --size 7 --players 4 --pieces 4 "
                         "--max-throw 6 --levels expert,expert,medium,novice"},
    {"circle7_p4_n4_t9", "--games 1 --seed 67 --shape circle --size 7 --players 4 --pieces 4 "
                         "--max-throw 9 --levels novice,expert,expert,medium"},
};

class ReferenceTraceTest : public ::testing::TestWithParam<Reference> {};

TEST_P(ReferenceTraceTest, TraceEqualsTheReferenceByteForByte) {
    const Reference& r = GetParam();
    std::string error;
    const std::string want =
        ReadGzip(std::string(TOLVIX_AI_DATA_DIR) + "/" + r.name + ".trace.gz", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_FALSE(want.empty());

    std::vector<std::string> args = Words(r.args);
    args.push_back("--trace");
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(sim::RunSim(args, out, err), 0) << err.str();
    const std::string difference = FirstDifference(want, out.str());
    EXPECT_TRUE(difference.empty()) << difference;
}

INSTANTIATE_TEST_SUITE_P(Boards, ReferenceTraceTest, ::testing::ValuesIn(kReferences),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace tolvix::test
