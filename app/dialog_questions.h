// The play controller's questions asked through the game's modal dialogs.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control/play_questions.h"
#include "dialogs/winners_dlgs.h"
#include "platform/services.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace tolvix {

class DialogQuestions : public PlayQuestions {
  public:
    // The dialogs' parent and what the winners dialogs show, once the main window exists.
    void SetParent(QWidget* parent, const PhotoSet* photos, Notifier& notifier,
                   std::function<void()> repaintStandings);
    bool StartNewGameAfterEnd() override;
    bool AbandonRunningGame() override;
    bool ApplyChangesMidGame() override;
    bool SelectPlayers(CVeskDoc& doc) override;
    std::optional<PerSeat<int>> SelectColours(CVeskDoc& doc) override;
    bool ContinueInterruptedDemo() override;
    WinnersDialogs& Winners() override;

  private:
    QPointer<QWidget> parent_;
    const PhotoSet* photos_ = nullptr;
    std::unique_ptr<QtWinnersDialogs> winners_;
};

} // namespace tolvix
