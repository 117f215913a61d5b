// Pictures of windows as they are on the screen: for pixel checks, and
// saved as BMP files under the build folder (screenshots/) for people.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "common/packed_dib.h"

namespace harness {

// The screen's pixels under the window (its whole rectangle, frame
// included), or under a rectangle of screen coordinates.
std::optional<dib::PackedDib> capture_window(HWND window);
std::optional<dib::PackedDib> capture_screen(const RECT& area);

// Saves the capture as screenshots/<name>.bmp beside the build's bin
// folder; false when it could not.
bool save_screenshot(HWND window, const std::string& name);

}  // namespace harness
