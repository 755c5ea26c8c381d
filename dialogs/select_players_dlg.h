// CSelectPlayersDlg: "Select  1 to 4 Players", the photo players and the total number of players.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/centre_dialog.h"
#include "dialogs/players_logic.h"
#include "display/photo_set.h"

#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;

namespace Ui {
class SelectPlayersDlg;
}

namespace tolvix {

class PhotoFrame;

// Every click on an "Include" box or a total players button, and OK, goes to the document at
// once (ApplyPlayerClick) and the dialog shows the corrected choices. Cancel only closes:
// putting the choices back is the caller's (RunPlayersFlow). The document and the photos
// must outlive the dialog; null photos show empty frames and count as none loaded.
class CSelectPlayersDlg : public CentredDialog {
    Q_OBJECT

  public:
    CSelectPlayersDlg(CVeskDoc& doc, const PhotoSet* photos, QWidget* parent = nullptr);
    ~CSelectPlayersDlg() override;

    // What the controls show.
    PlayerChoices Choices() const;

    QCheckBox* includeBox(int photo) const { return include_[photo]; }
    PhotoFrame* photoFrame(int photo) const { return frames_[photo]; }
    // Ids 0, 1, 2 for 2, 3, 4 players.
    QButtonGroup* totalGroup() const { return total_; }

  private:
    void Show(const PlayerChoices& choices);
    void Apply(int photo);

    std::unique_ptr<Ui::SelectPlayersDlg> ui_;
    CVeskDoc& doc_;
    PhotoAvailability available_{};
    std::array<QCheckBox*, kPlayerPhotos> include_{};
    std::array<PhotoFrame*, kPlayerPhotos> frames_{};
    QButtonGroup* total_;
};

} // namespace tolvix
