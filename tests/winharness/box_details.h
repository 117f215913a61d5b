// What the message box recorder does not keep of a message box: its icon and
// its owner window. Hooks the calling thread beside that recorder, which
// still answers the boxes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace harness {

enum class BoxIcon { none, error, exclamation, other };

struct BoxDetails {
  std::string text;
  BoxIcon icon;
  HWND owner;
};

class BoxDetailsRecorder {
 public:
  BoxDetailsRecorder();
  ~BoxDetailsRecorder();
  BoxDetailsRecorder(const BoxDetailsRecorder&) = delete;
  BoxDetailsRecorder& operator=(const BoxDetailsRecorder&) = delete;

  // The boxes seen since the last call.
  std::vector<BoxDetails> take();

 private:
  static LRESULT CALLBACK hook_proc(int code, WPARAM wparam, LPARAM lparam);
  HHOOK hook_ = nullptr;
  std::vector<HWND> seen_;
  std::vector<BoxDetails> boxes_;
};

}  // namespace harness
