// What each video overlay export asks of a capture window, and what it
// answers, independent of Windows: the Windows layer supplies a
// CaptureWindow that sends the capture window's messages.
#pragma once

namespace overlay {

// The capture driver's abilities that the exports look at.
struct DriverCaps {
  bool overlay = false;
  bool source_dialog = false;
  bool format_dialog = false;
};

// One capture window. Each call is one message to it; a message that could
// not be sent (the handle is not a window) counts as failed.
class CaptureWindow {
 public:
  virtual ~CaptureWindow() = default;
  virtual bool connect(int driver_index) = 0;
  virtual bool disconnect() = 0;
  // The abilities of the driver connected to this window; all false when
  // the window cannot tell.
  virtual DriverCaps capabilities() = 0;
  virtual bool set_overlay(bool live) = 0;
  virtual bool grab_frame() = 0;
  virtual bool save_frame(const char* path) = 0;
  virtual bool format_dialog() = 0;
  virtual bool source_dialog() = 0;
  // Whether the library itself created this window (so it may destroy it
  // even when the driver will not let go).
  virtual bool opened_by_library() = 0;
  virtual void destroy() = 0;
};

// After the window is created: connects the driver and turns the live
// picture on when the driver can show it. A window whose driver cannot be
// connected is destroyed (the caller never gets its handle); false then.
bool start(CaptureWindow& window, int driver_index);

// Live picture off, driver disconnected, window destroyed; true when the
// driver disconnected. A window the library did not open is destroyed only
// once its driver has let go.
bool close(CaptureWindow& window);

// Live picture off and one frame grabbed into the window; always true.
bool freeze(CaptureWindow& window);

// Live picture back on; true when the driver turned it on.
bool unfreeze(CaptureWindow& window);

// Writes the frame the window holds as a BMP file; a missing path is
// refused without asking the window.
bool save(CaptureWindow& window, const char* path);

// Open the driver's format or source dialog when this window's driver has
// one; true when it was offered, whatever the user chose in it.
bool video_format(CaptureWindow& window);
bool video_source(CaptureWindow& window);

}  // namespace overlay
