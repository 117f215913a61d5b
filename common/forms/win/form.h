// A form: a top-level window holding controls, shown modeless or modally.
// By default borderless, its client area 800 x 600 at the screen's top-left
// corner, as every window of the fitting station.
//
// A modal form disables every enabled, visible top-level window of the
// calling thread (task-modal: the dialogs' host may have several windows,
// and the module's state allows one entry at a time), pumps messages until
// it is closed, re-posts a WM_QUIT that arrived meanwhile, re-enables
// exactly the windows it disabled, activates the one that was active, and
// only then destroys its window. close() only asks: the window goes once
// the current handler has returned, never from inside it.
//
// Keys: every loop of the layer (message_loop.h) gives a form its keys
// first: the key preview (on_key_preview; a handled key goes no further),
// then the dialog keys: Enter clicks the default button (unless the
// focused control takes Enter itself), Escape the cancel button, and in a
// control-parent form Tab and Shift+Tab move the focus over its controls.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/forms/win/cursor.h"
#include "common/forms/win/message_loop.h"
#include "common/forms/win/window.h"

namespace forms {

class Button;

struct FormOptions {
  Rect bounds{0, 0, 800, 600};  // the client area, in screen pixels
  std::string caption;
  std::string name;
  COLORREF background = RGB(212, 208, 200);
  bool borderless = true;
  // The window activated again when a modal show ends; the thread's active
  // window when null. It is disabled with the others while the form runs.
  HWND owner = nullptr;
  // A form that stays above this one (an owned window), or, for an MDI
  // child, the MDI frame that holds it.
  Window* parent = nullptr;
  // Tab and Shift+Tab move the focus over the form's controls, those of
  // its panels and group boxes included.
  bool control_parent = false;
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

  // The buttons that Enter and Escape click (a button's `is_default` and
  // `cancel` options set them); null for none.
  void set_default_button(Button* button);
  void set_cancel_button(Button* button);
  Button* default_button() const;
  Button* cancel_button() const;

  bool control_parent() const { return control_parent_; }
  // The focus to the next (previous) control of the Tab order, round from
  // the last to the first.
  void move_focus(bool backwards);

  // The keys the loop hands to the form that holds their window, before
  // translation: the key preview, then the dialog keys. True when the
  // message was used up.
  bool pre_translate(MSG& msg);
  // What the loop hands to the top form first, for every message under it
  // (an MDI frame's system keys); true when used up.
  virtual bool translate_accelerators(MSG& msg) { return false; }

  // Called when the form is asked to close; returning false keeps it open.
  std::function<bool()> on_close_query;
  // Called once the form has closed, before its window goes.
  std::function<void()> on_close;
  // Called after the form is first on screen (posted, so the window is
  // painted and active by then).
  std::function<void()> on_shown;

  // Every key pressed in the form, whichever control has the focus, before
  // that control and before the dialog keys; handled keeps it from both.
  Event<KeyEvent> on_key_preview;
  // Every mouse message of the form and its controls before the control
  // gets it (e.source says which; e.at is in its pixels); handled keeps it
  // from the control.
  Event<MouseEvent> on_mouse_preview;
  // Runs the mouse preview; true when a listener handled the message.
  bool preview_mouse(MouseEvent& e) { return on_mouse_preview.fire(e); }

 protected:
  bool handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  // Keeps the options that every kind of form shares (colour, owner, keys,
  // main form); create() and the MDI children call it first.
  void apply_options(const FormOptions& options);
  // Puts the shown window in front and gives it the focus (an MDI child
  // asks its client to activate it instead).
  virtual void bring_up();
  // The dialog keys of a key press: Tab, Enter, Escape.
  bool handle_dialog_key(const MSG& msg);
  // Destroys the window once the form has closed (MDI children ask their
  // client instead).
  virtual void destroy_closed_window();

 private:
  void apply_screen_cursor() const;
  void finish_close();

  COLORREF background_ = RGB(212, 208, 200);
  HWND owner_ = nullptr;
  HWND default_button_ = nullptr;
  HWND cancel_button_ = nullptr;
  bool control_parent_ = false;
  bool main_form_ = false;
  bool modal_ = false;
  bool closed_ = false;
  bool shown_once_ = false;
  int modal_result_ = 0;
  ScreenCursor screen_cursor_;
};

// The form that holds the window: the window itself when it is a form, or
// its nearest ancestor that is one (an MDI child before its frame); null
// when there is none.
Form* form_of(HWND window);

}  // namespace forms
