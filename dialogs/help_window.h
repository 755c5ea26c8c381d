// The help window: our own HTML help pages, opened by "&Rules of the Game".
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/centre_dialog.h"

class QTextBrowser;

namespace tolvix {

inline constexpr const char* kHelpContentsPage = "qrc:/help/index.html";

// A modeless window browsing the help pages; centred like every dialog when it opens.
class HelpWindow : public CentredDialog {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);
    QTextBrowser& browser() { return *browser_; }
    void ShowContents(); // back to the contents page

  private:
    QTextBrowser* browser_;
};

// Opens the contents page in the help window of owner (made on first use, kept afterwards).
HelpWindow& ShowHelpContents(QWidget& owner);

} // namespace tolvix
