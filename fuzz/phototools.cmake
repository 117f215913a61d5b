# Texts that pick a language: the letter marque reads from the clipboard and
# the name the host passes to the scale dialog.
fs_fuzz_target(language_texts SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_language_texts.cpp LIBS fs_marque fs_gradova)
