add_executable(bench_thickness ${CMAKE_CURRENT_LIST_DIR}/bench_thickness.cpp)
target_link_libraries(bench_thickness PRIVATE fs_thickness benchmark::benchmark_main fs_flags)
