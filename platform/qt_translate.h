// Looking up the words of our text tables in the installed translations.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>
#include <string_view>

namespace tolvix {

// Translation contexts of the text tables (QT_TRANSLATE_NOOP marks their entries).
inline constexpr const char* kMenuContext = "Menu";
inline constexpr const char* kPlayContext = "PlayTexts";
inline constexpr const char* kBoardContext = "BoardTexts";
inline constexpr const char* kMessageContext = "Messages";

// The translation of `source` in `context`; the source itself, unchanged, when none is installed.
inline QString Translated(const char* context, std::string_view source) {
    return QCoreApplication::translate(context, std::string(source).c_str());
}

} // namespace tolvix
