# Which of the three builds this is, and the compiler flags each one uses.
#   native : Linux, portable code and its tests (optionally sanitised)
#   x86_64 : mingw-w64, every deliverable, stand-in and Windows-side test
#   i686   : mingw-w64, the shipping deliverables, warning-free
if(WIN32)
  set(FS_WINDOWS ON)
  set(FS_ARCH ${CMAKE_SYSTEM_PROCESSOR})
else()
  set(FS_WINDOWS OFF)
  set(FS_ARCH native)
endif()

option(FS_SANITIZE "Build the native tests with AddressSanitizer and UBSan" OFF)
option(FS_FUZZ "Build the libFuzzer targets (clang) instead of the tests" OFF)

# Flags for the code of this project (not for third-party code built here).
add_library(fs_flags INTERFACE)
target_compile_options(fs_flags INTERFACE
  -Wall -Wextra -Wno-unused-parameter -ffp-contract=off)
if(FS_WINDOWS)
  target_compile_definitions(fs_flags INTERFACE
    WIN32_LEAN_AND_MEAN NOMINMAX STRICT _WIN32_WINNT=0x0601)
  target_link_options(fs_flags INTERFACE -static)
endif()
if(FS_ARCH STREQUAL "i686")
  # Same floating-point arithmetic as the 64-bit builds; the shipping build
  # must stay free of warnings.
  target_compile_options(fs_flags INTERFACE -msse2 -mfpmath=sse -Werror)
  set(CMAKE_C_FLAGS "${CMAKE_C_FLAGS} -msse2 -mfpmath=sse")
  set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} -msse2 -mfpmath=sse")
endif()
if(FS_SANITIZE)
  set(CMAKE_C_FLAGS "${CMAKE_C_FLAGS} -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined")
  set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined")
  set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} -fsanitize=address,undefined")
endif()

if(FS_FUZZ)
  # Everything instrumented for coverage and checked by the sanitizers; only
  # the fuzz targets link the fuzzer's main.
  set(fuzz_flags "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer")
  set(CMAKE_C_FLAGS "${CMAKE_C_FLAGS} ${fuzz_flags}")
  set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} ${fuzz_flags}")
  set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} -fsanitize=address,undefined")
endif()

# Every binary of a build lands in one folder, so programs find their
# libraries beside them as they would on a Windows machine.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# Decorations of stdcall names on i686, for .def.in files: @STDCALL_28@ is
# "@28" on i686 and nothing on x86_64.
foreach(n RANGE 0 160 4)
  if(FS_ARCH STREQUAL "i686")
    set(STDCALL_${n} "@${n}")
  else()
    set(STDCALL_${n} "")
  endif()
endforeach()
