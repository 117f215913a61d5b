# How a deliverable (one of the eleven DLLs and programs) is built, installed
# into dist/ and checked.

# fs_deliverable(<name> SHARED|PROGRAM SOURCES ... [DEF file[.in]] [LIBS ...])
# Windows builds only. A .def.in file is configured first (see STDCALL_<n>).
# The i686 export table and the imports of both Windows builds are compared
# with exports/<name>.txt by a test.
function(fs_deliverable name kind)
  cmake_parse_arguments(D "" "DEF" "SOURCES;LIBS" ${ARGN})
  if(NOT FS_WINDOWS)
    return()
  endif()
  if(kind STREQUAL "SHARED")
    add_library(${name} SHARED ${D_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "" IMPORT_SUFFIX ".dll.a")
  elseif(kind STREQUAL "PROGRAM")
    add_executable(${name} WIN32 ${D_SOURCES})
  else()
    message(FATAL_ERROR "fs_deliverable: kind must be SHARED or PROGRAM")
  endif()
  fs_use_def(${name} "${D_DEF}")
  target_link_libraries(${name} PRIVATE ${D_LIBS} fs_flags)
  if(FS_ARCH STREQUAL "i686")
    install(TARGETS ${name} RUNTIME DESTINATION . LIBRARY DESTINATION .)
  endif()
  set(list_file ${PROJECT_SOURCE_DIR}/exports/${name}.txt)
  if(EXISTS ${list_file})
    add_test(NAME exports_${name}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-exports.sh
              ${CMAKE_OBJDUMP} $<TARGET_FILE:${name}> ${list_file} ${FS_ARCH})
    set_tests_properties(exports_${name} PROPERTIES LABELS exports)
  else()
    message(SEND_ERROR "exports/${name}.txt is missing: every deliverable lists its exports")
  endif()
endfunction()

# fs_standin(<name> SHARED|PROGRAM SOURCES ... [DEF file] [LIBS ...])
# A stand-in for a program or library outside the system: built for the
# Windows test build only, never shipped.
function(fs_standin name kind)
  cmake_parse_arguments(D "" "DEF" "SOURCES;LIBS" ${ARGN})
  if(NOT FS_ARCH STREQUAL "x86_64")
    return()
  endif()
  if(kind STREQUAL "SHARED")
    add_library(${name} SHARED ${D_SOURCES})
    set_target_properties(${name} PROPERTIES PREFIX "" IMPORT_PREFIX "" IMPORT_SUFFIX ".dll.a")
  else()
    add_executable(${name} ${D_SOURCES})
  endif()
  fs_use_def(${name} "${D_DEF}")
  target_link_libraries(${name} PRIVATE ${D_LIBS} fs_flags)
endfunction()

function(fs_use_def name def)
  if(NOT def)
    return()
  endif()
  get_filename_component(def_abs ${def} ABSOLUTE)
  if(def_abs MATCHES "\\.in$")
    get_filename_component(def_name ${def_abs} NAME_WLE)
    configure_file(${def_abs} ${CMAKE_CURRENT_BINARY_DIR}/${def_name} @ONLY)
    set(def_abs ${CMAKE_CURRENT_BINARY_DIR}/${def_name})
  endif()
  target_sources(${name} PRIVATE ${def_abs})
  if(FS_ARCH STREQUAL "i686")
    # .def files list plain names; let the linker bind them to the
    # stdcall-decorated symbols without a warning.
    target_link_options(${name} PRIVATE -Wl,--enable-stdcall-fixup)
  endif()
endfunction()

# Public headers of the deliverables, shipped beside them.
if(FS_ARCH STREQUAL "i686")
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION include FILES_MATCHING PATTERN "*.h")
endif()
