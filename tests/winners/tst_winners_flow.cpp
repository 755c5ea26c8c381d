// RecordWin and ShowScoreBoard through the real modal dialogs, and TOLVIX.INI after each close.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_support.h"
#include "dialogs/score_rows.h"
#include "dialogs/winners_dlgs.h"
#include "platform/profile.h"
#include "support/fakes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tolvix::test {

namespace {

// The all-time table as TOLVIX.INI holds it now.
ScoreRows StoredAllTime(const ProfileStore& profile) {
    // Loads the profile anew on each call, so the rows are what was stored and not what the
    // document holds in memory.
    const ProfileData data = profile.Load();
    ScoreRows rows;
    for (int r = 0; r < kScoreRows; ++r) {
        const std::string n = std::to_string(r);
        // The fallbacks, ? and -999, match no expected row, so a key that was never written fails
        // the comparison.
        rows.name[r] = data.ReadString(kProfileSection, "OldWinner" + n, "?");
        rows.score[r] = data.ReadInt(kProfileSection, "OldScore" + n, -999);
        rows.photo[r] = data.ReadInt(kProfileSection, "WinnerImages" + n, -999);
    }
    return rows;
}

ScoreRows Rows(std::array<std::string, 3> names, ScoreValues scores, ScoreValues photos) {
    return {std::move(names), scores, photos};
}

} // namespace

// Each test first registers its answer with AnswerNextModal and then makes the call that opens the
// dialog. The order matters: that call returns only once the dialog has closed, so an answer
// registered after it would come too late. The stored table is read when the call is back.
class TestWinnersFlow : public QObject {
    Q_OBJECT

  private:
    PhotoSet photos = TestPhotos();
    // Made anew by init, so no document, profile or message passes from one test to the next.
    std::unique_ptr<DocHarness> harness;
    int repaints = 0;

    // A two-player game just won by seat 0 with a lead of 12.96 (a score of 1300).
    CVeskDoc& WonGame(bool human) {
        CVeskDoc& d = harness->MakeDoc();
        // This flag decides which dialog RecordWin opens: the winner's for a human in seat 0, the
        // computer's otherwise.
        d.isHuman = {human ? 1 : 0, 0, 0, 0};
        d.state.gameStarted = d.state.gameOver = 1;
        d.state.nFinished = 1;
        d.state.finishOrder = {0, -1, -1, -1};
        d.state.curPlayer = 0;
        // The lead is 20.0 for seat 0 less 7.04 for seat 2, which gives 12.96.
        d.AdoptStandings({20.0, 0.0, 7.04, 0.0});
        return d;
    }
    QtWinnersDialogs Dialogs() {
        // The callback counts in repaints, which lets a test see that the flow asked for a
        // repaint.
        return QtWinnersDialogs(nullptr, &photos, harness->notifier, [this] { ++repaints; });
    }

  private slots:
    void init() {
        harness = std::make_unique<DocHarness>();
        repaints = 0;
    }

    void humanWinnerTypesANameThatIsStored() {
        CVeskDoc& d = WonGame(true);
        QtWinnersDialogs dialogs = Dialogs();
        AnswerNextModal([](QDialog& dialog) {
            auto* winner = qobject_cast<CWinnerDlg*>(&dialog);
            QVERIFY(winner != nullptr);
            QTest::keyClicks(winner->nameBox(), "Ann");
            QCOMPARE(winner->allTimeRows()->nameBox(0)->text(), QStringLiteral("Ann"));
            QTest::mouseClick(winner->okButton(), Qt::LeftButton);
        });
        RecordWin(d, dialogs);
        QCOMPARE(repaints, 1);
        QCOMPARE(d.scores.lastWinnerName, std::string("Ann"));
        // The stored table equals the preview: Ann in front with photo 0, Gold and Silver one row
        // down, Bronze gone.
        QCOMPARE(StoredAllTime(harness->profile),
                 Rows({"Ann", "Gold", "Silver"}, {1300, 10, 10}, {0, -1, -1}));
    }

    // The dialog already shows the computer's 1300 points in row 0 when Reset Score is clicked.
    // Afterwards neither that win nor the old 10 points are left: the three first names are stored
    // with 0.
    void computerWinResetByItsDialog() {
        CVeskDoc& d = WonGame(false);
        QtWinnersDialogs dialogs = Dialogs();
        AnswerNextModal([](QDialog& dialog) {
            auto* computer = qobject_cast<CComputerWinsDlg*>(&dialog);
            QVERIFY(computer != nullptr);
            QCOMPARE(computer->allTimeRows()->nameBox(0)->text(), QStringLiteral("Computer"));
            QCOMPARE(computer->scoreBox()->text(), QStringLiteral("1300"));
            QTest::mouseClick(computer->resetButton(), Qt::LeftButton);
        });
        RecordWin(d, dialogs);
        QCOMPARE(StoredAllTime(harness->profile),
                 Rows({"Gold", "Silver", "Bronze"}, {0, 0, 0}, {-1, -1, -1}));
    }

    void scoreBoardWritesTheTableAfterEveryClose() {
        // Written before MakeDoc, so that the document starts from it. Only row 0 has keys; the
        // other two rows come from the defaults.
        harness->WriteProfile("[Tolvix]\nOldWinner0=Ann\nOldScore0=900\nWinnerImages0=2\n");
        CVeskDoc& d = harness->MakeDoc();
        QtWinnersDialogs dialogs = Dialogs();
        const ScoreRows kept = Rows({"Ann", "Silver", "Bronze"}, {900, 10, 10}, {2, -1, -1});

        AnswerNextModal([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
        ShowScoreBoard(d, dialogs);
        // Silver and Bronze had no keys in the text above, so finding them here shows that closing
        // with Escape wrote the whole table.
        QCOMPARE(StoredAllTime(harness->profile), kept);

        AnswerNextModal([](QDialog& dialog) {
            QTest::mouseClick(qobject_cast<CWinnersCircleDlg*>(&dialog)->okButton(),
                              Qt::LeftButton);
        });
        ShowScoreBoard(d, dialogs);
        QCOMPARE(StoredAllTime(harness->profile), kept);

        AnswerNextModal([](QDialog& dialog) {
            QTest::mouseClick(qobject_cast<CWinnersCircleDlg*>(&dialog)->resetButton(),
                              Qt::LeftButton);
        });
        ShowScoreBoard(d, dialogs);
        QCOMPARE(StoredAllTime(harness->profile),
                 Rows({"Gold", "Silver", "Bronze"}, {0, 0, 0}, {-1, -1, -1}));
    }
};

} // namespace tolvix::test

QTEST_MAIN(tolvix::test::TestWinnersFlow)
#include "tst_winners_flow.moc"
