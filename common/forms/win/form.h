// A form: a top-level window holding controls, shown modeless or modally.
// By default borderless, its client area 800 x 600 at the screen's top-left
// corner, as every window of the fitting station.
//
// A modal form disables its owner, pumps messages until it is closed,
// re-posts a WM_QUIT that arrived meanwhile, re-enables and re-activates the
// owner, and only then destroys its window. close() only asks: the window
// goes once the current handler has returned, never from inside it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/forms/win/cursor.h"
#include "common/forms/win/window.h"

namespace forms {

struct FormOptions {
  Rect bounds{0, 0, 800, 600};  // the client area, in screen pixels
  std::string caption;
  std::string name;
  COLORREF background = RGB(212, 208, 200);
  bool borderless = true;
  // The window that a modal show disables; the thread's active window when
  // null.
  HWND owner = nullptr;
  // Closing a main form ends the program's message loop.
  bool main_form = false;
};

class Form : public Window {
 public:
  Form() = default;
  ~Form() override;

  // Creates the window, hidden; false on failure.
  bool create(const FormOptions& options);

  void show();
  // Shows the form and returns its modal result once it is closed (0 when
  // it was closed without one). Returns at once when the form has no window.
  int show_modal();
  bool is_modal() const { return modal_; }

  // Asks the form to close after the current message; a modal form's
  // show_modal() then returns `result`.
  void close(int result = 0);
  int modal_result() const { return modal_result_; }

  // The cursor over the whole form, its controls included.
  void set_screen_cursor(const ScreenCursor& cursor);
  const ScreenCursor& screen_cursor() const { return screen_cursor_; }

  COLORREF background() const override { return background_; }
  void set_background(COLORREF colour);

  // Called when the form is asked to close; returning false keeps it open.
  std::function<bool()> on_close_query;
  // Called once the form has closed, before its window goes.
  std::function<void()> on_close;
  // Called after the form is first on screen (posted, so the window is
  // painted and active by then).
  std::function<void()> on_shown;

 protected:
  bool handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;

 private:
  void apply_screen_cursor() const;
  void finish_close();

  COLORREF background_ = RGB(212, 208, 200);
  HWND owner_ = nullptr;
  bool main_form_ = false;
  bool modal_ = false;
  bool closed_ = false;
  bool shown_once_ = false;
  int modal_result_ = 0;
  ScreenCursor screen_cursor_;
};

// The program's message loop: runs until WM_QUIT and returns its code.
int run_message_loop();

}  // namespace forms
