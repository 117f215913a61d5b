// One move-only owner per kind of Windows handle. Each has get(), release(),
// reset() and an explicit bool test; copying is deleted. Borrowed handles
// stay raw.
#pragma once

#include <windows.h>

#include <utility>

namespace win {

// Traits supplies Handle, invalid() and close(). Unique holds at most one handle and closes it
// once, on reset or on destruction; it never closes the invalid value.
template <class Traits>
class Unique {
 public:
  using Handle = typename Traits::Handle;

  Unique() = default;
  // Takes ownership: the handle is closed when this owner is reset or destroyed.
  explicit Unique(Handle h) : h_(h) {}
  ~Unique() { reset(); }
  Unique(const Unique&) = delete;
  Unique& operator=(const Unique&) = delete;
  // The moved-from owner is left invalid, so only one of the two ever closes the handle.
  Unique(Unique&& o) noexcept : h_(o.release()) {}
  Unique& operator=(Unique&& o) noexcept {
    // The self check keeps a self-move from closing the handle it is about to keep; otherwise
    // reset closes the old handle before taking the new one.
    if (this != &o) reset(o.release());
    return *this;
  }

  Handle get() const { return h_; }
  explicit operator bool() const { return h_ != Traits::invalid(); }
  // Gives up ownership without closing; the caller must then close the handle or hand it on, as
  // write_text does with the clipboard block.
  Handle release() {
    Handle h = h_;
    h_ = Traits::invalid();
    return h;
  }
  // With no argument it closes and empties the owner. h must not be the handle already held, or it
  // would be closed and then kept.
  void reset(Handle h = Traits::invalid()) {
    if (h_ != Traits::invalid()) Traits::close(h_);
    h_ = h;
  }

 private:
  Handle h_ = Traits::invalid();
};

template <class H>
struct GdiObjectTraits {
  using Handle = H;
  static Handle invalid() { return nullptr; }
  static void close(Handle h) { DeleteObject(h); }
};
struct MemoryDcTraits {
  using Handle = HDC;
  static Handle invalid() { return nullptr; }
  static void close(Handle h) { DeleteDC(h); }
};
struct GlobalTraits {
  using Handle = HGLOBAL;
  static Handle invalid() { return nullptr; }
  static void close(Handle h) { GlobalFree(h); }
};
struct LibraryTraits {
  using Handle = HMODULE;
  static Handle invalid() { return nullptr; }
  static void close(Handle h) { FreeLibrary(h); }
};
struct FileTraits {
  using Handle = HANDLE;
  // CreateFile reports failure as INVALID_HANDLE_VALUE rather than null, so a File tests against
  // that value.
  static Handle invalid() { return INVALID_HANDLE_VALUE; }
  static void close(Handle h) { CloseHandle(h); }
};
struct KernelObjectTraits {
  using Handle = HANDLE;
  static Handle invalid() { return nullptr; }
  static void close(Handle h) { CloseHandle(h); }
};
struct WindowTraits {
  using Handle = HWND;
  static Handle invalid() { return nullptr; }
  // DestroyWindow works only from the thread that created the window, so a Window must be
  // destroyed on that thread.
  static void close(Handle h) { DestroyWindow(h); }
};
struct CursorTraits {
  using Handle = HCURSOR;
  static Handle invalid() { return nullptr; }
  static void close(Handle h) { DestroyCursor(h); }
};
struct HookTraits {
  using Handle = HHOOK;
  static Handle invalid() { return nullptr; }
  static void close(Handle h) { UnhookWindowsHookEx(h); }
};

using Bitmap = Unique<GdiObjectTraits<HBITMAP>>;
using Brush = Unique<GdiObjectTraits<HBRUSH>>;
using Pen = Unique<GdiObjectTraits<HPEN>>;
using Font = Unique<GdiObjectTraits<HFONT>>;
using Region = Unique<GdiObjectTraits<HRGN>>;
using MemoryDc = Unique<MemoryDcTraits>;
using Global = Unique<GlobalTraits>;
using Library = Unique<LibraryTraits>;
using File = Unique<FileTraits>;
using KernelObject = Unique<KernelObjectTraits>;
using Window = Unique<WindowTraits>;
using Cursor = Unique<CursorTraits>;
using Hook = Unique<HookTraits>;

// A device context from GetDC, released with ReleaseDC. A null window gives
// the screen's context.
class WindowDc {
 public:
  // window_ is kept because ReleaseDC must be given the same window that GetDC was.
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

class ScreenDc : public WindowDc {
 public:
  // GetDC(nullptr) gives the device context of the whole screen.
  ScreenDc() : WindowDc(nullptr) {}
};

// Selects an object into a DC and puts the previous one back on scope exit.
class SelectGuard {
 public:
  // old_ stays null when dc or object is null, and becomes HGDI_ERROR when the selection fails; in
  // both cases the destructor selects nothing back. The object stays selected while the guard
  // lives, so the guard must end before the object is deleted.
  SelectGuard(HDC dc, HGDIOBJ object) : dc_(dc), old_(dc && object ? SelectObject(dc, object) : nullptr) {}
  ~SelectGuard() {
    if (old_ && old_ != HGDI_ERROR) SelectObject(dc_, old_);
  }
  SelectGuard(const SelectGuard&) = delete;
  SelectGuard& operator=(const SelectGuard&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// GlobalLock for the lifetime of the guard.
template <class T = void>
class GlobalLockGuard {
 public:
  // A null block gives a null pointer without a GlobalLock call, and GlobalUnlock runs only after
  // a successful lock.
  explicit GlobalLockGuard(HGLOBAL block) : block_(block), p_(block ? static_cast<T*>(GlobalLock(block)) : nullptr) {}
  ~GlobalLockGuard() {
    if (p_) GlobalUnlock(block_);
  }
  GlobalLockGuard(const GlobalLockGuard&) = delete;
  GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
  // The pointer is valid only while the guard lives.
  T* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  HGLOBAL block_;
  T* p_;
};

}  // namespace win
