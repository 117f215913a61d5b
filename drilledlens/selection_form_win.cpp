/*
 * Builds the Selection form's controls in code and routes their events to the selection session
 * and eyebrow placement functions. create_controls must run before the form is shown: it creates
 * the window, the photo controls, the criteria controls and the hidden boxes, and binds the
 * handlers. It then opens the session, which saves the criteria that a cancel restores. Mouse
 * moves and releases over the photo feed placement_move and placement_release, whose results say
 * whether to hide the pointer and which white segments to draw. search_ and placement_ refer into
 * the module state, so every change made here lands there directly.
 */
#include "drilledlens/selection_form_win.h"

#include <string>
#include <utility>

#include "common/forms/win/canvas.h"
#include "common/forms/win/common_background.h"
#include "common/win/message_box.h"
#include "drilledlens/backed_form_win.h"
#include "drilledlens/image_control_win.h"
#include "drilledlens/module_pictures_win.h"
#include "drilledlens/precision_glyph_win.h"

namespace rudevi {
namespace {

constexpr COLORREF kFormColour = RGB(128, 128, 191);
constexpr forms::Rect kPhotoArea{0, 0, 592, 496};
constexpr forms::Rect kBoxPlace{8, 504, 585, 91};  // where the two hidden boxes are moved
constexpr char kAltRightText[] = "SELECTION";
constexpr char kPrecisionCaption[] =
    "Pr\xe9"
    "cision";

// Creates a button from the shared options; a false return makes create_controls give up.
bool make_button(forms::Button& button, forms::Window& parent, const char* name, forms::Rect bounds,
                 win::Bitmap glyph = {}, bool visible = true, forms::FontOptions font = {}) {
  forms::ButtonOptions o;
  o.bounds = bounds;
  o.name = name;
  o.visible = visible;
  o.glyph = std::move(glyph);
  o.font = std::move(font);
  return button.create(parent, std::move(o));
}

bool make_check_box(forms::CheckBox& box, forms::Window& parent, const char* name, int y) {
  forms::CheckBoxOptions o;
  // Boxes sit at x 21 inside their group, stacked by the y given: 22, 44 and 66.
  o.bounds = {21, y, 92, 19};
  o.name = name;
  o.font = {"Tahoma", 14, true};
  return box.create(parent, o);
}

bool make_group(forms::GroupBox& box, forms::Window& parent, const char* name, forms::Rect bounds,
                const char* caption = "", bool visible = true) {
  forms::GroupBoxOptions o;
  o.bounds = bounds;
  o.name = name;
  o.caption = caption;
  o.visible = visible;
  o.font = {"Tahoma", 13, true};
  return box.create(parent, o);
}

// Draws each segment in white on the given DC; an empty list draws nothing.
void draw_segments(HDC dc, const std::vector<Segment>& lines) {
  forms::PenGuard white(dc, RGB(255, 255, 255));
  for (const Segment& s : lines) forms::draw_line(dc, {s.x1, s.y1}, {s.x2, s.y2});
}

// True only inside the 592x496 photo area in IP's client pixels: (591, 495) is over it, (592, 0)
// is not.
bool over_photo(forms::Point at) {
  return at.x >= 0 && at.y >= 0 && at.x < kPhotoArea.width && at.y < kPhotoArea.height;
}

}  // namespace

// Both pictures are copied, so the caller's bitmaps need not outlive the form; search_ and
// placement_ alias the module state.
SelectionForm::SelectionForm(Module& module, HBITMAP composite, HBITMAP clean_face)
    : module_(module),
      search_(module.state().search),
      placement_(module.state().placement),
      composite_(forms::copy_picture(composite)),
      clean_face_(forms::copy_picture(clean_face)) {}

// Shows the pointer again whichever way the form ended.
SelectionForm::~SelectionForm() { set_pointer_hidden(false); }

bool SelectionForm::create_controls() {
  forms::FormOptions form;
  form.bounds = centred_on_screen(kScreenSize);
  form.name = "Selection";
  form.caption = "Selection";
  form.background = kFormColour;
  // Tab reaches the sex boxes, which lie below the visible area.
  form.control_parent = true;
  // On any creation failure create_controls returns false, and the caller then skips show_modal.
  if (!create(form)) return false;
  if (!create_photo_controls() || !create_criteria_controls() || !create_hidden_boxes()) return false;
  // The overlay is tied to IP, so it can only be made after IP exists; the move and release
  // handlers rely on it.
  ticks_ = std::make_unique<forms::MarkOverlay>(ip);
  bind_handlers();

  // FormCreate's steps.
  apply_language();
  // Label1 starts with the current eyebrow code.
  set_label1(search_.criteria.EyebrowCode);
  // Saves the criteria for a cancel and sets PlacedCode to the eyebrow code, so a placement starts
  // from the committed value.
  session_ = open_selection(search_, placement_);
  // Reported but not fatal: the form still opens with a table that cannot be used.
  if (session_.table.status != TableStatus::Open) win::message_box(table_problem_message(session_.table.status));
  show_criteria();
  return true;
}

bool SelectionForm::create_photo_controls() {
  if (!make_image(image1, *this, "Image1", {592, 0, 800, 600}, true) ||
      !make_image(image2, *this, "Image2", {-8, 495, 800, 600}, true) ||
      !make_image(ip, *this, "IP", kPhotoArea, true)) {
    return false;
  }
  // The background goes on from the photo's edges without a seam.
  const win::Bitmap background = forms::make_common_background();
  // Each side image gets the part of the common background under its own bounds.
  image1.set_picture(forms::picture_part(background.get(), image1.bounds()));
  image2.set_picture(forms::picture_part(background.get(), image2.bounds()));
  // IP shows a copy, so drawing on it leaves composite_ unchanged.
  ip.set_picture(forms::copy_picture(composite_.get()));

  forms::LabelOptions title;
  title.bounds = {616, 85, 150, 19};
  title.name = "Label2";
  title.caption = "Code Sourcils :";
  title.font = {"Tahoma", 15, true};
  title.colour = GetSysColor(COLOR_MENU);
  if (!label2.create(*this, title)) return false;

  forms::LabelOptions code;
  code.bounds = {616, 104, 145, 23};
  code.name = "Label1";
  code.font = {"Tahoma", 19, true};
  code.colour = GetSysColor(COLOR_MENU);
  return label1.create(*this, code);
}

bool SelectionForm::create_criteria_controls() {
  const forms::Size glyph{51, 40};
  // The captions of the language, each in the largest font that fits.
  const SelectionCaptions c = selection_captions(module_.state().call.languageIndex);
  const forms::FontOptions display{"Tahoma", 15, true};
  if (!make_button(b_sourcils, *this, "BSourcils", {150, 535, 71, 55}, {}, true,
                   forms::fitted_font(c.BSourcils, display, 63)) ||
      !make_button(b_visage, *this, "BVisage", {230, 535, 71, 55}, {}, false,
                   forms::fitted_font(c.BVisage, display, 63))) {
    return false;
  }
  forms::ButtonOptions cancel;
  cancel.bounds = {640, 535, 71, 55};
  cancel.name = "BExitLimites";
  cancel.glyph = make_glyph(Glyph::Quit, glyph);
  cancel.cancel = true;  // Escape
  if (!b_exit_limites.create(*this, std::move(cancel))) return false;
  if (!make_button(b_ok_limites, *this, "BOkLimites", {720, 536, 71, 54}, make_glyph(Glyph::Confirm, glyph))) {
    return false;
  }

  // The sex group lies at y 758, below the visible area; the check boxes are its children.
  return make_group(gb_sexe, *this, "GBSexe", {8, 758, 121, 91}) && make_check_box(cb_femme, gb_sexe, "cbFemme", 22) &&
         make_check_box(cb_homme, gb_sexe, "cbHomme", 44) && make_check_box(cb_mixte, gb_sexe, "cbMixte", 66);
}

bool SelectionForm::create_hidden_boxes() {
  if (!make_group(gb_forme_visage, *this, "GBFormeVisage", kBoxPlace, "Forme du visage", false)) return false;
  // Order matters: button i stands for face shape i + 1, so SBRond is 1 and SBTriangulaire is 4,
  // as bind_handlers and show_criteria assume.
  const char* const shapes[4][2] = {
      {"SBRond", "Rond"}, {"SBCarre", "Carr\xe9"}, {"SBOvale", "Ovale"}, {"SBTriangulaire", "Triangle"}};
  for (int i = 0; i < 4; ++i) {
    forms::SpeedButtonOptions o;
    o.bounds = {8 + 80 * i, 20, 73, 63};
    o.name = shapes[i][0];
    o.caption = shapes[i][1];
    o.group_index = 1;
    o.font = {"Tahoma", 13, true};
    if (!face_buttons[static_cast<std::size_t>(i)].create(gb_forme_visage, std::move(o))) return false;
  }
  if (!make_button(b_ok_visage, gb_forme_visage, "BOkVisage", {432, 24, 71, 55},
                   make_glyph(Glyph::Confirm, {51, 40})) ||
      !make_button(b_annluer_visage, gb_forme_visage, "BAnnluerVisage", {508, 24, 71, 55},
                   make_glyph(Glyph::Quit, {51, 40}))) {
    return false;
  }

  if (!make_group(gb_forme_sourcils, *this, "GBFormeSourcils", kBoxPlace, "", false)) return false;
  if (!make_button(bit_btn2, gb_forme_sourcils, "BitBtn2", {8, 24, 170, 55}) ||
      !make_button(b_annuler_sourcils, gb_forme_sourcils, "BAnnulerSourcils", {432, 24, 71, 55},
                   make_glyph(Glyph::Quit, {51, 40})) ||
      !make_button(b_ok_sourcils, gb_forme_sourcils, "BOkSourcils", {508, 24, 71, 55},
                   make_glyph(Glyph::Confirm, {51, 40})) ||
      !make_button(b_precision, gb_forme_sourcils, "BPrecision", {200, 24, 81, 33}, {}, false)) {
    return false;
  }
  forms::LabelOptions precision;
  precision.bounds = {290, 32, 90, 19};
  precision.name = "LPrecision";
  precision.caption = kPrecisionCaption;
  precision.visible = false;
  if (!l_precision.create(gb_forme_sourcils, precision)) return false;

  // Both work images share IP's area but stay hidden: i_temp_selection keeps the clean face, and
  // i_travail is where the guides are drawn before being copied onto IP.
  return make_image(i_temp_selection, *this, "ITempSelection", kPhotoArea, false) &&
         make_image(i_travail, *this, "ITravail", kPhotoArea, false);
}

void SelectionForm::bind_handlers() {
  b_sourcils.on_click = [this] { BSourcilsClick(); };
  bit_btn2.on_click = [this] { BitBtn2Click(); };
  ip.on_mouse_down = [this](const forms::MouseEvent& e) { IPMouseDown(e); };
  ip.on_mouse_move = [this](const forms::MouseEvent& e) { IPMouseMove(e); };
  ip.on_mouse_up = [this](const forms::MouseEvent& e) { IPMouseUp(e); };
  cb_femme.on_click = [this] { sex_box_clicked(SexWord::Femme); };
  cb_homme.on_click = [this] { sex_box_clicked(SexWord::Homme); };
  cb_mixte.on_click = [this] { sex_box_clicked(SexWord::Mixte); };
  b_ok_limites.on_click = [this] { BOkLimitesClick(); };
  b_exit_limites.on_click = [this] { BExitLimitesClick(); };
  b_visage.on_click = [this] { gb_forme_visage.set_visible(true); };
  for (int i = 0; i < 4; ++i) {
    // i is captured by value, so each button reports its own shape.
    face_buttons[static_cast<std::size_t>(i)].on_click = [this, i] { face_shape_clicked(i + 1); };
  }
  b_ok_visage.on_click = [this] { BOkVisageClick(); };
  b_annluer_visage.on_click = [this] { BAnnluerVisageClick(); };
  b_ok_sourcils.on_click = [this] { BOkSourcilsClick(); };
  b_annuler_sourcils.on_click = [this] { BAnnulerSourcilsClick(); };
  b_precision.on_mouse_down = [this](const forms::MouseEvent& e) { BPrecisionMouseDown(e); };
  // Closed neither by OK nor by a confirmed cancel (Alt+F4): nothing is
  // committed, so the criteria go back to what they were.
  on_close = [this] {
    // Reverts only when neither OK nor a confirmed cancel has run; ended_ is then set, so a later
    // close restores nothing again.
    if (!ended_) cancel_selection(search_, session_);
    ended_ = true;
    set_pointer_hidden(false);
  };
}

void SelectionForm::apply_language() {
  const SelectionCaptions c = selection_captions(module_.state().call.languageIndex);
  b_sourcils.set_caption(c.BSourcils);
  b_visage.set_caption(c.BVisage);
  cb_femme.set_caption(c.cbFemme);
  cb_homme.set_caption(c.cbHomme);
  cb_mixte.set_caption(c.cbMixte);
  gb_forme_sourcils.set_caption(c.GBFormeSourcils);
  bit_btn2.set_caption(c.BitBtn2);
}

void SelectionForm::show_criteria() {
  // Ticked without toggling anything: only a user's click counts.
  const std::array<bool, 3> ticks = sex_boxes(search_.criteria.SexCode);
  cb_femme.set_checked(ticks[0]);
  cb_homme.set_checked(ticks[1]);
  cb_mixte.set_checked(ticks[2]);
  for (auto& b : face_buttons) b.set_down(false);
  const int shape = search_.criteria.FaceShape;
  // Shapes outside 1 to 4 leave every face button up; e.g. a shape of 3 presses SBOvale.
  if (shape >= 1 && shape <= 4) face_buttons[static_cast<std::size_t>(shape - 1)].set_down(true);
  b_precision.set_glyph(load_precision_glyph(search_.criteria.Precision, {71, 23}));
  // A fresh copy of the clean face, which the guide drawing on each move copies from.
  i_temp_selection.set_picture(forms::copy_picture(clean_face_.get()));
}

void SelectionForm::BSourcilsClick() {
  // The placement starts from the current eyebrow code; the OK and cancel buttons are shown and
  // the pointer jumps to the start point.
  start_placement(placement_, search_.criteria.EyebrowCode);
  b_exit_limites.set_visible(true);
  b_ok_limites.set_visible(true);
  pointer_to_photo_middle();
}

void SelectionForm::BitBtn2Click() {
  // Restarts the placement and puts the pointer back at the start point.
  restart_placement(placement_);
  pointer_to_photo_middle();
}

void SelectionForm::IPMouseDown(const forms::MouseEvent& e) {
  // Only the right button with Alt held shows the text.
  if (e.button == forms::MouseButton::Right && e.alt) win::message_box(kAltRightText);
}

void SelectionForm::IPMouseMove(const forms::MouseEvent& e) {
  const MoveFeedback f = placement_move(placement_, e.at.x, e.at.y, placement_scale(module_.state().call));
  // Example: a Hide at (600, 10) shows the pointer instead, because x lies past the photo's last
  // column.
  if (f.pointer == PointerChange::Hide) set_pointer_hidden(over_photo(e.at));
  if (f.pointer == PointerChange::Show) set_pointer_hidden(false);
  // The clean face is copied to i_travail, the segments are drawn there and the result is copied
  // onto IP, so the previous move's guides vanish.
  if (f.guidesOnCleanFace) {
    ticks_->clear();
    // The guides follow the pointer over the clean face.
    i_travail.set_picture(forms::copy_picture(i_temp_selection.picture()));
    {
      forms::BitmapCanvas canvas(i_travail.picture());
      if (canvas) draw_segments(canvas.dc(), f.lines);
    }
    ip.set_picture(forms::copy_picture(i_travail.picture()));
  } else if (f.repaintPhoto) {
    // The segments are copied into the callback, so the callback owns them whenever the overlay
    // runs it.
    const std::vector<Segment> lines = f.lines;
    ticks_->show([lines](HDC dc) { draw_segments(dc, lines); });
  }
}

void SelectionForm::IPMouseUp(const forms::MouseEvent& e) {
  const ReleaseEffect r = placement_release(placement_, e.at.x, e.at.y, placement_scale(module_.state().call));
  // Released segments are drawn into IP's picture itself, so they remain after the overlay's ticks
  // are cleared.
  if (!r.linesIntoPhoto.empty()) {
    ticks_->clear();
    {
      forms::BitmapCanvas canvas(ip.picture());
      if (canvas) draw_segments(canvas.dc(), r.linesIntoPhoto);
    }
    ip.repaint();
  }
  // A finished placement shows the pointer and puts the placed code on Label1.
  if (r.finished) {
    set_pointer_hidden(false);
    set_label1(placement_.PlacedCode);
  }
}

// Toggles one word in the search's sex code and refreshes the session's text; the box's tick is
// left to the control.
void SelectionForm::sex_box_clicked(SexWord word) { rudevi::sex_box_clicked(search_, session_, word); }

void SelectionForm::BOkLimitesClick() {
  // Commits PlacedCode as the eyebrow code and runs the search before ended_ is set and close
  // fires on_close, so that handler does not revert the criteria.
  commit_selection(search_, placement_, session_, module_.state().call.chainShopMode);
  ended_ = true;
  close();
}

void SelectionForm::BExitLimitesClick() {
  // Any answer other than 1 keeps the form open with nothing changed.
  if (module_.confirm_quit() != 1) return;
  cancel_selection(search_, session_);
  // The table is dropped only after the criteria have been restored.
  session_.table = {};
  ended_ = true;
  close();
}

// Only PlacedCode changes; the criteria take it when BOkVisage is pressed.
void SelectionForm::face_shape_clicked(int shape) { placement_.PlacedCode = shape; }

void SelectionForm::BOkVisageClick() {
  // Copies PlacedCode into the face shape, hides the box and shows the value.
  search_.criteria.FaceShape = placement_.PlacedCode;
  gb_forme_visage.set_visible(false);
  set_label1(search_.criteria.FaceShape);
}

void SelectionForm::BAnnluerVisageClick() {
  gb_forme_visage.set_visible(false);
  // The criteria stay as they were; Label1 shows the current face shape again.
  set_label1(search_.criteria.FaceShape);
}

void SelectionForm::BOkSourcilsClick() {
  // Same as BOkVisage but for the eyebrow code; afterwards the form's own OK and cancel buttons
  // come back.
  search_.criteria.EyebrowCode = placement_.PlacedCode;
  set_label1(search_.criteria.EyebrowCode);
  gb_forme_sourcils.set_visible(false);
  b_exit_limites.set_visible(true);
  b_ok_limites.set_visible(true);
}

void SelectionForm::BAnnulerSourcilsClick() {
  set_label1(search_.criteria.EyebrowCode);
  gb_forme_sourcils.set_visible(false);
  b_exit_limites.set_visible(true);
  b_ok_limites.set_visible(true);
}

void SelectionForm::BPrecisionMouseDown(const forms::MouseEvent& e) {
  int& precision = search_.criteria.Precision;
  // Unlike the main form's BPrecision, no search runs here; the change is reverted by a cancel
  // like the other criteria.
  precision = step_precision(precision, e.button == forms::MouseButton::Left);
  b_precision.set_glyph(load_precision_glyph(precision, {71, 23}));
  // Label1 then shows the precision rather than a code.
  set_label1(precision);
}

void SelectionForm::pointer_to_photo_middle() {
  POINT middle{kPlacementStartX, kPlacementStartY};
  // The start point is in IP's client pixels; if ClientToScreen fails, the pointer stays where it
  // is.
  if (ClientToScreen(ip.handle(), &middle)) SetCursorPos(middle.x, middle.y);
}

void SelectionForm::set_pointer_hidden(bool hidden) {
  // Repeated requests are skipped, so the cursor calls run only on a change.
  if (hidden == pointer_hidden_) return;
  pointer_hidden_ = hidden;
  // IP's own pointer is set only when its window exists.
  if (ip) ip.set_pointer(hidden ? forms::ScreenCursor::none() : forms::ScreenCursor::by_control());
  // The move that asks for it comes over the photo; when it shows again the
  // pointer may be anywhere, the form gone included.
  SetCursor(hidden ? nullptr : LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}

void SelectionForm::set_label1(int value) { label1.set_caption(code_label(value)); }

}  // namespace rudevi
