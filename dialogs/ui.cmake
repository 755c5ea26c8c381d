# Qt dialogs: the About box, the speed and question dialogs, and the centring rule every
# dialog uses.
target_sources(tolvix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/centre_dialog.cpp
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
  ${CMAKE_CURRENT_LIST_DIR}/game_over.ui)
