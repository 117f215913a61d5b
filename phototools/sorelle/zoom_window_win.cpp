#include "phototools/sorelle/zoom_window_win.h"

#include "common/forms/win/canvas.h"
#include "phototools/sorelle/tint_render.h"

namespace sorelle {
namespace {

// Until the start-up has loaded the zoomed eye.
constexpr Rect kFirstPictureBounds{0, 0, kEyeSide, kEyeSide};

// A disc of the box in black, pen and brush, with the DC's mix mode.
void draw_disc(HDC dc, const Rect& box) {
  win::SelectGuard pen(dc, GetStockObject(BLACK_PEN));
  win::SelectGuard brush(dc, GetStockObject(BLACK_BRUSH));
  Ellipse(dc, box.left, box.top, box.right(), box.bottom());
}

// The preview: every screen pixel under the disc and its outline inverted,
// as the inverse of a black pen or the screen (R2_NOTMERGEPEN) leaves it.
// The disc is drawn first into a mask, exactly as it is painted, so that
// each pixel is inverted once, where the pen and the brush of one Ellipse
// would meet.
void draw_preview(HDC dc, const Rect& box) {
  if (box.width <= 0 || box.height <= 0) return;
  win::Bitmap mask(CreateBitmap(box.width, box.height, 1, 1, nullptr));
  win::MemoryDc mask_dc(CreateCompatibleDC(dc));
  if (!mask || !mask_dc) return;
  win::SelectGuard select(mask_dc.get(), mask.get());
  PatBlt(mask_dc.get(), 0, 0, box.width, box.height, WHITENESS);
  draw_disc(mask_dc.get(), box.offset(-box.left, -box.top));
  // The mask's black disc becomes white and its white ground black: XOR
  // then inverts the disc and leaves the rest.
  const COLORREF text = SetTextColor(dc, RGB(255, 255, 255));
  const COLORREF ground = SetBkColor(dc, RGB(0, 0, 0));
  BitBlt(dc, box.left, box.top, box.width, box.height, mask_dc.get(), 0, 0, SRCINVERT);
  SetBkColor(dc, ground);
  SetTextColor(dc, text);
}

}  // namespace

bool ZoomWindow::create(forms::MdiFrame& frame) {
  forms::MdiChildOptions o;
  o.name = "Fen1";
  o.tool_window = true;
  o.background = frame.background();
  o.bounds = kFirstPictureBounds;
  if (!MdiChild::create(frame, o)) return false;
  // Where the system puts the first child: its frame at the top-left
  // corner of the client.
  const Rect at = bounds();
  set_bounds({0, 0, at.width, at.height});

  // TFen1's creation: Image1 at (0,0), stretched to its size, which is the
  // picture's.
  forms::PaintBoxOptions picture;
  picture.bounds = kFirstPictureBounds;
  picture.name = "Image1";
  if (!image1_.create(*this, picture)) return false;
  image1_.on_paint = [this](const forms::PaintEvent& e) { paint_picture(e.dc); };
  image1_.on_mouse_move = [this](const forms::MouseEvent& e) { moved(e.at); };
  image1_.on_mouse_down = [this](const forms::MouseEvent&) { pressed(); };
  image1_.on_mouse_up = [this](const forms::MouseEvent& e) { released(e.at); };
  marks_ = std::make_unique<forms::MarkOverlay>(image1_);

  // Closing an MDI child minimises it: the zoom window stays for the life
  // of the program.
  on_close_query = [this] {
    ShowWindow(handle(), SW_MINIMIZE);
    return false;
  };
  show();
  return true;
}

void ZoomWindow::paint_picture(HDC dc) const {
  const HBITMAP picture = state_.eye.working().get();
  if (!picture) return;
  const forms::Size size = forms::bitmap_size(picture);
  const forms::Size area = image1_.client_size();
  forms::BitmapCanvas source(picture);
  if (!source) return;
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, 0, 0, area.width, area.height, source.dc(), 0, 0, size.width, size.height, SRCCOPY);
}

void ZoomWindow::show_working() {
  const forms::Size size = forms::bitmap_size(state_.eye.working().get());
  if (size.width > 0 && size.height > 0) image1_.set_bounds({0, 0, size.width, size.height});
  marks_->clear();
}

void ZoomWindow::fit_to_picture() {
  const Rect picture_at = image1_.bounds();
  image1_.set_bounds({0, 0, picture_at.width, picture_at.height});
  const forms::Size picture = image1_.client_size();
  RECT frame{0, 0, picture.width, picture.height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(handle(), GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrA(handle(), GWL_EXSTYLE)));
  const Rect at = bounds();
  set_bounds({at.left, at.top, frame.right - frame.left, frame.bottom - frame.top});
}

void ZoomWindow::preview_disc(Point centre) {
  const Rect box = disc_box(centre, state_.brush.value());
  marks_->show([box](HDC dc) { draw_preview(dc, box); });
}

void ZoomWindow::restore_pointer() { set_screen_cursor(forms::ScreenCursor::by_control()); }

void ZoomWindow::moved(Point at) {
  const auto move = painting_.move(at, state_.brush.value());
  if (!move) return;
  set_screen_cursor(forms::ScreenCursor::none());
  if (move->paint) {
    // The disc goes into the picture; the preview of the same place would
    // only invert it again.
    paint_disc(*move->paint);
    return;
  }
  const Rect box = move->preview;
  marks_->show([box](HDC dc) { draw_preview(dc, box); });
}

void ZoomWindow::pressed() {
  if (!painting_.press()) return;
  state_.eye.keep_for_undo(state_.libraries.copier());
}

void ZoomWindow::released(Point at) {
  const auto box = painting_.release(at, state_.brush.value());
  if (!box) return;
  set_screen_cursor(forms::ScreenCursor::arrow());
  paint_disc(*box);
}

void ZoomWindow::paint_disc(const Rect& box) {
  {
    forms::BitmapCanvas picture(state_.eye.working().get());
    if (picture) draw_disc(picture.dc(), box);
  }
  marks_->clear();
}

}  // namespace sorelle
