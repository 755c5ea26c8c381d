// The game's sounds played from the program's resources, through the sound plugin.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_sound.h"

#include "platform/qt_wait_loop.h"
#include "platform/sound_stack.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace tolvix {

namespace {

// Turns a sound name into a parsed clip and holds the caller while it plays. PlaySound gets the
// clip through Clip, which loads it from the resources on first use, starts it on the output, then
// alternates Check with short Delay calls on the shared WaitLoop. Aborting that loop ends the wait
// early.
constexpr std::array<std::string_view, 6> kSoundNames{"APPLAUSE", "CHIMES",  "DICE",
                                                      "OPEN",     "PLUCK_C", "TADA"};

std::optional<SoundClip> LoadClip(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const auto data = ParseWave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
    if (!data) {
        return std::nullopt;
    }
    // The clip gets a byte array of just the sample data, so it needs neither the file nor the
    // parsed view afterwards.
    return SoundClip{
        data->format,
        bytes.mid(static_cast<qsizetype>(data->offset), static_cast<qsizetype>(data->size)),
        data->DurationMs()};
}

} // namespace

QString SoundResource(std::string_view name) {
    if (std::find(kSoundNames.begin(), kSoundNames.end(), name) == kSoundNames.end()) {
        return {};
    }
    return QStringLiteral(":/sounds/%1.wav")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

QtSoundPlayer::QtSoundPlayer(WaitLoop& waits, SoundStack& stack)
    : QtSoundPlayer(waits, std::make_unique<LazySoundOutput>(stack)) {}

QtSoundPlayer::QtSoundPlayer(WaitLoop& waits, std::unique_ptr<SoundOutput> output)
    : waits_(waits), output_(std::move(output)) {}

QtSoundPlayer::~QtSoundPlayer() = default;

// The pointer stays good while later sounds are added, since map nodes do not move and nothing
// here erases them.
const SoundClip* QtSoundPlayer::Clip(std::string_view name) {
    const auto known = clips_.find(name);
    if (known != clips_.end()) {
        return known->second ? &*known->second : nullptr;
    }
    const QString path = SoundResource(name);
    if (path.isEmpty()) {
        return nullptr; // not one of ours: nothing to remember either
    }
    const auto loaded = clips_.emplace(std::string(name), LoadClip(path)).first;
    return loaded->second ? &*loaded->second : nullptr;
}

bool QtSoundPlayer::PlaySound(std::string_view name) {
    const SoundClip* clip = Clip(name);
    // Start comes last, so an aborted program never begins a sound.
    if (clip == nullptr || waits_.Aborted() || !output_ || !output_->Start(*clip)) {
        return false;
    }
    // The whole length always, since a device may take all of a short clip at once and
    // report it drained while it still sounds; then the margin at most.
    const int limit = clip->durationMs + kMarginMs;
    for (int waited = 0; waited < limit && !waits_.Aborted();) {
        const SoundOutput::Progress progress = output_->Check();
        if (progress == SoundOutput::Progress::Failed) {
            return false;
        }
        if (progress == SoundOutput::Progress::Drained && waited >= clip->durationMs) {
            break;
        }
        // The last step is cut to land on the limit: a 135 ms clip has limit 385, so a device that
        // never drains gets 19 steps of 20 and one of 5, while a drained one ends at 140.
        const int step = std::min(kPollMs, limit - waited);
        waits_.Delay(step);
        waited += step;
    }
    // Also reached when the margin runs out or an abort cuts the wait short: true means started,
    // with no failure seen.
    return true;
}

} // namespace tolvix
