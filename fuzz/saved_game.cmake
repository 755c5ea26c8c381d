# The saved game fuzzer: any bytes through the reader; what it accepts, written and read again.
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(fuzz_saved_game ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_saved_game.cpp)
target_compile_options(fuzz_saved_game PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_saved_game PRIVATE -fsanitize=fuzzer)
target_link_libraries(fuzz_saved_game PRIVATE tolvix_core tolvix_warnings)
set_target_properties(fuzz_saved_game PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
add_dependencies(fuzzers fuzz_saved_game)
