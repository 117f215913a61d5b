/*
 * Wraps the system trackbar. create() builds it with auto ticks only for a positive frequency,
 * then sets range, tick frequency, page size and position, and the parent's scroll notifications
 * come back through notify() as on_change.
 */
#include "common/forms/win/track_bar.h"

#include <commctrl.h>

namespace forms {

bool TrackBar::create(Window& parent, const TrackBarOptions& o) {
  WindowParams params =
      child_params(parent, o, WS_TABSTOP | TBS_HORZ | TBS_BOTTOM | (o.frequency > 0 ? TBS_AUTOTICKS : TBS_NOTICKS));
  params.native_class = TRACKBAR_CLASSA;
  if (!create_window(params)) return false;
  set_range(o.min, o.max);
  if (o.frequency > 0) SendMessageA(handle(), TBM_SETTICFREQ, static_cast<WPARAM>(o.frequency), 0);
  if (o.page_size > 0) SendMessageA(handle(), TBM_SETPAGESIZE, 0, o.page_size);
  set_position(o.position);
  return true;
}

int TrackBar::position() const { return handle() ? static_cast<int>(SendMessageA(handle(), TBM_GETPOS, 0, 0)) : 0; }

void TrackBar::set_position(int position, bool notify) {
  if (!handle()) return;
  // TBM_SETPOS sends no scroll notification, so on_change fires only when notify asks for it.
  SendMessageA(handle(), TBM_SETPOS, TRUE, position);
  if (notify) on_change.fire(ChangeEvent{});
}

void TrackBar::set_range(int min, int max) {
  if (!handle()) return;
  SendMessageA(handle(), TBM_SETRANGEMIN, FALSE, min);
  // Only the second call redraws (TRUE), so setting both bounds paints once.
  SendMessageA(handle(), TBM_SETRANGEMAX, TRUE, max);
}

bool TrackBar::notify(UINT msg, WPARAM wp, LPARAM, LRESULT& result) {
  if (msg != WM_HSCROLL && msg != WM_VSCROLL) return false;
  // TB_ENDTRACK closes a move already reported.
  if (LOWORD(wp) != TB_ENDTRACK) on_change.fire(ChangeEvent{});
  result = 0;
  return true;
}

}  // namespace forms
