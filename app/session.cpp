// GameSession: the one document with its main frame and view, built on given services.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session.h"

#include <QIcon>
#include <QPixmap>

namespace tolvix {

namespace {

constexpr const char* kIconResource = ":/assets/icon.bmp";

} // namespace

GameSession::GameSession(const DocServices& docServices, const ViewServices& viewServices)
    : doc_(std::make_unique<CVeskDoc>(docServices)),
      frame_(std::make_unique<CMainFrame>(*doc_, viewServices)) {
    // Named as a BMP, so that no image format plugin is loaded to find out what it is.
    const QPixmap icon(QString::fromLatin1(kIconResource), "BMP");
    if (!icon.isNull()) {
        frame_->setWindowIcon(QIcon(icon));
    }
}

GameSession::~GameSession() {
    frame_.reset();
    doc_.reset();
}

void GameSession::Show(Qt::WindowState state) {
    frame_->setWindowState(state);
    frame_->show();
    frame_->setWindowTitle(QString::fromUtf8(kMainWindowTitle));
}

} // namespace tolvix
