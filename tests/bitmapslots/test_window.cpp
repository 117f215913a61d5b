/*
 * Creates a top-most window the tests draw on and read back from the screen. The window class is
 * registered once per process, and its procedure neither erases nor paints, so pixels stay as
 * drawn. The constructor waits until a probe colour shows at the client's corner, then blacks out
 * the client area. fill and draw paint through a window DC at once, and shot and pixel capture the
 * screen through screen, which first lets pending drawing reach the screen.
 */
#include "tests/bitmapslots/test_window.h"

#include <chrono>

#include "common/win/handles.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/screenshot.h"

namespace bimaratest {
namespace {

constexpr char kClass[] = "BimaraTestWindow";

// Erasing is reported as done and painting only validates the area, so the window never draws over
// what a test put there.
LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint and EndPaint validate the update region. Without them, WM_PAINT would keep
      // being sent.
      BeginPaint(window, &ps);
      EndPaint(window, &ps);
      return 0;
    }
    default:
      return DefWindowProcA(window, message, wparam, lparam);
  }
}

void register_class() {
  // A function-local static is initialised once, so RegisterClassA runs only on the first window.
  static const bool registered = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    return RegisterClassA(&wc) != 0;
  }();
  (void)registered;
}

}  // namespace

TestWindow::TestWindow(RECT outer, DWORD style) {
  register_class();
  window_ = CreateWindowExA(WS_EX_TOPMOST, kClass, "", style, outer.left, outer.top, outer.right - outer.left,
                            outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  // The window reaches the screen a little after it is shown; the library
  // reads the screen back at once, so wait until a probe colour is there.
  constexpr testimg::Rgb kProbe = 0x010203;
  fill(kProbe);
  // pixel(0, 0) reads the client's top-left corner on the screen, and pumping stops once it shows
  // the probe or three seconds pass.
  harness::pump_until([&] { return pixel(0, 0) == kProbe; }, std::chrono::seconds(3));
  fill(0x000000);
}

TestWindow::~TestWindow() {
  // window_ can be null if CreateWindowExA failed.
  if (window_) DestroyWindow(window_);
}

RECT TestWindow::client_on_screen() const {
  RECT r{};
  GetClientRect(window_, &r);
  // GetClientRect gives a client rectangle starting at 0, 0, so converting both corners places it
  // on the screen.
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ClientToScreen(window_, &a);
  ClientToScreen(window_, &b);
  return {a.x, a.y, b.x, b.y};
}

void TestWindow::fill(testimg::Rgb colour) const {
  win::WindowDc dc(window_);
  // The colour is 0xRRGGBB, split into the red, green and blue that RGB takes.
  win::Brush brush(CreateSolidBrush(RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF)));
  RECT r{};
  GetClientRect(window_, &r);
  FillRect(dc.get(), &r, brush.get());
}

void TestWindow::draw(const dib::PackedDib& picture, int x, int y) const {
  win::Bitmap bitmap = harness::make_bitmap(picture);
  win::WindowDc dc(window_);
  win::MemoryDc memory(CreateCompatibleDC(dc.get()));
  win::SelectGuard select(memory.get(), bitmap.get());
  // Copies the whole picture, at its own size, to the client point (x, y).
  BitBlt(dc.get(), x, y, picture.width(), picture.height(), memory.get(), 0, 0, SRCCOPY);
}

std::optional<dib::PackedDib> TestWindow::shot() const { return screen(client_on_screen()); }

testimg::Rgb TestWindow::pixel(int x, int y) const {
  const RECT c = client_on_screen();
  // A one-pixel rectangle at the client point, in screen coordinates.
  const auto one = screen({c.left + x, c.top + y, c.left + x + 1, c.top + y + 1});
  // A failed capture gives 0xFFFFFFFF, which has bits above the 24 colour bits, so it cannot match
  // the probe colour the constructor waits for.
  return one ? testimg::rgb(one->get(0, 0)) : 0xFFFFFFFFu;
}

std::optional<dib::PackedDib> screen(const RECT& area) {
  // Window surfaces reach the screen when the thread handles its messages.
  harness::pump_for(std::chrono::milliseconds(20));
  return harness::capture_screen(area);
}

}  // namespace bimaratest
