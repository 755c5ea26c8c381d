# Qt dialogs: the About box, the centring rule every dialog uses, the winners dialogs and the
# Options dialog.
target_sources(tolvix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/centre_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_box.ui
  ${CMAKE_CURRENT_LIST_DIR}/photo_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_rows.ui
  ${CMAKE_CURRENT_LIST_DIR}/winners_dlgs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/winner_dlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/computer_wins_dlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/winners_circle_dlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/options_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_dlg.ui)
