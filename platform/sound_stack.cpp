// Finding and loading the sound plugin, and the output that waits for it until the first clip.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound_stack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace tolvix {

namespace {

// Decides whether sound is worth loading and loads it at most once. LazySoundOutput asks
// SoundStack for a backend at each Start until it gets one. SoundStack looks for a server before
// it marks the attempt as made, so a missing server leaves a later try open while a failed load is
// final.
constexpr const char* kPluginName = "tolvix-sound.so";

bool IsSocket(const QString& path) {
    const QFileInfo info(path);
    // What exists but is neither a folder nor a regular file is taken for a socket.
    return info.exists() && !info.isDir() && !info.isFile();
}

} // namespace

bool SoundServerInSight() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (!runtime.isEmpty() && IsSocket(runtime + QStringLiteral("/pulse/native"))) ||
           IsSocket(QStringLiteral("/run/pulse/native")) ||
           IsSocket(QStringLiteral("/var/run/pulse/native"));
}

QString SoundPluginFile() {
    const QString given = qEnvironmentVariable("TOLVIX_SOUND_PLUGIN");
    if (!given.isEmpty()) {
        return given;
    }
    const QDir program(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kPluginName);
    for (const QString& path :
         {program.filePath(name), program.filePath(QStringLiteral("../lib/tolvix/") + name)}) {
        if (QFileInfo::exists(path)) {
            // cleanPath folds the "..", so /opt/bin/../lib/tolvix becomes /opt/lib/tolvix.
            return QDir::cleanPath(path);
        }
    }
    return {};
}

SoundBackend* SoundStack::Backend() {
    // backend_ is null until a load succeeds, so this one return serves the cached backend, the
    // failed load and the absent server.
    if (tried_ || !SoundServerInSight()) {
        return backend_;
    }
    tried_ = true;
    loader_.setFileName(fileGiven_ ? file_ : SoundPluginFile());
    if (loader_.fileName().isEmpty()) {
        return nullptr;
    }
    // instance() loads the library and gives null on failure; qobject_cast passes that null on and
    // also gives null for a plugin of another interface.
    backend_ = qobject_cast<SoundBackend*>(loader_.instance());
    return backend_;
}

int SoundStack::ExpectedOutputs() const {
    if (backend_ != nullptr) {
        return backend_->OutputCount();
    }
    const QString file = fileGiven_ ? file_ : SoundPluginFile();
    // A path given by the caller or the environment may name no file, hence the existence test
    // here.
    return !file.isEmpty() && QFileInfo::exists(file) && SoundServerInSight() ? 1 : 0;
}

bool LazySoundOutput::Start(const SoundClip& clip) {
    if (!tried_) {
        SoundBackend* backend = stack_.Backend();
        tried_ = backend != nullptr; // without a server now, a later one may still come
        if (backend != nullptr) {
            output_ = backend->MakeOutput();
        }
    }
    return output_ && output_->Start(clip);
}

} // namespace tolvix
