#include "common/forms/win/form.h"

namespace forms {
namespace {

constexpr UINT kShownMessage = WM_APP + 0x3F0;

void pump_one(MSG& msg) {
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

}  // namespace

Form::~Form() { destroy_window(); }

bool Form::create(const FormOptions& o) {
  background_ = o.background;
  owner_ = o.owner;
  main_form_ = o.main_form;
  const DWORD style = o.borderless ? WS_POPUP : WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{o.bounds.left, o.bounds.top, o.bounds.right(), o.bounds.bottom()};
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  WindowParams params;
  params.bounds = {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
  params.caption = o.caption;
  params.name = o.name;
  params.style = style | WS_CLIPCHILDREN;
  params.form = true;
  return create_window(params);
}

void Form::show() {
  if (!handle()) return;
  closed_ = false;
  ShowWindow(handle(), SW_SHOW);
  SetForegroundWindow(handle());
  SetActiveWindow(handle());
  SetFocus(handle());
  UpdateWindow(handle());
  if (!shown_once_) {
    shown_once_ = true;
    PostMessageA(handle(), kShownMessage, 0, 0);
  }
}

int Form::show_modal() {
  HWND self = handle();
  if (!self || modal_) return 0;
  HWND owner = owner_ ? owner_ : GetActiveWindow();
  if (owner == self) owner = nullptr;
  const bool disabled_owner = owner && IsWindowEnabled(owner);
  if (disabled_owner) EnableWindow(owner, FALSE);
  modal_ = true;
  modal_result_ = 0;
  show();

  bool quit = false;
  WPARAM quit_code = 0;
  while (handle() && !closed_) {
    MSG msg;
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) {
      quit = true;
      quit_code = msg.wParam;
      break;
    }
    if (got == -1) break;
    pump_one(msg);
  }

  // The owner is enabled again before our window goes, so that the system
  // gives the activation back to it rather than to another program.
  if (disabled_owner) EnableWindow(owner, TRUE);
  if (handle()) ShowWindow(handle(), SW_HIDE);
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  if (handle()) DestroyWindow(handle());
  modal_ = false;
  if (quit) PostQuitMessage(static_cast<int>(quit_code));
  return modal_result_;
}

void Form::close(int result) {
  if (!handle()) return;
  modal_result_ = result;
  PostMessageA(handle(), WM_CLOSE, 0, 0);
}

void Form::set_screen_cursor(const ScreenCursor& cursor) {
  screen_cursor_ = cursor;
  apply_screen_cursor();
}

void Form::apply_screen_cursor() const {
  if (screen_cursor_.active) {
    SetCursor(screen_cursor_.handle);
  } else {
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
  }
}

void Form::set_background(COLORREF colour) {
  background_ = colour;
  invalidate();
}

void Form::finish_close() {
  closed_ = true;
  if (on_close) on_close();
  if (!handle()) return;
  if (modal_) {
    // show_modal() destroys the window once its loop has ended.
    ShowWindow(handle(), SW_HIDE);
  } else {
    DestroyWindow(handle());
  }
}

bool Form::handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
    case WM_CLOSE:
      if (!on_close_query || on_close_query()) finish_close();
      result = 0;
      return true;
    case WM_DESTROY:
      if (main_form_) PostQuitMessage(0);
      return false;
    case WM_SETCURSOR:
      if (screen_cursor_.active && LOWORD(lp) == HTCLIENT) {
        SetCursor(screen_cursor_.handle);
        result = TRUE;
        return true;
      }
      return Window::handle_message(msg, wp, lp, result);
    case kShownMessage:
      if (on_shown) on_shown();
      return true;
    default:
      return Window::handle_message(msg, wp, lp, result);
  }
}

int run_message_loop() {
  MSG msg;
  BOOL got;
  while ((got = GetMessageA(&msg, nullptr, 0, 0)) != 0) {
    if (got == -1) return -1;
    pump_one(msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace forms
