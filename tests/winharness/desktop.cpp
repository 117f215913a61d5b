/*
 * Window lookups, posted input and message pumping for the tests. Controls are found by the atom
 * stored in their "Name" property. Clicks and keys are posted to the target's queue rather than
 * sent. pump_until drains this thread's queue between checks of a predicate, so windows owned by
 * the calling thread keep working while a test waits.
 */
#include "tests/winharness/desktop.h"

#include <algorithm>

namespace harness {

std::string control_name(HWND control) {
  const ATOM atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropA(control, "Name")));
  if (!atom) return {};
  char buf[256] = {};
  // Returns the length of the name, or 0 on failure, which gives an empty name.
  const UINT n = GlobalGetAtomNameA(atom, buf, sizeof buf);
  return std::string(buf, n);
}

HWND find_control(HWND root, const std::string& name) {
  if (!root) return nullptr;
  // The root itself counts, ahead of any of its descendants.
  if (control_name(root) == name) return root;
  // EnumChildWindows takes each level's list of children at once: a walk
  // from sibling to sibling could miss a control that the window's own
  // thread brings to the front meanwhile.
  struct Search {
    const std::string* name;
    HWND found;
  } search{&name, nullptr};
  EnumChildWindows(
      root,
      [](HWND w, LPARAM p) -> BOOL {
        auto* s = reinterpret_cast<Search*>(p);
        if (control_name(w) != *s->name) return TRUE;
        s->found = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> top_level_windows(DWORD process_id) {
  struct Search {
    DWORD pid;
    std::vector<HWND> found;
  } search{process_id, {}};
  EnumWindows(
      [](HWND w, LPARAM p) -> BOOL {
        auto* s = reinterpret_cast<Search*>(p);
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        // Hidden windows of the process are skipped; returning TRUE keeps the enumeration going
        // over every top-level window.
        if (pid == s->pid && IsWindowVisible(w)) s->found.push_back(w);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void click_at(HWND window, int x, int y) {
  // x goes in the low word and y in the high word, in client coordinates.
  const LPARAM at = MAKELPARAM(x, y);
  PostMessageA(window, WM_MOUSEMOVE, 0, at);
  PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(window, WM_LBUTTONUP, 0, at);
}

void click(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  click_at(window, (r.right - r.left) / 2, (r.bottom - r.top) / 2);
}

void move_to(HWND window, int x, int y) { PostMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

void press_key(HWND window, UINT virtual_key) {
  PostMessageA(window, WM_KEYDOWN, virtual_key, 1);
  // 0xC0000001 is a repeat count of 1 with the previous-state and transition bits set, as for a
  // key being released.
  PostMessageA(window, WM_KEYUP, virtual_key, 0xC0000001);
}

bool pump_until(const std::function<bool()>& pred, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    if (pred()) return true;
    // At the deadline pred() gets one last look, so a condition that became true during the final
    // wait still counts.
    if (std::chrono::steady_clock::now() >= deadline) return pred();
    // Sleeps at most 10 ms and wakes early when input arrives.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

void pump_for(std::chrono::milliseconds duration) {
  pump_until([] { return false; }, duration);
}

std::string window_text(HWND window) {
  char buf[4096] = {};
  GetWindowTextA(window, buf, sizeof buf);
  return buf;
}

std::string asked_text(HWND window) {
  char buf[4096] = {};
  DWORD_PTR copied = 0;
  if (!window ||
      !SendMessageTimeoutA(window, WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf), SMTO_NORMAL, 2000, &copied)) {
    return {};
  }
  // copied is the count WM_GETTEXT returned, capped at 4095 so the terminating byte stays out.
  return std::string(buf, std::min<std::size_t>(copied, sizeof buf - 1));
}

std::string bin_dir() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path);
  const auto slash = s.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : s.substr(0, slash);
}

}  // namespace harness
