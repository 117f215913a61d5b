/*
 * Implements top-level forms: creation from client bounds, modeless and modal showing, closing
 * through WM_CLOSE, and the screen cursor. It also gives the dialog keys Tab, Enter and Escape to
 * focus moves and to the default and cancel buttons. show_modal runs a nested message loop until
 * finish_close sets closed_ or the window goes, then destroys the window. form_of finds the Form
 * above any control.
 */
#include "common/forms/win/form.h"

#include "common/forms/win/button.h"
#include "common/forms/win/message_loop.h"
#include "common/forms/win/tab_order.h"
#include "common/forms/win/task_modal.h"

namespace forms {
namespace {

// Posted once after the first show, so on_shown runs only after the messages already queued.
constexpr UINT kShownMessage = WM_APP + 0x3F0;

// Visible and enabled, its parents too: what a user could press.
bool usable(HWND w) {
  if (!w || !IsWindowVisible(w)) return false;
  // The walk follows WS_CHILD parents and stops at the first top-level window, so an owner is not
  // checked.
  for (HWND p = w; p; p = (GetWindowLongPtrA(p, GWL_STYLE) & WS_CHILD) ? GetParent(p) : nullptr) {
    if (!IsWindowEnabled(p)) return false;
  }
  return true;
}

Button* button_of(HWND w) { return w ? dynamic_cast<Button*>(Window::from_handle(w)) : nullptr; }

}  // namespace

Form* form_of(HWND window) {
  // Climbs through child windows only; reaching a top-level window that is not a Form gives null.
  for (HWND w = window; w;) {
    if (auto* form = dynamic_cast<Form*>(Window::from_handle(w))) return form;
    if (!(GetWindowLongPtrA(w, GWL_STYLE) & WS_CHILD)) return nullptr;
    w = GetParent(w);
  }
  return nullptr;
}

Form::~Form() { destroy_window(); }

void Form::apply_options(const FormOptions& o) {
  background_ = o.background;
  owner_ = o.owner;
  main_form_ = o.main_form;
  control_parent_ = o.control_parent;
}

bool Form::create(const FormOptions& o) {
  apply_options(o);
  const DWORD style = o.borderless ? WS_POPUP : WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT frame{o.bounds.left, o.bounds.top, o.bounds.right(), o.bounds.bottom()};
  // The given bounds are the client area, so the frame is enlarged around it by the caption and
  // border.
  AdjustWindowRectEx(&frame, style, FALSE, 0);
  WindowParams params;
  params.parent = o.parent ? o.parent->handle() : nullptr;
  params.bounds = {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
  params.caption = o.caption;
  params.name = o.name;
  params.style = style | WS_CLIPCHILDREN;
  params.form = true;
  return create_window(params);
}

void Form::bring_up() {
  ShowWindow(handle(), SW_SHOW);
  SetForegroundWindow(handle());
  SetActiveWindow(handle());
  SetFocus(handle());
  paint_all_now();
}

void Form::show() {
  if (!handle()) return;
  closed_ = false;
  bring_up();
  if (!shown_once_) {
    shown_once_ = true;
    PostMessageA(handle(), kShownMessage, 0, 0);
  }
}

int Form::show_modal() {
  HWND self = handle();
  // Without a window, or when already modal, it returns 0 at once.
  if (!self || modal_) return 0;
  HWND active = owner_ ? owner_ : GetActiveWindow();
  // The form itself must not be re-enabled or reactivated as its own predecessor.
  if (active == self) active = nullptr;
  TaskModalDisabling disabled(self, active);
  modal_ = true;
  modal_result_ = 0;
  show();

  // The loop ends when finish_close sets closed_ or the window has been destroyed.
  const LoopEnd end = run_messages_until([this] { return !handle() || closed_; });

  // The windows are enabled again before ours goes, so that the system
  // gives the activation back to them rather than to another program.
  disabled.restore();
  if (handle()) ShowWindow(handle(), SW_HIDE);
  if (active && IsWindow(active)) SetActiveWindow(active);
  if (handle()) DestroyWindow(handle());
  modal_ = false;
  // A WM_QUIT taken by the nested loop is posted again, so the outer loop also ends with the same
  // code.
  if (end.quit) PostQuitMessage(end.code);
  return modal_result_;
}

void Form::close(int result) {
  if (!handle()) return;
  // The result is stored first; posting WM_CLOSE lets the caller's handler return before the form
  // closes.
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
    // With no screen cursor the arrow is set.
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
  }
}

void Form::set_background(COLORREF colour) {
  background_ = colour;
  invalidate();
}

// Buttons are kept as handles and looked up again on each use through from_handle and
// dynamic_cast.
void Form::set_default_button(Button* button) { default_button_ = button ? button->handle() : nullptr; }
void Form::set_cancel_button(Button* button) { cancel_button_ = button ? button->handle() : nullptr; }
Button* Form::default_button() const { return button_of(default_button_); }
Button* Form::cancel_button() const { return button_of(cancel_button_); }

void Form::move_focus(bool backwards) {
  if (HWND next = next_tab_stop(handle(), GetFocus(), backwards)) SetFocus(next);
}

bool Form::pre_translate(MSG& msg) {
  // Only key-downs are previewed; returning true keeps the message from dispatch.
  if (msg.message != WM_KEYDOWN) return false;
  KeyEvent e{static_cast<UINT>(msg.wParam), GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0,
             Window::from_handle(msg.hwnd)};
  if (on_key_preview.fire(e)) return true;
  // The handle was lost while the preview ran; the key is swallowed.
  if (!handle()) return true;  // the preview closed the form at once
  return handle_dialog_key(msg);
}

bool Form::handle_dialog_key(const MSG& msg) {
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool alt = GetKeyState(VK_MENU) < 0;
  // Ctrl and Alt combinations are left to the focused control.
  if (control || alt) return false;
  const Window* focused = Window::from_handle(msg.hwnd);
  switch (msg.wParam) {
    case VK_TAB:
      // Tab moves the focus only on forms set as control parents.
      if (!control_parent_) return false;
      move_focus(GetKeyState(VK_SHIFT) < 0);
      return true;
    case VK_RETURN: {
      // A focused button clicks itself.
      if (focused && focused->wants_key(VK_RETURN)) return false;
      Button* button = default_button();
      // A hidden or disabled default button, or one with a disabled parent, lets Enter pass
      // through.
      if (!button || !usable(button->handle())) return false;
      button->click();
      return true;
    }
    case VK_ESCAPE: {
      Button* button = cancel_button();
      if (!button || !usable(button->handle())) return false;
      button->click();
      return true;
    }
    default:
      return false;
  }
}

void Form::destroy_closed_window() {
  if (handle()) DestroyWindow(handle());
}

void Form::finish_close() {
  // closed_ is set before on_close, so the modal loop's predicate sees it even if on_close
  // destroys the window.
  closed_ = true;
  if (on_close) on_close();
  if (!handle()) return;
  if (modal_) {
    // show_modal() destroys the window once its loop has ended.
    ShowWindow(handle(), SW_HIDE);
  } else {
    destroy_closed_window();
  }
}

bool Form::handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  switch (msg) {
    case WM_CLOSE:
      // on_close_query can veto the close by returning false; WM_CLOSE is consumed either way.
      if (!on_close_query || on_close_query()) finish_close();
      result = 0;
      return true;
    case WM_DESTROY:
      // Destroying the main form ends the program's message loop.
      if (main_form_) PostQuitMessage(0);
      return false;
    case WM_SETCURSOR:
      // Only over the client area; the frame keeps the system's sizing cursors.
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

}  // namespace forms
