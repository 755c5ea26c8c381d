// Sound-device count and screen metrics from Qt Multimedia, QScreen and QStyle.
#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QWidget>

namespace tolvix {

class QtSoundDevices : public SoundDevices {
  public:
    int WaveOutputCount() const override; // QMediaDevices::audioOutputs()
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
