/*
 * Moves short texts between the program and the clipboard in CF_OEMTEXT. Each call opens the
 * clipboard through OpenGuard, which retries and closes it again on every return path. write_text
 * and clear first make a hidden owner window when they are given none; read_text opens with
 * whatever owner it is given. The memory block of write_text stays owned by a win::Global until
 * SetClipboardData accepts it.
 */
#include "common/win/clipboard.h"

#include <cstring>

#include "common/win/handles.h"

namespace clip {
namespace {

// A hidden message-only window to own the clipboard when the caller has no
// window: OpenClipboard(NULL) followed by SetClipboardData fails.
win::Window make_owner_window() {
  return win::Window(
      CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), nullptr));
}

// Another process may hold the clipboard for a moment.
bool open_clipboard(HWND owner) {
  // 20 tries 25 ms apart: about half a second (20 × 25 = 500 ms) of waiting before the open is
  // given up.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(25);
  }
  return false;
}

class OpenGuard {
 public:
  explicit OpenGuard(HWND owner) : open_(open_clipboard(owner)) {}
  ~OpenGuard() {
    if (open_) CloseClipboard();
  }
  OpenGuard(const OpenGuard&) = delete;
  OpenGuard& operator=(const OpenGuard&) = delete;
  bool ok() const { return open_; }

 private:
  bool open_;
};

}  // namespace

bool write_text(HWND owner, std::string_view text) {
  // The extra byte, zeroed by GMEM_ZEROINIT, is the terminating zero; an empty text gives a
  // one-byte block that holds only the zero.
  win::Global block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, text.size() + 1));
  if (!block) return false;
  {
    win::GlobalLockGuard<char> p(block.get());
    if (!p) return false;
    std::memcpy(p.get(), text.data(), text.size());
  }
  // own is declared before OpenGuard, so the hidden window is destroyed only after CloseClipboard
  // has run.
  win::Window own;
  if (!owner) {
    own = make_owner_window();
    owner = own.get();
  }
  OpenGuard open(owner);
  if (!open.ok() || !EmptyClipboard()) return false;
  // On failure block still owns the memory and frees it on return.
  if (!SetClipboardData(CF_OEMTEXT, block.get())) return false;
  // From here the clipboard frees the block; the owner must not.
  block.release();  // the clipboard's now
  return true;
}

std::optional<std::string> read_text(HWND owner, std::size_t max_chars) {
  OpenGuard open(owner);
  if (!open.ok()) return std::nullopt;
  HANDLE data = GetClipboardData(CF_OEMTEXT);
  if (!data) return std::nullopt;
  const std::size_t size = GlobalSize(data);
  // The lock guard is declared after OpenGuard, so the block is unlocked before the clipboard
  // closes.
  win::GlobalLockGuard<const char> p(data);
  if (!p) return std::nullopt;
  std::size_t n = 0;
  while (n < size && n < max_chars && p.get()[n] != '\0') ++n;
  // The text is copied while the block is locked, so the result stays valid after the unlock.
  return std::string(p.get(), n);
}

bool clear(HWND owner) {
  win::Window own;
  if (!owner) {
    own = make_owner_window();
    owner = own.get();
  }
  // Emptying needs an owner window, which is why clear makes one just as write_text does.
  OpenGuard open(owner);
  return open.ok() && EmptyClipboard();
}

}  // namespace clip
