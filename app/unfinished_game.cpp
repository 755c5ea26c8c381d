// The unfinished game kept across runs: saved when the program ends, offered at the next start.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/unfinished_game.h"

#include "app/session.h"
#include "app/veskapp.h"
#include "control/play_texts.h"
#include "control/veskview.h"
#include "platform/qt_wait_loop.h"
#include "platform/saved_game_file.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

namespace tolvix {

namespace {

constexpr int kPollMs = 50;    // how often the start looks whether the opening screen is over
constexpr int kSettleMs = 100; // how often the game between moves is noted

// A move has begun and not yet been booked (moveReady 0), or a piece travels.
bool MoveUnderway(const PlayFlags& flags) {
    return flags.moveReady == 0 || flags.pieceMoving != 0;
}

} // namespace

UnfinishedGame::UnfinishedGame(std::filesystem::path path, WaitLoop& waits, QObject* parent)
    : QObject(parent), path_(std::move(path)), waits_(waits) {}

void UnfinishedGame::Offer(GameSession& session) {
    session_ = &session;
    settle_ = new QTimer(this);
    settle_->setInterval(kSettleMs);
    connect(settle_, &QTimer::timeout, this, &UnfinishedGame::NoteSettledGame);
    settle_->start();
    const SavedGameFile file = ReadSavedGameFile(path_);
    if (file.kind == SavedGameFile::Kind::Missing) {
        return;
    }
    SaveReading reading;
    if (file.kind == SavedGameFile::Kind::Text) {
        reading = ReadSavedGame(file.text);
    }
    if (!reading.game) {
        std::fprintf(stderr, "tolvix: the unfinished game was set aside: %s\n",
                     reading.detail.empty() ? "not a readable file" : reading.detail.c_str());
        SetAsideSavedGame(path_);
        return;
    }
    offered_ = reading.game;
    poll_ = new QTimer(this);
    poll_->setInterval(kPollMs);
    connect(poll_, &QTimer::timeout, this, &UnfinishedGame::AskWhenOpeningIsOver);
    poll_->start();
}

void UnfinishedGame::AskWhenOpeningIsOver() {
    CVeskDoc& doc = session_->doc();
    CMainFrame& frame = session_->frame();
    if (waits_.Aborted()) {
        poll_->stop(); // the program is ending: the file stays for the next start
        return;
    }
    if (!frame.view().display().OpeningShown() || waits_.Waiting() || !frame.isVisible() ||
        QApplication::activeModalWidget() != nullptr) {
        return;
    }
    poll_->stop();
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kApplicationName),
                    tr("Continue the unfinished game?"), QMessageBox::Yes | QMessageBox::No,
                    &frame);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    const int answer = box.exec();
    if (waits_.Aborted()) {
        return; // closed by the end of the program, not answered
    }
    RemoveSavedGame(path_);
    // A game begun meanwhile (the box is modal, but a click may have come first) is not replaced.
    if (answer != QMessageBox::Yes || doc.state.gameStarted != 0) {
        return;
    }
    RestoreSavedGame(doc, *offered_);
    frame.view().controller().GameReplaced(); // the saved board, its pieces where they stood
    frame.RepaintScores();
    frame.view().InvalidateAll();
    frame.view().controller().StartGame(false);      // the timer, the Demo item, the prompt
    frame.view().controller().SetPane(text::kEmpty); // as after a Start: "Click Start" is gone
}

void UnfinishedGame::NoteSettledGame() {
    const CVeskDoc& doc = session_->doc();
    if (!MoveUnderway(session_->frame().view().controller().flags())) {
        settled_ = GameInProgress(doc) ? std::optional(SavedGameOf(doc)) : std::nullopt;
    }
}

void UnfinishedGame::Keep() {
    if (session_ == nullptr) {
        return;
    }
    const CVeskDoc& doc = session_->doc();
    if (!GameInProgress(doc)) {
        return;
    }
    const bool underway = MoveUnderway(session_->frame().view().controller().flags());
    const std::optional<SavedGame> game = underway ? settled_ : SavedGameOf(doc);
    if (game && !WriteSavedGameFile(path_, WriteSavedGame(*game))) {
        std::fprintf(stderr, "tolvix: the unfinished game could not be saved to %s\n",
                     path_.c_str());
    }
}

} // namespace tolvix
