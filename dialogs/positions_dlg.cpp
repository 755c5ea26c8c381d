// CPositionsDlg: "Position of Players on the Board & their Colors", a piece colour per photo.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/positions_dlg.h"

#include "dialogs/button_groups.h"
#include "dialogs/photo_frame.h"
#include "ui_positions_dlg.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

namespace tolvix {

namespace {

constexpr int kFrameUnits = 35;

using U = Ui::PositionsDlg;

// One column of the form: the photoList entry it shows, its frame and its four buttons.
struct Column {
    int entry;
    PhotoFrame* U::*frame;
    std::array<QRadioButton * U::*, 4> buttons; // Red, Cyan, Yellow, Magenta
};

constexpr std::array<Column, kSeats> kColumns{{
    {0,
     &U::bottomLeftFrame,
     {&U::bottomLeftRed, &U::bottomLeftCyan, &U::bottomLeftYellow, &U::bottomLeftMagenta}},
    {2,
     &U::bottomRightFrame,
     {&U::bottomRightRed, &U::bottomRightCyan, &U::bottomRightYellow, &U::bottomRightMagenta}},
    {1,
     &U::topRightFrame,
     {&U::topRightRed, &U::topRightCyan, &U::topRightYellow, &U::topRightMagenta}},
    {3, &U::topLeftFrame, {&U::topLeftRed, &U::topLeftCyan, &U::topLeftYellow, &U::topLeftMagenta}},
}};

// The decorative icons: the palette and the brush at the left edge, the pieces and the paint
// pot at the right.
struct Icon {
    QLabel* U::*label;
    const char* resource;
};

constexpr std::array<Icon, 4> kIcons{{
    {&U::leftIconsTop, ":/assets/colours_icon0.bmp"},
    {&U::leftIconsBottom, ":/assets/colours_icon1.bmp"},
    {&U::rightIconsTop, ":/assets/colours_icon2.bmp"},
    {&U::rightIconsBottom, ":/assets/colours_icon3.bmp"},
}};

} // namespace

CPositionsDlg::CPositionsDlg(CVeskDoc& doc, const PhotoSet* photos, QWidget* parent)
    : CentredDialog(parent), ui_(std::make_unique<Ui::PositionsDlg>()), doc_(doc),
      image_(doc.settings.Image) {
    ui_->setupUi(this);
    for (const Column& column : kColumns) {
        auto* group = new QButtonGroup(this);
        AddRadioGroup(*group, {(*ui_).*column.buttons[0], (*ui_).*column.buttons[1],
                               (*ui_).*column.buttons[2], (*ui_).*column.buttons[3]});
        const int entry = column.entry;
        connect(group, &QButtonGroup::idClicked, this,
                [this, entry] { Show(ApplyColourClick(doc_, image_, Choices(), entry)); });
        groups_[entry] = group;
        PhotoFrame* frame = (*ui_).*column.frame;
        frame->SetSideUnits(kFrameUnits);
        frame->SetPhoto(photos, doc_.settings.photoList[entry]);
        frames_[entry] = frame;
    }
    for (const Icon& icon : kIcons) {
        ((*ui_).*icon.label)->setPixmap(QPixmap(QString::fromLatin1(icon.resource)));
    }
    Show(ColourChoicesOf(doc_, image_));
    setFixedSize(sizeHint());
}

CPositionsDlg::~CPositionsDlg() = default;

ColourChoices CPositionsDlg::Choices() const {
    ColourChoices shown{};
    for (int entry = 0; entry < kSeats; ++entry) {
        shown[entry] = groups_[entry]->checkedId();
    }
    return shown;
}

void CPositionsDlg::Show(const ColourChoices& choices) {
    for (int entry = 0; entry < kSeats; ++entry) {
        CheckRadio(*groups_[entry], choices[entry]);
    }
}

} // namespace tolvix
