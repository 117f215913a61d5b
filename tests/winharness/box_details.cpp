/*
 * Records the dialogs that become active on the test thread. A CBT hook set up by the constructor
 * reacts to HCBT_ACTIVATE for windows of the dialog class and keeps the text of child 0xFFFF, the
 * icon and the owner, once per window. HCBT_DESTROYWND forgets the window, so a later dialog
 * reusing the handle is recorded again. The hook reaches the recorder through a file-level
 * pointer, so only one recorder may exist at a time. take() hands over the collected details and
 * empties the list.
 */
#include "tests/winharness/box_details.h"

#include <algorithm>

#include "tests/winharness/desktop.h"

namespace harness {
namespace {

// One recorder at a time, on the test thread.
BoxDetailsRecorder* g_recorder = nullptr;

// "#32770" is the system class for dialog boxes, and the buffer is long enough for that name.
bool is_dialog(HWND w) {
  char cls[16] = {};
  GetClassNameA(w, cls, sizeof cls);
  return std::string(cls) == "#32770";
}

// The icon shown by the box's visible icon control, told apart by the
// shared system icons it can hold.
BoxIcon icon_of(HWND box) {
  BoxIcon found = BoxIcon::none;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM param) -> BOOL {
        char cls[16] = {};
        GetClassNameA(child, cls, sizeof cls);
        const LONG style = GetWindowLongA(child, GWL_STYLE);
        // Skips every child that is not a visible Static control with the SS_ICON style.
        if (lstrcmpiA(cls, "Static") != 0 || (style & SS_TYPEMASK) != SS_ICON || !(style & WS_VISIBLE)) return TRUE;
        const auto icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
        auto& out = *reinterpret_cast<BoxIcon*>(param);
        if (!icon) return TRUE;
        // Compares against the shared system icons. Returning FALSE stops at the first icon
        // control that holds an icon.
        out = icon == LoadIconA(nullptr, IDI_HAND)          ? BoxIcon::error
              : icon == LoadIconA(nullptr, IDI_EXCLAMATION) ? BoxIcon::exclamation
                                                            : BoxIcon::other;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

BoxDetailsRecorder::BoxDetailsRecorder() {
  g_recorder = this;
  // The hook is limited to the current thread, so no module handle is needed.
  hook_ = SetWindowsHookExA(WH_CBT, &BoxDetailsRecorder::hook_proc, nullptr, GetCurrentThreadId());
}

BoxDetailsRecorder::~BoxDetailsRecorder() {
  if (hook_) UnhookWindowsHookEx(hook_);
  g_recorder = nullptr;
}

std::vector<BoxDetails> BoxDetailsRecorder::take() {
  std::vector<BoxDetails> out;
  // Swapping leaves the recorder empty for the next batch of boxes.
  out.swap(boxes_);
  return out;
}

LRESULT CALLBACK BoxDetailsRecorder::hook_proc(int code, WPARAM wparam, LPARAM lparam) {
  const auto window = reinterpret_cast<HWND>(wparam);
  // A box can be activated more than once; seen_ keeps each one from being recorded twice.
  if (g_recorder && code == HCBT_ACTIVATE && is_dialog(window) &&
      std::find(g_recorder->seen_.begin(), g_recorder->seen_.end(), window) == g_recorder->seen_.end()) {
    g_recorder->seen_.push_back(window);
    const HWND text = GetDlgItem(window, 0xFFFF);
    g_recorder->boxes_.push_back(
        {text ? harness::window_text(text) : std::string(), icon_of(window), GetWindow(window, GW_OWNER)});
  } else if (g_recorder && code == HCBT_DESTROYWND) {
    auto& seen = g_recorder->seen_;
    seen.erase(std::remove(seen.begin(), seen.end(), window), seen.end());
  }
  // Passes every event on, so recording never changes how the box behaves.
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace harness
