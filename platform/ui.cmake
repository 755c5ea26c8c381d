# Qt implementations of the platform services: message box, beep, cursor, pumps and waits,
# devices and screen metrics, the wait for a window's shown size.
# SPDX-License-Identifier: GPL-3.0-or-later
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
  ${CMAKE_CURRENT_LIST_DIR}/sound_stack.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_stack.h
  ${CMAKE_CURRENT_LIST_DIR}/qt_shown_size.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_shown_size.h)

# The sound plugin, the only code that links Qt Multimedia: the program loads it at its first
# sound, and only with a sound server in sight. It lies beside the program in the build tree.
add_library(tolvix_sound_plugin MODULE ${CMAKE_CURRENT_LIST_DIR}/sound_plugin.cpp)
target_include_directories(tolvix_sound_plugin PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tolvix_sound_plugin PRIVATE Qt6::Core Qt6::Multimedia tolvix_warnings)
set_target_properties(tolvix_sound_plugin PROPERTIES OUTPUT_NAME tolvix-sound PREFIX ""
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(tolvix_ui tolvix_sound_plugin)
