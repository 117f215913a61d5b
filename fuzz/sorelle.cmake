# The LensPlacementText that the host leaves on the clipboard for Sorelle,
# through the tint state and render geometry it places.
fs_fuzz_target(lens_placement SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_lens_placement.cpp LIBS fs_sorelle)
