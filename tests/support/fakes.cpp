// Test doubles for the platform services: the temporary folder and the document harness.
#include "support/fakes.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tolvix::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvix-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

DocHarness::DocHarness() : profile(dir.path() / "tolvix" / "TOLVIX.INI") {}

void DocHarness::WriteProfile(const std::string& text) const {
    std::filesystem::create_directories(profile.path().parent_path());
    std::ofstream out(profile.path(), std::ios::binary | std::ios::trunc);
    out << text;
}

std::string DocHarness::ReadProfile() const {
    std::ifstream in(profile.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

CVeskDoc& DocHarness::MakeDoc() {
    doc.reset();
    doc = std::make_unique<CVeskDoc>(DocServices{profile, clock, sound, screen, notifier});
    return *doc;
}

} // namespace tolvix::test
