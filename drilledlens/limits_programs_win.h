// One run of an outside limits program (BORNADEX, ZEPHALON): the request put
// on the clipboard, then the program started from the working folder in the
// high priority class, the wait for its end, and its answer read back.
//
// The wait takes no input and paints nothing, but lets through the messages
// that other threads send to the dialog's windows: the program's clipboard
// calls send some to the clipboard's owner, which is the dialog once its
// request is there, and would otherwise wait on the dialog that waits for
// the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "drilledlens/limits_programs.h"

namespace rudevi {

// A request on the clipboard: the clipboard's sequence number just after it
// went there.
struct LimitsRequest {
  std::uint32_t sequence = 0;
};

// Puts the request on the clipboard, waiting a moment for another program
// that holds it. nullopt when it could not be written: the program must not
// be started then, it would answer from the clipboard's earlier text.
std::optional<LimitsRequest> put_limits_request(std::string_view request);

struct ProgramRun {
  bool started = false;
  // The text the program left; nullopt when it left none: no text on the
  // clipboard, or the clipboard untouched since the request went there.
  std::optional<std::string> answer;
};

// Once the request is on the clipboard.
ProgramRun run_limits_program(const ProgramLaunch& launch, const LimitsRequest& request);

}  // namespace rudevi
