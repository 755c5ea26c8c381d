// The game's sounds played through Qt Multimedia from the program's resources.
#include "platform/qt_sound.h"

#include "platform/qt_wait_loop.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <algorithm>
#include <array>
#include <span>

namespace tolvix {

namespace {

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
    return SoundClip{
        data->format,
        bytes.mid(static_cast<qsizetype>(data->offset), static_cast<qsizetype>(data->size)),
        data->DurationMs()};
}

// Pulls the clip from memory into a sink on the default output device. The sink is kept
// after PlaySound returns, so the last few milliseconds still in the device are not cut off;
// the next clip or the end of the program stops it.
class QtAudioOutput : public SoundOutput {
  public:
    QtAudioOutput() = default;
    QtAudioOutput(const QtAudioOutput&) = delete;
    QtAudioOutput& operator=(const QtAudioOutput&) = delete;
    ~QtAudioOutput() override { Stop(); }

    bool Start(const SoundClip& clip) override {
        Stop();
        // Asking for the default device costs nothing when there is none: Qt keeps the list.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return false;
        }
        QAudioFormat format;
        format.setSampleRate(clip.format.sampleRate);
        format.setChannelCount(clip.format.channels);
        format.setSampleFormat(clip.format.bitsPerSample == 8 ? QAudioFormat::UInt8
                                                              : QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) {
            return false;
        }
        buffer_.setData(clip.samples); // shares the clip's bytes, no copy
        if (!buffer_.open(QIODevice::ReadOnly)) {
            return false;
        }
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->start(&buffer_);
        if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
            Stop();
            return false;
        }
        return true;
    }

    Progress Check() override {
        if (!sink_) {
            return Progress::Failed;
        }
        const QAudio::Error error = sink_->error();
        if (error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError) {
            return Progress::Failed;
        }
        switch (sink_->state()) {
        case QAudio::StoppedState:
            return buffer_.atEnd() ? Progress::Drained : Progress::Failed;
        case QAudio::IdleState: // nothing left to pull, or a momentary underrun
            return buffer_.atEnd() ? Progress::Drained : Progress::Playing;
        default:
            return Progress::Playing;
        }
    }

  private:
    void Stop() {
        if (sink_) {
            sink_->stop();
            sink_.reset();
        }
        buffer_.close();
    }

    QBuffer buffer_;                   // declared first: the sink reads it until it goes
    std::unique_ptr<QAudioSink> sink_; // no parent: owned here
};

} // namespace

QString SoundResource(std::string_view name) {
    if (std::find(kSoundNames.begin(), kSoundNames.end(), name) == kSoundNames.end()) {
        return {};
    }
    return QStringLiteral(":/sounds/%1.wav")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

QtSoundPlayer::QtSoundPlayer(WaitLoop& waits)
    : QtSoundPlayer(waits, std::make_unique<QtAudioOutput>()) {}

QtSoundPlayer::QtSoundPlayer(WaitLoop& waits, std::unique_ptr<SoundOutput> output)
    : waits_(waits), output_(std::move(output)) {}

QtSoundPlayer::~QtSoundPlayer() = default;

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
        const int step = std::min(kPollMs, limit - waited);
        waits_.Delay(step);
        waited += step;
    }
    return true;
}

} // namespace tolvix
