// Helpers of the dialog tests: a photo set of known colours and an answerer for modal dialogs.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/options_logic.h"
#include "display/photo_set.h"
#include "game/score_table.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>

namespace tolvix {

// Readable failures for QCOMPARE.
inline char* toString(const ScoreRows& rows) {
    QString text;
    for (int r = 0; r < kScoreRows; ++r) {
        text += QStringLiteral("(%1, %2, %3) ")
                    .arg(QString::fromStdString(rows.name[r]))
                    .arg(rows.score[r])
                    .arg(rows.photo[r]);
    }
    return qstrdup(text.toUtf8().constData());
}

inline char* toString(const OptionChoices& c) {
    return qstrdup(QStringLiteral("size %1 pieces %2 total %3 humans %4 level %5 throw %6 shape %7")
                       .arg(c.boardSize)
                       .arg(c.pieces)
                       .arg(c.totalPlayers)
                       .arg(c.humans)
                       .arg(c.level)
                       .arg(c.maxThrow)
                       .arg(c.shape)
                       .toUtf8()
                       .constData());
}

} // namespace tolvix

namespace tolvix::test {

inline const QColor kPhotoRed(200, 0, 0);
inline const QColor kComputerBlue(0, 0, 200);

// Photo 0 red, photo 2 one-pixel black and white stripes, photo 8 blue and the emblem green;
// the others are not loaded.
inline PhotoSet TestPhotos() {
    PhotoSet set;
    const auto solid = [](QColor colour, int side) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    };
    set.image[0] = solid(kPhotoRed, 128);
    set.image[2] = solid(Qt::white, 128);
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; x += 2) {
            set.image[2].setPixelColor(x, y, Qt::black);
        }
    }
    set.image[8] = solid(kComputerBlue, 128);
    set.image[9] = solid(Qt::green, 32);
    for (int i = 0; i < kPhotos; ++i) {
        set.size[i] = set.image[i].isNull() ? 0 : set.image[i].width();
    }
    return set;
}

// Once the next modal dialog is up, hands it to `answer`, which must close it. Stops looking
// after five seconds when no dialog came.
inline void AnswerNextModal(std::function<void(QDialog&)> answer) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, answer] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(*dialog);
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

} // namespace tolvix::test
