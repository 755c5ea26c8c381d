// GameSession: the one document with its main frame and view, built on given services.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainfrm.h"
#include "control/view_services.h"
#include "game/doc.h"

#include <memory>

namespace tolvix {

inline constexpr const char* kMainWindowTitle = "Tolvix: Orbel!";

// The single-document arrangement: constructing it constructs the document (which reads
// TOLVIX.INI) and then the frame with its view. Destroying it destroys the frame first and
// then the document, which writes the settings back.
class GameSession {
  public:
    GameSession(const DocServices& docServices, const ViewServices& viewServices);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    CVeskDoc& doc() { return *doc_; }
    CMainFrame& frame() { return *frame_; }

    // Shows the main window in the given state and gives it its caption.
    void Show(Qt::WindowState state);

  private:
    std::unique_ptr<CVeskDoc> doc_;
    std::unique_ptr<CMainFrame> frame_;
};

} // namespace tolvix
