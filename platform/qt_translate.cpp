// The model's own words, marked for translation: the model has no Qt, so its texts are listed here.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_translate.h"

#include <QtGlobal>
#include <array>

namespace tolvix {

namespace {

// lupdate reads these; the entries must stay equal to the model's texts (a test checks that).
[[maybe_unused]] constexpr std::array kModelTexts{
    QT_TRANSLATE_NOOP("Messages", "Please reset your monitor to 256 or more colors so that the "
                                  "images can be displayed clearly"),
    QT_TRANSLATE_NOOP("Messages", "Please enter no more than %1 characters."),
    QT_TRANSLATE_NOOP("Messages", "Computer"),
};

} // namespace

} // namespace tolvix
