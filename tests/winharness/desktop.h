// Finding windows and controls the way a test host sees them, and acting on
// them through the message queue as a user would.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace harness {

// The component name a control carries: the global atom stored in its
// window property "Name"; empty when it has none.
std::string control_name(HWND control);

// The first window at or under root (depth first) whose component name is
// name; null when there is none.
HWND find_control(HWND root, const std::string& name);

// The visible top-level windows of a process.
std::vector<HWND> top_level_windows(DWORD process_id);

// Posts a left click (button down, then up) at a point of the window's
// client area, or at its centre.
void click_at(HWND window, int x, int y);
void click(HWND window);
// Posts a mouse move to a point of the client area.
void move_to(HWND window, int x, int y);
// Posts a key press and release.
void press_key(HWND window, UINT virtual_key);

// Handles this thread's messages until pred() holds or the time is up;
// returns pred()'s last answer. Tests wait this way rather than sleeping.
bool pump_until(const std::function<bool()>& pred, std::chrono::milliseconds timeout);
// Handles this thread's messages for a while.
void pump_for(std::chrono::milliseconds duration);

std::string window_text(HWND window);
// The text the window gives when asked (WM_GETTEXT): for the system's
// controls of another process (edits, status bars), which keep their text
// themselves, where window_text finds none.
std::string asked_text(HWND window);

// The directory of the running test program (the build's bin folder, where
// the deliverables are).
std::string bin_dir();

}  // namespace harness
