// The two speed dialogs: their forms, the button checked on showing, and what OK stores.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"
#include "dialogs/speed_dialogs.h"
#include "support/tab_stops.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <vector>

using namespace tolvix;
using namespace tolvix::test;

namespace {

// A radio button's text as the form holds it, and its Alt letter in upper case for KeyFor.
struct Radio {
    const char* text;
    char key;
};

// What each form should hold, written out here rather than read from the forms.
struct SpeedForm {
    int id;
    const char* caption;
    QSize size;       // the least size, dialog units: x * 1.5, y * 1.625, rounded
    bool titleInBody; // the title stands in the body too
    const char* group;
    // In button order: the index here is also the button's id in the dialog's group and the value
    // stored in `speed`.
    std::vector<Radio> radios;
};

// Find takes these by position, so 117 must stay first.
const SpeedForm kForms[] = {
    {117,
     "Game Piece Speed",
     {207, 111},
     true,
     "Speed",
     {{"&Slow", 'S'}, {"&Medium", 'M'}, {"&Fast", 'F'}}},
    {145,
     "Speed of Numbers Display",
     {281, 172},
     false,
     "Display of Numbers",
     {{"&Slow", 'S'}, {"&Medium", 'M'}, {"&Fast", 'F'}, {"&Do not Display", 'D'}}},
};

// Knows just the two ids of the table; anything but 117 yields 145. Make draws the same line, so
// the expected values and the dialog match.
const SpeedForm& Find(int id) {
    return id == 117 ? kForms[0] : kForms[1];
}

std::unique_ptr<CSpeedDlg> Make(int id) {
    if (id == 117) {
        return std::make_unique<CGameSpeedDlg>();
    }
    return std::make_unique<CNumberSpeedDlg>();
}

// The group finds a button by id and gives null when none has it, which the form test checks
// before using the result.
QAbstractButton* At(CSpeedDlg& dialog, int position) {
    return dialog.Buttons().button(position);
}

} // namespace

class SpeedDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void formsHoldCaptionSizeGroupAndButtons_data() {
        QTest::addColumn<int>("id");
        for (const SpeedForm& form : kForms) {
            QTest::newRow(form.caption) << form.id;
        }
    }
    void formsHoldCaptionSizeGroupAndButtons() {
        QFETCH(int, id);
        const SpeedForm& expected = Find(id);
        const auto dialog = Make(id);
        QCOMPARE(dialog->windowTitle(), QString::fromLatin1(expected.caption));
        // Fixed, and widened past the description's size where the title bar needs it.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->size(), dialog->minimumSize());
        QVERIFY(dialog->width() >= expected.size.width());
        QVERIFY(dialog->height() >= expected.size.height());
        // Before a caller sets it, `speed` means "none".
        QCOMPARE(dialog->speed, -1);

        const auto groups = dialog->findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.front()->title(), QString::fromLatin1(expected.group));
        // Searched from the group box, not the dialog, so a radio button outside the box would not
        // be counted.
        const auto radios = groups.front()->findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), static_cast<qsizetype>(expected.radios.size()));
        // As many buttons in the button group as in the box, so none is left out of the exclusive
        // choice.
        QCOMPARE(dialog->Buttons().buttons().size(), radios.size());
        QVERIFY(dialog->Buttons().exclusive());
        for (int position = 0; position < static_cast<int>(expected.radios.size()); ++position) {
            QAbstractButton* radio = At(*dialog, position);
            QVERIFY(radio != nullptr);
            QCOMPARE(radio->text(), QString::fromLatin1(expected.radios[position].text));
            // Nothing is checked yet: `speed` takes effect on showing, not on construction.
            QVERIFY(!radio->isChecked());
        }

        QCOMPARE(dialog->findChildren<QPushButton*>().size(), 2);
        QCOMPARE(First(*dialog)->text(), QStringLiteral("&OK"));
        // O and C clash with none of the radio letters S, M, F and D, so each Alt key has one
        // target.
        QCOMPARE(Second(*dialog)->text(), QStringLiteral("&Cancel"));
        QVERIFY(First(*dialog)->isDefault());
        // Nothing is cut off at the fixed size with the application's dialog font.
        QVERIFY(dialog->layout()->minimumSize().width() <= dialog->width());
        QVERIFY(dialog->layout()->minimumSize().height() <= dialog->height());

        // Where the group's title alone does not say it, a desktop without title bars still
        // shows the title, whole.
        const auto labels = dialog->findChildren<QLabel*>();
        QCOMPARE(labels.size(), expected.titleInBody ? 1 : 0);
        if (expected.titleInBody) {
            QCOMPARE(labels.front()->text(), QString::fromLatin1(expected.caption));
            dialog->show();
            QVERIFY(labels.front()->isVisible());
            QVERIFY(labels.front()->width() >= labels.front()->sizeHint().width());
        }
    }

    // Tab and Shift+Tab stop at the checked speed only, so Space there changes nothing; with
    // none checked, at one button.
    void tabStopsAtTheCheckedButton() {
        for (const auto& [id, speed] : {std::pair{117, 2}, {117, 1}, {145, 3}, {145, -1}}) {
            const auto dialog = Make(id);
            dialog->speed = speed;
            const QString wrong = TabStopsWrong(*dialog, {&dialog->Buttons()});
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1: ").arg(id) + wrong));
            // Walking through the stops must leave the choice alone, including -1 for none.
            QCOMPARE(dialog->Buttons().checkedId(), speed);
        }
    }

    // Another button is checked beforehand, so a preset of "none" must clear it.
    void showingChecksTheButtonAtSpeed_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("checked");
        const struct {
            int id, speed, checked;
        } rows[] = {
            {117, 0, 0},   {117, 1, 1}, {117, 2, 2}, {117, -1, -1}, {117, 3, -1}, {117, 99, -1},
            {117, -7, -1}, {145, 0, 0}, {145, 2, 2}, {145, 3, 3},   {145, 4, -1}, {145, -1, -1},
        };
        for (const auto& row : rows) {
            QTest::addRow("%d speed %d", row.id, row.speed) << row.id << row.speed << row.checked;
        }
    }
    void showingChecksTheButtonAtSpeed() {
        QFETCH(int, id);
        QFETCH(int, speed);
        QFETCH(int, checked);
        const auto dialog = Make(id);
        // Picks a button other than the expected one: 0 when 1 is expected, otherwise 1. For speed
        // 99 the expected id is -1, so button 1 has to be cleared, which an exclusive group does
        // not do through setChecked(false) on its checked button.
        At(*dialog, checked == 1 ? 0 : 1)->setChecked(true);
        // Set before show(), which is when the dialog reads it.
        dialog->speed = speed;
        dialog->show();
        QCOMPARE(dialog->Buttons().checkedId(), checked);
        // The group's checkedId() and the buttons' own state must agree; with -1 expected, every
        // button must be off.
        for (QAbstractButton* button : dialog->Buttons().buttons()) {
            QCOMPARE(button->isChecked(), dialog->Buttons().id(button) == checked);
        }
    }

    // pick: the position clicked before answering (-1 = none).
    void okStoresTheCheckedPositionOthersKeepSpeed_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("pick");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("stored");
        const struct {
            const char* name;
            int id, speed, pick;
            Answer answer;
            int result, stored;
        } rows[] = {
            {"OK picked", 117, 1, 2, Answer::First, QDialog::Accepted, 2},
            {"OK as shown", 117, 0, -1, Answer::First, QDialog::Accepted, 0},
            {"Enter is OK", 117, 2, 0, Answer::Enter, QDialog::Accepted, 0},
            {"Alt+O is OK", 117, 1, 0, Answer::AltKey, QDialog::Accepted, 0},
            {"OK with none checked", 117, 5, -1, Answer::First, QDialog::Accepted, -1},
            {"Cancel", 117, 2, 0, Answer::Second, QDialog::Rejected, 2},
            {"Escape", 117, 0, 2, Answer::Escape, QDialog::Rejected, 0},
            {"close box", 117, 1, 0, Answer::CloseBox, QDialog::Rejected, 1},
            {"Cancel keeps out of range", 117, 9, 1, Answer::Second, QDialog::Rejected, 9},
            {"OK Do not Display", 145, 1, 3, Answer::First, QDialog::Accepted, 3},
            {"Alt+O after Fast", 145, 3, 2, Answer::AltKey, QDialog::Accepted, 2},
            {"Escape keeps none", 145, -1, 0, Answer::Escape, QDialog::Rejected, -1},
            {"close box keeps", 145, 3, 0, Answer::CloseBox, QDialog::Rejected, 3},
        };
        for (const auto& row : rows) {
            QTest::addRow("%d %s", row.id, row.name)
                << row.id << row.speed << row.pick << row.answer << row.result << row.stored;
        }
    }
    void okStoresTheCheckedPositionOthersKeepSpeed() {
        QFETCH(int, id);
        QFETCH(int, speed);
        QFETCH(int, pick);
        QFETCH(Answer, answer);
        QFETCH(int, result);
        QFETCH(int, stored);
        const auto dialog = Make(id);
        dialog->speed = speed;
        // Queued ahead of the timer ExecAndGive sets, so the click on the radio button comes
        // before the answer. Both wait for the loop inside exec(), which shows the dialog first.
        QTimer::singleShot(0, dialog.get(), [&dialog, pick] {
            if (pick >= 0) {
                ClickRadio(At(*dialog, pick));
            }
        });
        QCOMPARE(ExecAndGive(*dialog, answer, 'O'), result);
        // "Cancel" starts at 2, clicks 0 and still holds 2. "OK with none checked" starts at 5,
        // which checks nothing, and so stores -1.
        QCOMPARE(dialog->speed, stored);
    }

    // The radio buttons' letters check them; Alt+C cancels.
    void mnemonicsCheckButtonsAndCancel_data() {
        QTest::addColumn<int>("id");
        for (const SpeedForm& form : kForms) {
            QTest::newRow(form.caption) << form.id;
        }
    }
    void mnemonicsCheckButtonsAndCancel() {
        QFETCH(int, id);
        const auto dialog = Make(id);
        // Differs from the last button the loop checks, 2 or 3, so the final comparison would
        // catch a Cancel that stored the choice.
        dialog->speed = 1;
        // Alt shortcuts reach the dialog only while its window is active.
        ShowActive(*dialog);
        const SpeedForm& form = Find(id);
        for (int position = 0; position < static_cast<int>(form.radios.size()); ++position) {
            QTest::keyClick(dialog.get(), KeyFor(form.radios[position].key), Qt::AltModifier);
            // A shortcut clicks its button with a short animation.
            QTRY_COMPARE(dialog->Buttons().checkedId(), position);
        }
        Give(*dialog, Answer::AltKey, 'C');
        // Retried for a while, since the Alt key's animated click closes the dialog a little
        // later.
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(dialog->speed, 1);
    }
};

QTEST_MAIN(SpeedDialogTest)
#include "tst_speed_dialogs.moc"
