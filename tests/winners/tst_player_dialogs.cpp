// The players and colours dialogs: captions and texts, clicks into the document, photos, OK/Cancel.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialog_questions.h"
#include "dialog_support.h"
#include "dialogs/answers.h"
#include "dialogs/photo_frame.h"
#include "dialogs/positions_dlg.h"
#include "dialogs/select_players_dlg.h"
#include "game/tables.h"
#include "support/fakes.h"
#include "support/tab_stops.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <vector>

namespace tolvix::test {

namespace {

using Flags = std::array<int, kPlayerPhotos>;

// Check boxes and radio buttons answer a click on their mark or text only: aim at the mark.
void ClickMark(QAbstractButton* button) {
    // The mark is roughly a square at the left edge, so half the height serves for both
    // coordinates: a box 20 pixels high is clicked at (10, 10).
    const int middle = button->height() / 2;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(middle, middle));
}

// Looks up by objectName, not by text. An unknown name gives null, and the callers use the result
// unchecked.
QPushButton* Button(QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

// The texts of widgets of one kind, left to right (then top to bottom).
template <class W, class Base>
QStringList TextsByPlace(const QWidget& parent, QString (Base::*text)() const) {
    // Base is deduced apart from W because an inherited getter keeps its declaring class:
    // &QRadioButton::text is a member pointer of QAbstractButton.
    std::vector<W*> widgets;
    for (W* widget : parent.findChildren<W*>()) {
        widgets.push_back(widget);
    }
    std::sort(widgets.begin(), widgets.end(), [&parent](const W* a, const W* b) {
        // The widgets can sit in different containers, where their own x() values do not compare,
        // so both corners are mapped to the common parent first.
        const QPoint pa = a->mapTo(&parent, QPoint());
        const QPoint pb = b->mapTo(&parent, QPoint());
        return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
    });
    QStringList texts;
    for (const W* widget : widgets) {
        texts << (widget->*text)();
    }
    return texts;
}

// Renders the widget and samples the centre. The point comes from the image's own size, so it
// stays the centre when the screen scale makes the image larger than the widget.
QColor Middle(QWidget& widget) {
    const QImage shot = widget.grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

// A click on the players dialog: an "Include" box, or a total players button.
struct Click {
    // Chooses what index means: true for a button id in the total group, where 0 to 2 stand for 2
    // to 4 players, false for a photo number.
    bool total;
    int index;
};

} // namespace
} // namespace tolvix::test

// Needed for the test data columns. The alias also keeps the comma of std::array out of the macro,
// which would read it as a second argument.
Q_DECLARE_METATYPE(tolvix::test::Flags)
Q_DECLARE_METATYPE(std::vector<tolvix::test::Click>)

namespace tolvix::test {

class TestPlayerDialogs : public QObject {
    Q_OBJECT

  private:
    DocHarness harness;
    PhotoSet photos = TestPhotos(); // photos 0 and 2 have pictures, 1 and 3..7 none

    // Calls MakeDoc for every use, so a test does not build on the settings of the one before.
    // Each group of settings is written before the document methods that work on it: flags and
    // total before the photo list, colours before the seat colours, images before they are fixed
    // and committed.
    CVeskDoc& Doc(const Flags& flags, int players) {
        CVeskDoc& d = harness.MakeDoc();
        d.settings.player = flags;
        d.settings.nPlayers = players;
        d.LimitPhotoSelection(0);
        d.BuildPhotoList();
        d.settings.color = {0, 1, 2, 3};
        d.UpdateSeatColours();
        d.settings.Image = {0, 1, 2, 3};
        d.FixImages(0);
        d.CommitImages();
        return d;
    }

  private slots:
    void playersCaptionAndTexts() {
        CVeskDoc& d = Doc({1, 0, 0, 0, 0, 0, 0, 0}, 2);
        CSelectPlayersDlg dialog(d, &photos);
        // The positions compared below exist only after layout, which showing the dialog brings
        // about.
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select  1 to 4 Players"));
        for (int n = 0; n < kPlayerPhotos; ++n) {
            QCOMPARE(dialog.includeBox(n)->text(), QStringLiteral("Include"));
            // Each box stands under its own photo: rows of four, photos 0..3 on top.
            const QPoint frame = dialog.photoFrame(n)->mapTo(&dialog, QPoint());
            const QPoint box = dialog.includeBox(n)->mapTo(&dialog, QPoint());
            QVERIFY(box.y() > frame.y());
            // The lower row is checked against the photo four places back: photo 6 must start at
            // the same x as photo 2 and lie below that photo's box.
            if (n >= 4) {
                QVERIFY(frame.y() > dialog.includeBox(n - 4)->mapTo(&dialog, QPoint()).y());
                QCOMPARE(frame.x(), dialog.photoFrame(n - 4)->mapTo(&dialog, QPoint()).x());
            }
        }
        QCOMPARE(dialog.findChild<QGroupBox*>()->title(), QStringLiteral("Total No. of Players"));
        QCOMPARE(TextsByPlace<QRadioButton>(dialog, &QRadioButton::text),
                 (QStringList{"2", "3", "4"}));
        QVERIFY(TextsByPlace<QLabel>(dialog, &QLabel::text).contains("Humans + Computer    = "));
        QCOMPARE(Button(dialog, "acceptButton")->text(), QStringLiteral("OK"));
        QCOMPARE(Button(dialog, "rejectButton")->text(), QStringLiteral("Cancel"));
        QVERIFY(Button(dialog, "acceptButton")->isDefault());
        // Before a click, the dialog must show just what the document holds.
        QCOMPARE(dialog.Choices(), PlayerChoicesOf(d));
    }

    // The players column is a real count, while total is a button id, two less than the count.
    // Clicks that change the boxes can move the total as well.
    void playersClicks_data() {
        QTest::addColumn<Flags>("before");
        QTest::addColumn<int>("players");
        QTest::addColumn<std::vector<Click>>("clicks");
        QTest::addColumn<Flags>("after");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("humans");
        // Only photos 0 and 2 have pictures here, so the rows include only those two.
        QTest::newRow("tick a photo")
            << Flags{1, 0, 0, 0, 0, 0, 0, 0} << 2 << std::vector<Click>{{false, 2}}
            << Flags{1, 0, 1, 0, 0, 0, 0, 0} << 0 << 2;
        // One photo must stay in, so photo 0 takes the place of photo 2. The total also drops from
        // 3 to 2, which is button 0.
        QTest::newRow("untick the only photo")
            << Flags{0, 0, 1, 0, 0, 0, 0, 0} << 3 << std::vector<Click>{{false, 2}}
            << Flags{1, 0, 0, 0, 0, 0, 0, 0} << 0 << 1;
        // Photo 1 has no picture, so its click must leave the flags as they were.
        QTest::newRow("photo without a picture")
            << Flags{1, 0, 0, 0, 0, 0, 0, 0} << 2 << std::vector<Click>{{false, 1}}
            << Flags{1, 0, 0, 0, 0, 0, 0, 0} << 0 << 1;
        // Raising the total leaves the humans alone. In the row after this one, total 2 is clicked
        // with three photos in, and the choice goes up to 3, button 1.
        QTest::newRow("total 4") << Flags{1, 0, 0, 0, 0, 0, 0, 0} << 2
                                 << std::vector<Click>{{true, 2}} << Flags{1, 0, 0, 0, 0, 0, 0, 0}
                                 << 2 << 1;
        // Photos 1 and 3 in without pictures come from a hand-edited profile; only the photo
        // clicked is checked for its picture.
        QTest::newRow("total below the humans")
            << Flags{1, 1, 1, 0, 0, 0, 0, 0} << 4 << std::vector<Click>{{true, 0}}
            << Flags{1, 1, 1, 0, 0, 0, 0, 0} << 1 << 3;
        // Photo 2 has a picture and can come back after the first click. Photos 1 and 3 have none,
        // yet stay in because they are not clicked. With four humans again, the total is 4, button
        // 2.
        QTest::newRow("untick and tick again")
            << Flags{1, 1, 1, 1, 0, 0, 0, 0} << 4 << std::vector<Click>{{false, 2}, {false, 2}}
            << Flags{1, 1, 1, 1, 0, 0, 0, 0} << 2 << 4;
    }

    void playersClicks() {
        QFETCH(Flags, before);
        QFETCH(int, players);
        QFETCH(std::vector<Click>, clicks);
        QFETCH(Flags, after);
        QFETCH(int, total);
        QFETCH(int, humans);
        CVeskDoc& d = Doc(before, players);
        CSelectPlayersDlg dialog(d, &photos);
        dialog.show();
        for (const Click& click : clicks) {
            ClickMark(click.total ? dialog.totalGroup()->button(click.index)
                                  : dialog.includeBox(click.index));
        }
        // No OK is given here: the clicks must reach the document while the dialog is still open.
        QCOMPARE(d.settings.player, after);
        QCOMPARE(d.settings.nPlayers, total + 2);
        QCOMPARE(d.settings.nHumans, humans);
        QCOMPARE(dialog.Choices(), (PlayerChoices{after, total}));
    }

    void fifthPhotoUnticksTheFarthest() {
        // With every picture there, ticking photo 5 of four drops photo 0.
        PhotoSet all = photos;
        for (int n = 0; n < kPlayerPhotos; ++n) {
            // Picture and size are copied together so that photos 1 to 7 count as present. Without
            // them a click on photo 5 would be refused.
            all.image[n] = all.image[0];
            all.size[n] = all.size[0];
        }
        CVeskDoc& d = Doc({1, 1, 1, 1, 0, 0, 0, 0}, 4);
        CSelectPlayersDlg dialog(d, &all);
        dialog.show();
        ClickMark(dialog.includeBox(5));
        // From photo 5 the ticked ones lie 5, 4, 3 and 2 places away, so photo 0 goes and the
        // count stays at four. The photo list then holds the remaining numbers in rising order.
        QCOMPARE(dialog.Choices().include, (Flags{0, 1, 1, 1, 0, 1, 0, 0}));
        QCOMPARE(d.settings.photoList, (PerSeat<int>{1, 2, 3, 5}));
        QCOMPARE(d.settings.nHumans, 4);
    }

    void playersPhotosInTheirFrames() {
        CVeskDoc& d = Doc({1, 0, 0, 0, 0, 0, 0, 0}, 2);
        CSelectPlayersDlg dialog(d, &photos);
        dialog.show();
        QCOMPARE(Middle(*dialog.photoFrame(0)), kPhotoRed);
        // Smooth scaling blends the one-pixel stripes into grey somewhere.
        const QImage stripes = dialog.photoFrame(2)->grab().toImage();
        bool grey = false;
        for (int y = 0; y < stripes.height(); ++y) {
            for (int x = 0; x < stripes.width(); ++x) {
                const int red = stripes.pixelColor(x, y).red();
                // Values near 0 or 255 are taken as unblended stripes. One pixel clearly between
                // them is enough to show that scaling mixed neighbours.
                grey = grey || (red > 30 && red < 225);
            }
        }
        QVERIFY(grey);
        // A photo without a picture leaves its frame as the dialog is.
        const QColor empty = Middle(*dialog.photoFrame(1));
        // The window colour in the middle shows that nothing was painted there, neither a
        // placeholder nor another photo.
        QCOMPARE(empty, dialog.palette().color(QPalette::Window));
        QVERIFY(dialog.photoFrame(0)->width() > PhotoFrame().width()); // 30 units, not 20
    }

    void playersOkAppliesAndCancelOnlyCloses() {
        struct Case {
            const char* name;
            Answer answer;
            int result;
        };
        for (const Case& c : {Case{"ok", Answer::First, QDialog::Accepted},
                              Case{"enter", Answer::Enter, QDialog::Accepted},
                              Case{"cancel", Answer::Second, QDialog::Rejected},
                              Case{"escape", Answer::Escape, QDialog::Rejected}}) {
            CVeskDoc& d = Doc({1, 0, 1, 0, 0, 0, 0, 0}, 2);
            // Two boxes are ticked while the count says 1, so the two outcomes can be told apart:
            // OK must make it 2, and Cancel must leave 1.
            d.settings.nHumans = 1; // set by Options while photos were off
            CSelectPlayersDlg dialog(d, &photos);
            // Compares the dialog's result code, so Enter has to act as OK and Escape as Cancel.
            QCOMPARE(ExecAndGive(dialog, c.answer), c.result);
            // OK applies the boxes as shown; Cancel leaves putting back to the command.
            QVERIFY2(d.settings.nHumans == (c.result == QDialog::Accepted ? 2 : 1), c.name);
        }
    }

    void coloursCaptionAndTexts() {
        CVeskDoc& d = Doc({1, 0, 0, 0, 0, 0, 0, 0}, 2);
        CPositionsDlg dialog(d, &photos);
        dialog.show();
        QCOMPARE(dialog.windowTitle(),
                 QStringLiteral("Position of Players on the Board & their Colors"));
        // The four boxes stand side by side, so sorting by x gives the columns from left to right.
        // This is not the order of the entries: the second column is entry 2 and the third is
        // entry 1.
        QCOMPARE(TextsByPlace<QGroupBox>(dialog, &QGroupBox::title),
                 (QStringList{"Bottom Left", "Bottom Right", "Top Right", "Top Left"}));
        const QStringList labels = TextsByPlace<QLabel>(dialog, &QLabel::text);
        QVERIFY(labels.contains("Select the color of the player's game piece.   You will be "
                                "allowed to select only one color per player."));
        QVERIFY(labels.contains(
            "It is normal for the pictures to be off their normal color in this dialog box."));
        for (int entry = 0; entry < kSeats; ++entry) {
            QStringList texts;
            for (int id = 0; id < 4; ++id) {
                texts << dialog.colourGroup(entry)->button(id)->text();
            }
            QCOMPARE(texts, (QStringList{"Red", "Cyan", "Yellow", "Magenta"}));
        }
        // The four icons are drawn, two at each edge.
        int icons = 0;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            // Labels that hold only text have a null pixmap and add nothing, so the sum counts the
            // icons.
            icons += label->pixmap().isNull() ? 0 : 1;
        }
        QCOMPARE(icons, 4);
        QCOMPARE(Button(dialog, "acceptButton")->text(), QStringLiteral("&OK"));
        QCOMPARE(Button(dialog, "rejectButton")->text(), QStringLiteral("&Cancel"));
    }

    // Tab and Shift+Tab stop at each group's checked button only: Space there changes nothing.
    void tabStopsAtTheCheckedButtons() {
        CVeskDoc& d = Doc({1, 1, 1, 0, 0, 0, 0, 0}, 4);
        {
            // The inner block destroys this dialog before the colours dialog opens, so the two do
            // not compete for focus. Only the total group is passed, as the Include boxes are
            // check boxes and not part of an exclusive group.
            CSelectPlayersDlg players(d, &photos);
            const QString wrong = TabStopsWrong(players, {players.totalGroup()});
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
        CPositionsDlg colours(d, &photos);
        QList<QButtonGroup*> groups;
        for (int entry = 0; entry < kSeats; ++entry) {
            groups.append(colours.colourGroup(entry));
        }
        const QString wrong = TabStopsWrong(colours, groups);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    void coloursPhotosByPhotoListEntry() {
        CVeskDoc& d = Doc({1, 0, 0, 0, 0, 0, 0, 0}, 2);
        // Set by hand so that no entry number equals its photo number. With 0, 1, 2, 3 a frame
        // that used the entry as the photo would go unnoticed.
        d.settings.photoList = {2, 3, 0, 1};
        CPositionsDlg dialog(d, &photos);
        dialog.show();
        // Left to right the columns show entries 0, 2, 1, 3: photos 2, 0, 3, 1.
        std::vector<PhotoFrame*> frames;
        for (PhotoFrame* frame : dialog.findChildren<PhotoFrame*>()) {
            frames.push_back(frame);
        }
        std::sort(frames.begin(), frames.end(), [&dialog](PhotoFrame* a, PhotoFrame* b) {
            return a->mapTo(&dialog, QPoint()).x() < b->mapTo(&dialog, QPoint()).x();
        });
        QCOMPARE(frames.size(), std::size_t{4});
        QCOMPARE(frames[0]->photo(), 2);
        QCOMPARE(frames[1]->photo(), 0);
        QCOMPARE(frames[2]->photo(), 3);
        QCOMPARE(frames[3]->photo(), 1);
        // Photo 0 has the red picture and photo 1 has none, so this checks what is drawn as well
        // as the stored numbers.
        QCOMPARE(Middle(*frames[1]), kPhotoRed);
        QCOMPARE(Middle(*frames[3]), dialog.palette().color(QPalette::Window));
    }

    // colours is indexed by seat and shown by entry, with image leading from entry to seat:
    // shown[e] is colours[image[e]]. In the second row entry 1 is seat 2, so colours[2] and
    // shown[1] both become 0.
    void coloursClicks_data() {
        QTest::addColumn<PerSeat<int>>("image");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("colour");
        QTest::addColumn<PerSeat<int>>("colours");
        QTest::addColumn<PerSeat<int>>("shown");
        QTest::newRow("yellow for seat 0") << PerSeat<int>{0, 1, 2, 3} << 0 << 2
                                           << PerSeat<int>{2, 1, 3, 0} << PerSeat<int>{2, 1, 3, 0};
        QTest::newRow("entry 1 edits seat 2")
            << PerSeat<int>{0, 2, 1, 3} << 1 << 0 << PerSeat<int>{1, 2, 0, 3}
            << PerSeat<int>{1, 0, 2, 3};
        // The rows agree with a chain in which a seat that loses its colour takes the next one,
        // wrapping after 3. Here seat 3 takes 1, seat 1 moves to 2 and seat 2 to 3, which seat 3
        // has just given up.
        QTest::newRow("top left magenta to cyan")
            << PerSeat<int>{0, 1, 2, 3} << 3 << 1 << PerSeat<int>{0, 2, 3, 1}
            << PerSeat<int>{0, 2, 3, 1};
    }

    void coloursClicks() {
        QFETCH(PerSeat<int>, image);
        QFETCH(int, entry);
        QFETCH(int, colour);
        QFETCH(PerSeat<int>, colours);
        QFETCH(PerSeat<int>, shown);
        CVeskDoc& d = Doc({1, 1, 0, 0, 0, 0, 0, 0}, 2); // two humans: Image 0, 2, 1, 3 holds
        d.settings.Image = image;
        // Doc has already committed its own images, so the row's images must be committed again
        // before the dialog is built.
        d.CommitImages();
        CPositionsDlg dialog(d, &photos);
        dialog.show();
        ClickMark(dialog.colourGroup(entry)->button(colour));
        QCOMPARE(d.settings.color, colours);
        QCOMPARE(dialog.Choices(), shown);
        // The colour used for the seat must follow the click too, not just the index in color. The
        // seat comes from image[entry], not from entry.
        QCOMPARE(d.settings.seatColour[image[entry]], colourTable[colour]);
    }

    void coloursOkCarriesTheImagesAndCancelKeepsTheColours() {
        for (const Answer answer : {Answer::First, Answer::Second}) {
            CVeskDoc& d = Doc({1, 0, 0, 0, 0, 0, 0, 0}, 2);
            CPositionsDlg dialog(d, &photos);
            // Queued before exec, which blocks, so the clicks run inside the dialog's own event
            // loop.
            QTimer::singleShot(0, &dialog, [&dialog, answer] {
                ShowActive(dialog);
                ClickMark(dialog.colourGroup(0)->button(2));
                Give(dialog, answer);
            });
            // Ends a dialog that the answer failed to close. The result -1 is neither Accepted nor
            // Rejected, so the compare fails and the test does not hang. The dialog is the timer's
            // context, so the timer lapses when the dialog is destroyed.
            QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); });
            const int result = dialog.exec();
            QCOMPARE(result,
                     answer == Answer::First ? int{QDialog::Accepted} : int{QDialog::Rejected});
            QCOMPARE(dialog.Images(), (PerSeat<int>{0, 1, 2, 3}));
            // Seat 0 took yellow and the clash moved seats 2 and 3. The result is the same after
            // Cancel, as the dialog itself does not put the colours back.
            QCOMPARE(d.settings.color, (PerSeat<int>{2, 1, 3, 0}));
        }
    }

    // The program's questions open these dialogs on the document with the loaded photos.
    void programQuestionsOpenTheRealDialogs() {
        CVeskDoc& d = Doc({1, 0, 0, 0, 0, 0, 0, 0}, 2);
        DialogQuestions questions;
        questions.SetParent(nullptr, &photos, harness.notifier, {});
        for (const Answer answer : {Answer::First, Answer::Escape}) {
            // Stays -1 if the handler never runs, which the later compare with 2 would show.
            int framed = -1;
            AnswerNextModal([answer, &framed](QDialog& dialog) {
                // The cast is unchecked, so the handler must be set just before the question that
                // opens this very dialog.
                auto& players = static_cast<CSelectPlayersDlg&>(dialog);
                framed = players.photoFrame(2)->photo();
                ClickMark(players.includeBox(2));
                Give(dialog, answer);
            });
            QCOMPARE(questions.SelectPlayers(d), answer == Answer::First);
            QCOMPARE(framed, 2);
            // Also 2 after Escape: the tick went straight into the document and the question does
            // not undo it. That is why the flags are set back by hand before the next pass.
            QCOMPARE(d.settings.nHumans, 2);
            d.settings.player = {1, 0, 0, 0, 0, 0, 0, 0};

            AnswerNextModal([answer](QDialog& dialog) {
                ClickMark(static_cast<CPositionsDlg&>(dialog).colourGroup(0)->button(3));
                Give(dialog, answer);
            });
            const std::optional<PerSeat<int>> images = questions.SelectColours(d);
            // Only OK gives images; Escape gives an empty optional, though the colour clicked
            // stays in the document.
            QCOMPARE(images.has_value(), answer == Answer::First);
            if (images) {
                QCOMPARE(*images, d.settings.Image);
            }
            QCOMPARE(d.settings.color[0], 3);
            // The second pass uses the same document, so colour 3 for seat 0 has to go, or the
            // next check would pass without a click.
            d.settings.color = {0, 1, 2, 3};
        }
    }
};

} // namespace tolvix::test

// Supplies main with a QApplication, which widgets need, and runs the private slots as tests. A
// slot ending in _data feeds rows to the test of the same name.
QTEST_MAIN(tolvix::test::TestPlayerDialogs)
#include "tst_player_dialogs.moc"
