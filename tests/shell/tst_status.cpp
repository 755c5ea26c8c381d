// The status bar: score figures, which cells carry them, the pane colours, prompts painted at once.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/score_figures.h"
#include "app/status_bar.h"
#include "shell_suite.h"
#include "support/evaluation_access.h"
#include "support/fakes.h"

#include <QImage>
#include <QTest>
#include <cmath>
#include <limits>
#include <optional>

using namespace tolvix;

namespace {

// Checks the score figures first as text and then as pixels on a painted status bar. Each test
// gets a fresh document, and those that need scores call a shared set-up and then change only what
// they test. The text tests compare strings built straight from the document. The painting test
// grabs the bar into an image and judges it by counting dark pixels and by looking for areas of
// one exact colour.
int DarkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Black text counts, but the backgrounds do not: pure red sums to 255, cyan to 510 and
            // the pane's grey to 576, all above 200.
            dark += (c.red() + c.green() + c.blue() < 200) ? 1 : 0;
        }
    }
    return dark;
}

// The match is exact, so one pixel of a figure, even a blended edge, makes this false. An empty
// area gives true.
bool AllOf(const QImage& image, const QRect& area, const QColor& colour) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != colour) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class StatusBarTest : public test::SettingsSuite {
    Q_OBJECT

  private:
    std::optional<test::DocHarness> harness_;
    // Set in init() from the harness and valid only until cleanup().
    CVeskDoc* doc_ = nullptr;

    // Seats 1 and 3 get non-zero standings although two players use only seats 0 and 2, so a
    // figure shown for a seat out of play would be noticed. Seat 2 is the opener, but the game is
    // not started.
    void TwoPlayerPosition() {
        doc_->settings.nPlayers = 2;
        doc_->AdoptStandings({12.37, 5.0, -0.46, 7.0});
        doc_->settings.seatColour = {Rgb{255, 0, 0}, Rgb{0, 255, 255}, Rgb{255, 255, 0},
                                     Rgb{255, 0, 255}};
        doc_->state.firstPlayer = 2;
        doc_->state.gameStarted = 0;
        doc_->movable = {-1, -1, -1, -1};
    }

  private slots:
    // Qt Test runs this before each test function and again for each data row, so changes to the
    // document do not carry over.
    void init() {
        harness_.emplace();
        doc_ = &harness_->MakeDoc();
    }
    void cleanup() {
        doc_ = nullptr;
        harness_.reset();
    }

    void figureIsTenTimesTruncatedTowardZero_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("opener");
        QTest::addColumn<QString>("figure");
        QTest::newRow("12.37") << 12.37 << false << "123";
        // Ten times the value is -4.6, which truncates to -4; rounding down would give -5.
        QTest::newRow("-0.46") << -0.46 << false << "-4";
        QTest::newRow("-0.04 is 0, no minus") << -0.04 << false << "0";
        QTest::newRow("whole") << 3.0 << false << "30";
        QTest::newRow("opener") << 1.25 << true << "12*";
        QTest::newRow("negative opener") << -2.99 << true << "-29*";
        // Converting NaN or an out-of-range double to int is undefined in C++, so these rows pin
        // the results: 0 for NaN, the int limits for the rest.
        QTest::newRow("not a number") << std::nan("") << false << "0";
        QTest::newRow("too large") << 1e300 << false << "2147483647";
        QTest::newRow("too small")
            << -std::numeric_limits<double>::infinity() << false << "-2147483648";
    }
    void figureIsTenTimesTruncatedTowardZero() {
        QFETCH(double, value);
        QFETCH(bool, opener);
        QFETCH(QString, figure);
        QCOMPARE(QString::fromStdString(ScoreFigure(value, opener)), figure);
    }

    void cellsInPlayAndTheOpenersStar_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("started");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("two, not started") << 2 << 0 << QStringList{"123", "", "-4", ""};
        // The star needs both a started game and the opener's seat, here seat 2. A third player
        // brings in seat 1, a fourth seat 3.
        QTest::newRow("two, started") << 2 << 1 << QStringList{"123", "", "-4*", ""};
        QTest::newRow("three") << 3 << 1 << QStringList{"123", "50", "-4*", ""};
        QTest::newRow("four") << 4 << 0 << QStringList{"123", "50", "-4", "70"};
    }
    void cellsInPlayAndTheOpenersStar() {
        QFETCH(int, players);
        QFETCH(int, started);
        QFETCH(QStringList, texts);
        TwoPlayerPosition();
        doc_->settings.nPlayers = players;
        doc_->state.gameStarted = started;
        const auto cells = ScoreTexts(*doc_, -1);
        for (int k = 0; k < kSeats; ++k) {
            QCOMPARE(QString::fromStdString(cells[k]), texts[k]);
        }
    }

    // Over a movable piece the pane shows that candidate's standings; the last match counts,
    // and no hovered piece never matches the empty entries of the list.
    void hoveredPieceShowsItsCandidateStandings() {
        TwoPlayerPosition();
        // Piece 3 stands at entries 0 and 2, so entry 2 wins and its 2.5 shows as 25, not the 10
        // of entry 0. Entry 3 is empty, yet its 9.9 would show as 99 if -1 were matched.
        doc_->movable = {3, 1, 3, -1};
        test::EvaluationAccess::CandStanding(*doc_)[0] = {1.0, 0, 1.0, 0};
        test::EvaluationAccess::CandStanding(*doc_)[2] = {2.5, 0, -1.0, 0};
        test::EvaluationAccess::CandStanding(*doc_)[3] = {9.9, 0, 9.9, 0};
        QCOMPARE(HoveredCandidate(*doc_, -1), -1);
        QCOMPARE(QString::fromStdString(ScoreTexts(*doc_, -1)[0]), QStringLiteral("123"));
        QCOMPARE(HoveredCandidate(*doc_, 3), 2);
        QCOMPARE(QString::fromStdString(ScoreTexts(*doc_, 3)[0]), QStringLiteral("25"));
        QCOMPARE(QString::fromStdString(ScoreTexts(*doc_, 3)[2]), QStringLiteral("-10"));
        QCOMPARE(HoveredCandidate(*doc_, 2), -1); // hovered but not movable
    }

    // Rendered: four cells in the seat colours, figures written only in the cells in play,
    // the first pane grey with a black outline and its text.
    void paintedPanes() {
        TwoPlayerPosition();
        CGameStatusBar bar(*doc_, 1024 / 4, nullptr);
        bar.resize(900, 26);
        QCOMPARE(bar.ScorePaneRect().width(), 256);
        // QRect::right() is the last column inside the rectangle, so width - 3 leaves two columns
        // free, the same margin as at the left.
        QCOMPARE(bar.ScorePaneRect().right(), bar.width() - 3);
        QCOMPARE(bar.MessagePaneRect().left(), 2);
        QVERIFY(bar.MessagePaneRect().right() < bar.ScorePaneRect().left());

        const QImage image = bar.grab().toImage();
        const QColor colours[] = {Qt::red, Qt::cyan, Qt::yellow, Qt::magenta};
        for (int k = 0; k < kSeats; ++k) {
            const QRect cell = bar.ScoreCellRect(k);
            QCOMPARE(cell.width(), 64);
            const bool inPlay = k == 0 || k == 2;
            // Seats 0 and 2 must have something drawn over their colour; the other two cells must
            // be untouched.
            QCOMPARE(AllOf(image, cell, colours[k]), !inPlay);
            QCOMPARE(DarkPixels(image, cell) > 0, inPlay);
        }

        const QRect pane = bar.MessagePaneRect();
        // Leaves out the one-pixel black outline, which would otherwise count as dark text.
        const QRect inside = pane.adjusted(1, 1, -1, -1);
        QCOMPARE(image.pixelColor(pane.topLeft()), QColor(Qt::black));
        QCOMPARE(image.pixelColor(pane.bottomRight()), QColor(Qt::black));
        QVERIFY(AllOf(image, inside, QColor(192, 192, 192)));
        bar.SetPaneText(QStringLiteral("Computer's turn to throw"));
        QCOMPARE(bar.PaneText(), QStringLiteral("Computer's turn to throw"));
        const QImage written = bar.grab().toImage();
        QVERIFY(DarkPixels(written, inside) > 20);
        // The text starts at the pane's left edge, not centred.
        QVERIFY(DarkPixels(written, QRect(inside.left(), inside.top(), 40, inside.height())) > 0);
    }

    // The font's character cell is the pane's height.
    void paneFontFitsThePane_data() {
        QTest::addColumn<int>("height");
        QTest::newRow("12") << 12;
        QTest::newRow("20") << 20;
        QTest::newRow("40") << 40;
    }
    void paneFontFitsThePane() {
        QFETCH(int, height);
        const QFont font = CGameStatusBar::PaneFont(height);
        // QFont::family() returns the family asked for, while the metrics below come from the font
        // the system matched, so the height is checked as a range: 9 to 12 for a height of 12.
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        const int cell = QFontMetrics(font).height();
        QVERIFY(cell <= height);
        QVERIFY(cell >= height * 3 / 4);
    }
};

QTEST_MAIN(StatusBarTest)
#include "tst_status.moc"
