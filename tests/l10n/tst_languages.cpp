// Choosing the language: the game's and Qt's translations and the help pages follow the locale;
// English and languages without a translation keep the program's own English.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"
#include "platform/qt_translate.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTranslator>
#include <memory>

using namespace tolvix;

namespace {

// A page that cannot be opened comes back as an empty string, so a missing page fails the caller's
// search for the language attribute and needs no check of its own.
QString HelpPage(const char* page) {
    QFile file(QStringLiteral(":/help/") + QLatin1String(page));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

constexpr const char* kPages[] = {"index.html", "rules.html", "playing.html", "computer.html",
                                  "files.html"};

} // namespace

// The member original_ copies the default locale when the test object is built, before any row
// runs, so cleanup() has an untouched value to put back.
class LanguagesTest : public QObject {
    Q_OBJECT

    QLocale original_;

  private slots:
    // Registers the help resources before any page is read; without this, resources linked in from
    // a static library may not be found under :/help/.
    void initTestCase() { Q_INIT_RESOURCE(help); }
    // Qt Test runs this after every data row, failed ones included, so a default locale changed in
    // one row does not reach the next.
    void cleanup() { QLocale::setDefault(original_); }

    void theLocalePicksEverything_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language"); // installed, empty for none
        QTest::addColumn<QString>("gameMenu");
        QTest::addColumn<QString>("qtClose"); // a word of Qt's own, from qtbase
        QTest::addColumn<QString>("helpLang");
        QTest::newRow("German") << "de_DE"
                                << "de"
                                << "&Spiel"
                                << "Schließen"
                                << "de";
        QTest::newRow("French") << "fr_FR"
                                << "fr"
                                << "&Partie"
                                << "Fermer"
                                << "fr";
        QTest::newRow("Spanish") << "es_ES"
                                 << "es"
                                 << "&Juego"
                                 << "Cerrar"
                                 << "es";
        // A regional variant shares the plain language's texts: de_CH expects the same four values
        // as de_DE.
        QTest::newRow("Swiss German") << "de_CH"
                                      << "de"
                                      << "&Spiel"
                                      << "Schließen"
                                      << "de";
        // No language is reported here, yet the help pages still say "en", which is why the two
        // have separate columns.
        QTest::newRow("English") << "en_GB"
                                 << ""
                                 << "&Game"
                                 << "Close"
                                 << "en";
        QTest::newRow("no translation") << "it_IT"
                                        << ""
                                        << "&Game"
                                        << "Close"
                                        << "en";
        QTest::newRow("C") << "C"
                           << ""
                           << "&Game"
                           << "Close"
                           << "en";
    }

    void theLocalePicksEverything() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, gameMenu);
        QFETCH(QString, qtClose);
        QFETCH(QString, helpLang);
        auto* translations = new Translations(*qApp, QLocale(locale));
        // A failing QCOMPARE returns from the function at once; the owner then still destroys the
        // translations, and otherwise keeps them alive through the lookups below.
        const std::unique_ptr<Translations> owner(translations);
        QCOMPARE(translations->Language(), language);
        // A lookup without a translation yields its source text, so the it_IT row expects "&Game"
        // itself.
        QCOMPARE(Translated(kMenuContext, "&Game"), gameMenu);
        // This context belongs to Qt, so the line checks Qt's catalogue separately from the
        // game's.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Close"), qtClose);
        for (const char* page : kPages) {
            const QString html = HelpPage(page);
            // For "fr" the page must contain lang="fr"; the page name is the failure message.
            QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(helpLang)), page);
        }
    }

    // English keeps its texts byte for byte: not even Qt's English (qtbase_en) is installed.
    void englishInstallsNothing() {
        const std::unique_ptr<Translations> english(new Translations(*qApp, QLocale("en_US")));
        // The search covers nested children too, so one translator anywhere below the object fails
        // the test.
        QVERIFY(english->findChildren<QTranslator*>().isEmpty());
    }
};

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
