// Between the document's window-style rectangles (right, bottom one past the end) and QRect.
#pragma once

#include "game/types.h"

#include <QRect>

namespace tolvix {

inline QRect ToQRect(const Rect& r) {
    return {r.left, r.top, r.width(), r.height()};
}

} // namespace tolvix
