# filter.dll's exports timed under wine, bitmap conversions included (see
# scripts/bench-filter.sh).
add_executable(bench_filter_exports
  ${CMAKE_CURRENT_LIST_DIR}/bench_filter_exports_win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filter_pictures.cpp)
target_link_libraries(bench_filter_exports PRIVATE fs_filters fs_test_support fs_common_win fs_flags)
add_dependencies(bench_filter_exports filter)
