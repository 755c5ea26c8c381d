// The play controller's questions asked through the game's modal dialogs.
#pragma once

#include "control/play_questions.h"

#include <QPointer>
#include <QWidget>

namespace tolvix {

class DialogQuestions : public PlayQuestions {
  public:
    // The dialogs' parent, once the main window exists.
    void SetParent(QWidget* parent) { parent_ = parent; }
    bool StartNewGameAfterEnd() override;
    bool AbandonRunningGame() override;

  private:
    QPointer<QWidget> parent_;
};

} // namespace tolvix
