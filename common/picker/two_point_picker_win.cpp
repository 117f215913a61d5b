#include "common/picker/two_point_picker_win.h"

#include "common/forms/win/canvas.h"
#include "common/win/clipboard.h"
#include "common/win/message_box.h"

namespace picker {
namespace {

// Shown when the answer could not be handed over, so that the user knows
// the two points were not taken.
constexpr char kClipboardFailed[] = "Impossible d'\xe9" "crire dans le presse-papiers";

}  // namespace

void draw_segments(HDC dc, const std::vector<Segment>& segments, COLORREF colour) {
  forms::PenGuard pen(dc, colour);
  for (const Segment& s : segments) forms::draw_line(dc, s.from, s.to);
}

PickerOnForm::PickerOnForm(forms::Form& form, forms::Image& photo) : form_(form), photo_(photo) {
  photo_.on_mouse_move = [this](const forms::MouseEvent& e) { pointer_over_photo(e.at); };
  photo_.on_mouse_down = [this](const forms::MouseEvent& e) { held_on_photo_ |= bit_of(e.button); };
  photo_.on_mouse_up = [this](const forms::MouseEvent& e) {
    if (!(held_on_photo_ & bit_of(e.button))) return;
    held_on_photo_ &= ~bit_of(e.button);
    released(e.at);
  };
  form_.on_mouse_move = [this](const forms::MouseEvent&) { pointer_off_photo(); };
}

void PickerOnForm::pointer_over_photo(Point p) {
  form_.set_screen_cursor(forms::ScreenCursor::none());
  // Repainting the photo erases the previous cross-hair.
  photo_.repaint();
  win::WindowDc surface(photo_.handle());
  if (surface) draw_segments(surface.get(), crosshair_arms(p), kCrosshairColour);
}

void PickerOnForm::pointer_off_photo() {
  form_.set_screen_cursor(forms::ScreenCursor::by_control());
  photo_.repaint();
}

void PickerOnForm::released(Point p) {
  const auto outcome = picker_.click(p);
  if (outcome == TwoPointPicker::Outcome::Ignored) return;
  {
    forms::BitmapCanvas canvas(photo_.picture());
    if (canvas) draw_segments(canvas.dc(), click_cross(p), kCrossColour);
  }
  photo_.repaint();
  if (outcome != TwoPointPicker::Outcome::Second) return;
  answered_ = clip::write_text(form_.handle(), picker_.answer_text());
  if (!answered_) win::message_box(kClipboardFailed);
  form_.close();
}

}  // namespace picker
