#include "tests/winharness/screenshot.h"

#include "common/bmp_format.h"
#include "common/file_io.h"
#include "common/win/handles.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/desktop.h"

namespace harness {
namespace {

using Clock = std::chrono::steady_clock;

bool update_pending(HWND top) {
  if (GetUpdateRect(top, nullptr, FALSE)) return true;
  bool pending = false;
  EnumChildWindows(
      top,
      [](HWND child, LPARAM found) -> BOOL {
        if (!GetUpdateRect(child, nullptr, FALSE)) return TRUE;
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&pending));
  return pending;
}

DWORD ms_until(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<DWORD>(left) : 0;
}

}  // namespace

bool wait_until_painted(HWND window, std::chrono::milliseconds timeout) {
  HWND top = GetAncestor(window, GA_ROOT);
  if (!top) return false;
  DWORD process = 0;
  const DWORD thread = GetWindowThreadProcessId(top, &process);
  if (thread == GetCurrentThreadId()) {
    // Painting may invalidate again (a label that fits its text): a few rounds.
    for (int round = 0; round < 8 && update_pending(top); ++round) {
      RedrawWindow(top, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
  } else {
    // The owner paints once the rest of its queue is handled. A program's
    // thread is idle (waiting for input) only once it has painted and
    // handed its painting to the screen.
    win::KernelObject program(process == GetCurrentProcessId()
                                  ? nullptr
                                  : OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, process));
    const auto deadline = Clock::now() + timeout;
    for (;;) {
      DWORD_PTR ignored = 0;
      SendMessageTimeoutA(top, WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, ms_until(deadline), &ignored);
      if (program) WaitForInputIdle(program.get(), ms_until(deadline));
      if (!update_pending(top) || Clock::now() >= deadline) break;
      Sleep(5);
    }
  }
  // Under Wine what the threads of this process painted reaches the screen
  // when one of them waits for messages: a wait that returns at once.
  MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  return !update_pending(top);
}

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
  wait_until_painted(window);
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
