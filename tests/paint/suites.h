// The test classes of the paint suite, run one after another by main().
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <memory>

namespace tolvix::test {

std::unique_ptr<QObject> MakeBoardPaintTest();
std::unique_ptr<QObject> MakeClickMeTest();
std::unique_ptr<QObject> MakePaintSequenceTest();
std::unique_ptr<QObject> MakeFloodFillTest();
std::unique_ptr<QObject> MakeRoundStrokeTest();
std::unique_ptr<QObject> MakeHiDpiTest();
std::unique_ptr<QObject> MakePackedBoardTest();

} // namespace tolvix::test
