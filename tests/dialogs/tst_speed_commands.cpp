// The two speed commands: what reaches the document's speeds and delays for every answer.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"
#include "dialogs/speed_commands.h"
#include "dialogs/speed_dialogs.h"
#include "support/fakes.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

using namespace tolvix;
using namespace tolvix::test;

namespace {

// Lets one test body serve both commands: the helpers below turn it into the matching pair of
// settings fields and the matching call.
enum class Command { GameSpeed, NumberSpeed };

// Returns a reference, so the same helper puts in the starting value and reads the outcome.
int& Speed(CVeskDoc& doc, Command command) {
    return command == Command::GameSpeed ? doc.settings.animationSpeed : doc.settings.NumbersSpeed;
}
int& Delay(CVeskDoc& doc, Command command) {
    return command == Command::GameSpeed ? doc.settings.stepDelay : doc.settings.numbersDelay;
}

void Run(Command command, CVeskDoc& doc, QWidget* parent, const DialogExec& exec) {
    if (command == Command::GameSpeed) {
        ChooseGameSpeed(doc, parent, exec);
    } else {
        ChooseNumberSpeed(doc, parent, exec);
    }
}

} // namespace

// The macro specialises a Qt template, so it must stand at global scope, outside the unnamed
// namespace, and before the type is used in addColumn or QFETCH.
Q_DECLARE_METATYPE(Command)

class SpeedCommandTest : public QObject {
    Q_OBJECT

  private slots:
    // The dialog is answered without a modal loop: shown, clicked, its result read back.
    // pick: the position clicked before answering (-1 = none); shown: the position checked
    // when the dialog opened.
    void commandsStoreOnOkAndDeriveTheDelayEitherWay_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("pick");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("newSpeed");
        QTest::addColumn<int>("newDelay");
        const auto G = Command::GameSpeed;
        const auto N = Command::NumberSpeed;
        const struct {
            const char* name;
            Command command;
            int speed, delay, pick;
            Answer answer;
            int shown, newSpeed, newDelay;
        } rows[] = {
            {"game Fast cancelled still sets its delay", G, 2, 20, 0, Answer::Second, 2, 2, 5},
            {"game Medium to Slow", G, 1, 20, 0, Answer::First, 1, 0, 40},
            {"game Slow to Fast", G, 0, 40, 2, Answer::First, 0, 2, 5},
            {"game OK as shown repairs a stale delay", G, 1, 7, -1, Answer::First, 1, 1, 20},
            {"game Escape", G, 0, 20, 1, Answer::Escape, 0, 0, 40},
            {"game close box", G, 1, 40, 2, Answer::CloseBox, 1, 1, 20},
            {"game out of range cancelled", G, 7, 33, 1, Answer::Second, -1, 7, 33},
            {"game out of range OK with none", G, 7, 33, -1, Answer::First, -1, -1, 33},
            {"game out of range OK with Fast", G, -3, 33, 2, Answer::First, -1, 2, 5},
            {"numbers Do not Display", N, 1, 20, 3, Answer::First, 1, 3, 0},
            {"numbers Do not Display cancelled", N, 3, 20, 0, Answer::Second, 3, 3, 0},
            {"numbers Slow", N, 3, 0, 0, Answer::Enter, 3, 0, 40},
            {"numbers Fast", N, 0, 40, 2, Answer::First, 0, 2, 5},
            {"numbers close box", N, 2, 40, 3, Answer::CloseBox, 2, 2, 5},
            {"numbers out of range cancelled", N, 4, 17, 0, Answer::Escape, -1, 4, 17},
            {"numbers none OK with none", N, -1, 17, -1, Answer::First, -1, -1, 17},
            {"numbers out of range OK with Medium", N, 4, 17, 1, Answer::First, -1, 1, 20},
        };
        // The rows pair speed 0 with delay 40, 1 with 20, 2 with 5 and, for numbers, 3 with 0. A
        // speed outside the range keeps its delay: 7 with 33 stays 7 with 33 after Cancel.
        for (const auto& row : rows) {
            QTest::newRow(row.name) << row.command << row.speed << row.delay << row.pick
                                    << row.answer << row.shown << row.newSpeed << row.newDelay;
        }
    }
    // Sets the pair, runs the command with a driver that answers the dialog, then compares both
    // pairs. In "game Medium to Slow", speed 1 opens with button 1 checked, the click moves it to
    // 0, and OK leaves speed 0 and delay 40.
    void commandsStoreOnOkAndDeriveTheDelayEitherWay() {
        QFETCH(Command, command);
        QFETCH(int, speed);
        QFETCH(int, delay);
        QFETCH(int, pick);
        QFETCH(Answer, answer);
        QFETCH(int, shown);
        QFETCH(int, newSpeed);
        QFETCH(int, newDelay);
        DocHarness harness;
        CVeskDoc& doc = harness.MakeDoc();
        Speed(doc, command) = speed;
        Delay(doc, command) = delay;
        QWidget parent;
        // No row expects -2, so a driver that never ran cannot pass for "none checked", which is
        // -1.
        int shownChecked = -2;
        int asked = 0;
        Run(command, doc, &parent, [&](QDialog& dialog) {
            ++asked;
            // A cast to a reference throws on any other dialog type, which stops the test instead
            // of going on with a null pointer.
            auto& speedDialog = dynamic_cast<CSpeedDlg&>(dialog);
            // Must come before checkedId() and the click: the button at `speed` is checked on
            // showing, and a click needs a laid-out window.
            speedDialog.show();
            shownChecked = speedDialog.Buttons().checkedId();
            if (pick >= 0) {
                ClickRadio(speedDialog.Buttons().button(pick));
            }
            Give(dialog, answer);
            // The answer has already finished the dialog, so its result() is what exec() would
            // have returned.
            return dialog.result();
        });
        QCOMPARE(asked, 1);
        QCOMPARE(shownChecked, shown);
        QCOMPARE(Speed(doc, command), newSpeed);
        QCOMPARE(Delay(doc, command), newDelay);
        // Each command touches its own pair only.
        const Command other =
            command == Command::GameSpeed ? Command::NumberSpeed : Command::GameSpeed;
        // The other pair must still hold a new document's values, 1 and 20.
        QCOMPARE(Speed(doc, other), 1);
        QCOMPARE(Delay(doc, other), 20);
    }

    // Without a driver the commands run the real modal loop, on the given parent.
    void commandsShowTheRightDialogModallyOnTheParent_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("caption");
        QTest::newRow("game") << Command::GameSpeed << QStringLiteral("Game Piece Speed");
        QTest::newRow("numbers") << Command::NumberSpeed
                                 << QStringLiteral("Speed of Numbers Display");
    }
    void commandsShowTheRightDialogModallyOnTheParent() {
        QFETCH(Command, command);
        QFETCH(QString, caption);
        DocHarness harness;
        CVeskDoc& doc = harness.MakeDoc();
        QMainWindow frame;
        frame.show();
        bool seen = false;
        // Queued before the command starts, since the call below blocks. It fires inside the
        // dialog's own event loop, when the dialog is the active modal widget.
        QTimer::singleShot(0, &frame, [&] {
            auto* dialog = qobject_cast<CSpeedDlg*>(QApplication::activeModalWidget());
            // `seen` stays false, and the timer below closes whatever modal dialog is open.
            if (dialog == nullptr) {
                return;
            }
            // Kept in a flag and verified after the command returns, because QVERIFY in a lambda
            // would leave just the lambda.
            seen = dialog->parentWidget() == &frame && dialog->windowTitle() == caption &&
                   dialog->isModal();
            // Button 2 is Fast in both dialogs, hence speed 2 and delay 5 below.
            ClickRadio(dialog->Buttons().button(2));
            Give(*dialog, Answer::First);
        });
        // Whatever else happens, the modal loop ends.
        QTimer::singleShot(5000, &frame, [] {
            // The frame is the timer's context object, so the timer dies with it and cannot reach
            // a dialog of the next row.
            if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                open->reject();
            }
        });
        if (command == Command::GameSpeed) {
            ChooseGameSpeed(doc, &frame);
        } else {
            ChooseNumberSpeed(doc, &frame);
        }
        QVERIFY(seen);
        QCOMPARE(Speed(doc, command), 2);
        QCOMPARE(Delay(doc, command), 5);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(SpeedCommandTest)
#include "tst_speed_commands.moc"
