// The technical limits dialog's pictures as the planned drawing operations
// name them, and the operations carried out on them: picture copies, raster
// copies, white lines and circle outlines, lens pictures stretched with
// MERGEPAINT. The photo on screen shows the result once a list has run (at
// once where the list asks for a refresh).
#pragma once

#include <vector>

#include "drilledlens/limits_drawing.h"
#include "drilledlens/limits_form_win.h"

namespace rudevi {

class LimitsPictures {
 public:
  explicit LimitsPictures(LimitsForm& form) : form_(form) {}

  // The sizes of the photo's picture and of the background store's.
  PictureSizes sizes() const;
  void run(const std::vector<DrawOp>& ops);

 private:
  forms::Image& image(Surface s) const;
  // True when the operation changed the photo.
  bool run_one(const DrawOp& op);

  LimitsForm& form_;
};

}  // namespace rudevi
