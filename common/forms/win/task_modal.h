// What a modal form does to the other windows of its thread: every visible,
// enabled top-level window of the calling thread (and the given owner, when
// it is enabled) is disabled while the form runs, so that a host with
// several windows cannot enter the module a second time; restore() enables
// exactly those again, and only those still there.
#pragma once

#include <windows.h>

#include <vector>

namespace forms {

class TaskModalDisabling {
 public:
  // `modal` (the form itself) is left alone.
  TaskModalDisabling(HWND modal, HWND owner);
  ~TaskModalDisabling() { restore(); }
  TaskModalDisabling(const TaskModalDisabling&) = delete;
  TaskModalDisabling& operator=(const TaskModalDisabling&) = delete;

  void restore();
  const std::vector<HWND>& disabled() const { return disabled_; }

 private:
  std::vector<HWND> disabled_;
};

}  // namespace forms
