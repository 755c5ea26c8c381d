// Writes pictures of all six boards at 1024 x 768 and 1920 x 1080: paint_shots <folder>.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint_fixture.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

// Renders boards offscreen through the test rig and saves them as PNG files in the given folder. A
// first pass builds a fresh rig for each screen size, shape and board size, giving twelve
// pictures. A second pass adds five more: the opening screen, then a throw and the no-moves panel
// for each shape. Screens that show only while the display waits are caught from the host's
// onDelay callback, which runs in the middle of the painting call.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: paint_shots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    struct Screen {
        int w, h;
    };
    for (const Screen s : {Screen{1024, 768}, Screen{1920, 1080}}) {
        for (int shape : {0, 1}) {
            for (int size : {3, 5, 7}) {
                // A maximised window: the whole width, the height less the title and the status.
                tolvix::test::PaintRig rig({.shape = shape,
                                            .size = size,
                                            .players = 4,
                                            .humans = 1,
                                            .level = 0,
                                            .clientWidth = s.w,
                                            .clientHeight = s.h - 60,
                                            .screenWidth = s.w,
                                            .screenHeight = s.h});
                rig.PaintAll();
                // For example circle5-1920x1080.png; the numbers are the screen size, not the
                // smaller client size of the picture.
                const QString name = QString("%1%2-%3x%4.png")
                                         .arg(shape == 0 ? "square" : "circle")
                                         .arg(size)
                                         .arg(s.w)
                                         .arg(s.h);
                // The pixel ratio stays at its default of 1, so the client rectangle in logical
                // pixels also fits the image's device pixels.
                rig.view().screen().copy(rig.client()).save(folder.filePath(name));
            }
        }
    }

    // The opening screen while it waits, a throw shown during play, and the "Sorry!" panel.
    tolvix::test::PaintRig rig(
        {.shape = 1, .size = 5, .players = 3, .clientWidth = 1024, .clientHeight = 708}, true);
    // Saves at every delay under the same name, so the last wait of the paint decides what the
    // file holds.
    rig.host.onDelay = [&](int) {
        rig.view().screen().copy(rig.client()).save(folder.filePath("opening.png"));
    };
    rig.PaintAll();
    // From here on a delay of this rig no longer rewrites opening.png.
    rig.host.onDelay = nullptr;
    for (int shape : {0, 1}) {
        tolvix::test::PaintRig play({.shape = shape,
                                     .size = 5,
                                     .players = 3,
                                     .humans = 1,
                                     .clientWidth = 1024,
                                     .clientHeight = 708});
        // Start leaves the stage and throw alone, so both are set by hand to show a throw of 5
        // without playing a turn.
        play.Start(0);
        play.doc().state.stage = tolvix::TurnStage::Thrown;
        play.doc().state.curThrow = 5;
        play.PaintAll();
        const QString which = shape == 0 ? "square" : "circle";
        play.view().screen().copy(play.client()).save(folder.filePath("play-" + which + ".png"));
        // The same rig moves on to seat 1 before its throw, and the full repaint replaces the
        // thrown state in the image before the panel is drawn over it.
        play.doc().state.curPlayer = 1;
        play.doc().state.stage = tolvix::TurnStage::BeforeThrow;
        play.PaintAll();
        // Installed after the repaint, so only waits inside ShowNoMoves save a picture, while the
        // panel is still up.
        play.host.onDelay = [&](int) {
            play.view()
                .screen()
                .copy(play.client())
                .save(folder.filePath("sorry-" + which + ".png"));
        };
        play.view().ShowNoMoves();
    }
    return 0;
}
