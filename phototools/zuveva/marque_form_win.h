// The pupil marking window (Form1): the photo with the two-point picker, the
// prompt in the host's language and the fixed pictures. start() does the
// whole start-up; the picker's second click closes the window, which ends
// the program.
#pragma once

#include <memory>

#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "common/forms/win/label.h"
#include "common/picker/two_point_picker_win.h"
#include "common/win/handles.h"

namespace marque {

class MarqueForm : public forms::Form {
 public:
  // Creates the window and runs the start-up; false when the program must
  // end at once without an answer (no photo, no language text).
  bool start();

 private:
  bool create_controls();
  // False, without a message, when Load is missing or gives no bitmap.
  bool load_photo();
  bool read_language();

  // Loaded at start-up and kept until the program ends.
  win::Library tracol_;
  win::Library omnexa_;
  win::Library filter_;
  win::Library bimara_;

  forms::Image image1_;
  forms::Image image3_;
  forms::Label label1_;
  forms::Image image2_;
  std::unique_ptr<picker::PickerOnForm> picker_;
};

}  // namespace marque
