// Test doubles for the platform services: the temporary folder and the document harness.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fakes.h"

#include <cstdlib>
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

CVeskDoc& DocHarness::MakeDoc() {
    doc.reset();
    doc = std::make_unique<CVeskDoc>(DocServices{profile, clock, sound, notifier});
    return *doc;
}

} // namespace tolvix::test
