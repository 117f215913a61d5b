// The one message loop of the layer, used by programs and by modal forms:
// each message first goes through the pre-translation chain, then is
// translated and dispatched. The chain gives the form that holds the
// message's window its keys first (Form::pre_translate): an MDI frame's
// system keys (Ctrl+F4, Ctrl+F6), the key preview, the dialog keys (Tab,
// Enter, Escape).
#pragma once

#include <windows.h>

#include <functional>

namespace forms {

// Hands the message to the chain; true when a form used it up.
bool pre_translate(MSG& msg);
// The chain, then TranslateMessage and DispatchMessageA.
void process_message(MSG& msg);

struct LoopEnd {
  bool quit = false;  // a WM_QUIT ended the loop (it is not posted again)
  int code = 0;       // its exit code
};

// Handles messages until done() holds (checked before each message) or a
// WM_QUIT arrives.
LoopEnd run_messages_until(const std::function<bool()>& done);

// The program's message loop: runs until WM_QUIT and returns its code.
int run_message_loop();

}  // namespace forms
