// The two-point picker on a form: the pointer disappears over the photo
// image and a yellow cross-hair is drawn over the photo instead (a mark of
// the image's overlay); over the form's own area around the photo (the
// form itself, and a background picture that covers it) the ordinary
// pointer comes back and the cross-hair is erased; the other pictures and
// the prompt leave both as they are. Each release of a mouse button that
// was pressed on the photo leaves a red cross in the photo's bitmap; the
// second puts the answer on the clipboard (opened with the form's own
// window) and closes the form. The picker adds listeners to the mouse
// events of the photo and of that area; the form's own handlers stay.
#pragma once

#include <string>
#include <vector>

#include "common/forms/event.h"
#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "common/forms/win/overlay.h"
#include "common/picker/two_point_picker.h"

namespace picker {

inline constexpr COLORREF kCrosshairColour = RGB(255, 255, 0);
inline constexpr COLORREF kCrossColour = RGB(255, 0, 0);

class PickerOnForm {
 public:
  // Listens to the photo image, to the form and to `around` (the
  // background pictures that count as the form's area); all must outlive
  // it.
  PickerOnForm(forms::Form& form, forms::Image& photo, std::vector<forms::Window*> around = {});
  PickerOnForm(const PickerOnForm&) = delete;
  PickerOnForm& operator=(const PickerOnForm&) = delete;

  const TwoPointPicker& state() const { return picker_; }
  // Whether the second click's answer is on the clipboard.
  bool answered() const { return answered_; }

 private:
  void pointer_over_photo(Point p);
  void pointer_off_photo();
  void released(Point p);
  static unsigned bit_of(forms::MouseButton button) { return 1u << static_cast<unsigned>(button); }

  forms::Form& form_;
  forms::Image& photo_;
  forms::MarkOverlay crosshair_;
  std::vector<forms::Connection> listening_;
  TwoPointPicker picker_;
  // The buttons whose press began on the photo and that are still held:
  // only their releases count.
  unsigned held_on_photo_ = 0;
  bool answered_ = false;
};

// The segments drawn with a one-pixel pen of the colour.
void draw_segments(HDC dc, const std::vector<Segment>& segments, COLORREF colour);

}  // namespace picker
