// The unfinished game kept across sessions: saved at the end, offered, continued or discarded.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/status_bar.h"
#include "app/unfinished_game.h"
#include "platform/saved_game_file.h"
#include "shell_suite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <fstream>
#include <sstream>

using namespace tolvix;

class UnfinishedTest : public test::ShellSuite {
    Q_OBJECT

  private:
    std::filesystem::path File() const {
        return std::filesystem::path(config_.path().toStdString()) / "game";
    }

    std::string FileText() const {
        std::ifstream in(File());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A new session with its keeper, as the program starts.
    UnfinishedGame& StartSession() {
        keeper_.reset();
        fx_->Start();
        keeper_ = std::make_unique<UnfinishedGame>(File(), fx_->waits);
        keeper_->Offer(*fx_->session);
        return *keeper_;
    }

    // Two people's game on the 5 board, seat 2 to move by a 4, Undo back to seat 0's 3.
    void PlayedGame() {
        CVeskDoc& d = Doc();
        d.settings.player = {1, 1, 0, 0, 0, 0, 0, 0};
        d.settings.nHumans = 2;
        d.settings.nPieces = 2;
        d.NewGame();
        View().controller().StartGame(false);
        d.state.piecePos[0][0] = 20;
        d.state.piecePos[2][0] = 17;
        d.state.undo = {d.state.piecePos, 3, 0};
        d.state.undo.piecePos[0][0] = 23;
        d.state.curPlayer = 2;
        d.state.stage = TurnStage::Thrown;
        d.state.curThrow = 4;
    }

    // Answers the question with a key once it shows; returns its text.
    QString AnswerWith(Qt::Key key) {
        QString asked;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->text();
                QTest::keyClick(box, key);
            }
        });
        answer.start(20);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 5000); }();
        return asked;
    }

    // No test sees the game another kept.
    void SetUp() override {
        std::filesystem::path bad = File();
        bad += ".bad";
        std::filesystem::remove(File());
        std::filesystem::remove(bad);
    }
    void TearDown() override { keeper_.reset(); }

    std::unique_ptr<UnfinishedGame> keeper_;

  private slots:

    void aGameKeptAtTheEndComesBackOnEnter() {
        StartSession();
        PlayedGame();
        const SavedGame played = SavedGameOf(Doc());
        keeper_->Keep();
        const SaveReading kept = ReadSavedGame(FileText());
        QVERIFY2(kept.game.has_value(), kept.detail.c_str());
        QVERIFY(*kept.game == played);

        fx_->Stop();
        StartSession();
        QCOMPARE(AnswerWith(Qt::Key_Return), QStringLiteral("Continue the unfinished game?"));
        QVERIFY(Doc().state == played.state);
        QCOMPARE(Doc().settings.nHumans, 2);
        QCOMPARE(Doc().isHuman[2], 1);
        QVERIFY(!Doc().UndoAvailable()); // the throw waits for its move, as it did
        QVERIFY(Frame().statusBar().PaneText() != QStringLiteral("Click Start or Demo!"));
        QVERIFY(!std::filesystem::exists(File())); // the game lives in the session now
        keeper_->Keep();
        QVERIFY(std::filesystem::exists(File())); // and is kept again at this end
    }

    void aMoveCutShortIsKeptAsTheGameStoodBeforeIt() {
        StartSession();
        PlayedGame();
        const SavedGame before = SavedGameOf(Doc());
        QTest::qWait(300); // the keeper notes the game between moves
        PlayFlags& flags = fx_->session->frame().view().controller().flags();
        flags.moveReady = 0; // the end came in the middle of the travel
        flags.pieceMoving = 1;
        Doc().state.piecePos[2][0] = 15;
        keeper_->Keep();
        const SaveReading kept = ReadSavedGame(FileText());
        QVERIFY2(kept.game.has_value(), kept.detail.c_str());
        QVERIFY(*kept.game == before);
    }

    void noDiscardsTheGameAndNothingUnfinishedIsKept() {
        StartSession();
        PlayedGame();
        keeper_->Keep();
        fx_->Stop();
        StartSession();
        AnswerWith(Qt::Key_Escape);
        QCOMPARE(Doc().state.gameStarted, 0);
        QVERIFY(!std::filesystem::exists(File()));
        keeper_->Keep();
        QVERIFY2(!std::filesystem::exists(File()), "a game not started is not kept");
        Doc().settings.nHumans = 0; // a demonstration
        Doc().state.gameStarted = 1;
        keeper_->Keep();
        QVERIFY(!std::filesystem::exists(File()));
    }

    void aBadFileIsSetAsideWithoutAQuestion() {
        { std::ofstream(File()) << "TolvixSavedGame 1\nboardSize 5\n"; }
        StartSession();
        QTest::qWait(300);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!std::filesystem::exists(File()));
        std::filesystem::path bad = File();
        bad += ".bad";
        QVERIFY(std::filesystem::exists(bad));
        QCOMPARE(Doc().state.gameStarted, 0);
    }
};

QTEST_MAIN(UnfinishedTest)
#include "tst_unfinished.moc"
