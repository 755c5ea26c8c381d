// The game's dialogs, each opened as a user opens it, and a look at what one shows.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/dialog_questions.h"
#include "app/veskapp.h"
#include "game/score_table.h"
#include "shell_fixture.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <vector>

namespace tolvix::test {

// The shell fixture with the game's own question and winners dialogs behind it.
struct DialogShell {
    DialogShell() {
        CMainFrame& frame = shell.Start().frame();
        questions.SetParent(&frame, &frame.view().display().photos(), shell.notifier,
                            [&frame] { frame.RepaintScores(); });
        shell.questions.real = &questions;
    }
    ~DialogShell() { shell.questions.real = nullptr; }
    DialogShell(const DialogShell&) = delete;
    DialogShell& operator=(const DialogShell&) = delete;

    CMainFrame& Frame() { return shell.session->frame(); }

    ShellFixture shell;
    DialogQuestions questions;
};

using DialogOpener = std::function<void(DialogShell&)>;

struct NamedOpener {
    const char* name;
    DialogOpener open;
};

// Every modal dialog of the game, by the command or question that opens it.
inline std::vector<NamedOpener> AllDialogs() {
    return {
        {"options", [](DialogShell& s) { s.Frame().view().OnOptions(); }},
        {"game speed", [](DialogShell& s) { s.Frame().view().OnGameSpeed(); }},
        {"number speed", [](DialogShell& s) { s.Frame().view().OnNumberSpeed(); }},
        {"score board", [](DialogShell& s) { s.Frame().view().OnScoreBoard(); }},
        {"select players", [](DialogShell& s) { s.Frame().OnSelectPlayers(); }},
        {"select colours", [](DialogShell& s) { s.Frame().OnSelectColors(); }},
        {"about", [](DialogShell& s) { CVeskApp::OnAppAbout(&s.Frame()); }},
        {"game over", [](DialogShell& s) { s.questions.StartNewGameAfterEnd(); }},
        {"mid game", [](DialogShell& s) { s.questions.AbandonRunningGame(); }},
        {"mid game options", [](DialogShell& s) { s.questions.ApplyChangesMidGame(); }},
        {"demo interrupted", [](DialogShell& s) { s.questions.ContinueInterruptedDemo(); }},
        {"winner",
         [](DialogShell& s) {
             s.questions.Winners().AskWinnerName(s.Frame().view().doc().scores.tables, 50, 0,
                                                 "Ann");
         }},
        {"computer wins",
         [](DialogShell& s) {
             s.questions.Winners().ShowComputerWin(s.Frame().view().doc(), kComputerPhoto);
         }},
    };
}

// What a dialog showed: its texts, and the controls a screen reader finds no name for.
struct DialogLook {
    bool seen = false;
    QStringList texts;
    QStringList unnamedControls;
};

// The texts of a window a user reads: title, labels, buttons and group titles. The standard
// buttons of a button box carry Qt's own words, which Qt's translations provide.
inline QStringList ShownTexts(QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (QLabel* label : window.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
        if (box == nullptr || box->standardButton(button) == QDialogButtonBox::NoButton) {
            texts << button->text();
        }
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        texts << group->title();
    }
    return texts;
}

// The controls of a window whose accessible name is empty, by object name.
inline QStringList UnnamedControls(QWidget& window) {
    QStringList unnamed;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QAbstractSlider*>(w) ||
                             qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w);
        if (!control || w->isHidden()) {
            continue;
        }
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        if (face == nullptr || face->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << w->objectName();
        }
    }
    return unnamed;
}

// Opens the dialog and, from inside its modal loop, looks at it and closes it with Escape's
// answer; a dialog that never comes leaves `seen` false.
inline DialogLook LookAtDialog(DialogShell& shell, const DialogOpener& open) {
    DialogLook look;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&timer, &look] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        timer.stop();
        look.seen = true;
        look.texts = ShownTexts(*dialog);
        look.unnamedControls = UnnamedControls(*dialog);
        dialog->reject();
    });
    timer.start();
    QTimer guard; // a dialog the look cannot close ends anyway, instead of hanging the test
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->done(-1);
        }
    });
    guard.start(5000);
    open(shell);
    return look;
}

} // namespace tolvix::test
