#include "common/forms/win/see_through.h"

#include <algorithm>

#include "common/forms/win/canvas.h"

namespace forms {

bool SeeThrough::create(Window& parent, const SeeThroughOptions& o, Image& beneath) {
  beneath_ = &beneath;
  set_cursor(LoadCursorA(nullptr, o.cursor ? o.cursor : IDC_ARROW));
  if (!create_window(child_params(parent, o))) return false;
  // The image's painting covers everything but the areas above it, which
  // show its new picture at once.
  follow_image_ = beneath.on_paint.add([this] {
    if (handle()) RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  });
  return true;
}

void SeeThrough::set_enabled_after_press(bool on) {
  if (!on && handle() && GetCapture() == handle()) {
    pending_enabled_ = false;
    return;
  }
  pending_enabled_.reset();
  set_enabled(on);
}

void SeeThrough::apply_pending() {
  if (!pending_enabled_) return;
  const bool on = *pending_enabled_;
  pending_enabled_.reset();
  set_enabled(on);
}

void SeeThrough::mouse_released(const MouseEvent&) { apply_pending(); }

void SeeThrough::capture_lost() {
  Window::capture_lost();
  apply_pending();
}

bool SeeThrough::handle_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
  // paint() covers the whole area; erasing first would only flicker.
  if (msg == WM_ERASEBKGND) {
    result = 1;
    return true;
  }
  return Window::handle_message(msg, wp, lp, result);
}

void SeeThrough::paint(const PaintEvent& e) {
  const Size area = client_size();
  RECT all{0, 0, area.width, area.height};
  HBITMAP picture = beneath_ && *beneath_ ? beneath_->picture() : nullptr;
  if (!picture) {
    FillRect(e.dc, &all, background_brush());
    return;
  }
  // Where this area lies on the picture.
  const Rect mine = bounds();
  const Rect image = beneath_->bounds();
  const int from_x = mine.left - image.left;
  const int from_y = mine.top - image.top;
  const Size size = bitmap_size(picture);
  // The parent's colour where the picture does not reach.
  win::Region rest(CreateRectRgn(0, 0, area.width, area.height));
  win::Region covered(CreateRectRgn(-from_x, -from_y, size.width - from_x, size.height - from_y));
  CombineRgn(rest.get(), rest.get(), covered.get(), RGN_DIFF);
  FillRgn(e.dc, rest.get(), background_brush());
  // The part of the picture under the area.
  const int left = std::max(0, -from_x), top = std::max(0, -from_y);
  const int right = std::min(area.width, size.width - from_x), bottom = std::min(area.height, size.height - from_y);
  if (right <= left || bottom <= top) return;
  BitmapCanvas source(picture);
  if (source) BitBlt(e.dc, left, top, right - left, bottom - top, source.dc(), from_x + left, from_y + top, SRCCOPY);
}

}  // namespace forms
