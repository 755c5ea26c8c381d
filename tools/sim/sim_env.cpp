// The simulator's scratch folder and its stderr notifier.
#include "sim_env.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace tolvix::sim {

void StderrNotifier::Message(const std::string& text) {
    std::cerr << "tolvix-sim: " << text << '\n';
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvix-sim-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

SimEnvironment::SimEnvironment()
    : profile_(folder_.path() / "TOLVIX.INI"),
      doc_(DocServices{profile_, clock_, sound_, screen_, notifier_}) {}

} // namespace tolvix::sim
