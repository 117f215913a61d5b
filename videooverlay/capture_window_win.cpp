/*
 * Creates the Video for Windows capture window and turns each CaptureWindow call into one capture
 * message. create_capture_window tags each window it makes with a window property. All message
 * calls go through send, which sends only while the handle is still a window and answers 0
 * otherwise, so the wrappers read a zero reply as failure. opened_by_library reads that property,
 * and destroy removes it before destroying the window.
 */
#include "videooverlay/capture_window_win.h"

#include <vfw.h>

namespace overlay {

namespace {

// Window property that marks the capture windows this library created.
constexpr const char* kOwnMark = "Vidomo.CaptureWindow";
constexpr int kControlId = 1;

// The shipping build hands the driver a 44-byte record, as drivers of that
// platform expect.
static_assert(sizeof(void*) != 4 || sizeof(CAPDRIVERCAPS) == 44, "CAPDRIVERCAPS is 44 bytes on 32-bit Windows");

}  // namespace

HWND create_capture_window(HWND parent, int x, int y, int width, int height) {
  HWND window = capCreateCaptureWindowA("", WS_CHILD | WS_VISIBLE, x, y, width, height, parent, kControlId);
  // An unmarked window would not count as the library's own, so close could never destroy it while
  // its driver refuses to disconnect; it is discarded instead.
  if (window && !SetPropA(window, kOwnMark, reinterpret_cast<HANDLE>(1))) {
    DestroyWindow(window);
    return nullptr;
  }
  return window;
}

LRESULT CaptureWindowWin::send(UINT message, WPARAM wparam, LPARAM lparam) const {
  return IsWindow(window_) ? SendMessageA(window_, message, wparam, lparam) : 0;
}

bool CaptureWindowWin::connect(int driver_index) {
  return send(WM_CAP_DRIVER_CONNECT, static_cast<WPARAM>(driver_index), 0) != 0;
}

bool CaptureWindowWin::disconnect() { return send(WM_CAP_DRIVER_DISCONNECT, 0, 0) != 0; }

DriverCaps CaptureWindowWin::capabilities() {
  CAPDRIVERCAPS caps{};
  // The record size travels in wparam. On a zero reply the default DriverCaps, all false, is
  // returned, so dialogs and the overlay are not offered.
  if (!send(WM_CAP_DRIVER_GET_CAPS, sizeof caps, reinterpret_cast<LPARAM>(&caps))) return {};
  DriverCaps result;
  result.overlay = caps.fHasOverlay != FALSE;
  result.source_dialog = caps.fHasDlgVideoSource != FALSE;
  result.format_dialog = caps.fHasDlgVideoFormat != FALSE;
  return result;
}

bool CaptureWindowWin::set_overlay(bool live) { return send(WM_CAP_SET_OVERLAY, live ? TRUE : FALSE, 0) != 0; }

bool CaptureWindowWin::grab_frame() { return send(WM_CAP_GRAB_FRAME_NOSTOP, 0, 0) != 0; }

bool CaptureWindowWin::save_frame(const char* path) {
  return send(WM_CAP_FILE_SAVEDIBA, 0, reinterpret_cast<LPARAM>(path)) != 0;
}

bool CaptureWindowWin::format_dialog() { return send(WM_CAP_DLG_VIDEOFORMAT, 0, 0) != 0; }

bool CaptureWindowWin::source_dialog() { return send(WM_CAP_DLG_VIDEOSOURCE, 0, 0) != 0; }

// The property holds the handle value 1 set at creation, so a non-null result means the mark is
// present.
bool CaptureWindowWin::opened_by_library() { return IsWindow(window_) && GetPropA(window_, kOwnMark); }

void CaptureWindowWin::destroy() {
  if (!IsWindow(window_)) return;
  // The property must be taken off before DestroyWindow, which would otherwise leave it attached
  // to a destroyed window.
  RemovePropA(window_, kOwnMark);
  DestroyWindow(window_);
}

}  // namespace overlay
