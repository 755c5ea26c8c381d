# Qt implementations of the platform services: message box, beep, cursor, pumps and waits,
# devices and screen metrics, the wait for a window's shown size.
target_sources(tolvix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/qt_feedback.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_translate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_translate.h
  ${CMAKE_CURRENT_LIST_DIR}/qt_cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_message_pump.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_wait_loop.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_wait_loop.h
  ${CMAKE_CURRENT_LIST_DIR}/qt_devices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_shown_size.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_shown_size.h)
