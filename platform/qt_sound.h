// The game's sounds played through Qt Multimedia from the program's resources.
#pragma once

#include "platform/window_services.h"

namespace tolvix {

class WaitLoop;

class QtSoundPlayer : public SoundPlayer {
  public:
    explicit QtSoundPlayer(WaitLoop& waits) : waits_(waits) {}
    bool PlaySound(std::string_view name) override;

  private:
    WaitLoop& waits_;
};

} // namespace tolvix
