# Benchmark of the Master's turns in whole games: mean and longest decision.
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(master_bench ${CMAKE_CURRENT_SOURCE_DIR}/master_bench.cpp)
target_link_libraries(master_bench PRIVATE tolvix_core tolvix_sim_lib benchmark::benchmark
                      tolvix_warnings)
set_target_properties(master_bench PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
add_dependencies(bench master_bench)
