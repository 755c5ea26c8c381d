// ScoreRowsWidget: three rows of a winners' circle table, each a photo, a name and a score.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/score_rows.h"

#include "dialogs/photo_frame.h"
#include "ui_score_rows.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <array>

namespace tolvix {

namespace {

// Fills a three-row table with labels, names, scores and photos. SetKind chooses the label set and
// ShowRows fills the rest, so either can be called again without disturbing the other. The texts
// here are just marked for translation; SetKind looks them up under the same "Winners" context,
// which must match.
constexpr std::array<const char*, kScoreRows> kAllTimeLabels{
    QT_TRANSLATE_NOOP("Winners", "Tolvix Gold"), QT_TRANSLATE_NOOP("Winners", "Tolvix Silver"),
    QT_TRANSLATE_NOOP("Winners", "Tolvix Bronze")};
constexpr std::array<const char*, kScoreRows> kSessionLabels{
    QT_TRANSLATE_NOOP("Winners", "Session's Best"),
    QT_TRANSLATE_NOOP("Winners", "Session's Second"),
    QT_TRANSLATE_NOOP("Winners", "Session's Third")};

} // namespace

ScoreRowsWidget::ScoreRowsWidget(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::ScoreRows>()) {
    // The form's widgets exist from here on, so SetKind has to come after it.
    ui_->setupUi(this);
    // A wider dialog leaves the columns where they are, lined up with the current winner's row.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    SetKind(RowsKind::AllTime);
}

// Defined here because unique_ptr needs the complete Ui::ScoreRows to delete it.
ScoreRowsWidget::~ScoreRowsWidget() = default;

void ScoreRowsWidget::SetKind(RowsKind kind) {
    const auto& texts = kind == RowsKind::AllTime ? kAllTimeLabels : kSessionLabels;
    const std::array<QLabel*, kScoreRows> labels{ui_->label0, ui_->label1, ui_->label2};
    for (int r = 0; r < kScoreRows; ++r) {
        labels[r]->setText(QCoreApplication::translate("Winners", texts[r]));
    }
}

void ScoreRowsWidget::ShowRows(const ScoreRows& rows, const PhotoSet* photos) {
    for (int r = 0; r < kScoreRows; ++r) {
        nameBox(r)->setText(QString::fromStdString(rows.name[r]));
        // setText leaves the cursor at the end, which would scroll a long name out of view at its
        // start.
        nameBox(r)->setCursorPosition(0);
        scoreBox(r)->setText(QString::number(rows.score[r]));
        // The frame keeps the pointer, so the photo set must outlive this widget.
        frame(r)->SetPhoto(photos, rows.photo[r]);
    }
}

void ScoreRowsWidget::IndentNames(int pixels) {
    // Brings the layout up to date first, so that the label's width below is current.
    ui_->rowsLayout->activate();
    // A label 60 pixels wide and an indent of 12 give the first column at least 72.
    ui_->rowsLayout->setColumnMinimumWidth(0, ui_->label0->width() + pixels);
}

// A row outside 0..2 makes at() throw std::out_of_range, here and in the accessors below.
QLineEdit* ScoreRowsWidget::nameBox(int row) const {
    return std::array{ui_->name0, ui_->name1, ui_->name2}.at(row);
}

QLineEdit* ScoreRowsWidget::scoreBox(int row) const {
    return std::array{ui_->score0, ui_->score1, ui_->score2}.at(row);
}

PhotoFrame* ScoreRowsWidget::frame(int row) const {
    return std::array{ui_->frame0, ui_->frame1, ui_->frame2}.at(row);
}

QString ScoreRowsWidget::label(int row) const {
    return std::array{ui_->label0, ui_->label1, ui_->label2}.at(row)->text();
}

} // namespace tolvix
