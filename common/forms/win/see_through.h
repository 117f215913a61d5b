// An area with no picture of its own over an image: the part of the image's
// picture that lies beneath it shows through, and it takes the pointer
// inside its rectangle, with a cursor of its own, while it is enabled; a
// disabled area lets the pointer through to the image (the system's hit
// test passes over disabled children).
//
// Disabling the area while a press taken on it is held waits for the end of
// that press (the release, or the loss of the capture), so the press goes on
// receiving its moves and its release, as the pointer areas of the forms
// designer's graphic controls do.
#pragma once

#include <windows.h>

#include <optional>

#include "common/forms/win/image.h"
#include "common/forms/win/window.h"

namespace forms {

struct SeeThroughOptions : ControlOptions {
  // A system cursor (IDC_SIZEWE, ...); the arrow when null.
  LPCSTR cursor = nullptr;
};

class SeeThrough : public Window {
 public:
  // `beneath` is the image the area lies over: a sibling made before it,
  // showing its picture unscaled from its top-left corner.
  bool create(Window& parent, const SeeThroughOptions& options, Image& beneath);

  // Enables at once; disables at once, or at the end of a press held on the
  // area.
  void set_enabled_after_press(bool on);

 protected:
  bool handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  void paint(const PaintEvent& e) override;
  void mouse_released(const MouseEvent& e) override;
  void capture_lost() override;

 private:
  void apply_pending();

  Image* beneath_ = nullptr;
  std::optional<bool> pending_enabled_;
  Connection follow_image_;
};

}  // namespace forms
