// The translations of the user's language: the game's own and Qt's, installed together.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <memory>

class QCoreApplication;
class QTranslator;

namespace tolvix {

// While it lives, the game's translation (tolvix_<language>.qm from the resources) and Qt's own
// (qtbase_<language>.qm) are installed in the application; destroying it removes both.
class Translations : public QObject {
    Q_OBJECT
  public:
    // Takes the first of `locale`'s UI languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG for
    // the system locale) that is English or has a game translation, and makes it the default
    // locale, which also picks the help pages. English installs nothing, so its texts stay the
    // sources; a language with no game translation installs nothing either.
    Translations(QCoreApplication& app, const QLocale& locale);

    // The language installed, as "de", "fr" or "es"; empty for none.
    QString Language() const { return language_; }

  private:
    void Install(QCoreApplication& app, std::unique_ptr<QTranslator> translator);

    QString language_;
};

} // namespace tolvix
