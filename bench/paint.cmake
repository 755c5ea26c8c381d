# Benchmarks of the painting: a whole paint at 1920 x 1080, and the empty board of each shape.
# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(paint_bench ${CMAKE_CURRENT_SOURCE_DIR}/paint_bench.cpp
                           ${PROJECT_SOURCE_DIR}/tests/paint/paint_fixture.cpp)
target_include_directories(paint_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/paint)
target_link_libraries(paint_bench PRIVATE tolvix_ui tolvix_test_support benchmark::benchmark
                      tolvix_warnings)
add_dependencies(bench paint_bench)
