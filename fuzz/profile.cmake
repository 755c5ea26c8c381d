# The profile fuzzer: parse, read, set a key, serialise, parse again, compare.
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(fuzz_profile ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_profile.cpp)
target_compile_options(fuzz_profile PRIVATE -fsanitize=fuzzer)
target_link_options(fuzz_profile PRIVATE -fsanitize=fuzzer)
target_link_libraries(fuzz_profile PRIVATE tolvix_core tolvix_warnings)
set_target_properties(fuzz_profile PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
add_dependencies(fuzzers fuzz_profile)
