// The lens pair on the photo: the fit of a catalogue lens, the adjustment
// pad's steps, the drag with the mouse, the reset, the limits overlay
// toggle, what follows the limits dialog, and the layout of the choice and
// adjustment modes. Pure arithmetic on the LensBox and the fitting state;
// the form loads the pictures and draws the plans of overlay_plan.h.
//
// Every box the algebra accepts is at most the photo's size and never
// negative, so a stretch is never mirrored and a work picture never grows
// past the photo.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "drilledlens/call_state.h"
#include "drilledlens/fitting_state.h"
#include "drilledlens/lens_box.h"
#include "drilledlens/technical_limits.h"

namespace rudevi {

// The brand name of a fit whose catalogue section has no "nom marque".
inline constexpr char kDefaultBrandName[] = "boo";

// Right edge of the right box and bottom edge of both, for the guards.
long long pair_right(const LensBox& box);
long long pair_bottom(const LensBox& box);

// trunc(width x aspect), the product taken in double from the single aspect.
int aspect_height(int width, float aspect);

// --- Fitting --------------------------------------------------------------

struct FitRequest {
  std::string stem;
  std::string brandName;  // "nom marque" of the current section, or kDefaultBrandName
  PictureSize left;       // the loaded stem + "d.bmp"; empty when it could not be read
  PictureSize right;      // stem + "g.bmp"
};

enum class FitOutcome {
  Fitted,
  BadName,            // the stem could lead outside the lens folder
  UnreadablePicture,  // a lens picture is missing, unreadable or empty
  BadSize,            // the pair would be narrower than 2, flat, or larger than the photo
};

// Fits the lens: the first fit sizes the pair from the pupil distance and
// keeps it inside the photo, a later fit keeps the pair's place and width.
// A refused fit changes nothing.
//
// The form, on Fitted: takes the loaded pictures, shows LabelZuveva with
// fit_label_caption, names the lens on the diagnostics panel
// (lens_display_name), runs stretch_lenses and redraw_photo(full), enables
// BModeModif and refreshes the diagnostics. Otherwise it shows
// fit_refusal_message and keeps everything as it was.
FitOutcome fit_lens(LensBox& box, FittingState& fitting, const CallState& call, const TechnicalLimits& limits,
                    const FitRequest& request);

std::string_view fit_refusal_message(FitOutcome outcome);

// " BRAND STEM ": brand and stem upper-cased, a blank around each; the form
// puts the label's right edge at the photo's right edge.
std::string fit_label_caption(std::string_view brandName, std::string_view stem);

// --- Adjustment pad ---------------------------------------------------------

// Tags of the pad buttons.
enum PadTag : int {
  kMoveUp = 1,       // BDeplaceHaut
  kMoveLeft = 2,     // BDeplaceGauche
  kMoveRight = 3,    // BDeplaceDroite
  kMoveDown = 4,     // BDeplaceBas
  kSpacingLess = 5,  // BEcartMoins
  kSpacingMore = 6,  // BEcartPlus
  kHeightLess = 7,   // BHauteurMoins
  kHeightMore = 8,   // BHauteurPlus
  kZoomOut = 9,      // BZoomMoins
  kZoomIn = 10,      // BZoomPlus
};

struct StepResult {
  bool accepted = false;
  bool resized = false;  // width or height changed: the lenses are stretched again
};

// One step of the pad button with that tag, when its guard holds; a tag
// outside 1 to 10 or a refused step changes nothing.
// After a click: on acceptance stretch_lenses when resized and
// redraw_photo(full); after a click on a spacing or height button, accepted
// or not, the diagnostics (step_refreshes_diagnostics). After a repeat tick:
// stretch_lenses and redraw_photo(full) whatever the result.
StepResult apply_step(LensBox& box, int tag);
bool step_refreshes_diagnostics(int tag);

// --- Drag -----------------------------------------------------------------

// Strictly inside the pair's outer edges (the gap between the boxes
// included): the form shows the drag cursor there.
bool pointer_inside_pair(const LensBox& box, int x, int y);

// A press on the photo: true when it starts a drag (inside a fitted pair).
// The form then runs stretch_lenses and redraw_photo(full), hides
// LabelZuveva and shows the drag cursor.
bool drag_press(const LensBox& box, FittingState& fitting, int x, int y);

struct DragStep {
  bool redraw = false;  // redraw_photo(band) at bandY
  int bandY = 0;        // the top at which the pair was drawn before this step
};
// A move while dragging: the pair follows the pointer, stopped at 0 on the
// left and top, refused along an axis where it would reach the right or
// bottom edge of the photo.
DragStep drag_move(LensBox& box, FittingState& fitting, int x, int y);

// The release ends the drag; true when LabelZuveva is to be shown again (a
// lens has been fitted). The cursor returns to the default either way.
bool drag_release(FittingState& fitting);

// --- Reset, overlay, limits ---------------------------------------------------

// Back to the first fit's width, the inner edge of the left box kept; the
// height from the lens (overlay off) or from the height lines (overlay on).
// The form then runs stretch_lenses and redraw_photo(full).
void reset_pair(LensBox& box, const FittingState& fitting, const TechnicalLimits& limits);

// BAfficher: the overlay switched; the button's new caption, or nothing when
// the language keeps it. The form then runs redraw_photo(full).
std::optional<std::string> toggle_overlay(FittingState& fitting, int languageIndex);

// After the limits dialog has closed: the record bounded and its marks
// ordered. True when the fitted lens is to be fitted again (overlay on and a
// lens fitted): the form refits currentStem with currentBrandName, then runs
// stretch_lenses and redraw_photo(full). BAfficher is enabled either way.
bool limits_dialog_closed(TechnicalLimits& limits, const FittingState& fitting);

// --- Modes ------------------------------------------------------------------

// What the adjustment controls show. In the choice mode the catalogue is
// shown (CatalogueBrowser::return_to_choice_mode), in the adjustment mode
// the pad (CatalogueBrowser::enter_adjust_mode).
struct PadView {
  bool modif_visible = true;   // BModeModif
  bool reset_visible = false;  // BReset, BRetourChoix
  bool pad_visible = false;    // the ten step buttons, ImageEcart, ImageHauteur, ImageZoom, ImageDialogue
  std::array<bool, 4> photo_buttons_visible{};  // BPhoto1 to BPhoto4
};
// In chain-shop mode only BPhoto1 is offered.
PadView pad_view(const FittingState& fitting, bool chainShopMode);

}  // namespace rudevi
