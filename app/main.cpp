// The program's entry: the application object's start-up, its event loop and its exit.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quit_signals.h"
#include "app/veskapp.h"

#include <cstdlib>

namespace {

// The game moves the pointer itself (prompts, computer moves, hints), which Qt can do on X11
// but not on Wayland; a Wayland session with an X server at hand gets the X11 platform.
void PreferX11Platform() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if ((chosen == nullptr || *chosen == '\0') && display != nullptr && *display != '\0') {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

} // namespace

int main(int argc, char** argv) {
    tolvix::HoldQuitSignals(); // until the application listens for them
    PreferX11Platform();
    tolvix::CVeskApp app(argc, argv);
    if (!app.InitInstance()) {
        return 1;
    }
    return app.Run();
}
