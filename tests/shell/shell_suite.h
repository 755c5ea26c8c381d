// The frames of the Qt test suites: a settings folder of their own, and a fresh session a test.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainfrm.h"
#include "control/veskview.h"
#include "shell_fixture.h"

#include <QAction>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tolvix::test {

// Qt Test runs initTestCase before a derived suite's tests: the folder is set once, so no test
// reads or writes the settings of the person running them.
class SettingsSuite : public QObject {
    Q_OBJECT

  protected:
    QTemporaryDir config_;

  private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
};

// Every test gets a new session on test doubles, from the default settings, so none sees what
// another left behind. A suite built with Session::Started finds it shown, focused and past
// its first paint; otherwise each test starts it the way it needs.
class ShellSuite : public SettingsSuite {
    Q_OBJECT

  public:
    enum class Session { ByTest, Started };

  protected:
    explicit ShellSuite(Session session = Session::ByTest) : session_(session) {}

    // Run after the session is made (and started), and before it goes.
    virtual void SetUp() {}
    virtual void TearDown() {}

    CMainFrame& Frame() { return fx_->session->frame(); }
    CVeskView& View() { return Frame().view(); }
    CVeskDoc& Doc() { return fx_->session->doc(); }
    QAction* Find(const char* name) { return Frame().findChild<QAction*>(QString::fromUtf8(name)); }

    std::optional<ShellFixture> fx_;

  private slots:
    void init() {
        std::error_code ignored;
        std::filesystem::remove(DefaultProfilePath(), ignored);
        fx_.emplace();
        if (session_ == Session::Started) {
            fx_->Start();
            View().setFocus();
            QTRY_VERIFY(View().hasFocus());
            QTRY_VERIFY(View().PendingRegion().isEmpty()); // the opening screen has come and gone
        }
        SetUp();
    }
    void cleanup() {
        TearDown();
        fx_.reset();
    }

  private:
    Session session_;
};

} // namespace tolvix::test
