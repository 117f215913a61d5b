/*
 * Builds and runs the comparison form's window and ties its controls to the comparison state.
 * CompareForm keeps the glyphs, the four slot pictures and a reference to the module's
 * ComparisonState for as long as it lives. Each show() builds a fresh CompareWindow, fills the
 * slots, binds the click handlers, lets compare_shown update the state and applies it before the
 * modal loop. Every handler first changes the state through the compare_state functions, then
 * apply_state mirrors it onto the controls. Hand-overs run through a WinHandoverPlatform on the
 * window's handle, and report() shows a message box for a failed one that carries a message.
 */
#include "drilledlens/compare_form_win.h"

#include <string>
#include <utility>

#include "common/forms/win/canvas.h"
#include "common/forms/win/common_background.h"
#include "common/forms/win/picture_file.h"
#include "common/forms/win/wait_cursor.h"
#include "common/win/message_box.h"
#include "drilledlens/backed_form_win.h"
#include "drilledlens/handover_platform_win.h"
#include "drilledlens/image_control_win.h"
#include "drilledlens/module_pictures_win.h"
#include "drilledlens/warn_form_win.h"

namespace rudevi {
namespace {

constexpr COLORREF kFormColour = RGB(128, 128, 191);
constexpr forms::Size kButton{73, 57};
// The glyph leaves 5 pixels on each side of the button face: 63 by 47 for a 73 by 57 button.
constexpr forms::Size kGlyph{kButton.width - 10, kButton.height - 10};
// Image1 to Image4, in slot order.
constexpr forms::Rect kSlotPlaces[4] = {{0, 0, 356, 298}, {355, 0, 356, 298}, {0, 296, 356, 298}, {355, 296, 356, 298}};

// The tint glyph when its file cannot be read: three drops of colour.
win::Bitmap make_tint_glyph(forms::Size size) {
  // Draws onto the photo fallback glyph; if no canvas can be made on it, that plain glyph is
  // returned as it is.
  win::Bitmap glyph = make_glyph(Glyph::Photo, size);
  forms::BitmapCanvas canvas(glyph.get());
  if (!canvas) return glyph;
  const COLORREF drops[] = {RGB(200, 60, 40), RGB(230, 170, 30), RGB(60, 110, 200)};
  // Three circles of radius height/6, centred at a quarter, a half and three quarters of the
  // width; for the 63 by 47 glyph r is 7 and the centres lie at x 15, 31 and 47, y 23.
  const int r = size.height / 6;
  for (int i = 0; i < 3; ++i) {
    win::Brush fill(CreateSolidBrush(drops[i]));
    // Brush and pen are selected for one drop only; the guards release them at the end of each
    // pass, before the next colour is made.
    win::SelectGuard brush(canvas.dc(), fill.get());
    forms::PenGuard pen(canvas.dc(), drops[i], 1, false);
    const int cx = size.width * (i + 1) / 4;
    Ellipse(canvas.dc(), cx - r, size.height / 2 - r, cx + r, size.height / 2 + r);
  }
  return glyph;
}

// A slot's picture, stretched, with the comparison's pointer over it.
bool make_slot_image(forms::Image& image, forms::Window& parent, const char* name, forms::Rect bounds, bool visible,
                     const forms::ScreenCursor& pointer) {
  // The pointer is set only after the control exists; a failed creation returns false at once.
  if (!make_image(image, parent, name, bounds, visible, true)) return false;
  image.set_pointer(pointer);
  return true;
}

bool make_button(forms::Button& button, forms::Window& parent, const char* name, forms::Point at, HBITMAP glyph,
                 const char* caption = "") {
  forms::ButtonOptions o;
  o.bounds = {at.x, at.y, kButton.width, kButton.height};
  o.name = name;
  o.caption = caption;
  // The font is fitted to the caption within the button width less 8 pixels.
  o.font = forms::fitted_font(caption, o.font, kButton.width - 8);
  // The button gets its own copy of the glyph, so the CompareGlyphs stay intact for later
  // showings.
  o.glyph = forms::copy_picture(glyph);
  return button.create(parent, std::move(o));
}

void report(const HandoverOutcome& outcome) {
  // Only a hand-over that did not finish and carries a message is reported; success and silent
  // failures show nothing.
  if (!outcome.done() && !outcome.message.empty()) win::message_box(outcome.message);
}

}  // namespace

// Stops at the first control that cannot be made; the && chain of buttons likewise skips the
// remaining buttons after a failure.
bool CompareWindow::create_controls(const CompareGlyphs& glyphs, const forms::ScreenCursor& pointer) {
  forms::FormOptions form;
  form.bounds = centred_on_screen(kScreenSize);
  form.name = "Compare";
  form.caption = "Compare";
  form.background = kFormColour;
  form.control_parent = true;
  if (!create(form)) return false;

  forms::ImageOptions background;
  background.bounds = {0, 0, kScreenSize.width, kScreenSize.height};
  background.name = "Image5";
  // The background picture must be in place here, because show() cuts each unmemorised slot's
  // picture out of it.
  if (!image5.create(*this, background)) return false;
  image5.set_picture(forms::make_common_background());

  for (int i = 0; i < 4; ++i) {
    const std::string name = "Image" + std::to_string(i + 1);
    if (!make_slot_image(images[static_cast<std::size_t>(i)], *this, name.c_str(), kSlotPlaces[i], true, pointer)) {
      return false;
    }
  }
  // The zoom spans 716 by 600 from the corner, over all four slots, and starts hidden; apply_state
  // shows it when the state says so.
  if (!make_slot_image(image_zoom, *this, "ImageZoom", {0, 0, 716, 600}, false, pointer)) return false;

  return make_button(b_retour, *this, "BRetour", {720, 18}, glyphs.BRetour.get()) &&
         make_button(b_dovodor, *this, "BDovodor", {720, 80}, glyphs.BDovodor.get()) &&
         make_button(b_technique, *this, "BTechnique", {720, 176}, glyphs.BTechnique.get()) &&
         make_button(b_deco, *this, "BDeco", {720, 240}, nullptr, kDecoCaption) &&
         make_button(b_teinte, *this, "BTeinte", {720, 304}, glyphs.BTeinte.get()) &&
         make_button(b_annule, *this, "BAnnule", {720, 528}, glyphs.BAnnule.get());
}

// state_ refers into the module's state, so selection, zoom and button states outlive each window
// and each showing.
CompareForm::CompareForm(Module& module) : module_(module), state_(module.state().comparison) {}

void CompareForm::FormCreate() {
  // Each glyph file has a drawn fallback of the named kind when it cannot be loaded; BTeinte is
  // read directly and falls back to the three-drop glyph.
  glyphs_.BRetour = load_glyph(kGlyphBRetour, Glyph::Back, kGlyph);
  glyphs_.BDovodor = load_glyph(kGlyphBDovodor, Glyph::Photo, kGlyph);
  glyphs_.BTechnique = load_glyph(kGlyphBTechnique, Glyph::Spread, kGlyph);
  glyphs_.BTeinte = forms::load_bmp_file(kGlyphBTeinte);
  if (!glyphs_.BTeinte) glyphs_.BTeinte = make_tint_glyph(kGlyph);
  glyphs_.BAnnule = load_glyph(kGlyphBAnnule, Glyph::Quit, kGlyph);
  // The three hand-over buttons start disabled in the state; later showings keep whatever the
  // state then holds.
  compare_created(state_);
}

void CompareForm::set_slot_picture(int n, HBITMAP composite) {
  // Slot numbers outside 1 to 4 are ignored; a new memorisation replaces the slot's earlier
  // picture.
  if (n < 1 || n > 4) return;
  pictures_[static_cast<std::size_t>(n - 1)] = forms::copy_picture(composite);
}

void CompareForm::show() {
  CompareWindow window;
  const HCURSOR cursor = module_.cursors().comparison;
  // Without a comparison cursor in the module, the control's own pointer is used. A window that
  // cannot be created ends the showing silently.
  if (!window.create_controls(glyphs_, cursor ? forms::ScreenCursor::of(cursor) : forms::ScreenCursor::by_control())) {
    return;
  }
  for (std::size_t i = 0; i < pictures_.size(); ++i) {
    // A slot never memorised shows what lies behind it: the part of the
    // form's own background under the slot.
    window.images[i].set_picture(pictures_[i] ? forms::copy_picture(pictures_[i].get())
                                              : forms::picture_part(window.image5.picture(), kSlotPlaces[i]));
  }
  bind(window);

  // FormShow.
  std::array<bool, 4> present{};
  // A slot counts as present for any non-zero flag; compare_shown disables the images of absent
  // slots.
  for (std::size_t i = 0; i < present.size(); ++i) present[i] = module_.state().slots[i].present != 0;
  compare_shown(state_, present, module_.state().call.chainShopMode);
  // The zoom shows the selected slot again (slot 1 at once in chain-shop mode).
  if (state_.zoomVisible && state_.SelectedSlot >= 1) zoom_slot(window, state_.SelectedSlot);
  // Applied after any zoom so that the zoom's visibility and the buttons reflect what
  // compare_shown left.
  apply_state(window);

  // The handlers bound above refer to this local window, so they may only run inside this modal
  // loop, which ends when a handler closes the window.
  window.show_modal();
}

void CompareForm::bind(CompareWindow& window) {
  for (int n = 1; n <= 4; ++n) {
    // n is captured by value, so each image passes its own slot number, 1 to 4.
    window.images[static_cast<std::size_t>(n - 1)].on_click = [this, &window, n] { ImageClick(window, n); };
  }
  window.image_zoom.on_click = [this, &window] { ImageZoomClick(window); };
  window.b_retour.on_click = [this, &window] { BRetourClick(window); };
  window.b_dovodor.on_click = [this, &window] { BDovodorClick(window); };
  window.b_technique.on_click = [this, &window] { hand_over_to_host(window, HandoverKind::Technique); };
  window.b_deco.on_click = [this, &window] { hand_over_to_host(window, HandoverKind::Decoration); };
  window.b_teinte.on_click = [this, &window] { BTeinteClick(window); };
  window.b_annule.on_click = [this, &window] { BAnnuleClick(window); };
}

void CompareForm::apply_state(CompareWindow& window) {
  // BRetour and BAnnule are not touched here and stay enabled as created.
  for (std::size_t i = 0; i < window.images.size(); ++i) window.images[i].set_enabled(state_.imageEnabled[i]);
  const CompareButtons& b = state_.buttons;
  window.b_dovodor.set_enabled(b.BDovodor);
  window.b_technique.set_enabled(b.BTechnique);
  window.b_deco.set_enabled(b.BDeco);
  window.b_teinte.set_enabled(b.BTeinte);
  window.b_teinte.set_visible(b.BTeinteVisible);
  window.image_zoom.set_visible(state_.zoomVisible);
}

void CompareForm::zoom_slot(CompareWindow& window, int n) {
  // Precondition: n in 1 to 4. The zoom gets its own copy of the slot's picture and is raised
  // above the slot images it covers.
  window.image_zoom.set_picture(forms::copy_picture(pictures_[static_cast<std::size_t>(n - 1)].get()));
  window.image_zoom.bring_to_front();
}

void CompareForm::ImageClick(CompareWindow& window, int n) {
  // A disabled or out-of-range slot changes neither the state nor the zoom.
  if (!image_clicked(state_, n)) return;
  zoom_slot(window, n);
  apply_state(window);
}

void CompareForm::ImageZoomClick(CompareWindow& window) {
  zoom_clicked(state_);
  apply_state(window);
}

void CompareForm::BRetourClick(CompareWindow& window) {
  back_clicked(state_);
  apply_state(window);
  // Closing the window ends show()'s modal loop.
  window.close();
}

void CompareForm::BDovodorClick(CompareWindow& window) {
  WinHandoverPlatform platform(window.handle());
  // The form stays open whatever the outcome.
  report(start_dovodor(working_folder(), platform));
}

void CompareForm::BAnnuleClick(CompareWindow& window) {
  // Any answer other than 1 leaves the form open and nothing handed over.
  if (module_.confirm_quit() != 1) return;
  WinHandoverPlatform platform(window.handle());
  leave_to_menu(platform, module_.state().exit);
  window.close();
}

void CompareForm::BTeinteClick(CompareWindow& window) {
  HandoverOutcome outcome;
  {
    // The inner block ends the wait cursor and the platform before any message box is shown.
    forms::WaitCursor wait(window);
    WinHandoverPlatform platform(window.handle());
    outcome = run_tint_handover(slot_values(), state_.SelectedSlot, module_.state().call.languageIndex,
                                working_folder(), platform);
  }
  // BTeinte leaves the form open even after a successful hand-over.
  report(outcome);
}

void CompareForm::hand_over_to_host(CompareWindow& window, HandoverKind kind) {
  run_warning(state_);
  if (!warning_confirmed(state_)) return;
  HandoverOutcome outcome;
  {
    forms::WaitCursor wait(window);
    WinHandoverPlatform platform(window.handle());
    outcome = run_technique_handover(slot_values(), state_.SelectedSlot, kind, platform, module_.state().exit);
  }
  report(outcome);
  // Only a completed hand-over closes the form; a refused warning or a failed hand-over keeps it
  // open.
  if (outcome.done()) window.close();
}

SlotValuesTable CompareForm::slot_values() const {
  SlotValuesTable values;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Each slot's present flag becomes a bool; the other values are copied in table order.
    const PhotoSlot& slot = module_.state().slots[i];
    values[i] = {slot.present != 0, slot.middle,  slot.offset,  slot.width,    slot.height,
                 slot.spacing,      slot.originX, slot.originY, slot.supplier, slot.designation};
  }
  return values;
}

}  // namespace rudevi
