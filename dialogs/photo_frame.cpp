// PhotoFrame: a small frame in a dialog that shows one photo, smoothly scaled.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/photo_frame.h"

#include <QPainter>

namespace tolvix {

QSize DialogUnits(const QWidget& widget, int across, int down) {
    const QFontMetrics metrics = widget.fontMetrics();
    return {across * metrics.averageCharWidth() / 4, down * metrics.height() / 8};
}

PhotoFrame::PhotoFrame(QWidget* parent) : QWidget(parent) {
    setFixedSize(DialogUnits(*this, kPhotoFrameUnits, kPhotoFrameUnits));
}

void PhotoFrame::SetSideUnits(int units) {
    setFixedSize(DialogUnits(*this, units, units));
}

void PhotoFrame::SetPhoto(const PhotoSet* photos, int index) {
    if (photos != photos_ || index != index_) {
        photos_ = photos;
        index_ = index;
        update();
    }
}

void PhotoFrame::paintEvent(QPaintEvent*) {
    // Photos 0..7 and the computer's; the emblem is no winner.
    if (photos_ == nullptr || index_ < 0 || index_ > kComputerPhoto) {
        return;
    }
    const QImage& image = photos_->image[index_];
    if (image.isNull()) {
        return;
    }
    // The top-left square of the photo, one pixel short of its side, fills the frame.
    const int side = std::min({photos_->size[index_], image.width(), image.height()}) - 1;
    if (side <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image, QRect(0, 0, side, side));
}

} // namespace tolvix
