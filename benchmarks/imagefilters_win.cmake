# filter.dll's exports timed under wine as a host calls them, with the parts
# of their overhead beside them (see scripts/bench-filter.sh).
add_executable(bench_filter_exports
  ${CMAKE_CURRENT_LIST_DIR}/bench_filter_exports_win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/export_overhead_win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filter_pictures.cpp)
target_link_libraries(bench_filter_exports PRIVATE fs_filters fs_test_support fs_common_win fs_flags)
add_dependencies(bench_filter_exports filter)
