// Test-only stand-in for Tracol.dll, for the photo programs' tests: offers
// CopyBitmap (cdecl, a new bitmap with the same pixels) and counts what it
// hands out. When the library is unloaded it writes "made <n>" and
// "live <n>" (copies still not deleted by their owner) to
// tracol-standin.log in the working folder, so a test can see that a
// program deleted every copy it took.
#include <windows.h>

#include <string>
#include <vector>

#include "common/file_io.h"
#include "common/number_text.h"
#include "common/win/handles.h"

namespace {

std::vector<HBITMAP> g_copies;

HBITMAP copy_bitmap(HBITMAP source) {
  BITMAP bm{};
  if (!source || GetObjectA(source, sizeof bm, &bm) != static_cast<int>(sizeof bm)) return nullptr;
  win::ScreenDc screen;
  win::Bitmap copy(CreateCompatibleBitmap(screen.get(), bm.bmWidth, bm.bmHeight));
  win::MemoryDc from(CreateCompatibleDC(screen.get()));
  win::MemoryDc to(CreateCompatibleDC(screen.get()));
  if (!copy || !from || !to) return nullptr;
  {
    win::SelectGuard select_from(from.get(), source);
    win::SelectGuard select_to(to.get(), copy.get());
    if (!BitBlt(to.get(), 0, 0, bm.bmWidth, bm.bmHeight, from.get(), 0, 0, SRCCOPY)) return nullptr;
  }
  return copy.release();
}

void write_log() {
  long long live = 0;
  for (HBITMAP b : g_copies) {
    if (GetObjectType(b) == OBJ_BITMAP) ++live;
  }
  const std::string text = "made " + numtext::format_int(static_cast<long long>(g_copies.size())) + "\r\nlive " +
                           numtext::format_int(live) + "\r\n";
  fileio::replace_file("tracol-standin.log", text);
}

}  // namespace

extern "C" HBITMAP __cdecl CopyBitmap(HBITMAP source) {
  HBITMAP copy = copy_bitmap(source);
  if (copy) g_copies.push_back(copy);
  return copy;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_DETACH) write_log();
  return TRUE;
}
