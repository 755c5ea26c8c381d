// The three winners dialogs: texts, the placement preview, name limits, plain names, photos.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_support.h"
#include "dialogs/photo_frame.h"
#include "dialogs/score_rows.h"
#include "dialogs/winners_dlgs.h"
#include "support/fakes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tolvix::test {

namespace {

// Drives the winners dialogs without a modal loop: the tests fill score tables, build the dialogs
// on the stack, send them keys and clicks, and read the boxes and frames back. Shown turns a rows
// widget into the same ScoreRows value that Rows builds, so a whole table is compared at once. The
// photos, the notifier and the document harness belong to the test object and outlive a single
// test. Only the notifier's messages are emptied before each one, and Doc replaces nothing but the
// tables of a document that already exists.
ScoreRows Rows(std::array<std::string, 3> names, ScoreValues scores, ScoreValues photos) {
    return {std::move(names), scores, photos};
}

// Three all-time rows of 10 points without photos, and a session table of default rows, which show
// as an empty name, 0 points and photo -1. A score of 1300 therefore takes first place in both
// tables.
const WinnersTables kFirstRun{Rows({"Gold", "Silver", "Bronze"}, {10, 10, 10}, {-1, -1, -1}),
                              ScoreRows{}};

// What a ScoreRowsWidget shows, read back from its boxes and frames.
ScoreRows Shown(const ScoreRowsWidget& rows) {
    ScoreRows out;
    for (int r = 0; r < kScoreRows; ++r) {
        out.name[r] = rows.nameBox(r)->text().toStdString();
        // toInt gives 0 for text that is not a number, so a blank score box reads the same as one
        // showing 0.
        out.score[r] = rows.scoreBox(r)->text().toInt();
        // This is the index the frame was given, not what it paints;
        // framesShowThePhotosSmoothlyOrNothing looks at the pixels.
        out.photo[r] = rows.frame(r)->photo();
    }
    return out;
}

// The colours a frame shows, from a grab of it.
QImage Grab(QWidget& widget) {
    // One fixed format keeps the pixel checks independent of the format the platform grabs in.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Stops at the first pixel that fails. An image without pixels passes, since nothing in it can
// fail.
bool AllPixels(const QImage& image, const std::function<bool(QColor)>& test) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!test(image.pixelColor(x, y))) {
                return false;
            }
        }
    }
    return true;
}

// Whether the box shows its whole text: with the cursor after the last letter, the first one
// still stands at the box's left edge (a longer text scrolls it out).
bool ShowsWhole(QLineEdit& box) {
    box.setCursorPosition(static_cast<int>(box.text().size()));
    box.grab(); // the scroll follows the cursor when the box paints
    const QRect inner = box.contentsRect();
    // cursorPositionAt gives the text position under a point: 0 while the first letter stands
    // there, a higher number once letters have scrolled out to the left. The point lies 2 pixels
    // inside the box, so that it falls on the first letter and not on the edge.
    return box.cursorPositionAt(QPoint(inner.left() + 2, inner.center().y())) == 0;
}

// Position and size in the coordinates of the widget's window, so boxes can be compared whatever
// parent each one has.
QRect InDialog(const QWidget& widget) {
    return {widget.mapTo(widget.window(), QPoint()), widget.size()};
}

} // namespace

// Qt Test runs the private slots in the order they are declared, all on one object, and calls init
// before each test.
class TestWinnersDialogs : public QObject {
    Q_OBJECT

  private:
    // The dialogs get the address of this set, so it has to live longer than any of them.
    PhotoSet photos = TestPhotos();
    FakeNotifier notifier;
    DocHarness harness;

    // Uses the harness's document if there is one and has it made otherwise. Only the tables are
    // replaced: lastWinnerName or computerScore, once set by a test, stays for the tests after it,
    // so a test that depends on such a field sets it itself.
    CVeskDoc& Doc(const WinnersTables& tables) {
        CVeskDoc& d = harness.doc ? *harness.doc : harness.MakeDoc();
        d.scores.tables = tables;
        return d;
    }

  private slots:
    // Messages are compared as a whole list or by their number, so one left over from an earlier
    // test would fail a later one.
    void init() { notifier.messages.clear(); }

    void textsOfTheThreeDialogs() {
        CVeskDoc& d = Doc(kFirstRun);
        CWinnerDlg winner(kFirstRun, 1300, 0, "", &photos, notifier);
        CComputerWinsDlg computer(d, kComputerPhoto, &photos);
        CWinnersCircleDlg circle(d, &photos, notifier);
        // Titles are compared exactly, including the space that ends the computer's title.
        const std::pair<WinnersDialogBase*, const char*> dialogs[] = {
            {&winner, "You are a Winner!"},
            {&computer, "The Computer Wins! "},
            {&circle, "The Exclusive Tolvix Winners Circle"}};
        for (const auto& [dialog, title] : dialogs) {
            QCOMPARE(dialog->windowTitle(), QString::fromLatin1(title));
            QCOMPARE(dialog->okButton()->text(), QStringLiteral("&OK"));
            QVERIFY(dialog->okButton()->isDefault());
            QCOMPARE(dialog->resetButton()->text(), QStringLiteral("&Reset Score"));
            const QStringList labels{
                dialog->allTimeRows()->label(0), dialog->allTimeRows()->label(1),
                dialog->allTimeRows()->label(2), dialog->sessionRows()->label(0),
                dialog->sessionRows()->label(1), dialog->sessionRows()->label(2)};
            QCOMPARE(labels,
                     (QStringList{"Tolvix Gold", "Tolvix Silver", "Tolvix Bronze", "Session's Best",
                                  "Session's Second", "Session's Third"}));
            // The 1300 points would take first place, but the winner's name is empty and nothing
            // has been typed, so that dialog still shows the tables as they were given.
            QCOMPARE(Shown(*dialog->allTimeRows()), kFirstRun.allTime);
        }
        QCOMPARE(computer.nameBox()->text(), QStringLiteral("Computer"));
        QVERIFY(computer.nameBox()->isReadOnly());
        QVERIFY(!winner.nameBox()->isReadOnly());
    }

    // Takes one dialog from no name to a name and back to an empty one. The first key places the
    // score, and emptying the box afterwards does not take it out again.
    void previewFollowsTheNameAsTyped() {
        CWinnerDlg dialog(kFirstRun, 1300, 2, "", &photos, notifier);
        dialog.show();
        QCOMPARE(dialog.scoreBox()->text(), QStringLiteral("1300"));
        QCOMPARE(dialog.winnerFrame()->photo(), 2);
        QCOMPARE(Shown(*dialog.allTimeRows()), kFirstRun.allTime); // nothing placed yet

        // 1300 beats 10, so the new entry goes to row 0, Gold and Silver move down one row and
        // Bronze drops out. The session table gets the same entry above its empty rows.
        QTest::keyClick(dialog.nameBox(), 'A');
        QCOMPARE(Shown(*dialog.allTimeRows()),
                 Rows({"A", "Gold", "Silver"}, {1300, 10, 10}, {2, -1, -1}));
        QCOMPARE(Shown(*dialog.sessionRows()), Rows({"A", "", ""}, {1300, 0, 0}, {2, -1, -1}));

        // Typing on renames the entry in row 0 and does not push in a second one: Gold is still in
        // row 1.
        QTest::keyClicks(dialog.nameBox(), "nn");
        QCOMPARE(Shown(*dialog.allTimeRows()),
                 Rows({"Ann", "Gold", "Silver"}, {1300, 10, 10}, {2, -1, -1}));

        // Three backspaces remove the three letters of Ann; the score and photo 2 stay in row 0.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(dialog.nameBox(), Qt::Key_Backspace);
        }
        QCOMPARE(Shown(*dialog.allTimeRows()),
                 Rows({"", "Gold", "Silver"}, {1300, 10, 10}, {2, -1, -1}));
        QCOMPARE(Shown(*dialog.sessionRows()), Rows({"", "", ""}, {1300, 0, 0}, {2, -1, -1}));

        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        // The answer is read after the dialog has closed. It has previewed set although the name
        // is empty, and it carries the tables as they were last shown.
        const WinnerAnswer answer = dialog.Answer();
        QVERIFY(answer.close == WinnersClose::Ok);
        QCOMPARE(answer.name, std::string());
        QVERIFY(answer.previewed);
        QCOMPARE(answer.shown.allTime, Rows({"", "Gold", "Silver"}, {1300, 10, 10}, {2, -1, -1}));
    }

    // A name passed to the constructor is placed there and then: the dialog is never shown here
    // and gets no key.
    void nameFromTheLastWinIsPreviewedAtOnce() {
        CWinnerDlg dialog(kFirstRun, 700, 0, "Ann", &photos, notifier);
        QCOMPARE(dialog.nameBox()->text(), QStringLiteral("Ann"));
        QCOMPARE(Shown(*dialog.allTimeRows()),
                 Rows({"Ann", "Gold", "Silver"}, {700, 10, 10}, {0, -1, -1}));
        QVERIFY(dialog.Answer().previewed);
    }

    // 1300 is below the lowest all-time score, 3000, and the lowest session score, 1800, so typing
    // a name changes neither table.
    void lowScoreLeavesEveryRow() {
        const WinnersTables high{Rows({"a", "b", "c"}, {5000, 4000, 3000}, {0, 0, 0}),
                                 Rows({"d", "e", "f"}, {2000, 1900, 1800}, {8, 8, 8})};
        CWinnerDlg dialog(high, 1300, 2, "", &photos, notifier);
        dialog.show();
        QTest::keyClicks(dialog.nameBox(), "Zed");
        QCOMPARE(Shown(*dialog.allTimeRows()), high.allTime);
        QCOMPARE(Shown(*dialog.sessionRows()), high.session);
    }

    void nameBoxTakesNineteenCharacters() {
        CWinnerDlg dialog(kFirstRun, 1300, 0, "", &photos, notifier);
        dialog.show();
        // Of the 25 letters typed the box keeps 19, and the preview row gets the shortened text,
        // not the keys.
        QTest::keyClicks(dialog.nameBox(), QString(25, QLatin1Char('x')));
        QCOMPARE(dialog.nameBox()->text(), QString(19, QLatin1Char('x')));
        QCOMPARE(dialog.allTimeRows()->nameBox(0)->text(), QString(19, QLatin1Char('x')));
    }

    // The longest name a table holds, of the widest letter, shows whole in every box; so does
    // the most the winner can type.
    void longestNamesShowWhole() {
        // The parentheses matter: braces would take the two values as a list of characters instead
        // of a count and a letter.
        const std::string w20(kMaxNameChars, 'W');
        const WinnersTables tables{Rows({w20, w20, w20}, {30, 20, 10}, {-1, -1, -1}),
                                   Rows({w20, w20, w20}, {30, 20, 10}, {-1, -1, -1})};
        CVeskDoc& d = Doc(tables);
        // Score 5 is under the lowest table score, 10. The given name is previewed at once, and a
        // higher score would push one of the long names out of the rows being measured.
        CWinnerDlg winner(tables, 5, 0, std::string(kNameBoxChars, 'W'), &photos, notifier);
        CComputerWinsDlg computer(d, kComputerPhoto, &photos);
        CWinnersCircleDlg circle(d, &photos, notifier);
        // The casts give the braced list a single element type; the loop could not deduce one from
        // pointers to three classes.
        for (WinnersDialogBase* dialog :
             {static_cast<WinnersDialogBase*>(&winner), static_cast<WinnersDialogBase*>(&computer),
              static_cast<WinnersDialogBase*>(&circle)}) {
            dialog->show();
            // The boxes have their real widths only after the layout has run, so nothing is
            // measured before the window is exposed.
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            for (ScoreRowsWidget* rows : {dialog->allTimeRows(), dialog->sessionRows()}) {
                for (int r = 0; r < kScoreRows; ++r) {
                    QCOMPARE(rows->nameBox(r)->text().size(), kMaxNameChars);
                    QVERIFY2(ShowsWhole(*rows->nameBox(r)), qPrintable(dialog->windowTitle()));
                }
            }
            dialog->reject();
        }
        // The loop closed this dialog, so it is shown again before its own name box is measured.
        winner.show();
        QCOMPARE(winner.nameBox()->text().size(), kNameBoxChars);
        QVERIFY(ShowsWhole(*winner.nameBox()));
    }

    // The winner's name box, and the computer's, stand in the tables' column of names.
    void currentNameStandsInTheColumnOfNames() {
        CVeskDoc& d = Doc(kFirstRun);
        CWinnerDlg winner(kFirstRun, 1300, 0, "", &photos, notifier);
        CComputerWinsDlg computer(d, kComputerPhoto, &photos);
        const std::pair<WinnersDialogBase*, QLineEdit*> dialogs[] = {
            {&winner, winner.nameBox()}, {&computer, computer.nameBox()}};
        for (const auto& [dialog, current] : dialogs) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QRect column = InDialog(*dialog->allTimeRows()->nameBox(0));
            // First the two tables must share a left edge, tested on the last session row; then
            // the current name's box must match that column in left edge and width.
            QCOMPARE(InDialog(*dialog->sessionRows()->nameBox(2)).left(), column.left());
            QCOMPARE(InDialog(*current).left(), column.left());
            QCOMPARE(InDialog(*current).width(), column.width());
            dialog->reject();
        }
    }

    // A name of 25 letters, longer than the dialogs accept, sits in row 1. OK in the winner's and
    // the circle's dialog then gives one message and leaves the dialog open, while Reset Score
    // still closes it.
    void longNameFromTheFileIsRefusedOnOk() {
        const std::string longName(25, 'L');
        const WinnersTables tables{Rows({"Gold", longName, "Bronze"}, {10, 10, 10}, {-1, -1, -1}),
                                   ScoreRows{}};
        CVeskDoc& d = Doc(tables);
        // With 5 points and no name nothing is placed, so the long name stays in its row.
        CWinnerDlg winner(tables, 5, 0, "", &photos, notifier);
        CWinnersCircleDlg circle(d, &photos, notifier);
        for (WinnersDialogBase* dialog :
             {static_cast<WinnersDialogBase*>(&winner), static_cast<WinnersDialogBase*>(&circle)}) {
            // Each dialog has to produce exactly one message of its own.
            notifier.messages.clear();
            dialog->show();
            QCOMPARE(dialog->allTimeRows()->nameBox(1)->text(), QString::fromStdString(longName));
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            QCOMPARE(notifier.messages,
                     std::vector<std::string>{"Please enter no more than 20 characters."});
            QVERIFY(dialog->isVisible());
            QTest::mouseClick(dialog->resetButton(), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
            QVERIFY(dialog->Outcome() == WinnersClose::ResetScore);
        }
        // The computer's dialog takes its names as they are.
        CComputerWinsDlg computer(d, kComputerPhoto, &photos);
        computer.show();
        QTest::mouseClick(computer.okButton(), Qt::LeftButton);
        QVERIFY(!computer.isVisible());
        QVERIFY(computer.Outcome() == WinnersClose::Ok);
        // The one message is still that of the circle's dialog from the loop's last turn; OK in
        // the computer's dialog added none.
        QCOMPARE(notifier.messages.size(), std::size_t{1});
    }

    void escapeAndTheCloseBoxAreNeitherOkNorReset() {
        CVeskDoc& d = Doc(kFirstRun);
        // A closed dialog keeps its outcome, so each way of closing gets three new dialogs.
        for (const bool byEscape : {true, false}) {
            CWinnerDlg winner(kFirstRun, 1300, 0, "", &photos, notifier);
            CComputerWinsDlg computer(d, kComputerPhoto, &photos);
            CWinnersCircleDlg circle(d, &photos, notifier);
            for (WinnersDialogBase* dialog : {static_cast<WinnersDialogBase*>(&winner),
                                              static_cast<WinnersDialogBase*>(&computer),
                                              static_cast<WinnersDialogBase*>(&circle)}) {
                dialog->show();
                if (byEscape) {
                    QTest::keyClick(dialog, Qt::Key_Escape);
                } else {
                    // close sends the same close event as the box in the title bar.
                    dialog->close();
                }
                QVERIFY(!dialog->isVisible());
                QVERIFY(dialog->Outcome() == WinnersClose::Closed);
            }
        }
    }

    // Like every form of the game they keep the size their rows need: a title bar with a
    // close box only, and no resizing.
    void fixedSizeWithACloseBoxOnly() {
        CVeskDoc& d = Doc(kFirstRun);
        CWinnerDlg winner(kFirstRun, 1300, 0, "", &photos, notifier);
        CComputerWinsDlg computer(d, kComputerPhoto, &photos);
        CWinnersCircleDlg circle(d, &photos, notifier);
        for (WinnersDialogBase* dialog :
             {static_cast<WinnersDialogBase*>(&winner), static_cast<WinnersDialogBase*>(&computer),
              static_cast<WinnersDialogBase*>(&circle)}) {
            dialog->show();
            // Equal minimum and maximum sizes are what makes a Qt window fixed. They are compared
            // after show, when the layout has set its limits.
            QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
            QVERIFY(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            dialog->reject();
        }
    }

    // Markup and entities must come back letter for letter: &amp; stays five characters and does
    // not turn into one.
    void namesFromTheFileShowAsPlainText() {
        const WinnersTables tables{
            Rows({"<b>x</b>", "<img src=x>", "&amp;"}, {10, 10, 10}, {-1, -1, -1}),
            Rows({"<i>s</i>", "", ""}, {0, 0, 0}, {-1, -1, -1})};
        CVeskDoc& d = Doc(tables);
        d.scores.lastWinnerName = "<b>x</b>";
        // A score of -1 is below even the 0 of the session rows, so the previewed name displaces
        // none of the names checked below.
        CWinnerDlg winner(tables, -1, 0, "<u>me</u>", &photos, notifier); // placed nowhere
        CComputerWinsDlg computer(d, kComputerPhoto, &photos);
        CWinnersCircleDlg circle(d, &photos, notifier);
        for (WinnersDialogBase* dialog :
             {static_cast<WinnersDialogBase*>(&winner), static_cast<WinnersDialogBase*>(&computer),
              static_cast<WinnersDialogBase*>(&circle)}) {
            QCOMPARE(dialog->allTimeRows()->nameBox(0)->text(), QStringLiteral("<b>x</b>"));
            QCOMPARE(dialog->allTimeRows()->nameBox(1)->text(), QStringLiteral("<img src=x>"));
            QCOMPARE(dialog->allTimeRows()->nameBox(2)->text(), QStringLiteral("&amp;"));
            QCOMPARE(dialog->sessionRows()->nameBox(0)->text(), QStringLiteral("<i>s</i>"));
        }
        QCOMPARE(winner.nameBox()->text(), QStringLiteral("<u>me</u>"));
    }

    void framesShowThePhotosSmoothlyOrNothing() {
        // Only photos 2 and 0 can be shown here, the striped and the red one; the other four
        // indexes each stand for a way of having no picture.
        const WinnersTables tables{Rows({"a", "b", "c"}, {30, 20, 10}, {2, -1, 9}),
                                   Rows({"d", "e", "f"}, {30, 20, 10}, {5, 0, 12})};
        CVeskDoc& d = Doc(tables);
        d.scores.computerScore = 1300;
        CComputerWinsDlg dialog(d, kComputerPhoto, &photos);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        const QImage computer = Grab(*dialog.winnerFrame());
        QVERIFY(AllPixels(computer, [](QColor c) { return c == kComputerBlue; }));
        QCOMPARE(dialog.scoreBox()->text(), QStringLiteral("1300"));

        const QImage red = Grab(*dialog.sessionRows()->frame(1));
        QVERIFY(AllPixels(red, [](QColor c) { return c == kPhotoRed; }));

        // Black and white stripes scaled down smoothly blend into grey.
        const QImage stripes = Grab(*dialog.allTimeRows()->frame(0));
        // At least one pixel must have a red value from 30 to 225. Picking single source pixels
        // when scaling would leave only black and white, and this check would fail.
        QVERIFY(!AllPixels(stripes, [](QColor c) { return c.red() < 30 || c.red() > 225; }));

        // No photo (-1), the emblem (9), a photo that is not loaded (5), an index past the
        // photos (12): the frame keeps the dialog's face.
        const QColor face = dialog.palette().color(QPalette::Window);
        for (PhotoFrame* frame : {dialog.allTimeRows()->frame(1), dialog.allTimeRows()->frame(2),
                                  dialog.sessionRows()->frame(0), dialog.sessionRows()->frame(2)}) {
            // Every pixel counts, up to the edges, so a border drawn around an empty frame would
            // fail too.
            QVERIFY(AllPixels(Grab(*frame), [&face](QColor c) { return c == face; }));
        }
    }
};

} // namespace tolvix::test

// Supplies main with the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(tolvix::test::TestWinnersDialogs)
#include "tst_winners_dialogs.moc"
