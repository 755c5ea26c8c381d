# Qt parts of the display: painting, pieces, messages, photo loading.
include(${CMAKE_CURRENT_LIST_DIR}/paint.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/photos.cmake)
