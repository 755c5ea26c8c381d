// The four question dialogs: their forms and what exec() returns for every way of answering.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers.h"
#include "dialogs/question_dialogs.h"

#include <QLabel>
#include <QLayout>
#include <QTest>
#include <memory>

using namespace tolvix;
using namespace tolvix::test;

namespace {

// What each form should hold, written out here rather than read from the forms.
struct Question {
    // The key between the test rows and this table: just the number travels through QtTest's data,
    // and Find and Make turn it back into the expected values and a dialog.
    int id;
    const char* caption;
    QSize size; // the least size, dialog units: x * 1.5, y * 1.625, rounded
    const char* first;
    // Upper case, since KeyFor counts from 'A': 'C' gives Key_A + 2, which is Key_C.
    char firstKey;
    const char* second;
    char secondKey;
    const char* text; // nullptr: the title is the question, and stands in the body too
};

// "&&" in a button text shows a plain ampersand, while a single "&" marks the Alt letter, so
// dialog 120 answers to S and C.
const Question kQuestions[] = {
    {119, "Demo Interrupted!", {177, 96}, "&Continue Demo", 'C', "&Quit Demo", 'Q', nullptr},
    {120,
     "Can not change these options in the middle of a game!",
     {342, 99},
     "Make the changes && &Start a New Game",
     'S',
     "Ignore Changes && &Continue Current Game",
     'C',
     nullptr},
    {135,
     "We are in the middle of a game! Would you like to...",
     {333, 98},
     "&Start a New Game",
     'S',
     "&Continue Current Game",
     'C',
     nullptr},
    {123, "Game Over", {240, 76}, "&Yes", 'Y', "&No", 'N', "Do you want to start a new game?"},
};

// Returns a reference into the table, which outlives the tests. qFatal ends the program, so no
// return follows the loop.
const Question& Find(int id) {
    for (const Question& question : kQuestions) {
        if (question.id == id) {
            return question;
        }
    }
    qFatal("no question dialog %d", id);
}

// Ids other than the three named here, 123 in the table, get the game-over dialog. Both tests call
// Find first, so an id that the table lacks stops there.
std::unique_ptr<QDialog> Make(int id) {
    switch (id) {
    case 119:
        return std::make_unique<CDemoInterruptedDlg>();
    case 120:
        return std::make_unique<CMidGameOptionsDlg>();
    case 135:
        return std::make_unique<CMidGameDlg>();
    default:
        return std::make_unique<CGameOverDlg>();
    }
}

} // namespace

class QuestionDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void formsHoldCaptionSizeAndButtons_data() {
        QTest::addColumn<int>("id");
        for (const Question& question : kQuestions) {
            QTest::newRow(question.caption) << question.id;
        }
    }
    void formsHoldCaptionSizeAndButtons() {
        QFETCH(int, id);
        const Question& expected = Find(id);
        const auto dialog = Make(id);
        QCOMPARE(dialog->windowTitle(), QString::fromLatin1(expected.caption));
        // Fixed, and widened past the description's size where the title bar needs it.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        // Equal minimum and maximum fix the size; this also wants the dialog to have it before it
        // is ever shown.
        QCOMPARE(dialog->size(), dialog->minimumSize());
        QVERIFY(dialog->width() >= expected.size.width());
        QVERIFY(dialog->height() >= expected.size.height());
        QCOMPARE(dialog->findChildren<QPushButton*>().size(), 2);
        // QVERIFY leaves the test function when it fails, so the lines below can dereference both
        // buttons.
        QVERIFY(First(*dialog) != nullptr && Second(*dialog) != nullptr);
        QCOMPARE(First(*dialog)->text(), QString::fromLatin1(expected.first));
        QCOMPARE(Second(*dialog)->text(), QString::fromLatin1(expected.second));
        QVERIFY(First(*dialog)->isDefault());
        QVERIFY(!Second(*dialog)->isDefault());

        // A desktop that draws no title bar still shows the question, whole.
        const auto labels = dialog->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        const QString text =
            QString::fromLatin1(expected.text != nullptr ? expected.text : expected.caption);
        QCOMPARE(labels.front()->text(), text);
        QCOMPARE(labels.front()->alignment(), Qt::Alignment(Qt::AlignCenter));
        // A child counts as visible only once its window is shown, and showing also settles the
        // layout that gives the label its width.
        dialog->show();
        QVERIFY(labels.front()->isVisible());
        QVERIFY(labels.front()->width() >= labels.front()->sizeHint().width());
        dialog->hide();
        // Nothing is cut off at the fixed size with the application's dialog font.
        QVERIFY(dialog->layout()->minimumSize().width() <= dialog->width());
        QVERIFY(dialog->layout()->minimumSize().height() <= dialog->height());
    }

    // Gives 28 rows, four dialogs by seven answers. The expected result depends on the answer
    // alone, not on which dialog asks.
    void execReturnsAcceptedOnlyForTheFirstButton_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("firstKey"); // for AltKey: the first button's letter or the second's
        QTest::addColumn<int>("result");
        const struct {
            const char* name;
            Answer answer;
            bool firstKey;
            int result;
        } answers[] = {
            {"first button", Answer::First, false, QDialog::Accepted},
            {"second button", Answer::Second, false, QDialog::Rejected},
            {"Enter", Answer::Enter, false, QDialog::Accepted},
            {"Escape", Answer::Escape, false, QDialog::Rejected},
            {"close box", Answer::CloseBox, false, QDialog::Rejected},
            {"first mnemonic", Answer::AltKey, true, QDialog::Accepted},
            {"second mnemonic", Answer::AltKey, false, QDialog::Rejected},
        };
        for (const Question& question : kQuestions) {
            for (const auto& a : answers) {
                QTest::addRow("%d %s", question.id, a.name)
                    << question.id << a.answer << a.firstKey << a.result;
            }
        }
    }
    void execReturnsAcceptedOnlyForTheFirstButton() {
        QFETCH(int, id);
        QFETCH(Answer, answer);
        QFETCH(bool, firstKey);
        QFETCH(int, result);
        const Question& question = Find(id);
        const auto dialog = Make(id);
        // Worked out for each row but used by Give for AltKey alone. For dialog 120, "first
        // mnemonic" presses Alt+S and expects Accepted, "second mnemonic" presses Alt+C and
        // expects Rejected.
        const char letter = firstKey ? question.firstKey : question.secondKey;
        // An answer that leaves the dialog open comes back as -1 after five seconds, which matches
        // neither Accepted (1) nor Rejected (0).
        QCOMPARE(ExecAndGive(*dialog, answer, letter), result);
        QVERIFY(!dialog->isVisible());
    }
};

// Builds a main() with a QApplication, which widgets need. The class stands in a .cpp file, so its
// moc output is included after it.
QTEST_MAIN(QuestionDialogTest)
#include "tst_questions.moc"
