// The module's image controls: a place, a Name, shown or hidden, and the
// picture drawn unscaled or stretched to the control.
#pragma once

#include "common/forms/geometry.h"
#include "common/forms/win/image.h"

namespace rudevi {

inline bool make_image(forms::Image& image, forms::Window& parent, const char* name, forms::Rect bounds,
                       bool visible = true, bool stretch = false) {
  forms::ImageOptions o;
  o.bounds = bounds;
  o.name = name;
  o.visible = visible;
  o.stretch = stretch;
  return image.create(parent, o);
}

}  // namespace rudevi
