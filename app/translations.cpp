// Choosing the user's language and installing its translations.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tolvix {

namespace {

constexpr const char* kGameTranslations = ":/i18n";

} // namespace

void Translations::Install(QCoreApplication& app, std::unique_ptr<QTranslator> translator) {
    translator->setParent(this); // removed from the application when this goes
    app.installTranslator(translator.release());
}

Translations::Translations(QCoreApplication& app, const QLocale& locale) : QObject(&app) {
    for (const QString& name : locale.uiLanguages()) {
        const QLocale candidate(name);
        if (candidate.language() == QLocale::English) {
            QLocale::setDefault(candidate);
            return;
        }
        const QString code = QLocale::languageToCode(candidate.language());
        auto game = std::make_unique<QTranslator>();
        if (!game->load(QStringLiteral("tolvix_") + code, QString::fromLatin1(kGameTranslations))) {
            continue;
        }
        Install(app, std::move(game));
        // Qt's own words (the buttons of standard boxes, the line edit's menu) follow the game.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + code,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            Install(app, std::move(qt));
        }
        language_ = code;
        QLocale::setDefault(candidate);
        return;
    }
}

} // namespace tolvix
