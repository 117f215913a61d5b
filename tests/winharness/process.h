// Programs started as the host starts them: no command line, a chosen
// working folder, waited for until they end.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>

#include "common/win/handles.h"

namespace harness {

class Process {
 public:
  // Starts exe (a path) in working_dir; check started() before use.
  Process(const std::string& exe, const std::string& working_dir, const std::string& arguments = {});
  ~Process();  // a process still running is ended
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return static_cast<bool>(process_); }
  DWORD id() const { return id_; }
  HANDLE handle() const { return process_.get(); }

  // True once the process has ended (within the timeout).
  bool wait(std::chrono::milliseconds timeout);
  bool running() const;
  DWORD exit_code() const;
  void kill();

  // Waits until the process shows a visible top-level window with the given
  // caption (any caption when empty); null on timeout.
  HWND wait_for_window(const std::string& caption, std::chrono::milliseconds timeout);

 private:
  win::KernelObject process_;
  win::KernelObject thread_;
  DWORD id_ = 0;
};

}  // namespace harness
