# GoogleTest, built from Debian's googletest sources for the native build and
# cross-built for 64-bit Windows; tests of the Windows layer run under wine64.
enable_testing()

set(FS_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(FS_HAVE_TESTS OFF)
if(NOT FS_ARCH STREQUAL "i686" AND NOT FS_FUZZ)
  set(FS_HAVE_TESTS ON)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${FS_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  include(GoogleTest)
endif()

if(FS_ARCH STREQUAL "x86_64")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-run.sh)
endif()

# fs_native_test(<name> SOURCES ... [LIBS ...])
# A GoogleTest program of portable code, built and run natively only.
function(fs_native_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(FS_WINDOWS OR NOT FS_HAVE_TESTS)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} fs_test_support GTest::gmock GTest::gtest_main fs_flags)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT 120
    DISCOVERY_TIMEOUT 60)
endfunction()

# fs_wine_test(<name> SOURCES ... [LIBS ...] [DEPENDS targets...] [DESKTOP])
# A GoogleTest program of the Windows layer, run under wine64 as one CTest
# test. DESKTOP marks tests that use the shared screen, mouse, focus or
# clipboard: CTest runs those one at a time.
function(fs_wine_test name)
  cmake_parse_arguments(T "DESKTOP" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(NOT FS_ARCH STREQUAL "x86_64")
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} fs_winharness GTest::gmock GTest::gtest_main fs_flags)
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS wine)
  if(T_DESKTOP)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop)
  endif()
endfunction()
