// The program's entry: the application object's start-up, its event loop and its exit.
#include "app/quit_signals.h"
#include "app/veskapp.h"

int main(int argc, char** argv) {
    tolvix::HoldQuitSignals(); // until the application listens for them
    tolvix::CVeskApp app(argc, argv);
    if (!app.InitInstance()) {
        return 1;
    }
    return app.Run();
}
