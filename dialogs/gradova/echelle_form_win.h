// The scale dialog (frmEchelle): the photo with the two-point picker, the
// prompt in the host's language, the common background and the picture on
// the right. The picker's second click leaves the two ends of the frame on
// the clipboard and closes the dialog; Escape closes it without them (the
// entry then empties the clipboard).
#pragma once

#include <memory>
#include <string_view>

#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "common/forms/win/label.h"
#include "common/picker/two_point_picker_win.h"

namespace gradova {

class EchelleForm : public forms::Form {
 public:
  bool create_controls();
  // Reads the photo; false (with the message shown) when it cannot be read.
  bool load_photo();
  void set_language(std::string_view language_name);
  // Whether the second click has put the two points on the clipboard.
  bool answered() const { return picker_ && picker_->answered(); }

 private:
  forms::Image image4_;
  forms::Image image1_;
  forms::Image image2_;
  forms::Label label1_;
  std::unique_ptr<picker::PickerOnForm> picker_;
};

}  // namespace gradova
