#include "videooverlay/overlay_steps.h"

namespace overlay {

bool start(CaptureWindow& window, int driver_index) {
  if (!window.connect(driver_index)) {
    window.destroy();
    return false;
  }
  // A driver without an overlay still opens, without a live picture.
  if (window.capabilities().overlay) window.set_overlay(true);
  return true;
}

bool close(CaptureWindow& window) {
  window.set_overlay(false);
  const bool disconnected = window.disconnect();
  if (disconnected || window.opened_by_library()) window.destroy();
  return disconnected;
}

bool freeze(CaptureWindow& window) {
  window.set_overlay(false);
  window.grab_frame();
  return true;
}

bool unfreeze(CaptureWindow& window) { return window.set_overlay(true); }

bool save(CaptureWindow& window, const char* path) {
  if (!path) return false;
  return window.save_frame(path);
}

// The capabilities are asked of the window in hand: with several windows
// open, each may be connected to a different driver.
bool video_format(CaptureWindow& window) {
  if (!window.capabilities().format_dialog) return false;
  window.format_dialog();
  return true;
}

bool video_source(CaptureWindow& window) {
  if (!window.capabilities().source_dialog) return false;
  window.source_dialog();
  return true;
}

}  // namespace overlay
