# Painting: surfaces, board, pieces, Click Me square, messages.
target_sources(tolvix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/view_display.cpp)
