/*
 * Runs the contour tracing window. create_controls builds the photo, the paint box stacked on it
 * and three buttons, and routes the paint box's mouse events to pointer_moved, pressed and
 * released; these feed the Outline and draw its lines into the photo bitmap. While the outline is
 * open, pointer marks follow the mouse in the overlay; once it is closed, dragging the mirror
 * redraws the photo from the cleaned copy. Restart reloads the photo and empties the outline;
 * validate and cancel each leave an answer on the clipboard and close the window.
 */
#include "phototools/zuvovo/detour_form_win.h"

#include "common/file_io.h"
#include "common/forms/win/canvas.h"
#include "common/forms/win/picture_file.h"
#include "common/texts.h"
#include "common/win/clipboard.h"
#include "common/win/library.h"
#include "common/win/message_box.h"
#include "common/win/omnexa_api.h"
#include "phototools/zuvovo/detour_pictures_win.h"
#include "phototools/zuvovo/detour_texts.h"

namespace detour {
namespace {

using BitmapFn = HBITMAP(__cdecl*)(HBITMAP);

constexpr COLORREF kBackground = RGB(128, 128, 191);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFirstPointMark = RGB(0, 0, 255);
// Left, top, width and height; Image1 is placed at this corner at the photo's own size, so paint
// box positions are photo pixels.
constexpr forms::Rect kPhotoArea{6, 6, 592, 496};

template <class PointAt>
void draw_polyline(HDC dc, int last_index, PointAt point_at) {
  MoveToEx(dc, point_at(0).x, point_at(0).y, nullptr);
  for (int i = 1; i <= last_index; ++i) LineTo(dc, point_at(i).x, point_at(i).y);
}

void draw_traced(HDC dc, const Outline& o) {
  draw_polyline(dc, o.last_index(), [&](int i) { return o.traced(i); });
}

void draw_mirrored(HDC dc, const Outline& o) {
  draw_polyline(dc, o.last_index(), [&](int i) { return o.mirrored(i); });
}

}  // namespace

bool DetourForm::create_controls() {
  forms::FormOptions form;
  form.name = "Form1";
  form.caption = "detour";
  form.background = kBackground;
  form.main_form = true;
  if (!create(form)) return false;

  forms::ImageOptions photo;
  photo.bounds = kPhotoArea;
  photo.name = "Image1";
  if (!image1_.create(*this, photo)) return false;

  // Above the photo: it takes the mouse and shows the pointer marks.
  forms::PaintBoxOptions marks;
  marks.bounds = kPhotoArea;
  marks.name = "PaintBox1";
  if (!paint_box1_.create(*this, marks)) return false;

  forms::ButtonOptions restart_button;
  restart_button.bounds = {688, 160, 97, 89};
  restart_button.name = "BitBtn2";
  restart_button.glyph = make_restart_glyph();
  if (!bit_btn2_.create(*this, std::move(restart_button))) return false;

  forms::ButtonOptions validate_button;
  validate_button.bounds = {705, 505, 85, 72};
  validate_button.name = "BitBtn3";
  validate_button.glyph = make_validate_glyph();
  validate_button.enabled = false;
  if (!bit_btn3_.create(*this, std::move(validate_button))) return false;

  forms::ButtonOptions cancel_button;
  cancel_button.bounds = {605, 505, 86, 71};
  cancel_button.name = "BitBtn1";
  cancel_button.glyph = make_cancel_glyph();
  if (!bit_btn1_.create(*this, std::move(cancel_button))) return false;

  // The whole paint box is filled with the form's background, then the photo is drawn at its own
  // size, so a photo smaller than 592 by 496 leaves a background border.
  paint_box1_.on_paint = [this](const forms::PaintEvent& e) {
    forms::BitmapCanvas photo(image1_.picture());
    const forms::Size size = image1_.picture_size();
    RECT all{0, 0, kPhotoArea.width, kPhotoArea.height};
    FillRect(e.dc, &all, background_brush());
    if (photo) BitBlt(e.dc, 0, 0, size.width, size.height, photo.dc(), 0, 0, SRCCOPY);
  };
  paint_box1_.on_mouse_move = [this](const forms::MouseEvent& e) { pointer_moved(e.at); };
  paint_box1_.on_mouse_down = [this](const forms::MouseEvent& e) { pressed(e.at); };
  paint_box1_.on_mouse_up = [this](const forms::MouseEvent&) { released(); };
  // Over the form outside the paint box, the control's own cursor comes back after being hidden
  // over the photo.
  on_mouse_move = [this](const forms::MouseEvent&) { set_screen_cursor(forms::ScreenCursor::by_control()); };
  marks_ = std::make_unique<forms::MarkOverlay>(paint_box1_);
  bit_btn2_.on_click = [this] { restart(); };
  bit_btn3_.on_click = [this] { validate(); };
  bit_btn1_.on_click = [this] { cancel(); };
  return true;
}

bool DetourForm::start() {
  if (!create_controls()) return false;
  tracol_ = win::load_library("Tracol.dll");
  omnexa_ = win::load_library(omnexa::kLibrary);
  filter_ = win::load_library("filter.dll");
  // load_clean_photo clears marks_, so create_controls must have run first.
  if (!load_clean_photo()) {
    win::message_box(kNoPhoto);
    return false;
  }
  // clean_copy_ is taken before any line is drawn on the photo; without CopyBitmap it stays empty
  // and drags of the mirror redraw nothing.
  if (auto copy = win::find_entry_as<BitmapFn>(tracol_.get(), "CopyBitmap")) {
    clean_copy_.reset(copy(image1_.picture()));
  }
  return true;
}

bool DetourForm::load_clean_photo() {
  win::Bitmap photo = forms::load_bmp_file(kPhotoPath);
  if (!photo) return false;
  // Cleaned, so that only the outlines drawn later are pure black.
  if (auto clean = win::find_entry_as<BitmapFn>(filter_.get(), "CleanImage")) {
    // An empty CleanImage result keeps the photo as it was read.
    if (win::Bitmap cleaned(clean(photo.get())); cleaned) photo = std::move(cleaned);
  }
  const forms::Size size = forms::bitmap_size(photo.get());
  image1_.set_bounds({kPhotoArea.left, kPhotoArea.top, size.width, size.height});
  image1_.set_picture(std::move(photo));
  marks_->clear();
  return true;
}

void DetourForm::pointer_moved(Point p) {
  // Open outline: the system pointer is hidden, and the marks drawn at p take its place.
  if (!outline_.closed()) {
    set_screen_cursor(forms::ScreenCursor::none());
    // In place of the marks of the previous position.
    marks_->show([this, p](HDC dc) { draw_marks(dc, p); });
    return;
  }
  set_screen_cursor(forms::ScreenCursor::by_control());
  // Closed outline: move() is true only during a drag, and each such move rebuilds the photo.
  if (outline_.move(p)) redraw_photo_for_drag();
}

void DetourForm::draw_marks(HDC dc, Point p) const {
  forms::PenGuard pen(dc, kWhite);
  // A 20-pixel circle and a 2-pixel centre dot; at (100, 50) the circle's box runs from (90, 40)
  // to (110, 60).
  Ellipse(dc, p.x - 10, p.y - 10, p.x + 10, p.y + 10);
  Ellipse(dc, p.x - 1, p.y - 1, p.x + 1, p.y + 1);
  // The rubber band appears only once a first point exists.
  if (!outline_.waiting_for_first()) forms::draw_line(dc, outline_.last(), p);
}

void DetourForm::pressed(Point p) {
  const Outline::PressResult r = outline_.press(p);
  // A press on a closed outline only starts the drag, and a press on a full outline draws nothing;
  // both leave the photo and the marks untouched.
  if (r.step == Outline::Step::DragStarted || r.step == Outline::Step::Ignored) return;
  if (r.step == Outline::Step::Started) marks_->clear();
  {
    // The canvas is scoped to this block, so it ends before the clear below; the paint handler
    // opens its own canvas on the same bitmap.
    forms::BitmapCanvas photo(image1_.picture());
    if (!photo) return;
    HDC dc = photo.dc();
    // Started rings the first point with a 10-pixel blue circle filled white; Added draws the new
    // segment in black; Closed draws the segment back to the first point, then the whole mirrored
    // outline, and enables validate.
    switch (r.step) {
      case Outline::Step::Started: {
        forms::PenGuard pen(dc, kFirstPointMark, 1, false);
        win::SelectGuard brush(dc, GetStockObject(WHITE_BRUSH));
        Ellipse(dc, p.x - 5, p.y - 5, p.x + 5, p.y + 5);
        break;
      }
      case Outline::Step::Added: {
        forms::PenGuard pen(dc, kBlack);
        forms::draw_line(dc, r.previous, p);
        break;
      }
      case Outline::Step::Closed: {
        forms::PenGuard pen(dc, kBlack);
        forms::draw_line(dc, r.previous, outline_.first());
        draw_mirrored(dc, outline_);
        bit_btn3_.set_enabled(true);
        break;
      }
      default:
        break;
    }
  }
  // The new line is in the photo; the pointer marks go until the next move.
  marks_->clear();
}

void DetourForm::redraw_photo_for_drag() {
  // Looked up without a message: a missing entry was reported at start-up,
  // and a box at each move of the pointer would stop the drag.
  auto copy =
      tracol_ ? reinterpret_cast<BitmapFn>(reinterpret_cast<void (*)()>(GetProcAddress(tracol_.get(), "CopyBitmap")))
              : nullptr;
  // Without the copy function or a clean copy, the photo stays as it was, though the mirror has
  // already moved in the outline.
  if (!copy || !clean_copy_) return;
  // The redraw starts from the cleaned photo, so the first point's blue ring and the earlier
  // mirror position disappear and only the two black polylines are drawn.
  win::Bitmap fresh(copy(clean_copy_.get()));
  if (!fresh) return;
  {
    forms::BitmapCanvas photo(fresh.get());
    if (!photo) return;
    forms::PenGuard pen(photo.dc(), kBlack);
    draw_traced(photo.dc(), outline_);
    draw_mirrored(photo.dc(), outline_);
  }
  image1_.set_picture(std::move(fresh));  // the previous copy is deleted here
  marks_->clear();
}

void DetourForm::released() {
  // Only a closed outline has a drag to end.
  if (!outline_.closed()) return;
  set_screen_cursor(forms::ScreenCursor::by_control());
  outline_.release();
}

void DetourForm::restart() {
  // A photo that can no longer be read ends the program with a message and no answer.
  if (!load_clean_photo()) {
    win::message_box(kNoPhoto);
    close();
    return;
  }
  outline_.restart();
  // Validate stays off until the new outline closes.
  bit_btn3_.set_enabled(false);
}

void DetourForm::validate() {
  if (!outline_.closed()) return;
  // The whole file is in place before "ok" tells the host to read it.
  if (!fileio::replace_file(kPointsFile, outline_.points_file_text())) {
    win::message_box(kPointsNotWritten);
    return;
  }
  finish(kAnswerOk);
}

void DetourForm::cancel() { finish(kAnswerCancel); }

void DetourForm::finish(const char* answer) {
  // The window closes even when the clipboard write fails, after the message.
  if (!clip::write_text(handle(), answer)) win::message_box(texts::kClipboardWriteFailed);
  close();
}

}  // namespace detour
