// A solid brush of one colour, made again only when the colour changes: the
// background a window hands to the native controls it holds.
#pragma once

#include <windows.h>

#include "common/win/handles.h"

namespace forms {

class BrushCache {
 public:
  // A brush of the colour, kept until the next colour or the cache goes.
  HBRUSH get(COLORREF colour);

 private:
  win::Brush brush_;
  COLORREF colour_ = CLR_INVALID;
};

}  // namespace forms
