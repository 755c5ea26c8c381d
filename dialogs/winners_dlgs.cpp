// The three winners dialogs: "You are a Winner!", "The Computer Wins! " and the Score Board.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/winners_dlgs.h"

#include "dialogs/photo_frame.h"
#include "dialogs/score_rows.h"
#include "platform/qt_translate.h"
#include "ui_computer_wins_dlg.h"
#include "ui_winner_dlg.h"
#include "ui_winners_circle_dlg.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace tolvix {

namespace {

// Runs the winners dialogs around one shared base that holds both score tables. Each constructor
// sets up its form, then calls Bind, then ShowTables; CWinnerDlg also rebuilds the tables from
// base_ on each change of the name box. OK goes through OnOk, which may refuse to close, while the
// reset button closes with its own result code. QtWinnersDialogs creates a dialog on the stack,
// runs exec and turns the closed dialog's state into the answer for its caller.
bool AnyNameTooLong(const WinnersTables& tables) {
    for (const ScoreRows* rows : {&tables.allTime, &tables.session}) {
        for (const std::string& name : rows->name) {
            if (NameTooLong(name)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

WinnersDialogBase::WinnersDialogBase(const PhotoSet* photos, Notifier* notifier, QWidget* parent)
    : CentredDialog(parent), photos_(photos), notifier_(notifier) {}

// Call after setupUi, so that layout() exists, and before ShowTables or AlignCurrentName, which
// use the table pointers stored here.
void WinnersDialogBase::Bind(ScoreRowsWidget* allTime, ScoreRowsWidget* session, QPushButton* ok,
                             QPushButton* reset) {
    // Fixed to what the rows need, like every form of the game: a close box, no resizing.
    if (layout() != nullptr) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    allTime_ = allTime;
    session_ = session;
    ok_ = ok;
    reset_ = reset;
    allTime_->SetKind(RowsKind::AllTime);
    session_->SetKind(RowsKind::Session);
    connect(ok_, &QPushButton::clicked, this, &WinnersDialogBase::OnOk);
    connect(reset_, &QPushButton::clicked, this, [this] { done(kResetResult); });
}

void WinnersDialogBase::ShowTables(const WinnersTables& tables) {
    // The copy keeps what is on screen, and OnOk and Answer read it later, so the rows shown,
    // checked and returned are the same.
    tables_ = tables;
    allTime_->ShowRows(tables_.allTime, photos_);
    session_->ShowRows(tables_.session, photos_);
}

void WinnersDialogBase::AlignCurrentName(QLabel* lead, QWidget* name) {
    // Applies style and fonts now; the dialog is still hidden, and widths measured before
    // polishing could change when it is shown.
    ensurePolished();
    const auto columnX = [this, name] {
        // The tables lay out their own rows, also while the dialog is hidden.
        layout()->activate();
        allTime_->layout()->activate();
        session_->layout()->activate();
        // Both positions are mapped to the dialog, since the two boxes have different parents and
        // their own x values could not be compared.
        return std::pair{allTime_->nameBox(0)->mapTo(this, QPoint()).x(),
                         name->mapTo(this, QPoint()).x()};
    };
    const auto [column, current] = columnX();
    if (current < column) {
        // The name box starts too far left, so its label grows by the difference: with the column
        // at 120, the box at 100 and a label 60 wide, the label gets at least 80.
        lead->setMinimumWidth(lead->width() + column - current);
    } else if (current > column) {
        // The tables' names start too far left, so both tables move by the same amount: 10 pixels
        // for a box at 130 and a column at 120.
        allTime_->IndentNames(current - column);
        session_->IndentNames(current - column);
    }
    // Called only for its layout passes, which put the new widths into effect; the positions are
    // not needed again.
    columnX();
}

WinnersClose WinnersDialogBase::Outcome() const {
    // Accepted is 1 and Rejected is 0, so kResetResult, 2, cannot be mistaken for either. Escape
    // and the close box end in the default case.
    switch (result()) {
    case Accepted:
        return WinnersClose::Ok;
    case kResetResult:
        return WinnersClose::ResetScore;
    default:
        return WinnersClose::Closed;
    }
}

void WinnersDialogBase::OnOk() {
    // Only a hand-edited TOLVIX.INI brings such a name; "&Reset Score" or Escape still close.
    if (notifier_ != nullptr && AnyNameTooLong(tables_)) {
        notifier_->Message(
            Translated(kMessageContext, kNameTooLongMessage).arg(kMaxNameChars).toStdString());
        // The dialog stays open with its tables unchanged, and the next OK runs the check again.
        return;
    }
    accept();
}

CWinnerDlg::CWinnerDlg(const WinnersTables& tables, int score, int winnerPhoto,
                       const std::string& startName, const PhotoSet* photos, Notifier& notifier,
                       QWidget* parent)
    : WinnersDialogBase(photos, &notifier, parent), ui_(std::make_unique<Ui::WinnerDlg>()),
      base_(tables), score_(score), winnerPhoto_(winnerPhoto) {
    ui_->setupUi(this);
    Bind(ui_->allTimeRows, ui_->sessionRows, ui_->okButton, ui_->resetButton);
    // Set before the start name goes in, because QLineEdit cuts longer text to this length; the
    // preview then sees the cut name.
    ui_->nameEdit->setMaxLength(kNameBoxChars);
    AlignCurrentName(ui_->nameLabel, ui_->nameEdit);
    ui_->currentScore->setText(QString::number(score_));
    ui_->currentFrame->SetPhoto(photos, winnerPhoto_);
    ShowTables(base_);
    // Connected before setText below, otherwise the start name would not reach Preview.
    connect(ui_->nameEdit, &QLineEdit::textChanged, this, &CWinnerDlg::Preview);
    ui_->nameEdit->setText(QString::fromStdString(startName)); // previews a name at once
    ui_->nameEdit->setFocus();
}

CWinnerDlg::~CWinnerDlg() = default;

void CWinnerDlg::Preview(const QString& name) {
    // Always from the document's tables, so the shown rows follow the text typed so far.
    ShowTables(PlaceInBoth(base_, score_, name.toStdString(), winnerPhoto_));
    // Stays true once set, even if the user empties the box again, and tells the caller that
    // tables() may differ from base_.
    previewed_ = true;
}

WinnerAnswer CWinnerDlg::Answer() const {
    return {Outcome(), ui_->nameEdit->text().toStdString(), previewed_, tables()};
}

QLineEdit* CWinnerDlg::nameBox() const {
    return ui_->nameEdit;
}
QLineEdit* CWinnerDlg::scoreBox() const {
    return ui_->currentScore;
}
PhotoFrame* CWinnerDlg::winnerFrame() const {
    return ui_->currentFrame;
}

CComputerWinsDlg::CComputerWinsDlg(const CVeskDoc& doc, int winnerPhoto, const PhotoSet* photos,
                                   QWidget* parent)
    : WinnersDialogBase(photos, nullptr, parent), ui_(std::make_unique<Ui::ComputerWinsDlg>()) {
    ui_->setupUi(this);
    Bind(ui_->allTimeRows, ui_->sessionRows, ui_->okButton, ui_->resetButton);
    ui_->currentName->setText(Translated(kMessageContext, kComputerName));
    AlignCurrentName(ui_->nameLabel, ui_->currentName);
    ui_->currentScore->setText(QString::number(doc.scores.computerScore));
    ui_->currentFrame->SetPhoto(photos, winnerPhoto);
    ShowTables(doc.scores.tables);
}

CComputerWinsDlg::~CComputerWinsDlg() = default;

QLineEdit* CComputerWinsDlg::nameBox() const {
    return ui_->currentName;
}
QLineEdit* CComputerWinsDlg::scoreBox() const {
    return ui_->currentScore;
}
PhotoFrame* CComputerWinsDlg::winnerFrame() const {
    return ui_->currentFrame;
}

CWinnersCircleDlg::CWinnersCircleDlg(const CVeskDoc& doc, const PhotoSet* photos,
                                     Notifier& notifier, QWidget* parent)
    : WinnersDialogBase(photos, &notifier, parent), ui_(std::make_unique<Ui::WinnersCircleDlg>()) {
    ui_->setupUi(this);
    Bind(ui_->allTimeRows, ui_->sessionRows, ui_->okButton, ui_->resetButton);
    ShowTables(doc.scores.tables);
}

CWinnersCircleDlg::~CWinnersCircleDlg() = default;

QtWinnersDialogs::QtWinnersDialogs(QWidget* parent, const PhotoSet* photos, Notifier& notifier,
                                   std::function<void()> repaintStandings)
    : parent_(parent), photos_(photos), notifier_(notifier),
      repaintStandings_(std::move(repaintStandings)) {}

void QtWinnersDialogs::RepaintStandings() {
    // Calling an empty std::function would throw, so having no callback means there is nothing to
    // repaint.
    if (repaintStandings_) {
        repaintStandings_();
    }
}

WinnerAnswer QtWinnersDialogs::AskWinnerName(const WinnersTables& tables, int score,
                                             int winnerPhoto, const std::string& startName) {
    CWinnerDlg dialog(tables, score, winnerPhoto, startName, photos_, notifier_, parent_);
    dialog.exec();
    return dialog.Answer();
}

WinnersClose QtWinnersDialogs::ShowComputerWin(const CVeskDoc& doc, int winnerPhoto) {
    CComputerWinsDlg dialog(doc, winnerPhoto, photos_, parent_);
    dialog.exec();
    return dialog.Outcome();
}

WinnersClose QtWinnersDialogs::ShowWinnersCircle(const CVeskDoc& doc) {
    CWinnersCircleDlg dialog(doc, photos_, notifier_, parent_);
    dialog.exec();
    return dialog.Outcome();
}

} // namespace tolvix
