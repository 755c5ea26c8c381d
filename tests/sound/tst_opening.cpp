// The opening screen's tune through the view's sound player, or the three-second wait.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/veskview.h"
#include "shell/shell_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace tolvix;

// Checks which of two ways the opening screen takes by running a whole session once per data row.
// Each row writes a profile, sets the number of fake output devices, starts the session and waits
// until the opening is shown and painted. The recording player and the fake clock then tell
// whether the tune or the wait ran.
class OpeningSoundTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir config_;

  private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        // Must come before a row asks for DefaultProfilePath(), so that the profiles land in the
        // temporary directory.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    void openingPlaysOpenOrWaits_data() {
        QTest::addColumn<int>("devices");
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<bool>("plays");
        QTest::newRow("sound on") << 1 << QByteArray("[Tolvix]\nplaySound=1\n") << true;
        QTest::newRow("sound off") << 1 << QByteArray("[Tolvix]\nplaySound=0\n") << false;
        // The profile still asks for sound here; having no device must override it.
        QTest::newRow("no output device") << 0 << QByteArray("[Tolvix]\nplaySound=1\n") << false;
    }
    void openingPlaysOpenOrWaits() {
        QFETCH(int, devices);
        QFETCH(QByteArray, profile);
        QFETCH(bool, plays);
        const QString path = QString::fromStdString(DefaultProfilePath().string());
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        // Rows share one path, so truncating drops the previous row's profile.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(profile);
        file.close();

        std::optional<test::ShellFixture> fx;
        fx.emplace();
        // Devices and clock are set before Start(); from 0, the clock's reading is the elapsed
        // time.
        fx->sound.devices = devices;
        fx->clock.millis = 0;
        fx->Start();
        QTRY_VERIFY(fx->session->frame().view().display().OpeningShown());
        QTRY_VERIFY(fx->session->frame().view().PendingRegion().isEmpty());

        // The recording player takes no time, so the clock tells whether the wait ran.
        if (plays) {
            QCOMPARE(fx->player.played, std::vector<std::string>{"OPEN"});
            QVERIFY(fx->clock.millis < 3000);
        } else {
            QVERIFY(fx->player.played.empty());
            QVERIFY(fx->clock.millis >= 3000);
        }
    }
};

QTEST_MAIN(OpeningSoundTest)
#include "tst_opening.moc"
