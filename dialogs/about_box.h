// CAboutBox: the program's name, version, licence, authors and emblem.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/centre_dialog.h"

#include <memory>

namespace Ui {
class AboutBox;
}

namespace tolvix {

inline constexpr const char* kEmblemResource = ":/assets/emblem.bmp";

// Modal; reads and writes no game data. Without the emblem picture the box shows none.
class CAboutBox : public CentredDialog {
    Q_OBJECT

  public:
    explicit CAboutBox(QWidget* parent = nullptr);
    ~CAboutBox() override;

    bool HasEmblem() const { return hasEmblem_; }

  private:
    std::unique_ptr<Ui::AboutBox> ui_;
    bool hasEmblem_ = false;
};

} // namespace tolvix
