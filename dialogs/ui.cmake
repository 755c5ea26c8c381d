# Qt dialogs: the About box, the help window and the centring rule every dialog uses.
target_sources(tolvix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/centre_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_box.cpp
  ${CMAKE_CURRENT_LIST_DIR}/about_box.ui
  ${CMAKE_CURRENT_LIST_DIR}/help_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/help_window.h)
