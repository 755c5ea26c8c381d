// Games played to their end on the real frame: the winners' circle, TOLVIX.INI, the Score Board.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/play_texts.h"
#include "dialogs/score_rows.h"
#include "dialogs/winners_dlgs.h"
#include "modal_script.h"
#include "play_suite.h"
#include "winners/dialog_support.h"

#include <QLineEdit>

using namespace tolvix;
using test::ModalScript;
using test::Q;

namespace {

// The all-time table as TOLVIX.INI holds it now; "?" and -999 where a key is missing.
ScoreRows Stored(const ProfileStore& profile) {
    const ProfileData data = profile.Load();
    ScoreRows rows;
    for (int r = 0; r < kScoreRows; ++r) {
        const std::string n = std::to_string(r);
        rows.name[r] = data.ReadString(kProfileSection, "OldWinner" + n, "?");
        rows.score[r] = data.ReadInt(kProfileSection, "OldScore" + n, -999);
        rows.photo[r] = data.ReadInt(kProfileSection, "WinnerImages" + n, -999);
    }
    return rows;
}

const ScoreRows kFirstRun{{"Gold", "Silver", "Bronze"}, {10, 10, 10}, {-1, -1, -1}};
const ScoreRows kReset{{"Gold", "Silver", "Bronze"}, {0, 0, 0}, {-1, -1, -1}};
const ScoreRows kNothingStored{{"?", "?", "?"}, {-999, -999, -999}, {-999, -999, -999}};

const QString kWinnerTitle = QStringLiteral("You are a Winner!");
const QString kComputerTitle = QStringLiteral("The Computer Wins! ");
const QString kCircleTitle = QStringLiteral("The Exclusive Tolvix Winners Circle");
const QString kGameOverTitle = QStringLiteral("Game Over");

} // namespace

class WinTest : public test::PlaySuite {
    Q_OBJECT

  public:
    WinTest() : PlaySuite(Dialogs::Real) {}

  private:
    // Types `name` into "You are a Winner!" (after checking what the box started with) and
    // presses OK; notes the score the dialog showed.
    ModalScript::Step TypeName(QString startsWith, QString name, int* score) {
        return [this, startsWith, name, score](QDialog& dialog) {
            auto* winner = qobject_cast<CWinnerDlg*>(&dialog);
            QVERIFY(winner != nullptr);
            QCOMPARE(winner->parentWidget(), &fx_->Frame());
            QCOMPARE(winner->nameBox()->text(), startsWith);
            // Behind the dialog the board already congratulates.
            QCOMPARE(fx_->Pane(), Q(text::kCongratulations[0]));
            winner->nameBox()->clear();
            QTest::keyClicks(winner->nameBox(), name);
            *score = winner->scoreBox()->text().toInt();
            QTest::mouseClick(winner->okButton(), Qt::LeftButton);
        };
    }
    // "Game Over" answered "&No", checking first that TOLVIX.INI already holds `stored`.
    ModalScript::Step NoMoreGames(std::function<ScoreRows()> stored) {
        return [this, stored](QDialog& dialog) {
            QCOMPARE(Stored(fx_->shell.profile), stored());
            test::Press(dialog, "rejectButton");
        };
    }

  private slots:
    // A person wins: the typed name goes into both tables and into TOLVIX.INI before "Game
    // Over" asks. The second win of the run starts with the name typed first, unless that was
    // "Computer"; then nothing typed places the second win with an empty name.
    void personWinsTwiceInARun_data() {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("secondStarts");
        QTest::addColumn<QString>("secondTyped");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("name kept") << "Ann"
                                   << "Ann"
                                   << "Ann" << QStringList{"Ann", "Ann", "Gold"};
        QTest::newRow("name changed") << "Ann"
                                      << "Ann"
                                      << "Bob" << QStringList{"Bob", "Ann", "Gold"};
        QTest::newRow("Computer typed")
            << "Computer" << QString() << QString() << QStringList{"", "Computer", "Gold"};
    }
    void personWinsTwiceInARun() {
        QFETCH(QString, firstName);
        QFETCH(QString, secondStarts);
        QFETCH(QString, secondTyped);
        QFETCH(QStringList, names);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        QCOMPARE(Stored(fx.shell.profile), kNothingStored);
        doc.settings.color[0] = 0;

        int first = 0;
        ModalScript script;
        script.Then(TypeName(QString(), firstName, &first));
        script.Then(NoMoreGames([&] {
            return ScoreRows{{firstName.toStdString(), "Gold", "Silver"},
                             {first, 10, 10},
                             {doc.SeatPhoto(0), -1, -1}};
        }));
        fx_->FinishingMove(0, 2);
        QVERIFY(script.AllAnswered());
        QCOMPARE(script.seen, (QStringList{kWinnerTitle, kGameOverTitle}));
        QVERIFY(first > 0);
        QCOMPARE(doc.scores.lastWinnerName, firstName.toStdString());
        QCOMPARE(doc.scores.tables.session.name[0], firstName.toStdString());
        QCOMPARE(doc.scores.tables.session.score[0], first);

        // "&New" after the end asks nothing; the next game is won by the same seat. The
        // window manager gives the main window back its activation once a dialog closed.
        fx.Frame().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fx.Frame()));
        fx.Key(Qt::Key_F2);
        QCOMPARE(doc.state.gameOver, 0);
        int second = 0;
        script.Then(TypeName(secondStarts, secondTyped, &second));
        script.Then(NoMoreGames([&] {
            return ScoreRows{{names[0].toStdString(), names[1].toStdString(), "Gold"},
                             {second, first, 10},
                             {doc.SeatPhoto(0), doc.SeatPhoto(0), -1}};
        }));
        fx_->FinishingMove(0, 2);
        QVERIFY(script.AllAnswered());
        QCOMPARE(script.seen.size(), 4);
        QCOMPARE(second, first); // the same finishing position scores the same
        QCOMPARE(doc.scores.tables.allTime.name[0], names[0].toStdString());
        QCOMPARE(doc.scores.tables.allTime.name[1], names[1].toStdString());
        QCOMPARE(doc.scores.tables.session.name[1], names[1].toStdString());
        QCOMPARE(doc.scores.tables.session.score[2], 0);
    }

    // The computer wins: "The Computer Wins! " names it with its photo; OK keeps the entry
    // and writes it, "&Reset Score" leaves the reset table in TOLVIX.INI.
    void computerWins_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("kept");
        QTest::newRow("OK") << "okButton" << true;
        QTest::newRow("Reset Score") << "resetButton" << false;
    }
    void computerWins() {
        QFETCH(QString, button);
        QFETCH(bool, kept);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        ModalScript script;
        int shownScore = 0;
        script.Then([&](QDialog& dialog) {
            auto* computer = qobject_cast<CComputerWinsDlg*>(&dialog);
            QVERIFY(computer != nullptr);
            QCOMPARE(computer->nameBox()->text(), QStringLiteral("Computer"));
            QCOMPARE(computer->allTimeRows()->nameBox(0)->text(), QStringLiteral("Computer"));
            QCOMPARE(computer->sessionRows()->nameBox(0)->text(), QStringLiteral("Computer"));
            shownScore = computer->scoreBox()->text().toInt();
            test::Press(dialog, button.toLatin1().constData());
        });
        script.Then([](QDialog& dialog) { test::Press(dialog, "rejectButton"); });
        fx_->FinishingMove(2, 1);
        QVERIFY(script.AllAnswered());
        QCOMPARE(script.seen, (QStringList{kComputerTitle, kGameOverTitle}));
        QCOMPARE(doc.scores.lastWinnerName,
                 std::string(kNoWinnerYet)); // the computer types no name
        QVERIFY(shownScore > 0);
        QCOMPARE(doc.scores.computerScore, shownScore);
        const ScoreRows entered{{"Computer", "Gold", "Silver"}, {shownScore, 10, 10}, {8, -1, -1}};
        QCOMPARE(Stored(fx.shell.profile), kept ? entered : kReset);
    }

    // Two finishers in one round: no winners' dialog, nothing scored or written.
    void tieRecordsNothing() {
        test::PlayFixture& fx = *fx_;
        fx.Configure({.pieces = 1});
        CVeskDoc& doc = fx.Doc();
        fx.FirstHomeAndSeat2At(2);
        fx.TurnOf(2, 2);
        ModalScript script;
        script.Then([](QDialog& dialog) { test::Press(dialog, "rejectButton"); });
        fx.DoubleClick(fx.PiecePoint(2, 0));

        QCOMPARE(doc.state.nFinished, 2);
        QCOMPARE(script.seen, QStringList{kGameOverTitle});
        QCOMPARE(doc.scores.tables.allTime, kFirstRun);
        QCOMPARE(doc.scores.tables.session.score, (std::array<int, 3>{0, 0, 0}));
        QCOMPARE(Stored(fx.shell.profile), kNothingStored);
    }

    // "Score &Board..." from the menu shows the document's tables; every close writes them,
    // OK and Escape keep them, "&Reset Score" resets both tables.
    void scoreBoardFromTheMenu_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("OK") << 0 << true;
        QTest::newRow("Escape") << 1 << true;
        QTest::newRow("Reset Score") << 2 << false;
    }
    void scoreBoardFromTheMenu() {
        QFETCH(int, answer);
        QFETCH(bool, kept);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        const ScoreRows table{{"Ann", "Bob", "Bronze"}, {900, 400, 10}, {2, 8, -1}};
        for (int r = 0; r < kScoreRows; ++r) {
            doc.scores.tables.allTime.name[r] = table.name[r];
            doc.scores.tables.allTime.score[r] = table.score[r];
            doc.scores.tables.allTime.photo[r] = table.photo[r];
        }
        doc.scores.tables.session.name[0] = "Ann";
        doc.scores.tables.session.score[0] = 900;
        QAction* item = test::MenuItem(fx.Frame(), QStringLiteral("Score &Board..."));
        QVERIFY(item != nullptr);
        QVERIFY(item->isEnabled());

        ModalScript script;
        script.Then([answer](QDialog& dialog) {
            auto* circle = qobject_cast<CWinnersCircleDlg*>(&dialog);
            QVERIFY(circle != nullptr);
            QCOMPARE(circle->allTimeRows()->nameBox(1)->text(), QStringLiteral("Bob"));
            QCOMPARE(circle->sessionRows()->nameBox(0)->text(), QStringLiteral("Ann"));
            if (answer == 1) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                test::Press(dialog, answer == 0 ? "okButton" : "resetButton");
            }
        });
        item->trigger();
        QCOMPARE(script.seen, QStringList{kCircleTitle});
        QCOMPARE(Stored(fx.shell.profile), kept ? table : kReset);
        QCOMPARE(doc.scores.tables.session.name[0], kept ? std::string("Ann") : std::string());
        QCOMPARE(doc.scores.tables.session.score[0], kept ? 900 : 0);
    }
};

QTEST_MAIN(WinTest)
#include "tst_win.moc"
