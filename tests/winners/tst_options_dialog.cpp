// The Options dialog: groups, texts and mnemonics, the corrections while open, OK and Cancel.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_support.h"
#include "dialogs/options_dlg.h"
#include "support/fakes.h"
#include "support/tab_stops.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace tolvix::test {

namespace {

using G = OptionGroup;

// A row of expected texts for one group. The index in buttons is also the button's id in its
// QButtonGroup, and the number OptionChoices holds for it: "&11" is id 2 of Max. Throw.
struct GroupTexts {
    G group;
    const char* title;
    QStringList buttons;
};

// The mnemonic letters differ across the groups but the digits repeat: Alt+2 fits a button in four
// of them. A mnemonic test therefore needs a letter to name one button.
const GroupTexts kGroups[] = {
    {G::Level, "Play Level", {"&Novice", "&Medium", "&Expert", "Mas&ter"}},
    {G::Shape, "Board Shape", {"&Square", "Circ&le"}},
    {G::BoardSize, "Board Size", {"Sm&all", "Me&dium", "Lar&ge"}},
    {G::Pieces, "Game Pieces", {"&1", "&2", "&3", "&4"}},
    {G::Humans, "No. of Human Players", {"&1", "&2", "&3", "&4"}},
    {G::TotalPlayers, "Total No. of Players", {"&2", "&3", "&4"}},
    {G::MaxThrow, "Max. Throw", {"&2", "&6", "&11"}},
};

// A radio button answers a click on its mark or its text only.
void ClickOn(QAbstractButton* button) {
    // With no point given, mouseClick aims at the centre, which in a wide button can lie right of
    // a short text such as "&1". Six pixels from the left edge hits the mark.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// One click on the Options dialog and the choices it must leave.
struct Click {
    G group;
    // Zero-based button id within the group, not the number on the button: {G::Humans, 3} clicks
    // "&4".
    int position;
};

} // namespace
} // namespace tolvix::test

// These let addColumn and QFETCH carry the types. The macro must stand at global scope, so the
// namespace closes here and reopens below.
Q_DECLARE_METATYPE(tolvix::OptionChoices)
Q_DECLARE_METATYPE(tolvix::test::Click)

namespace tolvix::test {

class TestOptionsDialog : public QObject {
    Q_OBJECT

  private:
    DocHarness harness;

    // Makes the document once and then reuses it, setting just these three values. Other settings
    // keep what an earlier test left, so a test that depends on one must set it itself.
    CVeskDoc& Doc(int humans, int players, int photos) {
        CVeskDoc& d = harness.doc ? *harness.doc : harness.MakeDoc();
        d.settings.nHumans = humans;
        d.settings.nPlayers = players;
        d.settings.DisplayPhotos = photos;
        return d;
    }
    // A failed QVERIFY returns from this helper alone. The test is marked as failed, but the
    // calling function runs on.
    static void ClickButton(COptionsDlg& dialog, Click click) {
        QAbstractButton* button = dialog.group(click.group)->button(click.position);
        QVERIFY(button != nullptr);
        ClickOn(button);
    }

  private slots:
    void groupsTextsAndPositions() {
        COptionsDlg dialog(Doc(1, 2, 0));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tolvix Options"));
        for (const GroupTexts& g : kGroups) {
            QButtonGroup* group = dialog.group(g.group);
            // The title is reached through the first button, so the buttons must be direct
            // children of their QGroupBox; otherwise the cast gives null.
            auto* box = qobject_cast<QGroupBox*>(group->buttons().front()->parentWidget());
            QVERIFY(box != nullptr);
            QCOMPARE(box->title(), QString::fromLatin1(g.title));
            QStringList texts;
            for (int position = 0; position < g.buttons.size(); ++position) {
                QVERIFY(group->button(position) != nullptr);
                texts << group->button(position)->text();
            }
            QCOMPARE(texts, g.buttons);
            // The loop proves that ids 0 to n-1 exist; the equal count then rules out an extra
            // button under another id.
            QCOMPARE(group->buttons().size(), g.buttons.size());
        }
        const auto buttons = dialog.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 2);
        QStringList texts{buttons[0]->text(), buttons[1]->text()};
        // findChildren promises no order by place, so the two texts are sorted before the
        // comparison.
        texts.sort();
        QCOMPARE(texts, (QStringList{"&Cancel", "&OK"}));
    }

    void showsAndReadsTheChoices() {
        COptionsDlg dialog(Doc(1, 2, 0));
        // Large, 4 pieces, 3 players, 1 human, medium level, throw 11, circle. This mix breaks
        // none of the correction rules, so it must come back unchanged.
        const OptionChoices all{2, 3, 1, 0, 1, 2, 1};
        dialog.SetChoices(all);
        QCOMPARE(dialog.Choices(), all);
        // A setting without a button (say a throw of 4 from the file) checks none.
        dialog.SetChoices({-1, 0, 0, 0, 0, -1, 0});
        // The first set left a size and a throw checked, so this also shows that SetChoices clears
        // an old check for -1.
        QCOMPARE(dialog.Choices(), (OptionChoices{-1, 0, 0, 0, 0, -1, 0}));
    }

    // Humans position h means h + 1 people and total position t means t + 2 players, so the humans
    // fit while h <= t + 1. With total at 0, a click on humans 3 falls back to 1, which is 2 of 2.
    void correctionsWhileOpen_data() {
        QTest::addColumn<int>("photos");
        QTest::addColumn<OptionChoices>("before");
        QTest::addColumn<QList<Click>>("clicks");
        QTest::addColumn<OptionChoices>("after");
        // Choices: size, pieces, total, humans, level, throw, shape.
        const OptionChoices start{1, 3, 0, 1, 0, 1, 0}; // medium, 4 pieces, 2 of 2 humans
        QTest::newRow("small then 11 keeps 6")
            << 0 << OptionChoices{0, 3, 0, 1, 0, 1, 0} << QList<Click>{{G::MaxThrow, 2}}
            << OptionChoices{0, 3, 0, 1, 0, 1, 0};
        // The same rule from the other side: the size click moves the throw from position 2 (11)
        // to 1 (6).
        QTest::newRow("11 then small gives 6")
            << 0 << OptionChoices{1, 3, 0, 1, 0, 2, 0} << QList<Click>{{G::BoardSize, 0}}
            << OptionChoices{0, 3, 0, 1, 0, 1, 0};
        QTest::newRow("human 4 of 2 stays 2")
            << 0 << start << QList<Click>{{G::Humans, 3}} << start;
        // The click order matters: at a total of 2, the click on human 4 would be cut back to 2
        // before the total rose.
        QTest::newRow("total 4 then human 4")
            << 0 << start << QList<Click>{{G::TotalPlayers, 2}, {G::Humans, 3}}
            << OptionChoices{1, 3, 2, 3, 0, 1, 0};
        QTest::newRow("total 3 then 2 lowers humans")
            << 0 << OptionChoices{1, 3, 1, 2, 0, 1, 0} << QList<Click>{{G::TotalPlayers, 0}}
            << OptionChoices{1, 3, 0, 1, 0, 1, 0};
        // DisplayPhotos is on, but this test sets no SetSelectPlayers callback, so the ordinary
        // correction must still apply.
        QTest::newRow("photos on without player selection")
            << 1 << start << QList<Click>{{G::Humans, 3}} << start;
        QTest::newRow("level and shape never correct")
            << 0 << start << QList<Click>{{G::Level, 2}, {G::Shape, 1}, {G::Pieces, 0}}
            << OptionChoices{1, 0, 0, 1, 2, 1, 1};
    }

    void correctionsWhileOpen() {
        QFETCH(int, photos);
        QFETCH(OptionChoices, before);
        QFETCH(QList<Click>, clicks);
        QFETCH(OptionChoices, after);
        COptionsDlg dialog(Doc(2, 2, photos));
        dialog.SetChoices(before);
        dialog.show();
        for (const Click& click : clicks) {
            ClickButton(dialog, click);
        }
        // Read without waiting: a correction has to be complete by the time the mouse click
        // returns.
        QCOMPARE(dialog.Choices(), after);
    }

    void mnemonicClicksAndCorrects() {
        COptionsDlg dialog(Doc(1, 2, 0));
        dialog.SetChoices({1, 3, 0, 0, 0, 2, 0});
        dialog.show();
        dialog.activateWindow();
        // Shortcuts reach the buttons only in an active window, so the keys must wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier); // "Sm&all"
        // A mnemonic presses the button with a short animation, and the click comes when that
        // ends, hence the retrying compare. It also holds back the next key until small has
        // lowered the throw from 11 to 6.
        QTRY_COMPARE(dialog.Choices(), (OptionChoices{0, 3, 0, 0, 0, 1, 0}));
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier); // "Mas&ter"
        QTRY_COMPARE(dialog.Choices(), (OptionChoices{0, 3, 0, 0, 3, 1, 0}));
    }

    // Tab and Shift+Tab stop at the checked button of every group, so Space there changes
    // nothing; a group without a check (a size or throw not on the buttons) stops once.
    void tabStopsAtTheCheckedButtons() {
        for (const OptionChoices& choices :
             {OptionChoices{2, 2, 2, 1, 2, 2, 1}, OptionChoices{-1, 0, 0, 0, 1, -1, 0}}) {
            COptionsDlg dialog(Doc(2, 4, 0));
            dialog.SetChoices(choices);
            QList<QButtonGroup*> groups;
            for (const GroupTexts& g : kGroups) {
                groups.append(dialog.group(g.group));
            }
            const QString wrong = TabStopsWrong(dialog, groups);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
            // Catches a walk through the tab stops that moved a check on its way.
            QCOMPARE(dialog.Choices(), choices);
        }
    }

    void playerSelectionDecidesTheHumansWhenPhotosShow() {
        CVeskDoc& d = Doc(1, 2, 1);
        COptionsDlg dialog(d);
        int selections = 0;
        // Stands in for the players dialog by writing 3 humans of 4 to the document. The Options
        // dialog must then show those counts, positions 2 and 2, and not the clicked position 1.
        dialog.SetSelectPlayers([&] {
            ++selections;
            d.settings.nHumans = 3;
            d.settings.nPlayers = 4;
        });
        dialog.SetChoices({1, 3, 0, 0, 0, 1, 0});
        dialog.show();
        ClickButton(dialog, {G::Humans, 0}); // the document's own count: nothing runs
        QCOMPARE(selections, 0);
        ClickButton(dialog, {G::Humans, 1});
        QCOMPARE(selections, 1);
        QCOMPARE(dialog.Choices(), (OptionChoices{1, 3, 2, 2, 0, 1, 0}));

        d.settings.DisplayPhotos = false;
        // The document still says 3 humans, so this click differs from its count; only the missing
        // photos keep the selection from running.
        ClickButton(dialog, {G::Humans, 0});
        QCOMPARE(selections, 1); // without photos the correction applies instead
    }

    void commandWithTheRealDialog() {
        struct Case {
            const char* name;
            bool ok;
            bool newGame;
            int nPieces;
            int resets;
        };
        for (const Case& c : {Case{"cancel", false, true, 4, 0}, Case{"new game", true, true, 1, 1},
                              Case{"ignore", true, false, 4, 0}}) {
            CVeskDoc& d = Doc(1, 2, 0);
            d.settings.nPieces = 4;
            d.settings.PlayLevel = Level::Novice;
            d.state.gameStarted = 1; // a game runs
            int resets = 0;
            int asked = 0;
            const bool ok = c.ok;
            // Arranged before RunOptionsCommand, because that call does not return until the
            // dialog is closed.
            AnswerNextModal([ok](QDialog& dialog) {
                auto& options = static_cast<COptionsDlg&>(dialog);
                ClickOn(options.group(G::Pieces)->button(0));
                ClickOn(options.group(G::Level)->button(2));
                const auto buttons = options.findChildren<QPushButton*>();
                for (QPushButton* button : buttons) {
                    if (button->text() == (ok ? "&OK" : "&Cancel")) {
                        QTest::mouseClick(button, Qt::LeftButton);
                    }
                }
            });
            OptionsFlowHooks hooks;
            hooks.askMidGame = [&] {
                ++asked;
                return c.newGame;
            };
            hooks.resetGame = [&] { ++resets; };
            RunOptionsCommand(d, nullptr, true, hooks);
            QVERIFY2(d.settings.nPieces == c.nPieces, c.name);
            // The level follows the pieces: where the clicks are applied, 1 piece goes with level
            // 2, otherwise 4 pieces and level 0 stay.
            QVERIFY2(LevelNumber(d.settings.PlayLevel) == (c.nPieces == 1 ? 2 : 0), c.name);
            QVERIFY2(resets == c.resets, c.name);
            // The question comes once after OK, even when its answer drops the changes, and not at
            // all after Cancel.
            QVERIFY2(asked == (c.ok ? 1 : 0), c.name);
        }
    }
};

} // namespace tolvix::test

QTEST_MAIN(tolvix::test::TestOptionsDialog)
#include "tst_options_dialog.moc"
