/*
 * Builds the comparison dialog and carries out the plans that its session returns. FormCreate
 * makes the controls back to front. set_up then fills them from the session: labels, thumbnails,
 * the photo, the work bitmaps and a first selection. Clicks are passed to session_ (select, step,
 * confirm, toggle_repositioning), which answers with plans: which photo to save, which zones to
 * restore, what to redraw and which edits to refresh. The form applies them to photograph_'s
 * bitmap through bitmaps_. show_page swaps the choice page and the adjustment page, and FormClose
 * retires the cross cursor loaded at creation.
 */
#include "dialogs/versalis/comparatif_form_win.h"

#include <utility>

#include "common/forms/win/canvas.h"
#include "common/forms/win/common_background.h"
#include "common/forms/win/cursor.h"
#include "common/forms/win/font.h"
#include "common/forms/win/picture_file.h"
#include "common/win/message_box.h"
#include "dialogs/versalis/comparison_files.h"
#include "dialogs/versalis/comparison_pictures_win.h"
#include "dialogs/versalis/comparison_texts.h"

namespace versalis {
namespace {

constexpr COLORREF kSilver = RGB(192, 192, 192);
const forms::FontOptions kBoldText{"Tahoma", 16, true};
// Interval in milliseconds between repeated clicks while a step button is held down.
constexpr unsigned kRepeatMs = 50;

// Label_NomDuVerre grows to the left from this edge.
constexpr int kNameRight = 593;
constexpr int kNameTop = 480;
constexpr int kNameHeight = 20;

struct StepButton {
  const char* name;
  forms::Point at;
  Glyph glyph;
};
// By Tag - 1.
constexpr StepButton kStepButtons[] = {
    {"BDeplaceHaut", {672, 24}, Glyph::Up},      {"BDeplaceGauche", {616, 64}, Glyph::Left},
    {"BDeplaceDroite", {728, 64}, Glyph::Right}, {"BDeplaceBas", {672, 104}, Glyph::Down},
    {"BEcartMoins", {616, 194}, Glyph::Minus},   {"BEcartPlus", {728, 194}, Glyph::Plus},
    {"BHauteurMoins", {616, 234}, Glyph::Minus}, {"BHauteurPlus", {728, 234}, Glyph::Plus},
    {"BZoomMoins", {616, 274}, Glyph::Minus},    {"BZoomPlus", {728, 274}, Glyph::Plus},
};
// Shared by the step buttons and the row icons, so an icon fills its row's middle slot at x 672,
// between the Minus button at 616 and the Plus button at 728.
constexpr forms::Size kStepSize{57, 33};

// Where a control of the form lies, under its component name.
struct Place {
  const char* name;
  forms::Rect bounds;
  bool visible = true;
};

// Only name, bounds and visibility are copied; every other option keeps its default.
forms::ImageOptions image_at(const Place& place) {
  forms::ImageOptions o;
  o.name = place.name;
  o.bounds = place.bounds;
  o.visible = place.visible;
  return o;
}

// The button takes the glyph, when there is one.
forms::ButtonOptions button_at(const Place& place, win::Bitmap glyph = {}) {
  forms::ButtonOptions o;
  o.name = place.name;
  o.bounds = place.bounds;
  o.visible = place.visible;
  o.glyph = std::move(glyph);
  return o;
}

// The width the text takes in the font, in pixels.
int text_width(const forms::FontOptions& font_options, const std::string& text) {
  // The font is made again for each call. The SelectGuard is declared after it, so the font is
  // deselected before it is deleted.
  win::Font font = forms::make_font(font_options);
  win::ScreenDc screen;
  win::SelectGuard select(screen.get(), font.get());
  SIZE size{};
  GetTextExtentPoint32A(screen.get(), text.c_str(), static_cast<int>(text.size()), &size);
  // When GetTextExtentPoint32A fails, size stays zeroed and the width is 0.
  return size.cx;
}

// The user's decimal separator, as the edits show numbers.
char locale_decimal_separator() {
  char text[8] = {};
  // The count includes the terminating zero, so more than 1 means at least one character came
  // back. Only its first byte is used, with '.' otherwise.
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, sizeof text) > 1) return text[0];
  return '.';
}

}  // namespace

Tfrmcomparatif::Tfrmcomparatif(ComparisonSession& session) : session_(session) {}

// FormClose also runs here, for forms that never got a close event; once croix_ is empty it
// returns at once, so running it twice does no harm.
Tfrmcomparatif::~Tfrmcomparatif() { FormClose(); }

bool Tfrmcomparatif::FormCreate() {
  forms::FormOptions form;
  form.name = "frmcomparatif";
  form.caption = "Comparatif";
  form.background = kSilver;
  // Tab reaches every button, Replace included (it lies off the screen).
  form.control_parent = true;
  if (!create(form)) return false;
  // Made from back to front, and the buttons in their tab order.
  if (!create_photo_controls() || !create_thumbnails() || !create_values_panel() || !create_adjustment_page() ||
      !create_choice_buttons() || !create_off_screen_controls()) {
    return false;
  }
  on_close = [this] { FormClose(); };
  // croix_ stays empty when the file does not load; ReplaceClick then uses the arrow, and
  // FormClose has nothing to do.
  croix_ = forms::load_cursor_file(kCursorPath);
  return true;
}

bool Tfrmcomparatif::create_photo_controls() {
  if (!image5_.create(*this, image_at({"Image5", {0, 0, 800, 600}}))) return false;
  image5_.set_picture(forms::make_common_background());
  forms::ImageOptions photo = image_at({"Photograph", {6, 6, 592, 496}});
  photo.enabled = false;  // until the repositioning mode
  return photograph_.create(*this, photo);
}

bool Tfrmcomparatif::create_thumbnails() {
  // One top per thumbnail, so thumbnails_ may hold at most these four.
  const int thumbnail_tops[] = {95, 185, 276, 365};
  for (std::size_t i = 0; i < thumbnails_.size(); ++i) {
    const std::string name = "Image" + std::to_string(i + 1);
    if (!thumbnails_[i].create(*this, image_at({name.c_str(), {624, thumbnail_tops[i], 163, 78}}))) return false;
    const int number = static_cast<int>(i) + 1;
    // The thumbnail at index i selects variant i + 1: select_variant takes 1-based numbers, while
    // show_thumbnail takes the 0-based index.
    thumbnails_[i].on_click = [this, number] { select_variant(number); };
  }

  forms::LabelOptions name;
  // It starts 100 wide with its right edge at kNameRight; show_caption later resizes it to its
  // text and keeps that edge.
  name.bounds = {kNameRight - 100, kNameTop, 100, kNameHeight};
  name.name = "Label_NomDuVerre";
  name.caption = "Label_NomDuVerre";
  name.font = kBoldText;
  name.text_colour = RGB(255, 255, 0);
  name.colour = RGB(64, 0, 64);
  name.alignment = forms::Alignment::Right;
  name.visible = false;
  return label_nom_du_verre_.create(*this, name);
}

bool Tfrmcomparatif::create_values_panel() {
  forms::PanelOptions panel;
  panel.bounds = {6, 508, 360, 77};
  panel.name = "Panel1";
  if (!panel1_.create(*this, panel)) return false;
  struct Row {
    forms::Label* label;
    const char* label_name;
    forms::Edit* edit;
    const char* edit_name;
    std::string_view text;
  };
  // The labels get the texts that panel_labels gives for an empty name; set_up replaces them with
  // the session's labels.
  const PanelLabels french = panel_labels("");
  const Row rows[] = {
      {&label_largeur_, "label_Largeur", &edit_largeur_, "Edit_Largeur", french.width},
      {&label_hauteur_, "Label_Hauteur", &edit_hauteur_, "Edit_Hauteur", french.height},
      {&label_ecart_nez_, "Label_EcartNez", &edit_ecart_nez_, "Edit_EcartNez", french.bridge},
  };
  for (int i = 0; i < 3; ++i) {
    const Row& r = rows[i];
    // Rows are 24 pixels apart: edits at tops 2, 26 and 50, and their labels 3 lower at 5, 29 and
    // 53.
    const int top = 2 + 24 * i;
    forms::LabelOptions label;
    label.bounds = {8, top + 3, 200, 20};
    label.name = r.label_name;
    label.caption = std::string(r.text);
    label.font = kBoldText;
    if (!r.label->create(panel1_, label)) return false;
    forms::EditOptions edit;
    edit.bounds = {212, top, 100, 24};
    edit.name = r.edit_name;
    edit.font = kBoldText;
    edit.read_only = true;
    // The edits only show the session's values; the user cannot type into them.
    edit.enabled = false;
    if (!r.edit->create(panel1_, edit)) return false;
  }
  // Beside the panel, never shown.
  return image6_.create(*this, image_at({"Image6", {368, 512, 305, 81}, false}));
}

bool Tfrmcomparatif::create_adjustment_page() {
  if (!image_dialogue_.create(*this, image_at({"ImageDialogue", {605, 0, 196, 497}, false}))) return false;
  // The page's background is drawn at the image's own 196 × 497.
  image_dialogue_.set_picture(make_adjustment_background({196, 497}));

  // The loop counts step_buttons_ and reads kStepButtons with the same i, so both must have ten
  // entries. With tag = i + 1, BDeplaceHaut gets tag 1 and BZoomPlus tag 10.
  for (std::size_t i = 0; i < step_buttons_.size(); ++i) {
    const StepButton& s = kStepButtons[i];
    forms::ButtonOptions b =
        button_at({s.name, {s.at.x, s.at.y, kStepSize.width, kStepSize.height}, false}, make_glyph(s.glyph, {28, 26}));
    // Holding a step button repeats its click every kRepeatMs, so one press can move or resize
    // several steps.
    b.repeat_interval_ms = kRepeatMs;
    if (!step_buttons_[i].create(*this, std::move(b))) return false;
    const int tag = static_cast<int>(i) + 1;
    step_buttons_[i].on_click = [this, tag] { step(tag); };
  }

  struct RowIcon {
    forms::Image* image;
    const char* name;
    int top;
    Glyph glyph;
  };
  const RowIcon icons[] = {{&image_ecart_, "ImageEcart", 194, Glyph::Spread},
                           {&image_hauteur_, "ImageHauteur", 234, Glyph::Taller},
                           {&image_zoom_, "ImageZoom", 274, Glyph::Zoom}};
  for (const RowIcon& r : icons) {
    if (!r.image->create(*this, image_at({r.name, {672, r.top, kStepSize.width, kStepSize.height}, false}))) {
      return false;
    }
    // The icon is drawn at kStepSize, the full size of its image.
    r.image->set_picture(make_row_icon(r.glyph, kStepSize));
  }

  if (!b_retour_choix_.create(
          *this, button_at({"BRetourChoix", {640, 414, 121, 49}, false}, make_glyph(Glyph::Back, {40, 36})))) {
    return false;
  }
  b_retour_choix_.on_click = [this] { BRetourChoixClick(); };
  // Never shown.
  return b_reset_.create(*this, button_at({"BReset", {680, 65, 41, 31}, false}));
}

bool Tfrmcomparatif::create_choice_buttons() {
  if (!btn_ok_.create(*this, button_at({"Btn_Ok", {672, 521, 73, 55}}, make_glyph(Glyph::Confirm, {44, 40})))) {
    return false;
  }
  btn_ok_.on_click = [this] { Btn_OkClick(); };
  if (!btn_outils_.create(*this, button_at({"Btn_Outils", {631, 18, 150, 49}}, make_glyph(Glyph::Tools, {40, 40})))) {
    return false;
  }
  btn_outils_.on_click = [this] { Btn_OutilsClick(); };
  return true;
}

bool Tfrmcomparatif::create_off_screen_controls() {
  if (!replace_.create(*this, button_at({"Replace", {832, 488, 393, 121}}))) return false;
  replace_.on_click = [this] { ReplaceClick(); };

  forms::LabelOptions message;
  message.bounds = {1048, 296, 217, 96};
  message.name = "Label_Message";
  // Like Replace, it lies beyond the 800-pixel-wide form; ReplaceClick shows it in place of
  // panel1_ while repositioning is on.
  message.caption = kRepositionMessage;
  message.font = kBoldText;
  message.word_wrap = true;
  message.visible = false;
  return label_message_.create(*this, message);
}

void Tfrmcomparatif::set_up() {
  // Read on each set_up, so the edits use the user's current decimal separator.
  decimal_separator_ = locale_decimal_separator();
  const PanelLabels& labels = session_.labels();
  label_largeur_.set_caption(labels.width);
  label_hauteur_.set_caption(labels.height);
  label_ecart_nez_.set_caption(labels.bridge);
  // 800 × 600 from the origin, the size of the common background in image5_.
  set_bounds({0, 0, 800, 600});
  for (std::size_t i = 0; i < thumbnails_.size(); ++i) show_thumbnail(static_cast<int>(i));
  // photograph_'s picture is what MergeCopy and RestoreZones draw into. bitmaps_ reads the same
  // file for itself, and its work bitmaps are in place before the first selection below.
  photograph_.load_file(kPhotoPath);
  bitmaps_.load_pristine(kPhotoPath);
  bitmaps_.make_work_bitmaps();
  // A session with no initial selection leaves the photo as loaded.
  if (auto first = session_.initial_selection()) select_variant(*first);
}

void Tfrmcomparatif::show_thumbnail(int index) {
  forms::Image& image = thumbnails_[static_cast<std::size_t>(index)];
  const auto path = thumbnail_path(session_.variant(index).name);
  // With no path, or a file that does not load, the bitmap stays empty.
  win::Bitmap thumbnail = path ? forms::load_bmp_file(*path) : win::Bitmap();
  // Where the picture does not reach, the background shows through, as
  // under an empty thumbnail.
  const forms::Rect place = image.bounds();
  const forms::Size thumbnail_size = forms::bitmap_size(thumbnail.get());
  image.set_picture(forms::make_picture({place.width, place.height}, [&](HDC dc) {
    forms::BitmapCanvas background(image5_.picture());
    // The background is taken from image5_'s picture at the thumbnail's own position, so it lines
    // up with the form's background: the first thumbnail takes 163 × 78 from (624, 95).
    if (background) BitBlt(dc, 0, 0, place.width, place.height, background.dc(), place.left, place.top, SRCCOPY);
    forms::BitmapCanvas picture(thumbnail.get());
    // The picture is drawn from the top-left corner at its own size; anything beyond the
    // thumbnail's area falls outside the target bitmap.
    if (picture) BitBlt(dc, 0, 0, thumbnail_size.width, thumbnail_size.height, picture.dc(), 0, 0, SRCCOPY);
  }));
}

void Tfrmcomparatif::select_variant(int number) {
  // The plan runs in order: the photo is saved as it stands before the restore changes it, then
  // the variant is shown or the photo only repainted.
  const SelectionPlan plan = session_.select(number);
  if (plan.save_photo_to) save_photo(*plan.save_photo_to);
  if (plan.restore) RestoreZones(*plan.restore);
  if (plan.show) {
    AfficheVerre();
  } else {
    photograph_.repaint();
  }
}

void Tfrmcomparatif::AfficheVerre() {
  const auto index = session_.current_index();
  if (!index) return;
  // The lens bitmaps are loaded first because show_current is given their sizes.
  bitmaps_.load_lenses(session_.variant(*index).name);
  const auto plan = session_.show_current(bitmaps_.right_lens_size(), bitmaps_.left_lens_size());
  // Without a plan nothing is drawn, and the caption and edits keep their old content.
  if (!plan) return;
  if (auto caption = session_.caption()) show_caption(*caption);
  // A new variant refreshes all three edits; a step refreshes only those its plan names.
  show_edits({true, true, true});
  MergeCopy(*plan);
}

void Tfrmcomparatif::step(int tag) {
  const auto plan = session_.step(tag);
  if (!plan) return;
  // The old zones are put back before the lenses are merged at their new place.
  RestoreZones(plan->restore);
  MergeCopy(plan->redraw);
  show_edits(plan->edits);
}

void Tfrmcomparatif::MergeCopy(const RedrawPlan& plan) {
  // bitmaps_ draws straight into photograph_'s bitmap; the repaint makes the change visible.
  bitmaps_.redraw(photograph_.picture(), plan);
  photograph_.repaint();
}

void Tfrmcomparatif::RestoreZones(const LensZones& zones) { bitmaps_.restore(photograph_.picture(), zones); }

void Tfrmcomparatif::save_photo(const std::string& path) {
  HBITMAP photo = photograph_.picture();
  // leave_photo is handed the writer as a callable. A null picture counts as a failed save, and
  // any failure shows the message with the path.
  if (!leave_photo(path, [photo](const std::string& to) { return photo && save_picture(photo, to); })) {
    win::message_box(save_failed_text(path), kMessageCaption);
  }
}

void Tfrmcomparatif::show_caption(const std::string& text) {
  // 4 pixels of margin beyond the text: a text 96 wide gives a 100-wide label from x 493 to
  // kNameRight, 593.
  const int width = text_width(kBoldText, text) + 4;
  label_nom_du_verre_.set_caption(text);
  label_nom_du_verre_.set_bounds({kNameRight - width, kNameTop, width, kNameHeight});
  label_nom_du_verre_.set_visible(true);
  label_nom_du_verre_.repaint();
}

void Tfrmcomparatif::show_edits(const EditsToUpdate& which) {
  // The texts use decimal_separator_ from set_up; with no texts, the edits keep what they show.
  const auto texts = session_.edit_texts(decimal_separator_);
  if (!texts) return;
  if (which.width) edit_largeur_.set_text(texts->width);
  if (which.height) edit_hauteur_.set_text(texts->height);
  if (which.bridge) edit_ecart_nez_.set_text(texts->bridge);
}

void Tfrmcomparatif::show_page(bool adjustment) {
  replace_.set_visible(!adjustment);
  btn_outils_.set_visible(!adjustment);
  for (forms::Image& thumbnail : thumbnails_) thumbnail.set_visible(!adjustment);
  for (forms::Button& b : step_buttons_) b.set_visible(adjustment);
  b_retour_choix_.set_visible(adjustment);
  image_ecart_.set_visible(adjustment);
  image_hauteur_.set_visible(adjustment);
  image_zoom_.set_visible(adjustment);
  image_dialogue_.set_visible(adjustment);
  // Btn_Ok stays visible on the adjustment page but cannot be clicked there.
  btn_ok_.set_enabled(!adjustment);
  // The focus goes to the page's first button rather than staying on a
  // hidden one.
  if (adjustment) {
    // step_buttons_[0] is BDeplaceHaut, the first button of the adjustment page.
    step_buttons_[0].set_focus();
  } else {
    btn_outils_.set_focus();
  }
}

void Tfrmcomparatif::Btn_OutilsClick() { show_page(true); }

void Tfrmcomparatif::BRetourChoixClick() { show_page(false); }

void Tfrmcomparatif::Btn_OkClick() {
  const ConfirmPlan plan = session_.confirm();
  if (plan.save_photo_to) save_photo(*plan.save_photo_to);
  // The plan's optional save comes first, then the confirmed photo is always written.
  save_photo(plan.confirmed_photo);
  // The dialog ends with result 1 after both saves; a failed save has already shown its message.
  close(1);
}

void Tfrmcomparatif::ReplaceClick() {
  // The photo is enabled on every click, including the one that turns repositioning off.
  photograph_.set_enabled(true);
  const bool on = session_.toggle_repositioning();
  panel1_.set_visible(!on);
  label_message_.set_visible(on);
  // The cursor is set only when repositioning turns on; turning it off leaves the screen cursor as
  // it was.
  if (on) set_screen_cursor(croix_ ? forms::ScreenCursor::of(croix_.get()) : forms::ScreenCursor::arrow());
}

void Tfrmcomparatif::FormClose() {
  // An empty croix_ means no cross was loaded or it was already destroyed, so a second call does
  // nothing.
  if (!croix_) return;
  // Nothing may still show the cross once it is destroyed.
  if (screen_cursor().active) set_screen_cursor(forms::ScreenCursor::by_control());
  // The cursor on screen may still be the cross even when the screen cursor is not active, so it
  // is swapped for the arrow before reset destroys it.
  if (GetCursor() == croix_.get()) SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  croix_.reset();
}

}  // namespace versalis
