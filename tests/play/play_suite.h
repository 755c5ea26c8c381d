// The frame of a play test suite: its own settings folder, and a fresh game for every test.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modal_script.h"
#include "play_fixture.h"
#include "shell/shell_suite.h"

#include <optional>

namespace tolvix::test {

// Each test gets a new frame and view, so none sees what another left behind. A suite built
// with Dialogs::Real has the program's questions put to the game's own dialogs, which its
// tests answer through a ModalScript; otherwise the scripted answers of the fixture reply.
class PlaySuite : public SettingsSuite {
    Q_OBJECT

  public:
    enum class Dialogs { Scripted, Real };

  protected:
    explicit PlaySuite(Dialogs dialogs = Dialogs::Scripted) : dialogs_(dialogs) {}

    std::optional<PlayFixture> fx_;

  private slots:
    void init() {
        fx_.emplace();
        if (dialogs_ == Dialogs::Real) {
            real_.emplace(*fx_);
        }
    }
    void cleanup() {
        real_.reset();
        fx_.reset();
    }

  private:
    Dialogs dialogs_;
    std::optional<RealDialogs> real_;
};

} // namespace tolvix::test
