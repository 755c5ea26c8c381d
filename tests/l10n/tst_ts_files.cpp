// The translation files: complete, the same messages in every language, placeholders, keys kept.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ts_files.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace tolvix::test;

namespace {

// The %1, %2... of a text, sorted: a translation must use every one its source has.
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression kPlaceholder(QStringLiteral("%[0-9]+"));
    for (const auto& match : kPlaceholder.globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    return found;
}

// True when a text has a keyboard accelerator: an '&' before a letter or digit ("&&" is a
// plain '&', and so is one before a blank, as in a status prompt).
bool HasAccelerator(const QString& text) {
    QString rest = text;
    rest.remove(QStringLiteral("&&"));
    static const QRegularExpression kAccelerator(QStringLiteral("&\\w"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
    return rest.contains(kAccelerator);
}

// What stands after a tab in a menu text: the shortcut, the same in every language.
QString ShortcutPart(const QString& text) {
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : text.mid(tab);
}

} // namespace

class TsFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyEntryIsFinishedAndKeepsItsForm_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }

    // An unfinished, vanished or empty entry would show English (or nothing) in that language;
    // a lost %1 drops a number, a lost '&' a key, a changed shortcut part lies about the key.
    void everyEntryIsFinishedAndKeepsItsForm() {
        QFETCH(QString, language);
        QString error;
        const auto messages = ReadTsFile(TsPath(language.toLatin1().constData()), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.empty());
        for (const TsMessage& m : messages) {
            const QString where = m.context + QStringLiteral(" | ") + m.source;
            QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QStringLiteral(": ") + where));
            QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(where));
            QCOMPARE(Placeholders(m.translation), Placeholders(m.source));
            QVERIFY2(HasAccelerator(m.translation) == HasAccelerator(m.source), qPrintable(where));
            QCOMPARE(ShortcutPart(m.translation), ShortcutPart(m.source));
        }
    }

    // Every language translates the same texts: one left behind by lupdate shows English.
    void theLanguagesHoldTheSameTexts() {
        QSet<QString> german;
        for (const TsMessage& m : ReadTsFile(TsPath("de"))) {
            german.insert(m.context + QLatin1Char('|') + m.source);
        }
        for (const char* language : {"fr", "es"}) {
            QSet<QString> other;
            for (const TsMessage& m : ReadTsFile(TsPath(language))) {
                other.insert(m.context + QLatin1Char('|') + m.source);
            }
            QCOMPARE(other, german);
        }
    }
};

QTEST_GUILESS_MAIN(TsFilesTest)
#include "tst_ts_files.moc"
