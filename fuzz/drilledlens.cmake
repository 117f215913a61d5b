# The drilled-lens module's catalogue files.
fs_fuzz_target(ini_file SOURCES fuzz_ini_file.cpp LIBS fs_common)
# Its selection table, read by our own dBase reader, and the search over it.
fs_fuzz_target(dbase_table SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_dbase_table.cpp LIBS fs_rudevi)
target_sources(fuzz_seed_writer PRIVATE ${PROJECT_SOURCE_DIR}/tests/drilledlens/dbf_fixture.cpp)
