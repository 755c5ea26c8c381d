// CSelectPlayersDlg: "Select  1 to 4 Players", the photo players and the total number of players.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/select_players_dlg.h"

#include "dialogs/button_groups.h"
#include "dialogs/photo_frame.h"
#include "ui_select_players_dlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>

namespace tolvix {

namespace {

// Keeps the photo check boxes and the total players radio group in step with the document. A click
// or OK leads to Apply, which reads the controls through Choices, hands them to ApplyPlayerClick
// and puts the returned choices back with Show. The constructor fills the control arrays and the
// radio group before its first Show, because Show and Choices index them.
constexpr int kFrameUnits = 30;

} // namespace

CSelectPlayersDlg::CSelectPlayersDlg(CVeskDoc& doc, const PhotoSet* photos, QWidget* parent)
    : CentredDialog(parent), ui_(std::make_unique<Ui::SelectPlayersDlg>()), doc_(doc),
      total_(new QButtonGroup(this)) {
    ui_->setupUi(this);
    using U = Ui::SelectPlayersDlg;
    constexpr std::array<QCheckBox * U::*, kPlayerPhotos> kBoxes{
        &U::include0, &U::include1, &U::include2, &U::include3,
        &U::include4, &U::include5, &U::include6, &U::include7};
    constexpr std::array<PhotoFrame * U::*, kPlayerPhotos> kFrames{
        &U::frame0, &U::frame1, &U::frame2, &U::frame3,
        &U::frame4, &U::frame5, &U::frame6, &U::frame7};
    for (int n = 0; n < kPlayerPhotos; ++n) {
        include_[n] = (*ui_).*kBoxes[n];
        frames_[n] = (*ui_).*kFrames[n];
        frames_[n]->SetSideUnits(kFrameUnits);
        frames_[n]->SetPhoto(photos, n);
        available_[n] = photos != nullptr && !photos->image[n].isNull();
        // clicked comes from the user and not from setChecked, so the boxes set in Show cannot
        // lead back into Apply.
        connect(include_[n], &QCheckBox::clicked, this, [this, n] { Apply(n); });
    }
    AddRadioGroup(*total_, {ui_->total2, ui_->total3, ui_->total4});
    // A total button belongs to no photo, so photo number 0 is passed.
    connect(total_, &QButtonGroup::idClicked, this, [this] { Apply(0); });
    connect(ui_->acceptButton, &QPushButton::clicked, this, [this] {
        Apply(0);
        accept();
    });
    Show(PlayerChoicesOf(doc_));
    setFixedSize(sizeHint());
}

CSelectPlayersDlg::~CSelectPlayersDlg() = default;

PlayerChoices CSelectPlayersDlg::Choices() const {
    PlayerChoices shown;
    for (int n = 0; n < kPlayerPhotos; ++n) {
        shown.include[n] = include_[n]->isChecked() ? 1 : 0;
    }
    // checkedId is -1 while no total button is checked.
    shown.totalPlayers = total_->checkedId();
    return shown;
}

void CSelectPlayersDlg::Show(const PlayerChoices& choices) {
    for (int n = 0; n < kPlayerPhotos; ++n) {
        include_[n]->setChecked(choices.include[n] != 0);
    }
    CheckRadio(*total_, choices.totalPlayers);
}

void CSelectPlayersDlg::Apply(int photo) {
    Show(ApplyPlayerClick(doc_, Choices(), photo, available_));
}

} // namespace tolvix
