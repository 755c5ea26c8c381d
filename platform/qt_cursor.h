// The mouse cursor through QCursor, in client coordinates of one widget (the view).
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/window_services.h"

#include <QPointer>
#include <QWidget>

namespace tolvix {

class QtCursor : public CursorControl {
  public:
    // The widget whose client coordinates are used; until one is set, screen coordinates.
    void SetClient(QWidget* client) { client_ = client; }
    Point Position() const override;
    void MoveTo(Point client) override;

  private:
    QPointer<QWidget> client_;
};

} // namespace tolvix
