# The slot library's readers of outside input: the size read from a BMP
# file's header, and the DIB blocks it turns into files.
fs_fuzz_target(bimara_dib SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_bimara_dib.cpp LIBS fs_bitmapslots)
