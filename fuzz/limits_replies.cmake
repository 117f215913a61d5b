# The answers of the outside limits programs, BORNADEX and ZEPHALON, on the
# clipboard.
fs_fuzz_target(limits_replies SOURCES ${CMAKE_CURRENT_LIST_DIR}/fuzz_limits_replies.cpp LIBS fs_rudevi)
