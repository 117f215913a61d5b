// Grey conversion of a 24-bit picture in place: blue, green and red each
// become their integer mean (truncated). The pad bytes at the end of each
// row are left alone.
#pragma once

#include "bitmapslots/dibutil/rows24.h"

namespace grey {

void to_grey(const dibutil::Rows24& rows);

}  // namespace grey
