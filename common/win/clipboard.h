// Short texts on the clipboard in CF_OEMTEXT, the format every deliverable
// and the host exchange. The clipboard is opened for a window of ours (a
// hidden one when the caller has none), retried while another process holds
// it, and every step is checked.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace clip {

// Empties the clipboard and hands it the text in a movable, zero-initialised
// block of the text's length plus one byte; the block then belongs to the
// clipboard. False when any step failed.
bool write_text(HWND owner, std::string_view text);

// The CF_OEMTEXT text, read up to its terminating zero or the block's end,
// and cut to max_chars. nullopt when the clipboard cannot be opened or holds
// no text. The clipboard keeps its block.
std::optional<std::string> read_text(HWND owner, std::size_t max_chars = 255);

// Empties the clipboard, so that no earlier text can be taken for a new
// answer.
bool clear(HWND owner);

}  // namespace clip
