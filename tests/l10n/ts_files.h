// Reading the translation files: every message of a .ts file with its translation and state.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <vector>

namespace tolvix::test {

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type attribute: empty for a finished one
};

// The messages of `path` in file order; an unreadable or malformed file gives `error`.
inline std::vector<TsMessage> ReadTsFile(const QString& path, QString* error = nullptr) {
    std::vector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error != nullptr) {
            *error = file.errorString();
        }
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    if (xml.hasError() && error != nullptr) {
        *error = xml.errorString();
    }
    return messages;
}

inline QString TsPath(const char* language) {
    return QStringLiteral(TOLVIX_TS_DIR "/tolvix_%1.ts").arg(QLatin1String(language));
}

} // namespace tolvix::test
