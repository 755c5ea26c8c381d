// The sound stack is loaded lazily: no sound library at start or without a sound server, the
// plugin (and Qt Multimedia with it) at the first sound once a server is in sight.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_devices.h"
#include "platform/qt_sound.h"
#include "platform/qt_wait_loop.h"
#include "platform/sound_stack.h"
#include "platform/system_clock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvix;

namespace {

// Whether this process has mapped a library whose file name contains name.
bool Mapped(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

class SoundPluginTest : public QObject {
    Q_OBJECT

  private slots:
    // One walk in order, as a library once loaded stays: no server, then a server in sight.
    void loadsAtTheFirstSoundWithAServerOnly() {
        QVERIFY2(!Mapped("libQt6Multimedia"), "the test itself must not link Qt Multimedia");
        const QTemporaryDir runtime;
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        qunsetenv("PULSE_SERVER");
        SystemClock clock;
        WaitLoop waits(clock);
        SoundStack stack;
        QtSoundDevices devices(stack);
        QtSoundPlayer player(waits, stack);

        // No server in sight: no device, no sound, and nothing loaded for either answer.
        QCOMPARE(devices.WaveOutputCount(), 0);
        QVERIFY(!player.PlaySound("DICE"));
        QVERIFY(!stack.Loaded());
        QVERIFY(!Mapped("libQt6Multimedia"));

        // A server named (one that does not answer): the count is expected from the plugin's
        // presence alone, still loading nothing; the first sound loads the plugin, which finds
        // no device there, so the sound comes back unplayed.
        qputenv("PULSE_SERVER", "unix:/nonexistent/tolvix-test-socket");
        QCOMPARE(devices.WaveOutputCount(), 1);
        QVERIFY(!Mapped("libQt6Multimedia"));
        QVERIFY(!player.PlaySound("DICE"));
        QVERIFY(stack.Loaded());
        QVERIFY(Mapped("tolvix-sound.so"));
        QVERIFY(Mapped("libQt6Multimedia"));
        QCOMPARE(stack.Backend()->OutputCount(), 0);
        QCOMPARE(devices.WaveOutputCount(), 0); // the plugin's own count from now on
    }

    // A plugin file that is missing or not a plugin gives no backend and no sound, calmly.
    void badPluginFileGivesNoSound_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << QStringLiteral("/nonexistent/tolvix-sound.so");
        QTest::newRow("not-a-plugin") << QStringLiteral(TOLVIX_NOT_A_PLUGIN);
    }
    void badPluginFileGivesNoSound() {
        QFETCH(QString, file);
        qputenv("PULSE_SERVER", "unix:/nonexistent/tolvix-test-socket");
        SystemClock clock;
        WaitLoop waits(clock);
        SoundStack stack(file);
        QtSoundPlayer player(waits, stack);
        QVERIFY(!player.PlaySound("DICE"));
        QVERIFY(stack.Backend() == nullptr);
        QVERIFY(!player.PlaySound("TADA")); // not tried again, no crash
    }
};

QTEST_MAIN(SoundPluginTest)
#include "tst_plugin.moc"
