// The game's sounds played through Qt Multimedia from the program's resources.
#include "platform/qt_sound.h"

#include "platform/qt_wait_loop.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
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

// The sink and its buffer live in a thread of their own: a sound server that stops answering
// blocks Qt's sink inside start() and stop() for the server's own timeout (about 30 s), and
// that must cost the game no more than the wait PlaySound allows itself.
struct AudioShared {
    std::atomic<SoundOutput::Progress> progress{SoundOutput::Progress::Drained};
    std::atomic<bool> busy{false}; // the audio thread is inside the sink, maybe stuck
};

SoundOutput::Progress ProgressOf(const QAudioSink& sink, const QBuffer& buffer) {
    const QAudio::Error error = sink.error();
    if (error == QAudio::OpenError || error == QAudio::IOError || error == QAudio::FatalError) {
        return SoundOutput::Progress::Failed;
    }
    switch (sink.state()) {
    case QAudio::StoppedState:
        return buffer.atEnd() ? SoundOutput::Progress::Drained : SoundOutput::Progress::Failed;
    case QAudio::IdleState: // nothing left to pull, or a momentary underrun
        return buffer.atEnd() ? SoundOutput::Progress::Drained : SoundOutput::Progress::Playing;
    default:
        return SoundOutput::Progress::Playing;
    }
}

// Runs in the audio thread. The sink is kept after a clip has drained, so the last
// milliseconds still in the device are not cut off; the next clip or the end stops it.
class AudioWorker : public QObject {
  public:
    explicit AudioWorker(std::shared_ptr<AudioShared> shared) : shared_(std::move(shared)) {}

    void Play(const QAudioDevice& device, const QAudioFormat& format, const QByteArray& samples) {
        Stop();
        buffer_.setData(samples); // shares the clip's bytes, no copy
        if (!buffer_.open(QIODevice::ReadOnly)) {
            Finish(SoundOutput::Progress::Failed);
            return;
        }
        sink_ = std::make_unique<QAudioSink>(device, format);
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, this, [this] {
            if (sink_) {
                shared_->progress = ProgressOf(*sink_, buffer_);
            }
        });
        sink_->start(&buffer_);
        Finish(sink_->state() == QAudio::StoppedState ? SoundOutput::Progress::Failed
                                                      : ProgressOf(*sink_, buffer_));
    }

    void Stop() {
        if (sink_) {
            // The old sink's last state change must not be taken for the next clip's.
            QObject::disconnect(sink_.get(), nullptr, this, nullptr);
            sink_->stop();
            sink_.reset();
        }
        buffer_.close();
    }

  private:
    void Finish(SoundOutput::Progress progress) {
        shared_->progress = progress;
        shared_->busy = false;
    }

    std::shared_ptr<AudioShared> shared_;
    QBuffer buffer_;                   // declared before the sink, which reads it until it goes
    std::unique_ptr<QAudioSink> sink_; // no parent: owned here
};

class QtAudioOutput : public SoundOutput {
  public:
    QtAudioOutput() : worker_(std::make_unique<AudioWorker>(shared_)) {
        thread_->setObjectName(QStringLiteral("tolvix-audio"));
        worker_->moveToThread(thread_.get());
        thread_->start();
    }
    QtAudioOutput(const QtAudioOutput&) = delete;
    QtAudioOutput& operator=(const QtAudioOutput&) = delete;

    ~QtAudioOutput() override {
        AudioWorker* worker = worker_.get();
        QMetaObject::invokeMethod(
            worker, [worker] { worker->Stop(); }, Qt::QueuedConnection);
        thread_->quit();
        if (thread_->wait(QDeadlineTimer(kShutdownMs))) {
            return; // the worker goes with this object, after its thread has ended
        }
        // Stuck in a sound server that does not answer: the thread and its worker are left
        // to the end of the process instead of keeping the program from closing.
        static_cast<void>(thread_.release());
        static_cast<void>(worker_.release());
    }

    bool Start(const SoundClip& clip) override {
        if (shared_->busy) {
            return false; // still waiting on the server for an earlier sound
        }
        // Qt keeps the device list, so asking costs nothing, also when there is no device.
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
        shared_->busy = true;
        shared_->progress = Progress::Playing;
        AudioWorker* worker = worker_.get();
        QMetaObject::invokeMethod(
            worker,
            [worker, device, format, samples = clip.samples] {
                worker->Play(device, format, samples);
            },
            Qt::QueuedConnection);
        return true;
    }

    Progress Check() override { return shared_->progress; }

  private:
    static constexpr int kShutdownMs = 500;

    std::shared_ptr<AudioShared> shared_ = std::make_shared<AudioShared>();
    std::unique_ptr<QThread> thread_ = std::make_unique<QThread>();
    std::unique_ptr<AudioWorker> worker_;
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
