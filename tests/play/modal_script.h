// Answers the modal dialogs that a command opens, one scripted step per dialog, in order.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialog_questions.h"
#include "play_fixture.h"

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>

namespace tolvix::test {

// While any modal loop runs, hands each new modal dialog to the next step, which must close
// it. A dialog with no step left is rejected, and one that a step left open is ended after
// about five seconds, so that a fault never hangs the test; `seen` tells what came.
class ModalScript : public QObject {
  public:
    using Step = std::function<void(QDialog&)>;

    ModalScript() {
        connect(&timer_, &QTimer::timeout, this, &ModalScript::Poll);
        timer_.start(5);
    }

    ModalScript& Then(Step step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    bool AllAnswered() const { return steps_.empty(); }

    QStringList seen; // the caption of every dialog that came, in order

  private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        if (busy_) {
            // A dialog opened by a step's own clicks has no step: it is noted and rejected,
            // so that the test fails on `seen` instead of hanging.
            if (dialog != last_ && dialog != nested_) {
                nested_ = dialog;
                seen << dialog->windowTitle();
                dialog->reject();
            }
            return;
        }
        if (dialog == last_) {
            if (++stuck_ > 1000) {
                dialog->done(-1);
            }
            return;
        }
        last_ = dialog;
        stuck_ = 0;
        seen << dialog->windowTitle();
        if (steps_.empty()) {
            dialog->reject();
            return;
        }
        const Step step = std::move(steps_.front());
        steps_.pop_front();
        busy_ = true;
        step(*dialog);
        busy_ = false;
    }

    QTimer timer_;
    std::deque<Step> steps_;
    QPointer<QDialog> last_;
    QPointer<QDialog> nested_;
    int stuck_ = 0;
    bool busy_ = false;
};

// A button of the dialog by its object name in the form.
inline void Press(QDialog& dialog, const char* buttonName) {
    QPushButton* button = dialog.findChild<QPushButton*>(QString::fromLatin1(buttonName));
    QVERIFY2(button != nullptr, buttonName);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The menu item with this text, looked up in the menu bar as the user sees it.
inline QAction* MenuItem(CMainFrame& frame, const QString& text) {
    for (QAction* top : frame.menuBar()->actions()) {
        if (top->text() == text) {
            return top;
        }
        if (top->menu() != nullptr) {
            for (QAction* item : top->menu()->actions()) {
                if (item->text() == text) {
                    return item;
                }
            }
        }
    }
    return nullptr;
}

// The play fixture with the game's own question and winners dialogs behind it.
struct RealDialogs {
    explicit RealDialogs(PlayFixture& fx) : scripted(fx.shell.questions) {
        CMainFrame& frame = fx.Frame();
        questions.SetParent(&frame, &frame.view().display().photos(), fx.shell.notifier,
                            [&frame] { frame.RepaintScores(); });
        scripted.real = &questions;
    }
    ~RealDialogs() { scripted.real = nullptr; }
    RealDialogs(const RealDialogs&) = delete;
    RealDialogs& operator=(const RealDialogs&) = delete;

    ScriptedQuestions& scripted;
    DialogQuestions questions;
};

} // namespace tolvix::test
