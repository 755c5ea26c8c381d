// Sound-device count from the sound stack, screen metrics from QScreen and QStyle.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QWidget>

namespace tolvix {

class SoundStack;

// Answers before the sound plugin is loaded, so that start-up loads no sound library: one
// output when a sound server is in sight and the plugin is there, the plugin's count once
// loaded.
class QtSoundDevices : public SoundDevices {
  public:
    explicit QtSoundDevices(const SoundStack& stack) : stack_(stack) {}
    int WaveOutputCount() const override;

  private:
    const SoundStack& stack_;
};

// Reads the primary screen: its size, the available geometry less a caption as the client
// size of a maximized window, 2^depth colours (true colour counts as 2^24), the style's
// caption height and the menu bar's height (the given bar once it is laid out, else the
// height a menu bar of the application font would get).
class QtScreenMetrics : public ScreenMetrics {
  public:
    void SetMenuBar(QWidget* menuBar) { menuBar_ = menuBar; }
    ScreenInfo Read() const override;

  private:
    int MenuHeight() const;
    QPointer<QWidget> menuBar_;
};

// colourCount for a display depth in bits per pixel; 0 (no warning) for an unknown depth.
int ColourCountForDepth(int depth);

} // namespace tolvix
