// ScoreRowsWidget: three rows of a winners' circle table, each a photo, a name and a score.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display/photo_set.h"
#include "game/score_table.h"

#include <QWidget>
#include <memory>

class QLineEdit;

namespace Ui {
class ScoreRows;
}

namespace tolvix {

class PhotoFrame;

enum class RowsKind { AllTime, Session };

class ScoreRowsWidget : public QWidget {
    Q_OBJECT

  public:
    explicit ScoreRowsWidget(QWidget* parent = nullptr);
    ~ScoreRowsWidget() override;

    // The labels of the all-time ("Tolvix Gold" ...) or the session table.
    void SetKind(RowsKind kind);
    // Names and scores as plain text, photos from `photos` (which must outlive the widget).
    void ShowRows(const ScoreRows& rows, const PhotoSet* photos);

    // Widens the label column by `pixels`, moving the names right by as much.
    void IndentNames(int pixels);

    QLineEdit* nameBox(int row) const;
    QLineEdit* scoreBox(int row) const;
    PhotoFrame* frame(int row) const;
    QString label(int row) const;

  private:
    std::unique_ptr<Ui::ScoreRows> ui_;
};

} // namespace tolvix
