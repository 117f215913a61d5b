/*
 * Records and answers the dialogs of a hooked thread. A WH_CBT hook procedure has no per-hook
 * data, so each recorder registers itself under its thread id, and hook_proc looks it up on every
 * call. On activation a new dialog is read, stored and pressed; on destruction its handle is
 * forgotten. For other processes, message_boxes_of lists dialogs by window class instead of using
 * a hook.
 */
#include "tests/winharness/message_boxes.h"

#include <map>

#include "tests/winharness/desktop.h"

namespace harness {
namespace {

// Guards registry(), which recorders on any thread change while hooked threads read it.
std::mutex g_registry_mutex;
std::map<DWORD, MessageBoxRecorder*>& registry() {
  static std::map<DWORD, MessageBoxRecorder*> r;
  return r;
}

bool is_dialog(HWND w) {
  char cls[16] = {};
  GetClassNameA(w, cls, sizeof cls);
  return std::string(cls) == "#32770";
}

RecordedBox read_box(HWND box) {
  // A message box holds its text in the static control 0xFFFF.
  HWND text = GetDlgItem(box, 0xFFFF);
  return {text ? window_text(text) : std::string(), window_text(box)};
}

int default_button(HWND box) {
  // Returns the first of these buttons the dialog has, in this order, and IDOK when it has none.
  for (int id : {IDOK, IDYES, IDCANCEL, IDNO, IDRETRY, IDABORT, IDIGNORE}) {
    if (GetDlgItem(box, id)) return id;
  }
  return IDOK;
}

}  // namespace

std::string describe(const std::vector<RecordedBox>& boxes) {
  std::string s = std::to_string(boxes.size()) + " box(es):";
  for (const auto& b : boxes) s += " [\"" + b.text + "\" / \"" + b.caption + "\"]";
  return s;
}

MessageBoxRecorder::MessageBoxRecorder(DWORD thread_id) : thread_id_(thread_id) {
  {
    std::lock_guard<std::mutex> lock(g_registry_mutex);
    // Registered before hooking, so the first hook call already finds this recorder.
    registry()[thread_id_] = this;
  }
  hook_ = SetWindowsHookExA(WH_CBT, &MessageBoxRecorder::hook_proc, nullptr, thread_id_);
}

MessageBoxRecorder::~MessageBoxRecorder() {
  if (hook_) UnhookWindowsHookEx(hook_);
  std::lock_guard<std::mutex> lock(g_registry_mutex);
  auto it = registry().find(thread_id_);
  // Removed only if the entry is still this one, since a later recorder for the same thread may
  // have replaced it.
  if (it != registry().end() && it->second == this) registry().erase(it);
}

void MessageBoxRecorder::queue_answers(std::initializer_list<int> buttons) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_.insert(answers_.end(), buttons.begin(), buttons.end());
}

std::vector<RecordedBox> MessageBoxRecorder::boxes() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return boxes_;
}

void MessageBoxRecorder::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  boxes_.clear();
}

void MessageBoxRecorder::on_activate(HWND box) {
  int button;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // A dialog activated again is neither recorded nor pressed a second time.
    if (!seen_.insert(box).second) return;
    boxes_.push_back(read_box(box));
    if (answers_.empty()) {
      button = default_button(box);
    } else {
      button = answers_.front();
      answers_.pop_front();
    }
  }
  // Posted outside the lock; queued answers are used first, oldest first.
  press(box, button);
}

LRESULT CALLBACK MessageBoxRecorder::hook_proc(int code, WPARAM wparam, LPARAM lparam) {
  MessageBoxRecorder* self = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_registry_mutex);
    auto it = registry().find(GetCurrentThreadId());
    if (it != registry().end()) self = it->second;
  }
  // Only dialogs of the hooked thread: activation can also be reported for
  // a window of another program that comes to the front.
  if (self && code == HCBT_ACTIVATE && is_dialog(reinterpret_cast<HWND>(wparam)) &&
      GetWindowThreadProcessId(reinterpret_cast<HWND>(wparam), nullptr) == GetCurrentThreadId()) {
    self->on_activate(reinterpret_cast<HWND>(wparam));
  } else if (self && code == HCBT_DESTROYWND) {
    std::lock_guard<std::mutex> lock(self->mutex_);
    // Forgetting the handle lets a new dialog that reuses it be recorded.
    self->seen_.erase(reinterpret_cast<HWND>(wparam));
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

std::vector<ForeignBox> message_boxes_of(DWORD process_id) {
  std::vector<ForeignBox> found;
  for (HWND w : top_level_windows(process_id)) {
    if (is_dialog(w)) found.push_back({w, read_box(w)});
  }
  return found;
}

void press(HWND dialog, int button) {
  // The button's own handle goes in lParam, as with a click notification; it is null when the
  // dialog lacks that button.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

}  // namespace harness
