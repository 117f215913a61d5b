// An image: a picture (a bitmap the image owns) drawn unscaled from its
// top-left corner, or stretched to its size; a larger picture is clipped and
// the rest of a smaller one shows the parent's background. Drawing into the
// picture (BitmapCanvas on picture()) and then repaint() shows the change.
#pragma once

#include <string>

#include "common/forms/win/window.h"

namespace forms {

struct ImageOptions : ControlOptions {
  bool stretch = false;
  bool center = false;
};

class Image : public Window {
 public:
  bool create(Window& parent, const ImageOptions& options);

  // Takes the bitmap (the previous one is deleted) and repaints.
  void set_picture(win::Bitmap picture);
  HBITMAP picture() const { return picture_.get(); }
  Size picture_size() const;
  // Reads a BMP file into the picture; false, the picture unchanged, when
  // the file cannot be read.
  bool load_file(const std::string& path);

 protected:
  bool handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) override;
  void paint(const PaintEvent& e) override;

 private:
  win::Bitmap picture_;
  bool stretch_ = false;
  bool center_ = false;
};

}  // namespace forms
