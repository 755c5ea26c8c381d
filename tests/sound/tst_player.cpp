// The sound player: which names it plays, how long it may keep the program waiting, and the
// device count that decides at start whether sounds are on at all.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/doc.h"
#include "platform/qt_devices.h"
#include "platform/qt_sound.h"
#include "platform/qt_wait_loop.h"
#include "platform/sound_stack.h"
#include "platform/system_clock.h"
#include "support/fakes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <functional>
#include <vector>

using namespace tolvix;

namespace {

using Progress = SoundOutput::Progress;

// An output driven by a script of the fake clock: what it reports "ms" after its start.
class ScriptedOutput : public SoundOutput {
  public:
    explicit ScriptedOutput(const test::FakeClock& clock) : clock_(clock) {}

    bool accepts = true;
    std::function<Progress(std::int64_t ms)> script = [](std::int64_t) {
        return Progress::Playing; // a backend that never reports the end
    };
    std::vector<const SoundClip*> started;

    bool Start(const SoundClip& clip) override {
        if (!accepts) {
            return false;
        }
        started.push_back(&clip);
        startedAt_ = clock_.Milliseconds();
        return true;
    }
    Progress Check() override { return script(clock_.Milliseconds() - startedAt_); }

  private:
    const test::FakeClock& clock_;
    std::int64_t startedAt_ = 0;
};

// The length of a sound as its resource says.
int ResourceMs(const char* name) {
    QFile file(SoundResource(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray bytes = file.readAll();
    const auto data = ParseWave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
    return data ? data->DurationMs() : -1;
}

} // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT

  private:
    test::FakeClock clock_;
    std::optional<WaitLoop> waits_;
    ScriptedOutput* output_ = nullptr; // owned by player_
    std::optional<QtSoundPlayer> player_;

    // Milliseconds of the fake clock that PlaySound took, and its result.
    std::pair<std::int64_t, bool> Play(const char* name) {
        const std::int64_t before = clock_.Milliseconds();
        const bool played = player_->PlaySound(name);
        return {clock_.Milliseconds() - before, played};
    }

  private slots:
    void init() {
        clock_.millis = 5000;
        waits_.emplace(clock_, [this](int ms) { clock_.millis += ms; });
        auto output = std::make_unique<ScriptedOutput>(clock_);
        output_ = output.get();
        player_.emplace(*waits_, std::move(output));
    }
    void cleanup() {
        player_.reset();
        waits_.reset();
    }

    void everySoundIsAResourceOfAboutItsLength_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("targetMs");
        QTest::newRow("APPLAUSE") << "APPLAUSE" << 6000;
        QTest::newRow("CHIMES") << "CHIMES" << 700;
        QTest::newRow("DICE") << "DICE" << 900;
        QTest::newRow("OPEN") << "OPEN" << 7000;
        QTest::newRow("PLUCK_C") << "PLUCK_C" << 600;
        QTest::newRow("TADA") << "TADA" << 1300;
    }
    void everySoundIsAResourceOfAboutItsLength() {
        QFETCH(QString, name);
        QFETCH(int, targetMs);
        const int ms = ResourceMs(qPrintable(name));
        QVERIFY2(ms > 0, "missing or unreadable resource");
        QVERIFY(ms >= targetMs * 85 / 100 && ms <= targetMs * 115 / 100);
    }

    void unknownNamesReturnFalseAtOnce_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("another sound") << "BEEP";
        QTest::newRow("file name") << "DICE.wav";
        QTest::newRow("lower case") << "dice";
        QTest::newRow("prefix") << "DIC";
    }
    void unknownNamesReturnFalseAtOnce() {
        QFETCH(QString, name);
        const auto [ms, played] = Play(qPrintable(name));
        QVERIFY(!played);
        QCOMPARE(ms, 0);
        QVERIFY(output_->started.empty());
    }

    // A backend that never says it is done keeps the program no longer than length + margin;
    // one that is done early still lets the whole sound be heard.
    void waitIsTheSoundsLengthBoundedByTheMargin_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("drainedAfterMs"); // -1: never
        QTest::addColumn<int>("atLeastPastLength");
        QTest::addColumn<int>("atMostPastLength");
        const int poll = QtSoundPlayer::kPollMs;
        const int margin = QtSoundPlayer::kMarginMs;
        QTest::newRow("hung DICE") << "DICE" << -1 << margin << margin;
        QTest::newRow("hung OPEN") << "OPEN" << -1 << margin << margin;
        QTest::newRow("drained at once") << "TADA" << 0 << 0 << poll;
        QTest::newRow("drained late")
            << "PLUCK_C" << 700 << 0 << 700 - ResourceMs("PLUCK_C") + poll;
        QTest::newRow("drained past the margin") << "CHIMES" << 5000 << margin << margin;
    }
    void waitIsTheSoundsLengthBoundedByTheMargin() {
        QFETCH(QString, name);
        QFETCH(int, drainedAfterMs);
        QFETCH(int, atLeastPastLength);
        QFETCH(int, atMostPastLength);
        output_->script = [drainedAfterMs](std::int64_t ms) {
            return drainedAfterMs >= 0 && ms >= drainedAfterMs ? Progress::Drained
                                                               : Progress::Playing;
        };
        const int length = ResourceMs(qPrintable(name));
        const auto [ms, played] = Play(qPrintable(name));
        QVERIFY(played);
        QVERIFY2(ms >= length + atLeastPastLength && ms <= length + atMostPastLength,
                 qPrintable(QStringLiteral("waited %1 ms for %2 ms").arg(ms).arg(length)));
    }

    void noDeviceReturnsFalseAtOnce() {
        output_->accepts = false;
        const auto [ms, played] = Play("OPEN");
        QVERIFY(!played);
        QCOMPARE(ms, 0);
    }

    void deviceFailingWhilePlayingEndsTheWait() {
        output_->script = [](std::int64_t ms) {
            return ms >= 100 ? Progress::Failed : Progress::Playing;
        };
        const auto [ms, played] = Play("APPLAUSE");
        QVERIFY(!played);
        QVERIFY(ms >= 100 && ms <= 100 + QtSoundPlayer::kPollMs);
    }

    // Quitting during a sound ends it; after that no sound starts.
    void closingEndsTheSoundAndPlaysNoMore() {
        output_->script = [this](std::int64_t ms) {
            if (ms >= 300) {
                waits_->Abort();
            }
            return Progress::Playing;
        };
        const auto [ms, played] = Play("OPEN");
        QVERIFY(played);
        QVERIFY(ms >= 300 && ms <= 300 + QtSoundPlayer::kPollMs);
        const auto [after, again] = Play("DICE");
        QVERIFY(!again);
        QCOMPARE(after, 0);
        QCOMPARE(output_->started.size(), std::size_t{1});
    }

    void eachSoundIsLoadedOnce() {
        output_->script = [](std::int64_t) { return Progress::Drained; };
        QVERIFY(player_->PlaySound("DICE"));
        QVERIFY(player_->PlaySound("TADA"));
        QVERIFY(player_->PlaySound("DICE"));
        QCOMPARE(output_->started.size(), std::size_t{3});
        QCOMPARE(output_->started[0], output_->started[2]); // the same clip, kept
        QVERIFY(output_->started[0] != output_->started[1]);
        QCOMPARE(output_->started[0]->format.sampleRate, 22050);
        QCOMPARE(output_->started[0]->samples.size(),
                 QFile(SoundResource("DICE")).size() - 44); // all samples, no header
    }

    // The real output (through the sound plugin) on whatever this machine has. Without any
    // output device the answer is false, at once; with one the sound plays. Either way the call
    // comes back (its real duration is printed, not judged).
    void realOutputComesBack() {
        SystemClock clock;
        WaitLoop waits(clock);
        SoundStack stack;
        QtSoundPlayer player(waits, stack);
        QElapsedTimer timer;
        timer.start();
        const bool played = player.PlaySound("DICE");
        const int outputs = stack.Backend() != nullptr ? stack.Backend()->OutputCount() : 0;
        qInfo("DICE with %d output device(s): %s after %lld ms", outputs,
              played ? "played" : "not played", timer.elapsed());
        if (outputs == 0) {
            QVERIFY(!played);
        }
    }

    // Sounds stay on only on a machine with an output device; the file keeps the choice.
    void realDeviceCountDecidesPlaySound() {
        test::DocHarness h;
        h.WriteProfile("[Tolvix]\nplaySound=1\n");
        SoundStack stack;
        QtSoundDevices devices(stack);
        const int expected = SoundServerInSight() ? 1 : 0;
        {
            CVeskDoc doc(DocServices{h.profile, h.clock, devices, h.notifier});
            QCOMPARE(doc.settings.playSound, expected);
        }
        QVERIFY(h.ReadProfile().find("playSound=1\n") != std::string::npos);
    }
};

QTEST_MAIN(SoundPlayerTest)
#include "tst_player.moc"
