add_executable(bench_point_ops ${CMAKE_CURRENT_LIST_DIR}/bench_point_ops.cpp)
target_link_libraries(bench_point_ops PRIVATE fs_filters fs_test_support benchmark::benchmark_main fs_flags)

# The region, tint, fill and contour operations beside OpenCV's nearest
# operations (OpenCV is used by this benchmark only).
find_package(OpenCV REQUIRED COMPONENTS core imgproc)
add_executable(bench_regions ${CMAKE_CURRENT_LIST_DIR}/bench_regions.cpp)
target_link_libraries(bench_regions PRIVATE fs_filters fs_test_support ${OpenCV_LIBS} benchmark::benchmark_main fs_flags)
target_include_directories(bench_regions SYSTEM PRIVATE ${OpenCV_INCLUDE_DIRS})
