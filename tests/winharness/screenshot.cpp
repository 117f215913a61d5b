#include "tests/winharness/screenshot.h"

#include "common/bmp_format.h"
#include "common/file_io.h"
#include "common/win/handles.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/desktop.h"

namespace harness {

std::optional<dib::PackedDib> capture_screen(const RECT& area) {
  const int w = area.right - area.left, h = area.bottom - area.top;
  if (w <= 0 || h <= 0) return std::nullopt;
  win::ScreenDc screen;
  win::MemoryDc memory(CreateCompatibleDC(screen.get()));
  win::Bitmap shot(CreateCompatibleBitmap(screen.get(), w, h));
  if (!memory || !shot) return std::nullopt;
  {
    win::SelectGuard select(memory.get(), shot.get());
    if (!BitBlt(memory.get(), 0, 0, w, h, screen.get(), area.left, area.top, SRCCOPY)) return std::nullopt;
  }
  return read_bitmap(shot.get());
}

std::optional<dib::PackedDib> capture_window(HWND window) {
  RECT r{};
  if (!GetWindowRect(window, &r)) return std::nullopt;
  return capture_screen(r);
}

bool save_screenshot(HWND window, const std::string& name) {
  auto picture = capture_window(window);
  if (!picture) return false;
  const std::string dir = bin_dir() + "\\..\\screenshots";
  CreateDirectoryA(dir.c_str(), nullptr);
  return fileio::replace_file(dir + "\\" + name + ".bmp", bmp::write(*picture));
}

}  // namespace harness
