# Qt dialogs: the About box, the help window, the speed and question dialogs, the winners
# dialogs, the Options dialog, the players and colours dialogs and the centring rule every
# dialog uses.
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(tolvix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/centre_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/radio_tab_stop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_box.ui
  ${CMAKE_CURRENT_LIST_DIR}/speed_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game_speed.ui
  ${CMAKE_CURRENT_LIST_DIR}/number_speed.ui
  ${CMAKE_CURRENT_LIST_DIR}/speed_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/question_dialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_interrupted.ui
  ${CMAKE_CURRENT_LIST_DIR}/mid_game_options.ui
  ${CMAKE_CURRENT_LIST_DIR}/mid_game.ui
  ${CMAKE_CURRENT_LIST_DIR}/game_over.ui
  ${CMAKE_CURRENT_LIST_DIR}/photo_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/name_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_rows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_rows.ui
  ${CMAKE_CURRENT_LIST_DIR}/winners_dlgs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/winner_dlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/computer_wins_dlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/winners_circle_dlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/options_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_dlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/select_players_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/select_players_dlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/positions_dlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/positions_dlg.ui
  ${CMAKE_CURRENT_LIST_DIR}/help_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_window.h)
