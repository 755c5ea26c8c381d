// COptionsDlg: "Tolvix Options", the seven game settings, and the "&Options..." command.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/centre_dialog.h"
#include "dialogs/options_logic.h"

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;

namespace Ui {
class OptionsDlg;
}

namespace tolvix {

class COptionsDlg : public CentredDialog {
    Q_OBJECT

  public:
    // Reads the document's nHumans and DisplayPhotos for the human-count correction.
    explicit COptionsDlg(const CVeskDoc& doc, QWidget* parent = nullptr);
    ~COptionsDlg() override;

    // Checks the buttons at these positions; -1 checks none in its group.
    void SetChoices(const OptionChoices& choices);
    // The positions of the checked buttons, -1 where none is checked.
    OptionChoices Choices() const;

    // The player selection, run when photos are displayed and a human count other than the
    // document's is clicked; afterwards the dialog shows the document's nHumans and
    // nPlayers. Without it the photos-off correction applies.
    void SetSelectPlayers(std::function<void()> selectPlayers);

    QButtonGroup* group(OptionGroup which) const;

  private:
    void OnClicked(OptionGroup which, int position);

    std::unique_ptr<Ui::OptionsDlg> ui_;
    const CVeskDoc& doc_;
    std::function<void()> selectPlayers_;
    std::array<QButtonGroup*, 7> groups_{};
};

// The "&Options..." command: RunOptionsFlow with dialog 106 shown over parent when
// hooks.showOptions is empty. selectPlayers as for COptionsDlg (may be empty).
void RunOptionsCommand(CVeskDoc& doc, QWidget* parent, bool gameRunning, OptionsFlowHooks hooks,
                       std::function<void()> selectPlayers = {});

} // namespace tolvix
