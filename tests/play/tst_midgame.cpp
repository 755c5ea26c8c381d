// "&New" and "&Options..." from the real menu: when they ask, and what each answer leaves.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/options_dlg.h"
#include "modal_script.h"
#include "play_suite.h"
#include "winners/dialog_support.h"

#include <QAbstractButton>
#include <QButtonGroup>

using namespace tolvix;
using test::ModalScript;
using G = OptionGroup;

namespace {

const QString kOptionsTitle = QStringLiteral("Tolvix Options");
const QString kMidGameOptionsTitle =
    QStringLiteral("Can not change these options in the middle of a game!");
const QString kMidGameTitle =
    QStringLiteral("We are in the middle of a game! Would you like to...");

// How far the game has come when the command is given.
enum class Stage { NotStarted, Started, ThrowShowing, Over };

// nCells of each board: square 3, 5, 7, then circle 3, 5, 7.
int CellsOf(int shape, int size) {
    constexpr int kCells[2][3] = {{9, 25, 49}, {17, 33, 49}};
    return kCells[shape][(size - 3) / 2];
}

// A radio button answers a click on its mark or its text only.
void ClickRadio(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

struct Click {
    G group;
    int position;
};

// Choices made in the Options dialog, from the start settings (Medium, square, 2 pieces, 2 of
// 2 humans, throw 6, level Medium).
const QList<Click> kFewerPieces{{G::Pieces, 0}};
const QList<Click> kExpertOnly{{G::Level, 2}};
const QList<Click> kAllSeven{{G::BoardSize, 2},    {G::Shape, 1},  {G::Pieces, 3},
                             {G::TotalPlayers, 2}, {G::Humans, 2}, {G::Level, 2},
                             {G::MaxThrow, 2}};

// Dialog 120's answers: its first button, its second, or Escape.
enum class Reply { None, NewGame, Ignore, Escape };

void Give(QDialog& dialog, Reply reply) {
    if (reply == Reply::Escape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
        test::Press(dialog, reply == Reply::NewGame ? "acceptButton" : "rejectButton");
    }
}

} // namespace

Q_DECLARE_METATYPE(Stage)
Q_DECLARE_METATYPE(Reply)
Q_DECLARE_METATYPE(Click)

class MidGameTest : public test::PlaySuite {
    Q_OBJECT

  public:
    MidGameTest() : PlaySuite(Dialogs::Real) {}

  private:
    // The start settings with seat 0's first piece on the board, brought to `stage`.
    void BringTo(Stage stage) {
        test::PlayFixture& fx = *fx_;
        fx.Configure({});
        CVeskDoc& doc = fx.Doc();
        // Photos off: a changed human count is then corrected in place; with photos shown it
        // opens Select Players, which the players' command tests cover.
        doc.settings.DisplayPhotos = false;
        fx.Put(0, {20});
        switch (stage) {
        case Stage::NotStarted:
            fx.SettleAll();
            break;
        case Stage::Started:
            fx.TurnOf(0);
            break;
        case Stage::ThrowShowing:
            fx.TurnOf(0, 3);
            break;
        case Stage::Over:
            fx.TurnOf(0);
            doc.state.gameOver = fx.Flags().endShown = 1;
            break;
        }
    }
    // The menu item with this text, as a click on it would.
    void Choose(const char* text) {
        QAction* item = test::MenuItem(fx_->Frame(), QString::fromLatin1(text));
        QVERIFY2(item != nullptr && item->isEnabled(), text);
        item->trigger();
    }

  private slots:
    // "&Options..." from the menu bar. A change of the board, pieces, players or throw while
    // a game runs asks dialog 120: a new game with the changes, or every one of the seven
    // values put back and the game going on. Before the start and after the end it asks
    // nothing. A level alone keeps the game.
    void optionsDuringTheGame_data() {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<QList<Click>>("clicks");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("newGame");
        QTest::newRow("not started")
            << Stage::NotStarted << kFewerPieces << true << Reply::None << true;
        QTest::newRow("started, new game")
            << Stage::Started << kFewerPieces << true << Reply::NewGame << true;
        QTest::newRow("throw showing, new game")
            << Stage::ThrowShowing << kFewerPieces << true << Reply::NewGame << true;
        QTest::newRow("throw showing, ignore all seven")
            << Stage::ThrowShowing << kAllSeven << true << Reply::Ignore << false;
        QTest::newRow("started, Escape ignores")
            << Stage::Started << kAllSeven << true << Reply::Escape << false;
        QTest::newRow("level only")
            << Stage::ThrowShowing << kExpertOnly << true << Reply::None << false;
        QTest::newRow("game over") << Stage::Over << kAllSeven << true << Reply::None << true;
        QTest::newRow("cancel") << Stage::ThrowShowing << kAllSeven << false << Reply::None
                                << false;
    }
    void optionsDuringTheGame() {
        QFETCH(Stage, stage);
        QFETCH(QList<Click>, clicks);
        QFETCH(bool, ok);
        QFETCH(Reply, reply);
        QFETCH(bool, newGame);
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        BringTo(stage);
        const OptionValues before = OptionsOf(doc);
        const auto positions = doc.state.piecePos;
        const int gameStarted = doc.state.gameStarted;

        ModalScript script;
        OptionValues chosen;
        script.Then([&](QDialog& dialog) {
            auto* options = qobject_cast<COptionsDlg*>(&dialog);
            QVERIFY(options != nullptr);
            QCOMPARE(options->parentWidget(), &fx.Frame());
            QCOMPARE(options->Choices(), ChoicesFor(before));
            for (const Click& c : clicks) {
                ClickRadio(options->group(c.group)->button(c.position));
            }
            chosen = ApplyChoices(options->Choices(), before);
            test::Press(dialog, ok ? "okButton" : "cancelButton");
        });
        if (reply != Reply::None) {
            script.Then([reply](QDialog& dialog) { Give(dialog, reply); });
        }
        Choose("&Options...");

        QVERIFY(script.AllAnswered());
        QStringList asked{kOptionsTitle};
        if (reply != Reply::None) {
            asked << kMidGameOptionsTitle;
        }
        QCOMPARE(script.seen, asked);
        QCOMPARE(fx.shell.questions.midGameAsked, 0); // "&New"'s question never comes
        const bool changed = ok && !(reply == Reply::Ignore || reply == Reply::Escape);
        QCOMPARE(OptionsOf(doc), changed ? chosen : before);
        QCOMPARE(doc.state.gameStarted, newGame ? 0 : gameStarted);
        QCOMPARE(doc.state.piecePos[0][0], newGame ? doc.nCells : positions[0][0]);
        QCOMPARE(doc.state.piecePos == positions, !newGame);
        if (newGame) {
            QCOMPARE(doc.settings.nPieces, chosen.nPieces);
            QCOMPARE(doc.nCells, CellsOf(chosen.boardShape, chosen.boardSize));
        }
    }

    // Changing only the level in a running game repaints the board at once: at Expert the
    // cell labels leave the board.
    void levelAloneRepaintsTheLabels() {
        test::PlayFixture& fx = *fx_;
        CVeskDoc& doc = fx.Doc();
        BringTo(Stage::ThrowShowing);
        const QImage before = fx.View().display().screen().copy();
        ModalScript script;
        script.Then([](QDialog& dialog) {
            ClickRadio(qobject_cast<COptionsDlg*>(&dialog)->group(G::Level)->button(2));
            test::Press(dialog, "okButton");
        });
        Choose("&Options...");
        QCOMPARE(LevelNumber(doc.settings.PlayLevel), 2);
        QVERIFY(fx.View().display().screen() != before);
        QCOMPARE(doc.state.stage, TurnStage::Thrown);

        // Back to Medium: the labels return exactly as they were.
        script.Then([](QDialog& dialog) {
            ClickRadio(qobject_cast<COptionsDlg*>(&dialog)->group(G::Level)->button(1));
            test::Press(dialog, "okButton");
        });
        Choose("&Options...");
        QCOMPARE(script.seen, (QStringList{kOptionsTitle, kOptionsTitle}));
        QCOMPARE(fx.View().display().screen(), before);
    }

    // "&New" from the menu and F2 ask "We are in the middle of a game!" once a game has
    // started and until it is over; "&Continue Current Game" and Escape keep the game.
    void newDuringTheGame_data() {
        QTest::addColumn<Stage>("stage");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("newGame");
        QTest::newRow("not started") << Stage::NotStarted << Reply::None << true;
        QTest::newRow("started, new game") << Stage::Started << Reply::NewGame << true;
        QTest::newRow("throw showing, continue") << Stage::ThrowShowing << Reply::Ignore << false;
        QTest::newRow("throw showing, Escape") << Stage::ThrowShowing << Reply::Escape << false;
        QTest::newRow("game over") << Stage::Over << Reply::None << true;
    }
    void newDuringTheGame() {
        QFETCH(Stage, stage);
        QFETCH(Reply, reply);
        QFETCH(bool, newGame);
        for (const bool byKey : {false, true}) {
            test::PlayFixture& fx = *fx_;
            CVeskDoc& doc = fx.Doc();
            BringTo(stage);
            const int awaiting = (doc.state.stage == TurnStage::Thrown ? 1 : 0);
            ModalScript script;
            if (reply != Reply::None) {
                script.Then([reply](QDialog& dialog) { Give(dialog, reply); });
            }
            if (byKey) {
                // As the window manager does once the previous round's dialog closed.
                fx.Frame().activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&fx.Frame()));
                fx.Key(Qt::Key_F2);
            } else {
                Choose("&New\tF2, Ctrl+N");
            }
            QVERIFY(script.AllAnswered());
            QCOMPARE(script.seen,
                     reply == Reply::None ? QStringList() : QStringList{kMidGameTitle});
            QCOMPARE(doc.state.piecePos[0][0], newGame ? doc.nCells : 20);
            QCOMPARE(doc.state.gameOver, 0);
            if (!newGame) {
                QCOMPARE(doc.state.gameStarted, 1);
                QCOMPARE(doc.state.stage == TurnStage::Thrown ? 1 : 0, awaiting);
            }
        }
    }
};

QTEST_MAIN(MidGameTest)
#include "tst_midgame.moc"
