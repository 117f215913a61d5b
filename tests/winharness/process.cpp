/*
 * Starts a program and owns its process and thread handles. Waits on it while pumping this
 * thread's messages, and terminates a process that is still running at destruction.
 */
#include "tests/winharness/process.h"

#include <vector>

#include "tests/winharness/desktop.h"

namespace harness {

Process::Process(const std::string& exe, const std::string& working_dir, const std::string& arguments) {
  std::string command = "\"" + exe + "\"";
  if (!arguments.empty()) command += " " + arguments;
  // CreateProcessA may write into the command line, so it gets a writable copy that ends in a NUL.
  std::vector<char> line(command.begin(), command.end());
  line.push_back('\0');
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     working_dir.empty() ? nullptr : working_dir.c_str(), &si, &pi)) {
    process_.reset(pi.hProcess);
    thread_.reset(pi.hThread);
    id_ = pi.dwProcessId;
  }
}

Process::~Process() {
  if (running()) kill();
}

bool Process::wait(std::chrono::milliseconds timeout) {
  // A process that never started counts as ended.
  if (!process_) return true;
  return pump_until([this] { return !running(); }, timeout);
}

bool Process::running() const { return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }

DWORD Process::exit_code() const {
  // STILL_ACTIVE when the process was never started; GetExitCodeProcess also gives it while the
  // process runs.
  DWORD code = STILL_ACTIVE;
  if (process_) GetExitCodeProcess(process_.get(), &code);
  return code;
}

void Process::kill() {
  if (!process_) return;
  TerminateProcess(process_.get(), 1);
  // Termination is asynchronous, so waiting up to 5 s lets running() and exit_code() see the end.
  WaitForSingleObject(process_.get(), 5000);
}

HWND Process::wait_for_window(const std::string& caption, std::chrono::milliseconds timeout) {
  HWND found = nullptr;
  pump_until(
      [&] {
        for (HWND w : top_level_windows(id_)) {
          if (caption.empty() || window_text(w) == caption) {
            found = w;
            return true;
          }
        }
        return false;
      },
      timeout);
  return found;
}

}  // namespace harness
