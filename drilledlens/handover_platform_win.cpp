/*
 * Carries out the hand-over steps on Windows with the ANSI Win32 calls. Each HandoverPlatform
 * answer maps to one API call or one common helper and turns its result into true or false.
 * working_folder reads the process's current directory, which gives the folder the started
 * programs are looked up in.
 */
#include "drilledlens/handover_platform_win.h"

#include <vector>

#include "common/file_io.h"
#include "common/win/clipboard.h"
#include "common/win/handles.h"

namespace rudevi {

// A file or folder that does not exist counts as removed, so clearing the targets before a copy
// also succeeds when nothing was left there.
bool WinHandoverPlatform::remove_file(const std::string& path) {
  if (DeleteFileA(path.c_str())) return true;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool WinHandoverPlatform::copy_file(const std::string& from, const std::string& to) {
  // FALSE lets the copy overwrite a target that already exists.
  return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

bool WinHandoverPlatform::replace_file(const std::string& path, const std::string& bytes) {
  return fileio::replace_file(path, bytes);
}

// The clipboard is written for the window given at construction.
bool WinHandoverPlatform::put_clipboard(const std::string& text) { return clip::write_text(owner_, text); }

bool WinHandoverPlatform::start_program(const ProgramStart& program) {
  // CreateProcessA may write into the command line.
  std::vector<char> command_line(program.commandLine.begin(), program.commandLine.end());
  command_line.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = program.shown ? SW_SHOW : SW_HIDE;
  PROCESS_INFORMATION started{};
  // Naming the application runs exactly that file, with no search path. The command line is passed
  // separately, and no handles are inherited.
  if (!CreateProcessA(program.application.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &started)) {
    return false;
  }
  // Not waited for.
  win::KernelObject process(started.hProcess);
  win::KernelObject thread(started.hThread);
  return true;
}

std::string working_folder() {
  char folder[MAX_PATH] = {};
  // GetCurrentDirectoryA returns 0 on failure, and the needed size when the buffer is too small.
  // So only 0 < n < MAX_PATH gives a complete folder; anything else gives an empty string.
  const DWORD n = GetCurrentDirectoryA(MAX_PATH, folder);
  return n > 0 && n < MAX_PATH ? std::string(folder, n) : std::string();
}

}  // namespace rudevi
