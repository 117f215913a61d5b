/*
 * Connects a TwoPointPicker to a form's mouse events: moves over the photo hide the pointer and
 * redraw the cross-hair overlay, moves over the form and the given windows restore it and clear
 * the overlay, and matched releases feed the picker. Each listener's Connection is kept in
 * listening_.
 */
#include "common/picker/two_point_picker_win.h"

#include "common/forms/win/canvas.h"
#include "common/texts.h"
#include "common/win/clipboard.h"
#include "common/win/message_box.h"

namespace picker {

void draw_segments(HDC dc, const std::vector<Segment>& segments, COLORREF colour) {
  forms::PenGuard pen(dc, colour);
  for (const Segment& s : segments) forms::draw_line(dc, s.from, s.to);
}

PickerOnForm::PickerOnForm(forms::Form& form, forms::Image& photo, std::vector<forms::Window*> around)
    : form_(form), photo_(photo), crosshair_(photo) {
  listening_.push_back(photo_.on_mouse_move.add([this](const forms::MouseEvent& e) { pointer_over_photo(e.at); }));
  // A press sets its button's bit; a press on the form released over the photo sets none, so that
  // release is ignored.
  listening_.push_back(
      photo_.on_mouse_down.add([this](const forms::MouseEvent& e) { held_on_photo_ |= bit_of(e.button); }));
  listening_.push_back(photo_.on_mouse_up.add([this](const forms::MouseEvent& e) {
    if (!(held_on_photo_ & bit_of(e.button))) return;
    held_on_photo_ &= ~bit_of(e.button);
    released(e.at);
  }));
  // The form joins the caller's list so its own area also clears the cross-hair.
  around.push_back(&form_);
  for (forms::Window* area : around) {
    listening_.push_back(area->on_mouse_move.add([this] { pointer_off_photo(); }));
  }
}

void PickerOnForm::pointer_over_photo(Point p) {
  form_.set_screen_cursor(forms::ScreenCursor::none());
  crosshair_.show([p](HDC dc) { draw_segments(dc, crosshair_arms(p), kCrosshairColour); });
}

void PickerOnForm::pointer_off_photo() {
  form_.set_screen_cursor(forms::ScreenCursor::by_control());
  crosshair_.clear();
}

void PickerOnForm::released(Point p) {
  const auto outcome = picker_.click(p);
  if (outcome == TwoPointPicker::Outcome::Ignored) return;
  {
    // The block ends the canvas before the overlay is cleared; when the canvas cannot open, the
    // click still counts but leaves no cross.
    forms::BitmapCanvas canvas(photo_.picture());
    if (canvas) draw_segments(canvas.dc(), click_cross(p), kCrossColour);
  }
  // The cross is in the picture now; the cross-hair goes until the next move.
  crosshair_.clear();
  if (outcome != TwoPointPicker::Outcome::Second) return;
  answered_ = clip::write_text(form_.handle(), picker_.answer_text());
  // The user is told the two points were not taken.
  if (!answered_) win::message_box(texts::kClipboardWriteFailed);
  // The form closes after the second click whether or not the clipboard write succeeded.
  form_.close();
}

}  // namespace picker
