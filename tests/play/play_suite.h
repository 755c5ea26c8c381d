// The frame of a play test suite: its own settings folder, and a fresh game for every test.
#pragma once

#include "play_fixture.h"

#include <QObject>
#include <QTemporaryDir>
#include <optional>

namespace tolvix::test {

// Qt Test runs the slots below around a derived suite's own: the folder is set once, so no
// test reads or writes the settings of the person running them, and each test gets a new
// frame and view, so none sees what another left behind.
class PlaySuite : public QObject {
    Q_OBJECT

  protected:
    QTemporaryDir config_;
    std::optional<PlayFixture> fx_;

  private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    void init() { fx_.emplace(); }
    void cleanup() { fx_.reset(); }
};

} // namespace tolvix::test
