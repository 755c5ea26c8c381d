// What a screen reader learns from the painted board, and the names of every dialog control.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/play_texts.h"
#include "control/veskview.h"
#include "dialog_walk.h"
#include "display/paint_util.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QTest>

using namespace tolvix;
using namespace tolvix::test;

namespace {

// What a screen reader reads as the board's description.
QString Description(QWidget& view) {
    return QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Description);
}

} // namespace

class AccessibleBoardTest : public QObject {
    Q_OBJECT

    QTemporaryDir config_;

  private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    // Before the start only the status speaks; then the turn's colour; after a throw its value.
    void theBoardTellsTurnThrowAndStatus() {
        DialogShell s;
        CVeskView& view = s.Frame().view();
        CVeskDoc& doc = view.doc();
        QCoreApplication::processEvents();
        QCOMPARE(QAccessible::queryAccessibleInterface(&view)->text(QAccessible::Name),
                 QString::fromUtf8(text::kBoardName));
        QCOMPARE(Description(view), QString::fromUtf8(paint::text::kStatusStart));

        view.OnStart();
        for (int tick = 0; tick < 20 && doc.isHuman[doc.state.curPlayer] == 0; ++tick) {
            view.OnTurnTimer(); // the computer's turns, until the human's
        }
        QCOMPARE(doc.isHuman[doc.state.curPlayer], 1);
        const QString colour = QString::fromUtf8(text::kColourNames[static_cast<std::size_t>(
            paint::ColourIndexOf(doc, doc.state.curPlayer))]);
        const QString turn = QString::fromUtf8(text::kSeatToPlay).arg(colour);
        view.OnHint(); // asks for a throw first
        QCOMPARE(Description(view),
                 turn + QLatin1Char(' ') + QString::fromUtf8(text::kClickSquare));

        view.controller().TakeThrow();
        QCoreApplication::processEvents();
        QCOMPARE(doc.state.stage, TurnStage::Thrown);
        QVERIFY2(
            Description(view).startsWith(turn + QLatin1Char(' ') +
                                         QString::fromUtf8(text::kThrown).arg(doc.state.curThrow)),
            qPrintable(Description(view)));
    }

    void everyDialogControlHasAName_data() {
        QTest::addColumn<int>("index");
        const auto dialogs = AllDialogs();
        for (std::size_t i = 0; i < dialogs.size(); ++i) {
            QTest::newRow(dialogs[i].name) << static_cast<int>(i);
        }
    }

    void everyDialogControlHasAName() {
        QFETCH(int, index);
        DialogShell s;
        const DialogLook look = LookAtDialog(s, AllDialogs()[static_cast<std::size_t>(index)].open);
        QVERIFY(look.seen);
        QCOMPARE(look.unnamedControls, QStringList());
    }
};

QTEST_MAIN(AccessibleBoardTest)
#include "tst_accessible_board.moc"
