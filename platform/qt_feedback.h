// Qt message box and beep: the Notifier and Beeper of the program.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services.h"
#include "platform/window_services.h"

class QWidget;

namespace tolvix {

inline constexpr const char* kMessageCaption = "Tolvix";

// A modal message box with an OK button, captioned "Tolvix", over the active window.
class QtNotifier : public Notifier {
  public:
    void Message(const std::string& text) override;
};

class QtBeeper : public Beeper {
  public:
    void Beep() override;
};

} // namespace tolvix
