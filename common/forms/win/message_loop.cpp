#include "common/forms/win/message_loop.h"

#include "common/forms/win/form.h"

namespace forms {
namespace {

bool is_key_message(UINT msg) { return msg >= WM_KEYFIRST && msg <= WM_KEYLAST; }

}  // namespace

bool pre_translate(MSG& msg) {
  if (!is_key_message(msg.message) || !msg.hwnd) return false;
  // The top form's accelerators first (an MDI frame's Ctrl+F4 and Ctrl+F6
  // before its child's keys), then the form that holds the window.
  if (Form* top = form_of(GetAncestor(msg.hwnd, GA_ROOT)); top && top->translate_accelerators(msg)) return true;
  Form* form = form_of(msg.hwnd);
  return form && form->pre_translate(msg);
}

void process_message(MSG& msg) {
  if (pre_translate(msg)) return;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

LoopEnd run_messages_until(const std::function<bool()>& done) {
  LoopEnd end;
  while (!done()) {
    MSG msg;
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      end.quit = true;
      end.code = static_cast<int>(msg.wParam);
      break;
    }
    if (got == -1) break;
    process_message(msg);
  }
  return end;
}

int run_message_loop() {
  const LoopEnd end = run_messages_until([] { return false; });
  return end.quit ? end.code : -1;
}

}  // namespace forms
