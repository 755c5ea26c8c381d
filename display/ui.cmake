# Qt parts of the display: painting, pieces, messages, photo loading.
# SPDX-License-Identifier: GPL-3.0-or-later
include(${CMAKE_CURRENT_LIST_DIR}/paint.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/photos.cmake)
