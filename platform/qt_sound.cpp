// The game's sounds played through Qt Multimedia from the program's resources.
#include "platform/qt_sound.h"

namespace tolvix {

bool QtSoundPlayer::PlaySound(std::string_view /*name*/) {
    return false; // no sounds are built yet
}

} // namespace tolvix
