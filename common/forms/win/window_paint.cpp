// Painting of the layer's own windows: the background erased with the
// window's colour, then the window's own painting and its on_paint
// listeners, straight on the screen or composed in a memory picture first.
#include <windows.h>

#include "common/forms/win/window.h"

namespace forms {
namespace {

class PaintGuard {
 public:
  explicit PaintGuard(HWND w) : window_(w), dc_(BeginPaint(w, &ps_)) {}
  ~PaintGuard() { EndPaint(window_, &ps_); }
  PaintGuard(const PaintGuard&) = delete;
  PaintGuard& operator=(const PaintGuard&) = delete;
  HDC dc() const { return dc_; }
  Rect dirty() const {
    return {ps_.rcPaint.left, ps_.rcPaint.top, ps_.rcPaint.right - ps_.rcPaint.left,
            ps_.rcPaint.bottom - ps_.rcPaint.top};
  }

 private:
  HWND window_;
  PAINTSTRUCT ps_{};
  HDC dc_;
};

}  // namespace

void Window::paint_layers(HDC dc, const Rect& dirty) {
  PaintEvent e{dc, dirty};
  paint(e);
  if (!hwnd_) return;
  on_paint.fire(e);
  if (!hwnd_) return;
  PaintEvent marks{dc, dirty};
  on_overlay.fire(marks);
}

bool Window::handle_paint_message(UINT msg, WPARAM wp, LRESULT& result) {
  switch (msg) {
    case WM_ERASEBKGND: {
      // A buffered window erases in its memory picture.
      if (!buffered_) {
        RECT r{};
        GetClientRect(hwnd_, &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, background_brush());
      }
      result = 1;
      return true;
    }
    case WM_PAINT: {
      PaintGuard guard(hwnd_);
      if (buffered_) {
        paint_buffered(guard.dc(), guard.dirty());
      } else {
        paint_layers(guard.dc(), guard.dirty());
      }
      return true;
    }
    default:
      return false;
  }
}

void Window::paint_all_now() {
  if (!hwnd_) return;
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // Under Wine a window's painting goes to a picture of its own that
  // reaches the display only when the thread next waits for messages;
  // until then the screen shows black where the window is. A wait that
  // returns at once hands it over (and costs nothing elsewhere); it
  // dispatches nothing.
  MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void Window::paint_buffered(HDC target, const Rect& dirty) {
  const Size size = client_size();
  if (size.width <= 0 || size.height <= 0) return;
  win::MemoryDc memory(CreateCompatibleDC(target));
  win::Bitmap picture(CreateCompatibleBitmap(target, size.width, size.height));
  if (!memory || !picture) {
    // No memory for the picture: paint on the screen as unbuffered windows do.
    paint_layers(target, dirty);
    return;
  }
  win::SelectGuard select(memory.get(), picture.get());
  RECT all{0, 0, size.width, size.height};
  FillRect(memory.get(), &all, background_brush());
  paint_layers(memory.get(), dirty);
  BitBlt(target, dirty.left, dirty.top, dirty.width, dirty.height, memory.get(), dirty.left, dirty.top, SRCCOPY);
}

}  // namespace forms
