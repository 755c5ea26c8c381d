// CPositionsDlg: "Position of Players on the Board & their Colors", a piece colour per photo.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/centre_dialog.h"
#include "dialogs/players_logic.h"
#include "display/photo_set.h"

#include <array>
#include <memory>

class QButtonGroup;

namespace Ui {
class PositionsDlg;
}

namespace tolvix {

class PhotoFrame;

// Four columns, left to right "Bottom Left", "Bottom Right", "Top Right", "Top Left", showing
// photoList entries 0, 2, 1, 3; the column of entry i edits the colour of seat Image i. Each
// click goes to the document at once (ApplyColourClick) and every column shows its seat's
// colour again. The document's Image0..Image3 are read when the dialog opens and carried
// through unchanged (Images). The document and the photos must outlive the dialog.
class CPositionsDlg : public CentredDialog {
    Q_OBJECT

  public:
    CPositionsDlg(CVeskDoc& doc, const PhotoSet* photos, QWidget* parent = nullptr);
    ~CPositionsDlg() override;

    // The per-seat choices the caller stores on OK.
    const PerSeat<int>& Images() const { return image_; }
    // The colour each column shows, by photoList entry; -1 where none is checked.
    ColourChoices Choices() const;

    // The column of photoList entry i: its colour buttons (ids 0..3 = Red, Cyan, Yellow,
    // Magenta) and its photo frame.
    QButtonGroup* colourGroup(int entry) const { return groups_[entry]; }
    PhotoFrame* photoFrame(int entry) const { return frames_[entry]; }

  private:
    void Show(const ColourChoices& choices);

    std::unique_ptr<Ui::PositionsDlg> ui_;
    CVeskDoc& doc_;
    PerSeat<int> image_;
    std::array<QButtonGroup*, kSeats> groups_{};
    std::array<PhotoFrame*, kSeats> frames_{};
};

} // namespace tolvix
