// Exports of the video overlay library: each one drives the capture window
// the host passes in.
#include <windows.h>

#include <cstdint>

#include "common/guard.h"
#include "videooverlay/capture_window_win.h"
#include "videooverlay/overlay_steps.h"

// The one-byte booleans leave the whole result register 0 or 1.
#define VIDOMO_BOOLEAN std::uint32_t
#include "include/Vidomo.h"

namespace {

// Wraps each boolean step. It builds a CaptureWindowWin that only borrows the host's handle for
// this call, turns the step's bool into 0 or 1, and gives guard::guarded 0 as its fallback.
template <class Step>
VIDOMO_BOOLEAN run(HWND capture, Step step) {
  return guard::guarded<VIDOMO_BOOLEAN>(0, [&]() -> VIDOMO_BOOLEAN {
    overlay::CaptureWindowWin window(capture);
    return step(window) ? 1 : 0;
  });
}

}  // namespace

extern "C" {

HWND __stdcall Open_Overlay(HWND parent, int x, int y, int width, int height, int driverIndex) {
  return guard::guarded<HWND>(nullptr, [&]() -> HWND {
    HWND capture = overlay::create_capture_window(parent, x, y, width, height);
    if (!capture) return nullptr;
    overlay::CaptureWindowWin window(capture);
    // The handle reaches the host only after start succeeded. When start fails it has already
    // destroyed the window, so null is returned.
    return overlay::start(window, driverIndex) ? capture : nullptr;
  });
}

VIDOMO_BOOLEAN __stdcall Close_Overlay(HWND capture) { return run(capture, overlay::close); }

VIDOMO_BOOLEAN __stdcall Freeze_Overlay(HWND capture) { return run(capture, overlay::freeze); }

VIDOMO_BOOLEAN __stdcall Unfreeze_Overlay(HWND capture) { return run(capture, overlay::unfreeze); }

VIDOMO_BOOLEAN __stdcall Save_Frame(HWND capture, const char* path) {
  // Save_Frame needs the path as well, but run's step takes only the window, so the path is
  // captured by value in a lambda.
  return run(capture, [=](overlay::CaptureWindow& window) { return overlay::save(window, path); });
}

// Video_Ajust opens the driver's format dialog, and Image_Ajust opens its source dialog.
VIDOMO_BOOLEAN __stdcall Video_Ajust(HWND capture) { return run(capture, overlay::video_format); }

VIDOMO_BOOLEAN __stdcall Image_Ajust(HWND capture) { return run(capture, overlay::video_source); }

}  // extern "C"
