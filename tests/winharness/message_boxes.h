// Records the message boxes a thread shows and answers them, so a test can
// assert on their texts and captions without anyone clicking. It hooks the
// thread's window creation (WH_CBT): each dialog of class #32770 that is
// activated is recorded once and answered with a posted button press.
#pragma once

#include <windows.h>

#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace harness {

struct RecordedBox {
  std::string text;
  std::string caption;
  friend bool operator==(const RecordedBox& a, const RecordedBox& b) {
    return a.text == b.text && a.caption == b.caption;
  }
};

// For failure messages.
std::string describe(const std::vector<RecordedBox>& boxes);

class MessageBoxRecorder {
 public:
  // Hooks the given thread of this process (the calling one by default).
  explicit MessageBoxRecorder(DWORD thread_id = GetCurrentThreadId());
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  // Buttons to press for the next boxes, in order (IDOK, IDYES, IDNO...).
  // When none is queued the box gets OK, or else Yes, or else Cancel.
  void queue_answers(std::initializer_list<int> buttons);

  std::vector<RecordedBox> boxes() const;
  void clear();

 private:
  static LRESULT CALLBACK hook_proc(int code, WPARAM wparam, LPARAM lparam);
  void on_activate(HWND box);

  DWORD thread_id_;
  HHOOK hook_ = nullptr;
  mutable std::mutex mutex_;
  std::vector<RecordedBox> boxes_;
  std::deque<int> answers_;
  std::set<HWND> seen_;
};

// Message boxes of another process: its visible top-level dialogs.
struct ForeignBox {
  HWND window;
  RecordedBox box;
};
std::vector<ForeignBox> message_boxes_of(DWORD process_id);
// Presses a button of a dialog by posting the command.
void press(HWND dialog, int button);

}  // namespace harness
