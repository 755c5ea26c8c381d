# Painting: surfaces, board, pieces, Click Me square, messages.
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(tolvix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/view_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bevel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seat_routes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/round_stroke.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flood_fill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/packed_board.cpp
  ${CMAKE_CURRENT_LIST_DIR}/piece_painter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/click_me.cpp
  ${CMAKE_CURRENT_LIST_DIR}/messages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_texts.h
  ${CMAKE_CURRENT_LIST_DIR}/opening_screen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fonts.cpp)
