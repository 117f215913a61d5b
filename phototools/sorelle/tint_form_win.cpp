/*
 * Builds and runs the modal tint form: the photo view, the preset thumbnails, the density track
 * bar, the colour strip, the colour button and hidden helper images. Each user action goes to the
 * shared tint state. The RenderRequest it returns is drawn by renderer_ into the view, which is
 * then copied into that slot's thumbnail through Tracol's CopyBitmap. When the form is shown, the
 * painted eye becomes a black-and-white mask and Timer1 starts a one-off pass that renders every
 * preset before revealing the hidden thumbnails. Closing the form stops the pass and tells the
 * state.
 */
#include "phototools/sorelle/tint_form_win.h"

#include "common/forms/win/canvas.h"
#include "common/forms/win/wait_cursor.h"
#include "common/number_text.h"
#include "common/win/bitmap_dib.h"
#include "phototools/sorelle/colour_strip.h"
#include "phototools/sorelle/sorelle_pictures_win.h"
#include "phototools/sorelle/sorelle_texts.h"

namespace sorelle {
namespace {

constexpr COLORREF kBackground = RGB(128, 128, 192);
constexpr forms::Rect kView{0, 0, kViewWidth, kViewHeight};
// The thumbnails of slots 1 to 8 stay hidden until the pass has drawn
// them; those of slots 9 and 10 are there, empty, from the start.
constexpr int kHiddenThumbnails = 8;

// A picture of the view's size showing `photo` from its top-left corner.
win::Bitmap view_picture(HBITMAP photo) {
  // Black fills the whole view first, so a photo smaller than the view leaves black margins, and a
  // larger one is cut at the view's edges. Without a usable photo the picture stays all black.
  return forms::make_picture({kViewWidth, kViewHeight}, [photo](HDC dc) {
    RECT all{0, 0, kViewWidth, kViewHeight};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    forms::BitmapCanvas source(photo);
    if (!source) return;
    const forms::Size size = forms::bitmap_size(photo);
    BitBlt(dc, 0, 0, size.width, size.height, source.dc(), 0, 0, SRCCOPY);
  });
}

}  // namespace

void TintForm::run(HWND owner) {
  // If creation fails, nothing is shown and run returns without entering the modal loop.
  if (!create_controls(owner)) return;
  form_show();
  // form_show runs before the modal loop, so the mask is ready and the thumbnail timer is armed
  // when the form appears.
  show_modal();
}

bool TintForm::create_controls(HWND owner) {
  forms::FormOptions form;
  form.name = "Form2";
  form.caption = kTintCaption;
  form.background = kBackground;
  form.owner = owner;
  if (!create(form)) return false;

  forms::ImageOptions view;
  view.bounds = kView;
  view.name = "Image1";
  if (!image1_.create(*this, view)) return false;
  image1_.set_picture(view_picture(context_.photo));

  // Slots are 1-based and thumbnails_[slot - 1] holds each slot's image. slot is captured by
  // value, so each click selects its own slot.
  for (int slot = 1; slot <= kPresetCount; ++slot) {
    const auto place = thumbnail_place(slot);
    forms::ImageOptions thumbnail;
    thumbnail.bounds = place->bounds;
    thumbnail.name = place->name;
    thumbnail.stretch = true;
    // Only slots above kHiddenThumbnails start visible: slot 9 shows (9 > 8), slot 3 stays hidden
    // until the pass.
    thumbnail.visible = slot > kHiddenThumbnails;
    forms::Image& image = thumbnails_[static_cast<std::size_t>(slot - 1)];
    if (!image.create(*this, thumbnail)) return false;
    image.on_click = [this, slot] { select(slot); };
  }

  forms::TrackBarOptions density;
  density.bounds = {620, 455, 136, 36};
  density.name = "TrackBar1";
  density.min = kMinDensity;
  density.max = kMaxDensity;
  density.position = context_.state.density();
  density.frequency = 0;
  density.page_size = 4;
  if (!track_bar1_.create(*this, density)) return false;

  forms::ImageOptions strip;
  strip.bounds = {666, 495, kStripWidth, kStripHeight};
  strip.name = "Image3";
  if (!image3_.create(*this, strip)) return false;
  image3_.set_picture(win::make_bitmap(make_colour_strip()));

  forms::ButtonOptions colour_button;
  colour_button.bounds = {615, 495, 36, 26};
  colour_button.name = "BitBtn16";
  // A picture from the context is copied so that the button owns its own glyph; without one, the
  // drawn swatch is used.
  colour_button.glyph =
      context_.colour_button_picture ? forms::copy_picture(context_.colour_button_picture) : make_colour_glyph();
  if (!bit_btn16_.create(*this, std::move(colour_button))) return false;

  forms::ButtonOptions close_button;
  close_button.bounds = {640, 537, 129, 57};
  close_button.name = "BitBtn1";
  close_button.glyph = make_back_glyph();
  if (!bit_btn1_.create(*this, std::move(close_button))) return false;

  // Hidden: the eye's mask, the tinted photo, the two-lens mask, the
  // density as text.
  forms::PaintBoxOptions eye;
  eye.bounds = {0, 0, kEyeSide, kEyeSide};
  eye.name = "Image2";
  eye.visible = false;
  if (!image2_.create(*this, eye)) return false;
  // Painted on demand from the current working eye picture, so it follows the mask that form_show
  // swaps in. A missing picture leaves it unpainted.
  image2_.on_paint = [this](const forms::PaintEvent& e) {
    forms::BitmapCanvas mask(context_.program.eye.working().get());
    if (mask) BitBlt(e.dc, 0, 0, kEyeSide, kEyeSide, mask.dc(), 0, 0, SRCCOPY);
  };

  forms::ImageOptions tinted;
  tinted.bounds = kView;
  tinted.name = "Image4";
  tinted.visible = false;
  if (!image4_.create(*this, tinted)) return false;

  forms::ImageOptions lens_mask;
  lens_mask.bounds = kView;
  lens_mask.name = "Image5";
  lens_mask.visible = false;
  if (!image5_.create(*this, lens_mask)) return false;
  // Starts as an empty view-sized picture; it is handed to the renderer as the lens-mask surface.
  image5_.set_picture(forms::make_picture({kViewWidth, kViewHeight}, [](HDC) {}));

  forms::EditOptions density_text;
  density_text.bounds = {620, 420, 40, 21};
  density_text.name = "Edit1";
  density_text.visible = false;
  density_text.read_only = true;
  if (!edit1_.create(*this, density_text)) return false;

  forms::TimerOptions thumbnails_timer;
  thumbnails_timer.interval_ms = kThumbnailDelayMs;
  // Created disabled; form_show enables it, so the pass starts only once the form is on screen.
  thumbnails_timer.enabled = false;
  if (!timer1_.create(*this, thumbnails_timer)) return false;

  timer1_.on_timer = [this] { thumbnail_tick(); };
  track_bar1_.on_change = [this] { density_changed(); };
  image3_.on_mouse_down = [this](const forms::MouseEvent& e) { pick_strip_colour(e.at); };
  bit_btn16_.on_click = [this] { choose_colour(); };
  bit_btn1_.on_click = [this] { close(); };
  // A press records the x position, each move may yield a render, and the release returns the slot
  // whose thumbnail is then refreshed.
  image1_.on_mouse_down = [this](const forms::MouseEvent& e) { context_.state.press_photo(e.at.x); };
  image1_.on_mouse_move = [this](const forms::MouseEvent& e) {
    if (auto request = context_.state.move_photo(e.at.x)) render(*request);
  };
  image1_.on_mouse_up = [this] { update_thumbnail(context_.state.release_photo()); };
  // However the form closes: no pass and no drag go on, and the next
  // showing builds the mask from the painting of that moment.
  on_close = [this] {
    timer1_.set_enabled(false);
    context_.state.close();
  };
  return true;
}

void TintForm::form_show() {
  forms::WaitCursor wait(*this);
  ProgramState& program = context_.program;
  // BlackAndWhite is looked up now; if it or the working picture is missing, the working picture
  // stays as painted.
  if (const BlackAndWhiteFn black_and_white = program.libraries.black_and_white()) {
    if (const HBITMAP working = program.eye.working().get()) {
      // Painted pixels black, the rest white.
      if (win::Bitmap mask(black_and_white(working, 1)); mask) program.eye.replace_working(std::move(mask));
    }
  }
  // The optional callback runs only when one was given.
  if (context_.show_working) context_.show_working();
  context_.state.shown();
  timer1_.set_enabled(true);
}

void TintForm::thumbnail_tick() {
  // Switched off first, so the pass runs once per showing even if another tick is already queued.
  timer1_.set_enabled(false);
  forms::WaitCursor wait(*this);
  const std::vector<RenderRequest> renders = context_.state.thumbnail_pass();
  // With no renders, the hidden thumbnails stay hidden.
  if (renders.empty()) return;
  // CopyBitmap is looked up once for the whole pass instead of once for each thumbnail.
  const BitmapCopier copy = context_.program.libraries.copier();
  for (const RenderRequest& r : renders) {
    // Each request is drawn into the view and the view is then copied to its slot, so afterwards
    // the view shows the last request.
    render(r);
    update_thumbnail(r.thumbnail, copy);
  }
  for (forms::Image& thumbnail : thumbnails_) thumbnail.set_visible(true);
}

RenderSurfaces TintForm::surfaces() {
  RenderSurfaces s;
  s.photo = context_.program.photo.get();
  s.eye_mask = context_.program.eye.working().get();
  s.view = &image1_;
  s.lens_mask = &image5_;
  s.tinted = &image4_;
  return s;
}

void TintForm::render(const RenderRequest& request) {
  // The hidden text and the track bar are set to the request's density before drawing, so they
  // match what is rendered.
  edit1_.set_text(numtext::format_int(request.density));
  track_bar1_.set_position(request.density, false);
  renderer_.run(request, context_.state.placement(), surfaces(), context_.program.libraries);
}

void TintForm::update_thumbnail(int slot, const BitmapCopier& copy) {
  // A slot outside 1..kPresetCount or a copier without CopyBitmap changes nothing; a failed copy
  // keeps the old thumbnail.
  if (slot < 1 || slot > kPresetCount || !copy) return;
  if (auto picture = copy(image1_.picture()))
    thumbnails_[static_cast<std::size_t>(slot - 1)].set_picture(std::move(*picture));
}

void TintForm::update_thumbnail(int slot) {
  if (slot < 1 || slot > kPresetCount) return;
  forms::WaitCursor wait(*this);
  // CopyBitmap is looked up afresh for this single update.
  update_thumbnail(slot, context_.program.libraries.copier());
}

void TintForm::select(int slot) {
  forms::WaitCursor wait(*this);
  // When select_slot returns nothing, the view is left as it is.
  if (auto request = context_.state.select_slot(slot)) render(*request);
}

void TintForm::pick_strip_colour(Point at) {
  // The clicked strip pixel's colour goes to the state, and its request names the thumbnail to
  // refresh.
  const RenderRequest request = context_.state.pick_colour(strip_colour(at.x, at.y));
  render(request);
  update_thumbnail(request.thumbnail);
}

void TintForm::choose_colour() {
  // A cancelled dialog changes nothing; a chosen colour redraws the view but updates no thumbnail.
  if (!context_.colour_dialog.execute(handle())) return;
  render(context_.state.choose_colour(context_.colour_dialog.colour));
}

void TintForm::density_changed() {
  forms::WaitCursor wait(*this);
  // The state takes the track bar's position and returns the render together with the slot whose
  // thumbnail follows it.
  const RenderRequest request = context_.state.change_density(track_bar1_.position());
  render(request);
  update_thumbnail(request.thumbnail);
}

}  // namespace sorelle
