// Runs the test classes of the paint suite on the offscreen platform: paint_tests [Class] [args].
// SPDX-License-Identifier: GPL-3.0-or-later
#include "suites.h"

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A first argument naming a class runs that class alone (and the rest goes to Qt Test).
    const char* only = nullptr;
    std::vector<char*> args(argv, argv + argc);
    if (argc > 1 && std::strstr(argv[1], "Test") != nullptr && argv[1][0] != '-') {
        only = argv[1];
        args.erase(args.begin() + 1);
    }
    int failures = 0;
    int ran = 0;
    for (auto make : {tolvix::test::MakeBoardPaintTest, tolvix::test::MakeClickMeTest,
                      tolvix::test::MakePaintSequenceTest, tolvix::test::MakeFloodFillTest,
                      tolvix::test::MakeRoundStrokeTest, tolvix::test::MakeHiDpiTest,
                      tolvix::test::MakePackedBoardTest}) {
        const std::unique_ptr<QObject> suite = make();
        const QString name = QString::fromLatin1(suite->metaObject()->className());
        if (only != nullptr && !name.endsWith(QLatin1String("::") + QLatin1String(only))) {
            continue;
        }
        ++ran;
        failures += QTest::qExec(suite.get(), static_cast<int>(args.size()), args.data());
    }
    // A misspelt or removed class must fail its ctest entry, not pass it by running nothing.
    if (ran == 0) {
        std::fprintf(stderr, "paint_tests: no test class named %s\n", only);
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
