# Photo loading (Qt side of the photo work).
target_sources(tolvix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/photo_loader.cpp)
