# filter.dll's operations beside OpenCV's doing the same work, in one run
# (OpenCV is used by this benchmark only).
find_package(OpenCV REQUIRED COMPONENTS core imgproc)
add_executable(bench_filter
  ${CMAKE_CURRENT_LIST_DIR}/bench_filter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pair_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filter_pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_filter_points.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bench_filter_regions.cpp)
target_link_libraries(bench_filter PRIVATE fs_filters fs_test_support ${OpenCV_LIBS} benchmark::benchmark fs_flags)
target_include_directories(bench_filter SYSTEM PRIVATE ${OpenCV_INCLUDE_DIRS})
