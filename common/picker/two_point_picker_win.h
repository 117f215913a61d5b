// The two-point picker on a form: the pointer disappears over the photo
// image and a yellow cross-hair is drawn on the image's surface instead;
// outside the photo the ordinary pointer comes back and the cross-hair is
// erased. Each release of a mouse button that was pressed on the photo
// leaves a red cross in the photo's bitmap; the second puts the answer on
// the clipboard (opened with the form's own window) and closes the form.
#pragma once

#include <functional>
#include <string>

#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "common/picker/two_point_picker.h"

namespace picker {

inline constexpr COLORREF kCrosshairColour = RGB(255, 255, 0);
inline constexpr COLORREF kCrossColour = RGB(255, 0, 0);

class PickerOnForm {
 public:
  // Sets the mouse handlers of the form and of the photo image; both must
  // outlive this object's use.
  PickerOnForm(forms::Form& form, forms::Image& photo);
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
  TwoPointPicker picker_;
  // The buttons whose press began on the photo and that are still held:
  // only their releases count.
  unsigned held_on_photo_ = 0;
  bool answered_ = false;
};

// The segments drawn with a one-pixel pen of the colour.
void draw_segments(HDC dc, const std::vector<Segment>& segments, COLORREF colour);

}  // namespace picker
