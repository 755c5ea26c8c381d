// The sound stack behind a plugin: Qt Multimedia is loaded at the first sound, never at start.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qt_sound.h"

#include <QPluginLoader>
#include <QString>
#include <QtPlugin>
#include <memory>

namespace tolvix {

// What the plugin (platform/sound_plugin.cpp, the only code that links Qt Multimedia) offers.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;
    virtual int OutputCount() const = 0;                   // QMediaDevices::audioOutputs()
    virtual std::unique_ptr<SoundOutput> MakeOutput() = 0; // plays from its own thread
};

} // namespace tolvix

#define TolvixSoundBackend_iid "org.tolvix.SoundBackend/1"
Q_DECLARE_INTERFACE(tolvix::SoundBackend, TolvixSoundBackend_iid)

namespace tolvix {

// True when a sound server may answer: PULSE_SERVER is set or a server's socket is in
// XDG_RUNTIME_DIR or the system folder. Qt Multimedia reaches its devices only through one, so
// without it there is no device and nothing needs loading.
bool SoundServerInSight();

// The file of the plugin: $TOLVIX_SOUND_PLUGIN when set, else beside the program (the build
// tree) or in ../lib/tolvix (an installation); the first that exists.
QString SoundPluginFile();

// Loads the plugin once, when first asked and only with a sound server in sight.
class SoundStack {
  public:
    SoundStack() = default;
    explicit SoundStack(QString file) : file_(std::move(file)), fileGiven_(true) {}
    SoundStack(const SoundStack&) = delete;
    SoundStack& operator=(const SoundStack&) = delete;

    // The plugin's backend, loading it at the first call; null without a server in sight or
    // when the plugin cannot be loaded (it is then not tried again).
    SoundBackend* Backend();
    // 1 when a server is in sight and the plugin is there to reach it, else 0; loads nothing.
    int ExpectedOutputs() const;
    bool Loaded() const { return backend_ != nullptr; }

  private:
    QString file_;
    bool fileGiven_ = false;
    bool tried_ = false;
    QPluginLoader loader_;
    SoundBackend* backend_ = nullptr; // owned by loader_'s root component
};

// A SoundOutput that takes the plugin's output at its first clip.
class LazySoundOutput : public SoundOutput {
  public:
    explicit LazySoundOutput(SoundStack& stack) : stack_(stack) {}
    bool Start(const SoundClip& clip) override;
    Progress Check() override { return output_ ? output_->Check() : Progress::Failed; }

  private:
    SoundStack& stack_;
    bool tried_ = false;
    std::unique_ptr<SoundOutput> output_;
};

} // namespace tolvix
