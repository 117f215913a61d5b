#include "drilledlens/limits_programs_win.h"

#include <windows.h>

#include "common/win/clipboard.h"
#include "common/win/handles.h"

namespace rudevi {
namespace {

// The start-up record the programs get: its size and nothing else, 68 bytes
// in the 32-bit build.
static_assert(sizeof(void*) != 4 || sizeof(STARTUPINFOA) == 68);

// Until the process ends, handling only the messages sent to this thread's
// windows: no input is taken and nothing is repainted.
void wait_for_end(HANDLE process) {
  for (;;) {
    const DWORD r = MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_SENDMESSAGE);
    if (r == WAIT_OBJECT_0) return;
    if (r != WAIT_OBJECT_0 + 1) break;
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  WaitForSingleObject(process, INFINITE);
}

}  // namespace

std::optional<LimitsRequest> put_limits_request(std::string_view request) {
  if (!clip::write_text(GetFocus(), request)) return std::nullopt;
  return LimitsRequest{GetClipboardSequenceNumber()};
}

ProgramRun run_limits_program(const ProgramLaunch& launch, const LimitsRequest& request) {
  ProgramRun run;
  const std::string application(launch.application);
  // CreateProcessA may write into the command line; an empty one is an
  // empty text, not none.
  std::string command_line(launch.commandLine);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(application.c_str(), command_line.data(), nullptr, nullptr, TRUE, kLimitsProgramPriority, nullptr,
                      nullptr, &startup, &info)) {
    return run;
  }
  run.started = true;
  const win::KernelObject process(info.hProcess);
  const win::KernelObject thread(info.hThread);
  wait_for_end(process.get());

  if (program_answered(request.sequence, GetClipboardSequenceNumber())) {
    run.answer = clip::read_text(GetFocus(), kLimitsReplyMaxChars);
  }
  return run;
}

}  // namespace rudevi
