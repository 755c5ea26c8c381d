# Photo loading (Qt side of the photo work).
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(tolvix_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/photo_loader.cpp)
