/*
 * Shows a bitmap in one of three ways: stretched over the client area, centred, or at the top-left
 * corner. paint fills only the part the picture does not cover with the background, then copies
 * the picture in, so no pixel is painted twice.
 */
#include "common/forms/win/image.h"

#include "common/forms/win/canvas.h"
#include "common/forms/win/picture_file.h"

namespace forms {

bool Image::create(Window& parent, const ImageOptions& o) {
  stretch_ = o.stretch;
  center_ = o.center;
  return create_window(child_params(parent, o));
}

void Image::set_picture(win::Bitmap picture) {
  picture_ = std::move(picture);
  repaint();
}

Size Image::picture_size() const { return bitmap_size(picture_.get()); }

bool Image::load_file(const std::string& path) {
  win::Bitmap loaded = load_bmp_file(path);
  if (!loaded) return false;
  set_picture(std::move(loaded));
  return true;
}

bool Image::handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  // The picture covers what it covers; paint() fills the rest, so erasing
  // first would only flicker.
  if (msg == WM_ERASEBKGND) {
    result = 1;
    return true;
  }
  return Window::handle_message(msg, wp, lp, result);
}

void Image::paint(const PaintEvent& e) {
  const Size area = client_size();
  const Size size = picture_size();
  Rect place{0, 0, size.width, size.height};
  if (stretch_) {
    place = {0, 0, area.width, area.height};
  } else if (center_) {
    // A picture larger than the area gets negative offsets and is clipped evenly on both sides.
    // Example: area 100 wide, picture 140 wide gives left = -20.
    place = {(area.width - size.width) / 2, (area.height - size.height) / 2, size.width, size.height};
  }
  // Background where the picture does not reach.
  HRGN rest = CreateRectRgn(0, 0, area.width, area.height);
  win::Region rest_owner(rest);
  if (picture_) {
    win::Region covered(CreateRectRgn(place.left, place.top, place.right(), place.bottom()));
    // What remains is the client area less the picture's rectangle. When stretching, that is
    // empty.
    CombineRgn(rest, rest, covered.get(), RGN_DIFF);
  }
  FillRgn(e.dc, rest, background_brush());
  // Without a picture the whole client area has just been filled with the background.
  if (!picture_) return;
  win::MemoryDc source(CreateCompatibleDC(e.dc));
  win::SelectGuard select(source.get(), picture_.get());
  if (stretch_) {
    // COLORONCOLOR drops the rows and columns a shrink removes instead of blending them.
    SetStretchBltMode(e.dc, COLORONCOLOR);
    StretchBlt(e.dc, 0, 0, area.width, area.height, source.get(), 0, 0, size.width, size.height, SRCCOPY);
  } else {
    BitBlt(e.dc, place.left, place.top, size.width, size.height, source.get(), 0, 0, SRCCOPY);
  }
}

}  // namespace forms
