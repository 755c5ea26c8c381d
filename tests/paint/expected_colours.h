// The colours the board must show, written out here as the game describes them.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <array>

namespace tolvix::test::colours {

inline const QColor kGrey128(128, 128, 128);
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kNavy(0, 0, 30);
inline const QColor kBlue(0, 0, 255);
inline const QColor kDarkBlue(0, 0, 100);
inline const QColor kLightGrey(192, 192, 192);
inline const QColor kDarkGrey(64, 64, 64);
inline const QColor kOlive(192, 192, 0);

struct Family {
    QColor face, highlight, shadow;
};
// By colour index: red, cyan, yellow, magenta; the highlight is the seat colour itself.
inline const std::array<Family, 4> kSeat{{
    {QColor(192, 0, 0), QColor(255, 0, 0), QColor(64, 0, 0)},
    {QColor(0, 192, 192), QColor(0, 255, 255), QColor(0, 64, 64)},
    {QColor(192, 192, 0), QColor(255, 255, 0), QColor(64, 64, 0)},
    {QColor(192, 0, 192), QColor(255, 0, 255), QColor(64, 0, 64)},
}};
inline const Family kGreen{QColor(0, 192, 0), QColor(0, 255, 0), QColor(0, 64, 0)};
inline const Family kOpening{QColor(0, 0, 192), QColor(0, 0, 255), QColor(0, 0, 64)};

} // namespace tolvix::test::colours
