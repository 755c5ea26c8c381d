// The three winners dialogs: "You are a Winner!", "The Computer Wins! " and the Score Board.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/centre_dialog.h"
#include "display/photo_set.h"
#include "game/record_win.h"
#include "platform/services.h"

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class WinnerDlg;
class ComputerWinsDlg;
class WinnersCircleDlg;
} // namespace Ui

namespace tolvix {

class PhotoFrame;
class ScoreRowsWidget;

// What the three dialogs share: the two tables with photos, "&OK" and "&Reset Score".
// "&OK" closes with Accepted, "&Reset Score" with kResetResult, Escape and the close box
// with Rejected.
class WinnersDialogBase : public CentredDialog {
    Q_OBJECT

  public:
    static constexpr int kResetResult = 2;

    // The answer a closed dialog gives its caller.
    WinnersClose Outcome() const;
    // The tables as shown.
    const WinnersTables& tables() const { return tables_; }
    ScoreRowsWidget* allTimeRows() const { return allTime_; }
    ScoreRowsWidget* sessionRows() const { return session_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* resetButton() const { return reset_; }

  protected:
    // notifier: where "&OK" refuses a name over kMaxNameChars; null accepts any name.
    WinnersDialogBase(const PhotoSet* photos, Notifier* notifier, QWidget* parent);
    void Bind(ScoreRowsWidget* allTime, ScoreRowsWidget* session, QPushButton* ok,
              QPushButton* reset);
    void ShowTables(const WinnersTables& tables);
    // Lines up the current winner's name box with the tables' column of names: the row's
    // leading label, or the tables' labels, grow as far as that takes.
    void AlignCurrentName(QLabel* lead, QWidget* name);
    const PhotoSet* photos() const { return photos_; }

  private:
    void OnOk();

    const PhotoSet* photos_;
    Notifier* notifier_;
    WinnersTables tables_;
    ScoreRowsWidget* allTime_ = nullptr;
    ScoreRowsWidget* session_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* reset_ = nullptr;
};

// "You are a Winner!": while the name box changes, the tables show where the score lands.
class CWinnerDlg : public WinnersDialogBase {
    Q_OBJECT

  public:
    // tables: the document's tables before this win. A non-empty startName is previewed
    // at once.
    CWinnerDlg(const WinnersTables& tables, int score, int winnerPhoto,
               const std::string& startName, const PhotoSet* photos, Notifier& notifier,
               QWidget* parent = nullptr);
    ~CWinnerDlg() override;

    // The dialog's answer after it closed.
    WinnerAnswer Answer() const;
    QLineEdit* nameBox() const;
    QLineEdit* scoreBox() const;
    PhotoFrame* winnerFrame() const;

  private:
    void Preview(const QString& name);

    std::unique_ptr<Ui::WinnerDlg> ui_;
    WinnersTables base_;
    int score_;
    int winnerPhoto_;
    bool previewed_ = false;
};

// "The Computer Wins! ": the document's tables, and "Computer" with computerScore and its photo.
class CComputerWinsDlg : public WinnersDialogBase {
    Q_OBJECT

  public:
    CComputerWinsDlg(const CVeskDoc& doc, int winnerPhoto, const PhotoSet* photos,
                     QWidget* parent = nullptr);
    ~CComputerWinsDlg() override;

    QLineEdit* nameBox() const;
    QLineEdit* scoreBox() const;
    PhotoFrame* winnerFrame() const;

  private:
    std::unique_ptr<Ui::ComputerWinsDlg> ui_;
};

// "The Exclusive Tolvix Winners Circle": the Score Board.
class CWinnersCircleDlg : public WinnersDialogBase {
    Q_OBJECT

  public:
    CWinnersCircleDlg(const CVeskDoc& doc, const PhotoSet* photos, Notifier& notifier,
                      QWidget* parent = nullptr);
    ~CWinnersCircleDlg() override;

  private:
    std::unique_ptr<Ui::WinnersCircleDlg> ui_;
};

// The winners dialogs shown for real, modal over parent, for RecordWin and ShowScoreBoard.
class QtWinnersDialogs : public WinnersDialogs {
  public:
    // photos may be null (empty frames); repaintStandings may be empty. All outlive this.
    QtWinnersDialogs(QWidget* parent, const PhotoSet* photos, Notifier& notifier,
                     std::function<void()> repaintStandings);

    void RepaintStandings() override;
    WinnerAnswer AskWinnerName(const WinnersTables& tables, int score, int winnerPhoto,
                               const std::string& startName) override;
    WinnersClose ShowComputerWin(const CVeskDoc& doc, int winnerPhoto) override;
    WinnersClose ShowWinnersCircle(const CVeskDoc& doc) override;

  private:
    QWidget* parent_;
    const PhotoSet* photos_;
    Notifier& notifier_;
    std::function<void()> repaintStandings_;
};

} // namespace tolvix
