// Pictures of windows as they are on the screen: for pixel checks, and
// saved as BMP files under the build folder (screenshots/) for people.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "common/packed_dib.h"

namespace harness {

// Waits until the window's top-level window and every window in it have
// painted what is pending and their painting is on the screen. On the
// window's own thread it paints them at once, handling no other message;
// another thread is left to paint in its own loop, and is woken and waited
// for. False when something was still unpainted at the timeout.
bool wait_until_painted(HWND window, std::chrono::milliseconds timeout = std::chrono::seconds(2));

// The screen's pixels under the window (its whole rectangle, frame
// included) once it has painted, or under a rectangle of screen
// coordinates as they are.
std::optional<dib::PackedDib> capture_window(HWND window);
std::optional<dib::PackedDib> capture_screen(const RECT& area);

// A colour as a capture's pixels hold it.
inline dib::Bgr bgr(COLORREF colour) { return {GetBValue(colour), GetGValue(colour), GetRValue(colour)}; }

// Saves the capture as screenshots/<name>.bmp beside the build's bin
// folder; false when it could not.
bool save_screenshot(HWND window, const std::string& name);

}  // namespace harness
