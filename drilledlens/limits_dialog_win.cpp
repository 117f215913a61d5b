/*
 * Runs the technical-limits dialog once, over copies of the composite picture and the clean face.
 * Each event builds a new LimitsMachine over the module's limits record, placement and call, and
 * asks it for effects. apply then carries those effects out: drawing plans, zone enabling and a
 * cursor move. Keypad entries, the BORNADEX diameter program and the made-to-measure program feed
 * their answers to the machine. The program requests go out through the clipboard. When the dialog
 * closes, its lens pictures are copied back to the caller.
 */
#include "drilledlens/limits_dialog_win.h"

#include "common/forms/win/canvas.h"
#include "common/forms/win/picture_file.h"
#include "common/forms/win/task_modal.h"
#include "common/win/message_box.h"
#include "drilledlens/keypad_form_win.h"
#include "drilledlens/limits_preview.h"
#include "drilledlens/limits_programs.h"
#include "drilledlens/limits_programs_win.h"
#include "drilledlens/module_pictures_win.h"
#include "drilledlens/module_texts.h"
#include "drilledlens/module_win.h"

namespace rudevi {
namespace {

// A message box as the application shows it: no owner, every window of the
// thread disabled meanwhile, the active one active again afterwards.
void application_message_box(const char* text, const char* caption) {
  // The active window is noted before the disabling so focus can go back to it, if it still
  // exists, once the box closes.
  const HWND active = GetActiveWindow();
  forms::TaskModalDisabling disabled(nullptr, nullptr);
  MessageBoxA(nullptr, text, caption, MB_OK);
  disabled.restore();
  if (active && IsWindow(active)) SetActiveWindow(active);
}

void set_zone(forms::SeeThrough& zone, const std::optional<bool>& enabled) {
  // An empty optional means the effects leave that zone as it is.
  if (enabled) zone.set_enabled_after_press(*enabled);
}

// The request on the clipboard; when it cannot be written the optician is
// told, and the click goes no further: nothing is started, nothing changes.
std::optional<LimitsRequest> put_request(std::string_view text) {
  auto request = put_limits_request(text);
  // The caller returns on an empty result, so a failed clipboard write starts no program.
  if (!request) win::message_box(kClipboardWriteFailed);
  return request;
}

}  // namespace

LimitsDialogWin::LimitsDialogWin(Module& module) : module_(module) {}

void LimitsDialogWin::run(HBITMAP composite, HBITMAP clean_face, win::Bitmap& verresd, win::Bitmap& verresg) {
  // One showing per dialog.
  if (run_once_) return;
  // Set before create_controls, so a failed creation also uses up the dialog's one run and leaves
  // verresd and verresg empty.
  run_once_ = true;
  if (!form_.create_controls()) return;
  bind_handlers();
  FormCreate();
  form_.ip.set_picture(forms::copy_picture(composite));
  form_.i_temp_limites.set_picture(forms::copy_picture(clean_face));
  FormShow();
  form_.show_modal();
  // Only pictures the dialog holds are copied back; an empty result tells the controller to keep
  // its own.
  if (form_.verresd.picture()) verresd = forms::copy_picture(form_.verresd.picture());
  if (form_.verresg.picture()) verresg = forms::copy_picture(form_.verresg.picture());
}

void LimitsDialogWin::bind_handlers() {
  form_.b_exit_limites.on_click = [this] { BExitLimitesClick(); };
  form_.temp_nasal.on_click = [this] { TempNasalClick(); };
  form_.b_hauteur.on_click = [this] { BHauteurClick(); };
  form_.technique.on_click = [this] { TechniqueClick(); };
  form_.diam_tech.on_click = [this] { DiamTechClick(); };
  form_.btn_zephalon.on_click = [this] { Btn_ZephalonClick(); };
  // IPMouseDown, ZoneTempMouseUp and ZoneHauteurMouseUp do nothing.
  form_.ip.on_mouse_move = [this](const forms::MouseEvent& e) { IPMouseMove(e); };
  form_.ip.on_mouse_up = [this](const forms::MouseEvent& e) { IPMouseUp(e); };
  form_.zone_temp.on_mouse_down = [this] { ZoneTempMouseDown(); };
  form_.zone_hauteur.on_mouse_down = [this] { ZoneHauteurMouseDown(); };
  form_.zone_diam.on_mouse_down = [this] { ZoneDiamMouseDown(); };
  form_.zone_temp.on_mouse_move = [this](const forms::MouseEvent& e) { ZoneTempMouseMove(e); };
  form_.zone_hauteur.on_mouse_move = [this](const forms::MouseEvent& e) { ZoneHauteurMouseMove(e); };
  form_.zone_diam.on_mouse_move = [this] { ZoneDiamMouseMove(); };
  // Leaving by any way orders the pairs, as the exit button does; only a
  // program that left no answer closes the dialog as it stands.
  form_.on_close = [this] {
    // leave orders the placed pairs; close_without_leaving clears the flag first for the programs
    // that gave no answer.
    if (leave_on_close_) machine().leave();
  };
  form_.on_shown = [this] {
    // Set by FormShow, so the made-to-measure program starts only after the dialog is visible.
    if (run_made_to_measure_when_shown_) form_.btn_zephalon.click();
  };
}

LimitsMachine LimitsDialogWin::machine() {
  ModuleState& s = module_.state();
  // A fresh machine per event, so each reads the module state as the previous event left it.
  return LimitsMachine(s.technicalLimits, s.limitsPlacement, s.call, pictures_.sizes());
}

void LimitsDialogWin::apply(const LimitsEffects& effects) {
  pictures_.run(effects.drawing);
  set_zone(form_.zone_temp, effects.zones.temp);
  set_zone(form_.zone_hauteur, effects.zones.height);
  set_zone(form_.zone_diam, effects.zones.diam);
  if (effects.pointer) {
    // Photo coordinates to the screen's, wherever the dialog lies.
    POINT p{effects.pointer->x, effects.pointer->y};
    ClientToScreen(form_.ip.handle(), &p);
    SetCursorPos(p.x, p.y);
  }
}

void LimitsDialogWin::FormCreate() {
  LimitsMachine m = machine();
  // The same machine is told of the failed load before created() is asked, so the creation
  // reflects pictures that did not load.
  if (m.needs_lens_pictures() && !load_lens_pictures()) m.lens_pictures_unreadable();
  const LimitsCreation c = m.created();
  form_.btn_zephalon.set_visible(c.zephalonVisible);
  form_.zone_temp.set_enabled_after_press(c.zoneTempEnabled);
  form_.zone_hauteur.set_enabled_after_press(c.zoneHeightEnabled);
  form_.zone_diam.set_enabled_after_press(c.zoneDiamEnabled);
}

void LimitsDialogWin::FormShow() {
  const LimitsShow s = machine().shown();
  pictures_.run(s.drawing);
  if (s.hideKeypadButtons) {
    form_.temp_nasal.set_visible(false);
    form_.b_hauteur.set_visible(false);
    form_.panel1.set_visible(false);
  }
  // Once the dialog is on screen.
  run_made_to_measure_when_shown_ = s.runMadeToMeasure;
}

void LimitsDialogWin::BExitLimitesClick() { form_.close(); }

void LimitsDialogWin::close_without_leaving() {
  leave_on_close_ = false;
  form_.close();
}

float LimitsDialogWin::keypad(LimitsKeypad which) {
  ModuleState& s = module_.state();
  // The keypad state is shared through the module: it is prepared for this entry, run modally, and
  // its value is read afterwards.
  prepare_limits_keypad(s.keypad, which, s.call.languageIndex, s.technicalLimits);
  run_keypad(s.keypad);
  return s.keypad.value;
}

void LimitsDialogWin::TempNasalClick() {
  // Two keypads in turn, temporal first, and only then the machine sees both values.
  const float temporal = keypad(LimitsKeypad::Temporal);
  const float nasal = keypad(LimitsKeypad::Nasal);
  apply(machine().temporal_nasal_entered(temporal, nasal));
}

void LimitsDialogWin::BHauteurClick() { apply(machine().height_entered(keypad(LimitsKeypad::Height))); }

void LimitsDialogWin::TechniqueClick() { apply(machine().diameter_entered(keypad(LimitsKeypad::Diameter))); }

bool LimitsDialogWin::load_lens_pictures() {
  win::Bitmap right = forms::load_bmp_file(kLensPictureRight);
  // The left picture is tried only when the right one loaded, so the message names the first file
  // that failed.
  win::Bitmap left = right ? forms::load_bmp_file(kLensPictureLeft) : win::Bitmap();
  if (!right || !left) {
    win::message_box(std::string(kUnreadableLensPicture) + (right ? kLensPictureLeft : kLensPictureRight));
    return false;
  }
  // The form's pictures change only when both loaded.
  form_.verresd.set_picture(std::move(right));
  form_.verresg.set_picture(std::move(left));
  return true;
}

void LimitsDialogWin::DiamTechClick() {
  const ModuleState& s = module_.state();
  // As often as BORNADEX answers that a lens must be selected first.
  for (;;) {
    const auto request = put_request(bornadex_request(s.call.languageIndex));
    if (!request) return;
    // The earlier lens marks go, whatever the program's outcome.
    machine().lens_pictures_requested();
    const ProgramRun run = run_limits_program(bornadex_launch(s.call.chainShopMode), *request);
    if (!run.started) return;
    const BornadexReply reply = read_bornadex_reply(run.answer);
    switch (reply.answer) {
      case BornadexAnswer::None:
        win::message_box(kNoOpticalCentres);
        close_without_leaving();
        return;
      case BornadexAnswer::Empty:
        application_message_box(kSelectProgressiveLens, kSelectProgressiveCaption);
        // After the prompt the request goes out again and the program runs again.
        continue;
      case BornadexAnswer::Abandon:
        return;
      case BornadexAnswer::Side:
        // Without readable pictures the machine is not told of the side measurement.
        if (load_lens_pictures()) apply(machine().lens_pictures_received(reply.sideMm));
        return;
    }
    return;
  }
}

void LimitsDialogWin::Btn_ZephalonClick() {
  // The request carries whether this is the first made-to-measure run of the placement.
  const auto request = put_request(zephalon_request(module_.state().limitsPlacement.madeToMeasureFirstRun));
  if (!request) return;
  const ProgramRun run = run_limits_program(zephalon_launch(), *request);
  if (!run.started) return;
  if (!run.answer) {
    win::message_box(kNoOpticalCentres);
    close_without_leaving();
    return;
  }
  apply(machine().made_to_measure_answered(*run.answer));
}

void LimitsDialogWin::IPMouseMove(const forms::MouseEvent& e) {
  ModuleState& s = module_.state();
  // Moves over the photo are planned straight from the record and placement, without the machine;
  // the plan may also switch off the diameter zone.
  const PreviewPlan plan = plan_photo_move(s.technicalLimits, s.limitsPlacement, {e.at.x, e.at.y}, pictures_.sizes());
  if (plan.disableZoneDiam) form_.zone_diam.set_enabled_after_press(false);
  pictures_.run(plan.ops);
}

void LimitsDialogWin::IPMouseUp(const forms::MouseEvent& e) { apply(machine().released({e.at.x, e.at.y})); }

void LimitsDialogWin::ZoneTempMouseDown() { apply(machine().zone_temp_pressed()); }
void LimitsDialogWin::ZoneHauteurMouseDown() { apply(machine().zone_height_pressed()); }
void LimitsDialogWin::ZoneDiamMouseDown() { apply(machine().zone_diam_pressed()); }

Point LimitsDialogWin::on_photo(const forms::SeeThrough& zone, const forms::MouseEvent& e) const {
  const forms::Rect z = zone.bounds();
  const forms::Rect photo = form_.ip.bounds();
  // Zone-relative points become photo points through the two controls' offsets, e.g. a zone at
  // left 120 over a photo at left 20 turns x 5 into 105.
  return {e.at.x + z.left - photo.left, e.at.y + z.top - photo.top};
}

void LimitsDialogWin::ZoneTempMouseMove(const forms::MouseEvent& e) {
  const ModuleState& s = module_.state();
  pictures_.run(plan_zone_temp_move(s.technicalLimits, s.limitsPlacement, on_photo(form_.zone_temp, e)));
}

void LimitsDialogWin::ZoneHauteurMouseMove(const forms::MouseEvent& e) {
  const ModuleState& s = module_.state();
  pictures_.run(plan_zone_height_move(s.technicalLimits, s.limitsPlacement, on_photo(form_.zone_hauteur, e)));
}

void LimitsDialogWin::ZoneDiamMouseMove() {
  const ModuleState& s = module_.state();
  pictures_.run(plan_zone_diam_move(s.technicalLimits, s.limitsPlacement));
}

}  // namespace rudevi
