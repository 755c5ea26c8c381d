# The photo fuzzer: a photo file (and the same bytes as a bare packed image) through the parser.
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(fuzz_photo ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_photo.cpp)
target_compile_options(fuzz_photo PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_photo PRIVATE -fsanitize=fuzzer)
target_link_libraries(fuzz_photo PRIVATE tolvix_core tolvix_warnings)
set_target_properties(fuzz_photo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
add_dependencies(fuzzers fuzz_photo)
