# Shared by both mingw-w64 toolchain files. The posix thread model is Debian's
# default; everything is linked statically so a deliverable needs only Windows.
set(CMAKE_C_COMPILER   ${FS_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FS_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER  ${FS_MINGW_TRIPLET}-windres)
set(CMAKE_OBJDUMP      ${FS_MINGW_TRIPLET}-objdump CACHE FILEPATH "objdump for the target")
set(CMAKE_FIND_ROOT_PATH /usr/${FS_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
