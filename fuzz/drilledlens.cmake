# The drilled-lens module's catalogue files.
fs_fuzz_target(ini_file SOURCES fuzz_ini_file.cpp LIBS fs_common)
