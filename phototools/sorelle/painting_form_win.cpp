/*
 * Builds and runs the Sorelle main window. start creates the controls and the tint form, which
 * gives the language letter, and then arms Timer1. The first tick runs the start-up once: it
 * creates the zoom window, loads and cleans the pictures through the libraries, copies them into
 * the working and undo pictures, and centres the pointer. It then enables the buttons from
 * startup_'s abilities. After that, undo, reset and the tint preview move pictures among
 * state_.eye's three, and show_working redraws the zoom window after each change.
 */
#include "phototools/sorelle/painting_form_win.h"

#include <string>

#include "common/forms/win/wait_cursor.h"
#include "common/win/message_box.h"
#include "phototools/sorelle/painting_texts.h"
#include "phototools/sorelle/sorelle_pictures_win.h"
#include "phototools/sorelle/sorelle_texts.h"

namespace sorelle {
namespace {

constexpr COLORREF kBackground = RGB(128, 128, 192);
constexpr COLORREF kBrushPanel = RGB(69, 148, 243);
constexpr COLORREF kButtonPanel = RGB(128, 128, 191);
constexpr COLORREF kStatusText = RGB(0, 0, 255);
constexpr int kStatusHeight = 32;
constexpr unsigned kStartupDelayMs = 500;

}  // namespace

bool PaintingForm::create_controls() {
  forms::MdiFrameOptions form;
  form.name = "Form1";
  form.caption = "Sorelle";
  form.background = kBackground;
  form.main_form = true;
  // The zoom window moves above the status bar.
  form.client_bounds = {0, 0, 800, 600 - kStatusHeight};
  if (!create(form)) return false;

  forms::PanelOptions brush_panel;
  brush_panel.bounds = {628, 0, 169, 181};
  brush_panel.name = "Panel1";
  brush_panel.colour = kBrushPanel;
  if (!panel1_.create(*this, brush_panel)) return false;

  forms::LabelOptions brush_title;
  brush_title.bounds = {8, 16, 151, 16};
  brush_title.name = "Label1";
  brush_title.font = {"Tahoma", 13, true};
  brush_title.shrink_to_fit = true;
  if (!label1_.create(panel1_, brush_title)) return false;

  forms::EditOptions size;
  size.bounds = {59, 49, 49, 33};
  size.name = "Edit1";
  size.read_only = true;
  size.font = {"Tahoma", 27, true};
  if (!edit1_.create(panel1_, size)) return false;

  forms::ButtonOptions shrink;
  shrink.bounds = {11, 50, 49, 33};
  shrink.name = "BitBtn4";
  shrink.glyph = make_shrink_glyph();
  if (!bit_btn4_.create(panel1_, std::move(shrink))) return false;

  forms::ButtonOptions grow;
  grow.bounds = {107, 50, 49, 33};
  grow.name = "BitBtn3";
  grow.glyph = make_grow_glyph();
  if (!bit_btn3_.create(panel1_, std::move(grow))) return false;

  // Undo, reset and the tint preview wait for the start-up's pictures.
  forms::ButtonOptions undo_button;
  undo_button.bounds = {11, 115, 65, 49};
  undo_button.name = "BitBtn6";
  undo_button.glyph = make_undo_glyph();
  undo_button.enabled = false;
  if (!bit_btn6_.create(panel1_, std::move(undo_button))) return false;

  forms::ButtonOptions reset_button;
  reset_button.bounds = {91, 115, 65, 49};
  reset_button.name = "BitBtn7";
  reset_button.glyph = make_reset_glyph();
  reset_button.enabled = false;
  if (!bit_btn7_.create(panel1_, std::move(reset_button))) return false;

  forms::StatusBarOptions status;
  status.name = "StatusBar1";
  status.simple = true;
  status.font = {"Tahoma", 16, true};
  status.text_colour = kStatusText;
  status.height = kStatusHeight;
  if (!status_bar1_.create(*this, status)) return false;

  forms::PanelOptions button_panel;
  button_panel.bounds = {628, 470, 169, 96};
  button_panel.name = "Panel2";
  button_panel.colour = kButtonPanel;
  if (!panel2_.create(*this, button_panel)) return false;

  forms::ButtonOptions tint;
  tint.bounds = {6, 15, 75, 71};
  tint.name = "BitBtn8";
  tint.glyph = make_tint_glyph();
  tint.enabled = false;
  if (!bit_btn8_.create(panel2_, std::move(tint))) return false;

  forms::ButtonOptions exit;
  exit.bounds = {88, 15, 75, 71};
  exit.name = "BitBtn2";
  exit.glyph = make_exit_glyph();
  if (!bit_btn2_.create(panel2_, std::move(exit))) return false;

  forms::TimerOptions startup_timer;
  startup_timer.interval_ms = kStartupDelayMs;
  startup_timer.enabled = false;
  if (!timer1_.create(*this, startup_timer)) return false;

  forms::TimerOptions repeat_timer;
  repeat_timer.interval_ms = SizeRepeat::kIntervalMs;
  repeat_timer.enabled = false;
  if (!timer2_.create(*this, repeat_timer)) return false;

  // BrushButtons hooks handlers onto the grow and shrink buttons and Timer2, so it is made only
  // after they exist. Its preview checks fen1_ because the zoom window appears only at start-up.
  brush_buttons_ = std::make_unique<BrushButtons>(BrushButtons::Controls{bit_btn3_, bit_btn4_, edit1_, timer2_},
                                                  state_.brush, [this](Point centre) {
                                                    if (fen1_) fen1_->preview_disc(centre);
                                                  });
  timer1_.on_timer = [this] { run_startup(); };
  bit_btn6_.on_click = [this] { undo(); };
  bit_btn7_.on_click = [this] { reset(); };
  bit_btn8_.on_click = [this] { preview_tints(); };
  bit_btn2_.on_click = [this] { close(); };
  // Off the zoom window the pointer shows again.
  on_mouse_preview = [this](const forms::MouseEvent& e) {
    // Only moves with a known source control are considered.
    if (e.action != forms::MouseAction::Move || !e.source) return;
    const HWND from = e.source->handle();
    // The frame, its client area and the two panels count as being off the zoom window; moves over
    // the buttons do not restore the pointer here.
    if (from == handle() || from == client() || from == panel1_.handle() || from == panel2_.handle()) {
      restore_pointer();
    }
  };
  return true;
}

bool PaintingForm::start() {
  {
    // The wait cursor is scoped so that it ends before the tint form is created.
    forms::WaitCursor wait(*this);
    if (!create_controls()) return false;
    status_bar1_.set_text(0, kCreationStatus);
  }
  // The tint form's creation: the placement text and its language letter.
  tint_preview_.create();
  state_.language_letter = tint_preview_.language_letter();
  // Armed once the creation's message boxes are answered, so that the
  // start-up runs with the window on screen.
  timer1_.set_enabled(true);
  return true;
}

void PaintingForm::run_startup() {
  // startup_.begin refuses a second run, so a repeated tick returns here.
  if (!startup_.begin()) return;
  // Before anything else: a message box of the start-up lets timer
  // messages through, and the start-up must never run twice.
  timer1_.set_enabled(false);
  forms::WaitCursor wait(*this);
  fen1_ = std::make_unique<ZoomWindow>(state_);
  if (!fen1_->create(*this)) {
    // Without a zoom window no pictures are loaded; startup_ still finishes, with a default
    // report, so the buttons get abilities from it.
    fen1_.reset();
    startup_.finish({});
    apply(startup_.abilities());
    return;
  }
  StartupReport report = load_pictures();
  // This first redraw shows the cleaned working picture before the copies are made.
  show_working();
  fen1_->fit_to_picture();
  set_language_texts();

  // Working and undo pictures become copies of the cleaned eye.
  if (const BitmapCopier copy = state_.libraries.copier()) {
    const bool kept = state_.eye.keep_for_undo(copy);
    // The undo copy is tried only when the first copy worked. Working then becomes a copy of the
    // undo picture, so each is a separate copy of the cleaned eye.
    report.copied = kept && state_.eye.undo(copy);
  }
  show_working();

  // The pointer in the middle of the zoom window.
  RECT zoom{};
  GetWindowRect(fen1_->handle(), &zoom);
  // A RECT is laid out as two POINTs, so both corners are mapped from the screen to the form's
  // client coordinates.
  MapWindowPoints(nullptr, handle(), reinterpret_cast<POINT*>(&zoom), 2);
  const Point centre = zoom_centre({zoom.left, zoom.top, zoom.right - zoom.left, zoom.bottom - zoom.top});
  POINT on_screen{centre.x, centre.y};
  // SetCursorPos takes screen coordinates, so the client point is converted back.
  ClientToScreen(handle(), &on_screen);
  SetCursorPos(on_screen.x, on_screen.y);

  startup_.finish(report);
  apply(startup_.abilities());
}

StartupReport PaintingForm::load_pictures() {
  StartupReport report;
  const LoadedLibraries loaded = state_.libraries.load();
  report.tracol = loaded.tracol;
  report.omnexa = loaded.omnexa;
  report.filter = loaded.filter;
  report.bimara = loaded.bimara;

  win::Bitmap working, undo, reset, photo;
  if (const omnexa::LoadFn load = state_.libraries.load_entry()) {
    // Each picture is loaded separately so that each has its own owner; GetFocus supplies the
    // window handle the entry takes.
    working.reset(load(GetFocus(), kZoomedEyePath));
    undo.reset(load(GetFocus(), kZoomedEyePath));
    reset.reset(load(GetFocus(), kZoomedEyePath));
    photo.reset(load(GetFocus(), kPhotoPath));
    // A picture that did not come is reported once; what needs it is then
    // disabled.
    if (!working || !undo || !reset) win::message_box(std::string(kCannotLoad) + kZoomedEyePath);
    if (!photo) win::message_box(std::string(kCannotLoad) + kPhotoPath);
  }
  report.working = static_cast<bool>(working);
  report.undo = static_cast<bool>(undo);
  report.reset = static_cast<bool>(reset);
  report.photo = static_cast<bool>(photo);

  // Cleaned, so that only painted pixels are pure black. A picture that
  // did not load is not handed to the entry.
  if (const BitmapFn clean = state_.libraries.clean_image()) {
    // A picture is replaced only when cleaning returned one; otherwise the uncleaned one stays.
    win::Bitmap clean_working(working ? clean(working.get()) : nullptr);
    win::Bitmap clean_reset(reset ? clean(reset.get()) : nullptr);
    // cleaned is true only when both the working and the reset pictures were cleaned.
    report.cleaned = clean_working && clean_reset;
    if (clean_working) working = std::move(clean_working);
    if (clean_reset) reset = std::move(clean_reset);
  }
  // The undo picture is stored as loaded, not cleaned; the start-up's copies replace it
  // afterwards.
  state_.eye.set(std::move(working), std::move(undo), std::move(reset));
  state_.photo = std::move(photo);
  return report;
}

void PaintingForm::set_language_texts() {
  const PaintingTexts texts = painting_texts(state_.language_letter);
  status_bar1_.set_text(0, std::string(texts.status));
  label1_.set_caption(texts.brush_title);
  if (fen1_) fen1_->set_caption(texts.zoom_caption);
}

void PaintingForm::apply(const Abilities& abilities) {
  // One ability gates painting, undo and reset together; the tint preview has its own.
  if (fen1_) fen1_->set_painting_enabled(abilities.painting);
  bit_btn6_.set_enabled(abilities.painting);
  bit_btn7_.set_enabled(abilities.painting);
  bit_btn8_.set_enabled(abilities.preview);
}

void PaintingForm::undo() {
  // The copy's result is ignored; a failed copy leaves the working picture as it was, and it is
  // redrawn anyway.
  state_.eye.undo(state_.libraries.copier());
  show_working();
}

void PaintingForm::reset() {
  state_.eye.reset(state_.libraries.copier());
  show_working();
}

void PaintingForm::preview_tints() {
  // The painting is kept in the undo picture before the modal form, which puts a mask in place of
  // the working picture.
  state_.eye.keep_for_undo(state_.libraries.copier());
  tint_preview_.show_modal(handle(), state_, [this] { show_working(); });
  // A window with no handle after the modal loop has been destroyed, so the pictures are not
  // touched.
  if (!handle()) return;  // the program is ending
  // The mask goes; the painting waits in the undo picture.
  state_.eye.undo(state_.libraries.copier());
  show_working();
  reset();
}

void PaintingForm::show_working() {
  if (fen1_) fen1_->show_working();
}

void PaintingForm::restore_pointer() {
  if (fen1_) fen1_->restore_pointer();
  // The zoom window restores its pointer first; then the screen cursor goes back to each control's
  // own.
  set_screen_cursor(forms::ScreenCursor::by_control());
}

}  // namespace sorelle
