// The test locale over the program: every menu text, status text, dialog text and message must
// come through a translation the .ts files hold.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainfrm.h"
#include "app/status_bar.h"
#include "control/veskview.h"
#include "dialog_walk.h"
#include "dialogs/help_window.h"
#include "display/geometry_tables.h"
#include "game/score_table.h"
#include "marking_translator.h"
#include "platform/qt_translate.h"

#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tolvix;
using namespace tolvix::test;

namespace {

QStringList Unmarked(const QStringList& texts) {
    QStringList bad;
    for (const QString& text : texts) {
        if (HasWords(text) && !Marked(text)) {
            bad << text;
        }
    }
    return bad;
}

} // namespace

class MarkedTextsTest : public QObject {
    Q_OBJECT

    QTemporaryDir config_;
    std::unique_ptr<MarkingTranslator> marks_;

    QString PaneOf(DialogShell& s) { return s.Frame().findChild<CGameStatusBar*>()->PaneText(); }

  private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        marks_ = std::make_unique<MarkingTranslator>(TsPath("de"));
        QCoreApplication::installTranslator(marks_.get());
    }

    // Whatever a test looked up, the .ts files must hold it.
    void cleanup() {
        const QStringList missing = marks_->Missing();
        marks_->ClearMissing();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }

    void menusAndTheirPrompts() {
        DialogShell s;
        QStringList texts;
        for (QAction* top : s.Frame().menuBar()->actions()) {
            texts << top->text() << top->statusTip();
            if (top->menu() != nullptr) {
                for (QAction* item : top->menu()->actions()) {
                    texts << item->text() << item->statusTip();
                }
            }
        }
        QVERIFY(texts.size() > 20);
        QVERIFY2(Unmarked(texts).isEmpty(), qPrintable(Unmarked(texts).join(QStringLiteral("; "))));
    }

    // The status pane through a game's first steps, from the board and from the controller.
    void statusTexts() {
        DialogShell s;
        CVeskView& view = s.Frame().view();
        QStringList panes;
        const auto note = [&] { // what the step wrote, then what the board's repaint wrote
            panes << PaneOf(s);
            QCoreApplication::processEvents();
            panes << PaneOf(s);
        };
        note(); // the board's invitation to start
        view.OnHint();
        note(); // a hint asked for before the start
        view.OnStart();
        note();
        for (int tick = 0; tick < 20 && view.doc().isHuman[view.doc().state.curPlayer] == 0;
             ++tick) {
            view.OnTurnTimer();
            note(); // the computer's turns, until the human's
        }
        view.OnHint();
        note(); // a hint asked for before the throw
        view.controller().TakeThrow();
        note();
        view.OnHint();
        note(); // how to move the piece the hint points at
        s.Frame().OnDemo();
        for (int tick = 0; tick < 40; ++tick) {
            view.OnTurnTimer();
            note(); // the demonstration's texts
        }
        QVERIFY2(Unmarked(panes).isEmpty(), qPrintable(Unmarked(panes).join(QStringLiteral("; "))));
    }

    void dialogTexts_data() {
        QTest::addColumn<int>("index");
        const auto dialogs = AllDialogs();
        for (std::size_t i = 0; i < dialogs.size(); ++i) {
            QTest::newRow(dialogs[i].name) << static_cast<int>(i);
        }
    }

    void dialogTexts() {
        QFETCH(int, index);
        DialogShell s;
        const DialogLook look = LookAtDialog(s, AllDialogs()[static_cast<std::size_t>(index)].open);
        QVERIFY(look.seen);
        QVERIFY2(Unmarked(look.texts).isEmpty(),
                 qPrintable(Unmarked(look.texts).join(QStringLiteral("; "))));
    }

    void helpWindowTitle() {
        DialogShell s;
        s.Frame().view().OnRulesOfTheGame();
        auto* help = s.Frame().findChild<HelpWindow*>();
        QVERIFY(help != nullptr);
        QVERIFY2(Unmarked(ShownTexts(*help)).isEmpty(),
                 qPrintable(Unmarked(ShownTexts(*help)).join(QStringLiteral("; "))));
    }

    // The model has no Qt: its words are listed again for lupdate, and must stay the same.
    void modelMessages_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("colour depth") << QString::fromLatin1(geometry::kColourDepthWarning);
        QTest::newRow("name too long")
            << QString::fromUtf8(kNameTooLongMessage.data(), kNameTooLongMessage.size());
        QTest::newRow("computer") << QString::fromUtf8(kComputerName.data(), kComputerName.size());
    }

    void modelMessages() {
        QFETCH(QString, text);
        QVERIFY2(Marked(Translated(kMessageContext, text.toStdString())), qPrintable(text));
    }
};

QTEST_MAIN(MarkedTextsTest)
#include "tst_marked_texts.moc"
