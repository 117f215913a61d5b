# The calculator's outside inputs: the CalcInputText and the coefficient
# files, through the outline, contour and volume code they feed.
fs_fuzz_target(thickness_inputs SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_thickness_inputs.cpp LIBS fs_thickness)
