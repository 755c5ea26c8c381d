// COptionsDlg: "Tolvix Options", the seven game settings, and the "&Options..." command.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/options_dlg.h"

#include "dialogs/button_groups.h"
#include "dialogs/radio_tab_stop.h"
#include "ui_options_dlg.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <initializer_list>

namespace tolvix {

namespace {

using Buttons = std::initializer_list<QRadioButton * Ui::OptionsDlg::*>;

// The buttons of each group, first to last: a button's id is its position.
struct GroupButtons {
    OptionGroup group;
    Buttons buttons;
};

// The order inside each list is a contract: the position becomes the button's id, which the
// options logic turns into a value. throw6, for instance, has id 1, and entry 1 of kMaxThrows is
// 6. Reordering or inserting a button here means changing the tables and offsets there too.
const std::array<GroupButtons, 7>& GroupTable() {
    using U = Ui::OptionsDlg;
    static const std::array<GroupButtons, 7> table{{
        {OptionGroup::BoardSize, {&U::sizeSmall, &U::sizeMedium, &U::sizeLarge}},
        {OptionGroup::Pieces, {&U::pieces1, &U::pieces2, &U::pieces3, &U::pieces4}},
        {OptionGroup::TotalPlayers, {&U::total2, &U::total3, &U::total4}},
        {OptionGroup::Humans, {&U::humans1, &U::humans2, &U::humans3, &U::humans4}},
        {OptionGroup::Level, {&U::levelNovice, &U::levelMedium, &U::levelExpert, &U::levelMaster}},
        {OptionGroup::MaxThrow, {&U::throw2, &U::throw6, &U::throw11}},
        {OptionGroup::Shape, {&U::shapeSquare, &U::shapeCircle}},
    }};
    return table;
}

// Returns a reference so that SetChoices can read and Choices can write through this one mapping
// of group to field.
int& Field(OptionChoices& c, OptionGroup group) {
    switch (group) {
    case OptionGroup::BoardSize:
        return c.boardSize;
    case OptionGroup::Pieces:
        return c.pieces;
    case OptionGroup::TotalPlayers:
        return c.totalPlayers;
    case OptionGroup::Humans:
        return c.humans;
    case OptionGroup::Level:
        return c.level;
    case OptionGroup::MaxThrow:
        return c.maxThrow;
    case OptionGroup::Shape:
        return c.shape;
    }
    return c.shape; // not reached: every group is named above
}

} // namespace

COptionsDlg::COptionsDlg(const CVeskDoc& doc, QWidget* parent)
    : CentredDialog(parent), ui_(std::make_unique<Ui::OptionsDlg>()), doc_(doc) {
    ui_->setupUi(this);
    for (const GroupButtons& entry : GroupTable()) {
        auto* group = new QButtonGroup(this);
        int id = 0;
        for (QRadioButton* Ui::OptionsDlg::*member : entry.buttons) {
            QRadioButton* button = (*ui_).*member;
            button->setAutoExclusive(false); // the group alone decides, so -1 stays possible
            group->addButton(button, id++);
        }
        TabStopAtChecked(*group);
        // The enumerator's value is the index, so the groups must number 0 to 6 to fit the array.
        groups_[static_cast<int>(entry.group)] = group;
        // idClicked comes only from a user's click, not from setChecked, so the SetChoices call
        // that ends OnClicked can't set off another correction.
        connect(group, &QButtonGroup::idClicked, this,
                [this, which = entry.group](int position) { OnClicked(which, position); });
    }
    setFixedSize(sizeHint());
}

COptionsDlg::~COptionsDlg() = default;

QButtonGroup* COptionsDlg::group(OptionGroup which) const {
    return groups_[static_cast<int>(which)];
}

void COptionsDlg::SetChoices(const OptionChoices& choices) {
    // A copy, because Field needs an object it may hand out for writing.
    OptionChoices c = choices;
    for (const GroupButtons& entry : GroupTable()) {
        CheckRadio(*group(entry.group), Field(c, entry.group));
    }
}

OptionChoices COptionsDlg::Choices() const {
    OptionChoices c;
    for (const GroupButtons& entry : GroupTable()) {
        Field(c, entry.group) = group(entry.group)->checkedId();
    }
    return c;
}

void COptionsDlg::SetSelectPlayers(std::function<void()> selectPlayers) {
    selectPlayers_ = std::move(selectPlayers);
}

// Runs after Qt has checked the clicked button, so Choices() already includes the click. The
// corrected set is then written back to all the groups.
void COptionsDlg::OnClicked(OptionGroup which, int position) {
    OptionChoices c = Choices();
    // Position 0 stands for one human: with nHumans 2 in the document, a click on position 2 means
    // 3 humans and counts as other, while position 1 doesn't.
    const bool otherHumans = which == OptionGroup::Humans && position + 1 != doc_.settings.nHumans;
    if (otherHumans && doc_.settings.DisplayPhotos && selectPlayers_) {
        selectPlayers_();
        // doc_ is a reference, so this reads what the player selection left there. Only the two
        // player counts are taken over; the other groups keep what the user has checked but not
        // yet accepted.
        const OptionChoices now = ChoicesFor(OptionsOf(doc_));
        c.humans = now.humans;
        c.totalPlayers = now.totalPlayers;
    } else {
        c = CorrectOptions(c, which, position, doc_.settings.nHumans);
    }
    SetChoices(c);
}

void RunOptionsCommand(CVeskDoc& doc, QWidget* parent, bool gameRunning, OptionsFlowHooks hooks,
                       std::function<void()> selectPlayers) {
    if (!hooks.showOptions) {
        // Capturing selectPlayers by reference holds because it is this function's own parameter
        // and the hook is called only within RunOptionsFlow below.
        hooks.showOptions = [&doc, parent, &selectPlayers](OptionChoices& choices) {
            COptionsDlg dialog(doc, parent);
            dialog.SetSelectPlayers(selectPlayers);
            dialog.SetChoices(choices);
            if (dialog.exec() != QDialog::Accepted) {
                // choices stays untouched here, and false makes the flow stop before it applies
                // them.
                return false;
            }
            choices = dialog.Choices();
            return true;
        };
    }
    RunOptionsFlow(doc, gameRunning, hooks);
}

} // namespace tolvix
