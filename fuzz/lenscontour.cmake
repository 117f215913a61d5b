# The lens contour library's readers of outside input: the BMP files of its
# Load, and the shape files and job input file of its job files.
fs_fuzz_target(tracol_bmp SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_tracol_bmp.cpp LIBS fs_lenscontour)
fs_fuzz_target(shape_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_shape_file.cpp LIBS fs_lenscontour)
