// The help window: our own HTML help pages, opened by "&Rules of the Game".
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/help_window.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The pages live in a static library, so their resource registration must be pulled in.
static void RegisterHelpPages() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(help);
        return true;
    }();
    (void)registered;
}

namespace tolvix {

HelpWindow::HelpWindow(QWidget* parent) : CentredDialog(parent), browser_(new QTextBrowser(this)) {
    RegisterHelpPages();
    setWindowTitle(tr("Tolvix Help"));
    setModal(false);
    browser_->setOpenExternalLinks(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    resize(640, 560);
    ShowContents();
}

void HelpWindow::ShowContents() {
    browser_->setSource(QUrl(QString::fromLatin1(kHelpContentsPage)));
}

HelpWindow& ShowHelpContents(QWidget& owner) {
    auto* window = owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new HelpWindow(&owner);
    } else {
        window->ShowContents();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

} // namespace tolvix
