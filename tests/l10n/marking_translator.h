// A test locale: every text the .ts files know comes back between markers, and every lookup of a
// text they do not know is noted, so that words on screen without markers never went through a
// translation and a noted lookup is a text lupdate has not brought into the .ts files.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ts_files.h"

#include <QSet>
#include <QString>
#include <QTranslator>

namespace tolvix::test {

inline const QString kMarkOpen = QStringLiteral("\u27e6");
inline const QString kMarkClose = QStringLiteral("\u27e7");

// True when the text shows as translated: it starts inside the markers.
inline bool Marked(const QString& text) {
    return text.startsWith(kMarkOpen) && text.contains(kMarkClose);
}

// True when a text on screen is words to translate, not a number, a name or a row of stars.
inline bool HasWords(const QString& text) {
    int letters = 0;
    for (const QChar c : text) {
        letters += c.isLetter() ? 1 : 0;
    }
    return letters >= 2;
}

class MarkingTranslator : public QTranslator {
  public:
    explicit MarkingTranslator(const QString& tsPath) {
        for (const TsMessage& m : ReadTsFile(tsPath)) {
            known_.insert(Key(m.context, m.source));
            contexts_.insert(m.context);
        }
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        const QString text = QString::fromUtf8(source);
        if (text.trimmed().isEmpty()) {
            return {}; // the blanks that clear a pane or a caption are not words
        }
        const QString ctx = QString::fromUtf8(context);
        if (known_.contains(Key(ctx, text))) {
            return kMarkOpen + text + kMarkClose;
        }
        // Qt's own classes look up their words too; ours are the contexts of the .ts files
        // and the classes of our namespace.
        if (contexts_.contains(ctx) || ctx.startsWith(QLatin1String("tolvix::"))) {
            missing_.insert(Key(ctx, text));
        }
        return {};
    }

    // The lookups of our texts that the .ts files lack, as "context | source".
    QStringList Missing() const {
        QStringList list(missing_.begin(), missing_.end());
        list.sort();
        return list;
    }

    void ClearMissing() { missing_.clear(); }

  private:
    static QString Key(const QString& context, const QString& source) {
        return context + QStringLiteral(" | ") + source;
    }

    QSet<QString> known_;
    QSet<QString> contexts_;
    mutable QSet<QString> missing_;
};

} // namespace tolvix::test
