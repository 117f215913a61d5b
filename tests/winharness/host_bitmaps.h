// Bitmaps a host may hand to a library besides the screen-depth ones that
// the system makes itself: DIB sections of 24, 16 and 8 bits and a
// device-dependent bitmap of 24 bits, which a DC compatible with a 32-bit
// screen does not take, and bitmaps the host keeps selected into a DC of
// its own. Made independently of the code under test.
#pragma once

#include <windows.h>

#include "common/packed_dib.h"
#include "common/win/handles.h"

namespace harness {

enum class HostKind { kScreen, kDeviceDependent24, kSection24, kSection16, kSection8 };

struct HostBitmap {
  win::Bitmap bitmap;
  // The colour that each pixel of the bitmap stands for.
  dib::PackedDib expected;
};

// A bitmap of that kind showing the picture as closely as its format can:
// 16 bits keep the top 5 bits of each channel, 8 bits map each pixel to one
// of 256 colours of its table.
HostBitmap make_host_bitmap(HostKind kind, const dib::PackedDib& picture);

// The bitmap's depth; -1 for something not a bitmap.
int depth_of(HBITMAP bitmap);

// Keeps a bitmap selected into a memory DC of the host's own while it lives.
class KeptSelected {
 public:
  explicit KeptSelected(HBITMAP bitmap);
  ~KeptSelected();
  KeptSelected(const KeptSelected&) = delete;
  KeptSelected& operator=(const KeptSelected&) = delete;
  bool selected() const { return previous_ && previous_ != HGDI_ERROR; }

 private:
  win::MemoryDc dc_;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace harness
