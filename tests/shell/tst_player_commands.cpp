// "Select &Players..." and "Select  &Colors..." from the menu, and the Options dialog's way there.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"
#include "app/mainfrm.h"
#include "app/status_bar.h"
#include "control/veskview.h"
#include "dialogs/answers.h"
#include "dialogs/options_dlg.h"
#include "dialogs/players_logic.h"
#include "shell_suite.h"
#include "winners/dialog_support.h"

#include <QButtonGroup>
#include <QScreen>
#include <QTest>
#include <optional>

using namespace tolvix;

namespace {

using Flags = std::array<int, kPlayerPhotos>;
constexpr PhotoAvailability kAllPictures{true, true, true, true, true, true, true, true};

} // namespace

class PlayerCommandsTest : public test::ShellSuite {
    Q_OBJECT

  public:
    PlayerCommandsTest() : ShellSuite(Session::Started) {}

  private:
    // The players dialog as a user fills it: photo 1 ticked and four players, then OK or not.
    void ScriptPlayers(bool ok) {
        fx_->questions.selectPlayers = [ok](CVeskDoc& doc) {
            PlayerChoices shown = PlayerChoicesOf(doc);
            shown.include[1] = 1;
            shown = ApplyPlayerClick(doc, shown, 1, kAllPictures);
            shown.totalPlayers = 2;
            ApplyPlayerClick(doc, shown, 0, kAllPictures);
            return ok;
        };
    }

    // The colour of each score cell as the screen shows it (the window's pixels as last
    // painted, not a fresh rendering), taken beside the cell's figure.
    PerSeat<QColor> ShownScoreColours() {
        const CGameStatusBar& bar = Frame().statusBar();
        const QImage shown = Frame().screen()->grabWindow(Frame().winId()).toImage();
        PerSeat<QColor> colours;
        for (int k = 0; k < kSeats; ++k) {
            const QRect cell = bar.ScoreCellRect(k);
            const QPoint at = bar.mapTo(&Frame(), QPoint(cell.left() + 2, cell.bottom() - 1));
            colours[static_cast<std::size_t>(k)] = shown.pixelColor(at);
        }
        return colours;
    }

  private slots:
    void selectPlayers_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("applyChanges");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("newGame");
        QTest::newRow("cancel") << false << false << false << 0 << false;
        QTest::newRow("cancel during a game") << true << false << true << 0 << false;
        QTest::newRow("ok before a game") << false << true << false << 0 << true;
        QTest::newRow("ok during a game, new game") << true << true << true << 1 << true;
        QTest::newRow("ok during a game, ignore") << true << true << false << 1 << false;
    }

    void selectPlayers() {
        QFETCH(bool, running);
        QFETCH(bool, ok);
        QFETCH(bool, applyChanges);
        QFETCH(int, asked);
        QFETCH(bool, newGame);
        CVeskDoc& d = Doc();
        QCOMPARE(d.settings.player, (Flags{1, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(d.settings.nPlayers, 2);
        d.state.gameStarted = running ? 1 : 0;
        d.settings.color = {1, 1, 2, 3}; // the dialog's clicks make them distinct, and that stays
        d.UpdateSeatColours();
        Frame().RepaintScores();
        QCoreApplication::processEvents();
        ScriptPlayers(ok);
        fx_->questions.applyChanges = applyChanges;

        Frame().Dispatch(cmd::kSelectPlayers);
        QVERIFY(d.settings.color != (PerSeat<int>{1, 1, 2, 3}));
        // The board (its routes) and the score cells show the colours as they now stand.
        QCOMPARE(Frame().view().PendingRegion().boundingRect(), Frame().view().rect());
        QCoreApplication::processEvents();
        PerSeat<QColor> colours;
        for (int k = 0; k < kSeats; ++k) {
            const Rgb c = d.settings.seatColour[static_cast<std::size_t>(k)];
            colours[static_cast<std::size_t>(k)] = QColor(c.r, c.g, c.b);
        }
        QCOMPARE(ShownScoreColours(), colours);
        QCOMPARE(fx_->questions.playersShown, 1);
        QCOMPARE(fx_->questions.changesAsked, asked);
        if (newGame) {
            QCOMPARE(d.settings.player, (Flags{1, 1, 0, 0, 0, 0, 0, 0}));
            QCOMPARE(d.settings.nPlayers, 4);
            QCOMPARE(d.settings.nHumans, 2);
            QCOMPARE(d.isHuman, (PerSeat<int>{1, 0, 1, 0})); // the new game has both humans
            QCOMPARE(d.state.gameStarted, 0);
        } else {
            QCOMPARE(d.settings.player, (Flags{1, 0, 0, 0, 0, 0, 0, 0}));
            QCOMPARE(d.settings.nPlayers, 2);
            QCOMPARE(d.settings.nHumans, 1);
            QCOMPARE(d.isHuman, (PerSeat<int>{1, 0, 0, 0}));
            QCOMPARE(d.state.gameStarted, running ? 1 : 0);
        }
    }

    void selectColors() {
        for (const bool ok : {true, false}) {
            CVeskDoc& d = Doc();
            d.settings.Image = {0, 1, 2, 3};
            d.CommitImages();
            d.settings.color = {0, 1, 2, 3};
            d.UpdateSeatColours();
            Frame().RepaintScores();
            QCOMPARE(ShownScoreColours(),
                     (PerSeat<QColor>{Qt::red, Qt::cyan, Qt::yellow, Qt::magenta}));
            fx_->questions.selectColours = [ok](CVeskDoc& doc) -> std::optional<PerSeat<int>> {
                const PerSeat<int> opened = doc.settings.Image;
                ColourChoices shown = ColourChoicesOf(doc, opened);
                shown[0] = 2; // yellow for seat 0
                ApplyColourClick(doc, opened, shown, 0);
                if (!ok) {
                    return std::nullopt;
                }
                return PerSeat<int>{2, 3, 1, 0};
            };
            CVeskView& view = Frame().view();
            QCoreApplication::processEvents(); // nothing left to compose from before
            Frame().Dispatch(cmd::kSelectColors);
            // One human: seat 0 shows entry 0, the others follow the choices made distinct.
            const PerSeat<int> image = ok ? PerSeat<int>{0, 3, 1, 2} : PerSeat<int>{0, 1, 2, 3};
            QCOMPARE(d.settings.Image, image);
            QCOMPARE(d.settings.seatImage, image);
            QCOMPARE(d.settings.color, (PerSeat<int>{2, 1, 3, 0}));
            QCOMPARE(view.PendingRegion().boundingRect(), view.rect());
            // The score cells on the screen take the new colours at once, not at the next move.
            QCoreApplication::processEvents();
            QCOMPARE(ShownScoreColours(),
                     (PerSeat<QColor>{Qt::yellow, Qt::cyan, Qt::magenta, Qt::red}));
        }
        QCOMPARE(fx_->questions.coloursShown, 2);
    }

    void optionsHumanCountOpensSelectPlayersWhenPhotosShow() {
        for (const int photos : {1, 0}) {
            CVeskDoc& d = Doc();
            d.settings.DisplayPhotos = photos;
            ScriptPlayers(true);
            fx_->questions.playersShown = 0;
            OptionChoices shown;
            test::AnswerNextModal([&shown](QDialog& dialog) {
                auto& options = static_cast<COptionsDlg&>(dialog);
                test::ClickRadio(options.group(OptionGroup::Humans)->button(1));
                shown = options.Choices();
                dialog.reject(); // Cancel
            });
            Frame().Dispatch(cmd::kOptions);
            if (photos == 1) {
                // The selection made two humans of four players, and the dialog shows them.
                QCOMPARE(fx_->questions.playersShown, 1);
                QCOMPARE(shown.humans, 1);
                QCOMPARE(shown.totalPlayers, 2);
                QCOMPARE(d.settings.nHumans, 2); // what the selection did stays after Cancel
                d.settings.player = {1, 0, 0, 0, 0, 0, 0, 0};
                d.settings.nHumans = 1;
                d.settings.nPlayers = 2;
            } else {
                // Without photos two humans of two players is a plain correction.
                QCOMPARE(fx_->questions.playersShown, 0);
                QCOMPARE(shown.humans, 1);
                QCOMPARE(shown.totalPlayers, 0);
                QCOMPARE(d.settings.nHumans, 1);
            }
        }
    }
};

QTEST_MAIN(PlayerCommandsTest)
#include "tst_player_commands.moc"
