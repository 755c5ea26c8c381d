# Benchmarks of the computer player: evaluation, one decision, whole games (with an allocation count).
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(ai_bench ${CMAKE_CURRENT_SOURCE_DIR}/ai_bench.cpp
                        ${PROJECT_SOURCE_DIR}/tests/ai/alloc_counter.cpp)
target_include_directories(ai_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/ai)
target_link_libraries(ai_bench PRIVATE tolvix_core tolvix_sim_lib benchmark::benchmark
                      tolvix_warnings)
set_target_properties(ai_bench PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
add_dependencies(bench ai_bench)
