add_executable(bench_point_ops ${CMAKE_CURRENT_LIST_DIR}/bench_point_ops.cpp)
target_link_libraries(bench_point_ops PRIVATE fs_filters fs_test_support benchmark::benchmark_main fs_flags)
