// PhotoFrame: a small frame in a dialog that shows one photo, smoothly scaled.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/photo_set.h"

#include <QWidget>

namespace tolvix {

// Width and height of a winners dialog's photo frame in dialog units.
inline constexpr int kPhotoFrameUnits = 20;

// Pixels for dialog units of the widget's font: a quarter of the average character width
// across, an eighth of the line height down.
QSize DialogUnits(const QWidget& widget, int across, int down);

class PhotoFrame : public QWidget {
    Q_OBJECT

  public:
    explicit PhotoFrame(QWidget* parent = nullptr);

    // Makes the frame `units` dialog units wide and high (kPhotoFrameUnits until then).
    void SetSideUnits(int units);

    // Shows photo `index` of `photos`; an index outside 0..8, a null set or a picture that
    // is not loaded leaves the frame empty. The set must outlive the frame.
    void SetPhoto(const PhotoSet* photos, int index);
    int photo() const { return index_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const PhotoSet* photos_ = nullptr;
    int index_ = -1;
};

} // namespace tolvix
