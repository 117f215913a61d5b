#include "bitmapslots/win/capture_win.h"

#include "common/win/handles.h"

namespace bimara {

win::Bitmap capture_screen_rect(RECT area) {
  if (IsRectEmpty(&area)) return win::Bitmap();
  // What this thread has just drawn must have reached the screen before it
  // is read back: GdiFlush empties the thread's GDI batch, and a look at the
  // message queue lets the window manager push window surfaces out.
  GdiFlush();
  GetInputState();
  // CreateDC's context is deleted with DeleteDC, like a memory context.
  win::MemoryDc display(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
  if (!display) return win::Bitmap();
  win::MemoryDc memory(CreateCompatibleDC(display.get()));
  if (!memory) return win::Bitmap();
  if (area.left < 0) area.left = 0;
  if (area.top < 0) area.top = 0;
  const int screen_width = GetDeviceCaps(display.get(), HORZRES);
  const int screen_height = GetDeviceCaps(display.get(), VERTRES);
  if (area.right > screen_width) area.right = screen_width;
  if (area.bottom > screen_height) area.bottom = screen_height;
  if (IsRectEmpty(&area)) return win::Bitmap();  // wholly off the screen
  const int width = area.right - area.left, height = area.bottom - area.top;
  win::Bitmap shot(CreateCompatibleBitmap(display.get(), width, height));
  if (!shot) return win::Bitmap();
  {
    win::SelectGuard select(memory.get(), shot.get());
    if (!BitBlt(memory.get(), 0, 0, width, height, display.get(), area.left, area.top, SRCCOPY)) return win::Bitmap();
  }
  return shot;
}

win::Bitmap capture_client_area(HWND window) {
  if (!window) return win::Bitmap();
  RECT client{};
  if (!GetClientRect(window, &client)) return win::Bitmap();
  POINT top_left{client.left, client.top}, bottom_right{client.right, client.bottom};
  ClientToScreen(window, &top_left);
  ClientToScreen(window, &bottom_right);
  return capture_screen_rect({top_left.x, top_left.y, bottom_right.x, bottom_right.y});
}

}  // namespace bimara
