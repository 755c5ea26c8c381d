// The sound plugin: Qt Multimedia's default output, loaded by the program at its first sound.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound_stack.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QObject>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>

namespace tolvix {

namespace {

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

class SoundPlugin : public QObject, public SoundBackend {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TolvixSoundBackend_iid)
    Q_INTERFACES(tolvix::SoundBackend)

  public:
    int OutputCount() const override {
        const auto count = QMediaDevices::audioOutputs().size();
        return static_cast<int>(std::min<qsizetype>(count, 1000));
    }
    std::unique_ptr<SoundOutput> MakeOutput() override { return std::make_unique<QtAudioOutput>(); }
};

} // namespace tolvix

#include "sound_plugin.moc"
