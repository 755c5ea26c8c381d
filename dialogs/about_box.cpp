// CAboutBox: the program's name, version, licence, authors and emblem.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about_box.h"

#include "ui_about_box.h"

#include <QFont>
#include <QPixmap>

namespace tolvix {

// Fills the form with a bold title four points larger, the version and the emblem, hiding the
// emblem's label when the picture doesn't load.
CAboutBox::CAboutBox(QWidget* parent)
    : CentredDialog(parent), ui_(std::make_unique<Ui::AboutBox>()) {
    ui_->setupUi(this);
    QFont title = ui_->titleLabel->font();
    title.setBold(true);
    title.setPointSize(title.pointSize() + 4);
    ui_->titleLabel->setFont(title);
    ui_->versionLabel->setText(tr("Version %1").arg(QStringLiteral(TOLVIX_VERSION)));

    const QPixmap emblem(QString::fromLatin1(kEmblemResource));
    hasEmblem_ = !emblem.isNull();
    if (hasEmblem_) {
        ui_->emblemLabel->setPixmap(emblem);
    } else {
        ui_->emblemLabel->hide();
    }
    // Comes last so that the size hint counts the enlarged title and the emblem's state; the fixed
    // size also makes CentredDialog show a close box only.
    setFixedSize(sizeHint());
}

CAboutBox::~CAboutBox() = default;

} // namespace tolvix
