// A form with one control of each kind, as the deliverables' forms hold
// them, for the forms layer's own tests.
#pragma once

#include <stdexcept>

#include "common/forms/win/button.h"
#include "common/forms/win/check_box.h"
#include "common/forms/win/edit.h"
#include "common/forms/win/form.h"
#include "common/forms/win/group_box.h"
#include "common/forms/win/image.h"
#include "common/forms/win/label.h"
#include "common/forms/win/paint_box.h"
#include "common/forms/win/panel.h"
#include "common/forms/win/speed_button.h"
#include "common/forms/win/status_bar.h"
#include "common/forms/win/timer.h"
#include "common/forms/win/track_bar.h"

namespace probe {

inline constexpr COLORREF kBackground = RGB(128, 128, 191);

class ProbeForm : public forms::Form {
 public:
  forms::Image background;
  forms::Label prompt;
  forms::Image photo;
  forms::PaintBox marks;
  forms::Button ok;
  forms::Button cancel;
  forms::SpeedButton left;
  forms::SpeedButton right;
  forms::Edit edit;
  forms::CheckBox check;
  forms::GroupBox group;
  forms::CheckBox grouped;
  forms::Panel panel;
  forms::TrackBar track;
  forms::StatusBar status;
  forms::Timer timer;

  // Creates the form and its controls; false when any of them failed.
  bool build(HWND owner = nullptr);
};

}  // namespace probe
