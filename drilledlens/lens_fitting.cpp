/*
 * Places the lens pair on the photo. The first fit sizes it from the pupil distance, later fits
 * keep the width, and the pad buttons, mouse drags and reset then move it or resize it. Fits, pad
 * steps and resets build their new values in a Candidate of 64-bit integers. A Candidate is
 * committed only when every value fits an int and the box fits the photo, so a refused change
 * leaves the box as it was. Drags clamp the box directly. The file also supplies the refusal
 * texts, the lens caption, the overlay button text and which pad controls are visible.
 */
#include "drilledlens/lens_fitting.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "common/ansi_text.h"
#include "drilledlens/catalogue_names.h"

namespace rudevi {
namespace {

bool fits_int(long long v) { return v >= INT_MIN && v <= INT_MAX; }

// A box the drawing can hold: not negative, not past the photo.
bool box_size_allowed(long long width, long long height) {
  // A zero width or height passes here. Fits and steps enforce their own minimums first.
  return width >= 0 && width <= kPhotoWidth && height >= 0 && height <= kPhotoHeight;
}

// The new values of a step, committed only when all of them are sound.
struct Candidate {
  // Wider than int, so sums such as x + 1 or spacing + 2 are checked before they are stored.
  long long x, y, width, height, spacing, heightAdjust;

  explicit Candidate(const LensBox& b)
      : x(b.x), y(b.y), width(b.width), height(b.height), spacing(b.spacing), heightAdjust(b.heightAdjust) {}

  // All or nothing: either every field is written, or none is.
  bool commit(LensBox& b) const {
    if (!fits_int(x) || !fits_int(y) || !fits_int(spacing) || !fits_int(heightAdjust)) return false;
    if (!box_size_allowed(width, height)) return false;
    b.x = static_cast<int>(x);
    b.y = static_cast<int>(y);
    b.width = static_cast<int>(width);
    b.height = static_cast<int>(height);
    b.spacing = static_cast<int>(spacing);
    b.heightAdjust = static_cast<int>(heightAdjust);
    return true;
  }
};

// The pair's outer edges relative to x: with a negative spacing the right
// box can start left of the left one.
long long pair_left_offset(long long width, long long spacing) { return std::min(0LL, width + spacing); }
long long pair_right_offset(long long width, long long spacing) { return std::max(width, 2 * width + spacing); }

}  // namespace

// This is the right edge of the right box: x + width + spacing + width.
long long pair_right(const LensBox& box) { return static_cast<long long>(box.x) + 2LL * box.width + box.spacing; }

long long pair_bottom(const LensBox& box) { return static_cast<long long>(box.y) + box.height; }

int aspect_height(int width, float aspect) {
  // The product is formed in double, then cut to an int by saturating_trunc. For example, width
  // 200 and aspect 0.5 give 100.
  return saturating_trunc(static_cast<double>(width) * static_cast<double>(aspect));
}

FitOutcome fit_lens(LensBox& box, FittingState& fitting, const CallState& call, const TechnicalLimits& limits,
                    const FitRequest& request) {
  // Both refusals return before any state is touched.
  if (!is_safe_catalogue_name(request.stem)) return FitOutcome::BadName;
  if (request.left.empty() || request.right.empty()) return FitOutcome::UnreadablePicture;

  // Rounded once, to single precision: the quotient of two exact doubles.
  const float aspect =
      static_cast<float>(static_cast<double>(request.left.height) / static_cast<double>(request.left.width));
  Candidate c(box);
  if (fitting.firstFitPending) {
    // The free width is the pupil distance minus the current spacing. For example, pupils at 300
    // and 500 with spacing 20 leave 180.
    const long long distance = std::llabs(static_cast<long long>(call.pupil2X) - call.pupil1X);
    const long long free_width = distance - box.spacing;
    // With the diameter circles shown the pair is centred on the pupils
    // whatever the fit mode.
    const bool circles = fitting.limitsOverlayOn && limits.markRadius > 0.0f;
    // In fit mode 1 without circles, the width is half the free width (90 above) and x stays.
    // Otherwise the width is the whole free width (180), and x moves left by half of it (90).
    const bool from_first_pupil = !circles && call.fitMode == 1;
    c.width = from_first_pupil ? static_cast<long long>(std::trunc(static_cast<double>(free_width) * 0.5)) : free_width;
    if (c.width < 2 || c.width > kPhotoWidth) return FitOutcome::BadSize;
    if (!from_first_pupil) c.x -= c.width / 2;
    c.height = aspect_height(static_cast<int>(c.width), aspect);
    c.heightAdjust = 0;
    if (c.height < 1 || c.height > kPhotoHeight) return FitOutcome::BadSize;
    // Inside the photo, as far as the pair fits in it; the left and top
    // edges win over the right and bottom ones.
    c.x = std::min(c.x, kPhotoWidth - pair_right_offset(c.width, c.spacing));
    c.x = std::max(c.x, -pair_left_offset(c.width, c.spacing));
    // The same rule holds vertically: y is capped at the bottom first, then raised to 0.
    c.y = std::max(std::min(c.y, kPhotoHeight - c.height), 0LL);
  } else {
    // A later fit keeps x, y and the width. Only the height follows the new picture, plus the
    // accumulated height steps. For example, width 120, aspect 0.4 and adjust +3 give 51.
    if (c.width < 2) return FitOutcome::BadSize;
    c.height = static_cast<long long>(aspect_height(box.width, aspect)) + box.heightAdjust;
    if (c.height < 1 || c.height > kPhotoHeight) return FitOutcome::BadSize;
  }
  // The commit still refuses a box that is too large for the photo or a value outside int.
  if (!c.commit(box)) return FitOutcome::BadSize;

  box.aspect = aspect;
  // The first-fit width is kept for reset_pair.
  if (fitting.firstFitPending) {
    box.firstFitWidth = box.width;
    fitting.firstFitPending = false;
  }
  // The fitting state changes only once the box has been committed.
  fitting.currentStem = request.stem;
  fitting.currentBrandName = request.brandName;
  fitting.leftPicture = request.left;
  fitting.rightPicture = request.right;
  fitting.lensShown = true;
  return FitOutcome::Fitted;
}

std::string_view fit_refusal_message(FitOutcome outcome) {
  switch (outcome) {
    case FitOutcome::BadName:
      return "Nom de verre incorrect dans le catalogue : le verre n'est pas plac\xE9.";
    case FitOutcome::UnreadablePicture:
      return "Images du verre illisibles : le verre n'est pas plac\xE9.";
    case FitOutcome::BadSize:
      return "Le verre ne peut pas \xEAtre plac\xE9 \xE0 cette taille sur la photo.";
    case FitOutcome::Fitted:
      break;
  }
  // Fitted has no message, so it gives an empty view.
  return {};
}

std::string fit_label_caption(std::string_view brandName, std::string_view stem) {
  return " " + ansi::to_upper(brandName) + " " + ansi::to_upper(stem) + " ";
}

StepResult apply_step(LensBox& box, int tag) {
  // Both edges are taken from the box before the step.
  const long long right = pair_right(box);
  const long long bottom = pair_bottom(box);
  Candidate c(box);
  bool resized = false;
  switch (tag) {
    case kMoveUp:
      // Each guard that fails returns an empty StepResult, and the box stays unchanged.
      if (!(box.y > 1)) return {};
      c.y -= 1;
      break;
    case kMoveLeft:
      if (!(box.x > 1)) return {};
      c.x -= 1;
      break;
    case kMoveRight:
      if (!(right < kPhotoWidth)) return {};
      c.x += 1;
      break;
    case kMoveDown:
      if (!(bottom < kPhotoHeight)) return {};
      c.y += 1;
      break;
    case kSpacingLess:
      if (!(box.spacing > 1)) return {};
      // The left box moves right by 1, and the right box's start (x + width + spacing) moves left
      // by 1. The pair closes in around its middle.
      c.spacing -= 2;
      c.x += 1;
      break;
    case kSpacingMore:
      if (!(right < kPhotoWidth && box.x > 1)) return {};
      c.spacing += 2;
      c.x -= 1;
      break;
    case kHeightLess:
      if (!(box.height > 10)) return {};
      c.height -= 1;
      // heightAdjust records the manual height steps, so later fits and zooms keep them.
      c.heightAdjust -= 1;
      resized = true;
      break;
    case kHeightMore:
      if (!(bottom < kPhotoHeight)) return {};
      c.height += 1;
      c.heightAdjust += 1;
      resized = true;
      break;
    case kZoomOut:
      // The width stays above 1 as well.
      if (!(box.height > 1 && box.width - 1 > 1)) return {};
      c.width -= 1;
      // Moving x by 1 as the width drops by 1 keeps x + width fixed, so both inner edges stay
      // where they are. The outer edges come in by 1 each.
      c.x += 1;
      c.height = static_cast<long long>(aspect_height(static_cast<int>(c.width), box.aspect)) + box.heightAdjust;
      resized = true;
      break;
    case kZoomIn:
      if (!(bottom < kPhotoHeight && right < kPhotoWidth && box.x > 1)) return {};
      c.width += 1;
      c.x -= 1;
      // The width is checked against int range before it is cast for aspect_height.
      if (!fits_int(c.width)) return {};
      c.height = static_cast<long long>(aspect_height(static_cast<int>(c.width), box.aspect)) + box.heightAdjust;
      resized = true;
      break;
    default:
      return {};
  }
  if (!c.commit(box)) return {};
  return {true, resized};
}

// True for the tags whose values lie from kSpacingLess to kHeightMore.
bool step_refreshes_diagnostics(int tag) { return tag >= kSpacingLess && tag <= kHeightMore; }

bool pointer_inside_pair(const LensBox& box, int x, int y) {
  // The comparisons are strict, so a pointer on the border of the pair is outside it.
  return box.x < x && x < pair_right(box) && box.y < y && y < pair_bottom(box);
}

bool drag_press(const LensBox& box, FittingState& fitting, int x, int y) {
  if (!fitting.lensShown || !pointer_inside_pair(box, x, y)) return false;
  fitting.dragging = true;
  fitting.lastPointerX = static_cast<std::int16_t>(x);
  fitting.lastPointerY = static_cast<std::int16_t>(y);
  fitting.lastDrawnY = static_cast<std::int16_t>(box.y);
  return true;
}

DragStep drag_move(LensBox& box, FittingState& fitting, int x, int y) {
  if (!fitting.dragging) return {};
  // The difference is last minus new, so dragging to the right gives a negative dx and x grows.
  const long long dx = static_cast<long long>(fitting.lastPointerX) - x;
  // Past the left edge, x clamps to 0. A move that would carry the right edge to or past the
  // photo's width is dropped, not clamped. The same holds for y.
  if (box.x - dx < 0) {
    box.x = 0;
  } else if (pair_right(box) - dx < kPhotoWidth) {
    box.x = static_cast<int>(box.x - dx);
  }
  const long long dy = static_cast<long long>(fitting.lastPointerY) - y;
  if (box.y - dy < 0) {
    box.y = 0;
  } else if (pair_bottom(box) - dy < kPhotoHeight) {
    box.y = static_cast<int>(box.y - dy);
  }
  // The step carries the y the pair was last drawn at, and then the new y is recorded.
  const DragStep step{true, fitting.lastDrawnY};
  fitting.lastDrawnY = static_cast<std::int16_t>(box.y);
  fitting.lastPointerX = static_cast<std::int16_t>(x);
  fitting.lastPointerY = static_cast<std::int16_t>(y);
  return step;
}

bool drag_release(FittingState& fitting) {
  fitting.dragging = false;
  return fitting.lensShown;
}

void reset_pair(LensBox& box, const FittingState& fitting, const TechnicalLimits& limits) {
  // The inner edge of the left box stays where it is.
  const long long inner = static_cast<long long>(box.x) + box.width;
  // With the overlay on, the height is the distance between the two limit lines; for example, 120
  // and 180 give 60. With it off, the height is the aspect height of the first-fit width.
  const long long height = fitting.limitsOverlayOn
                               ? std::llabs(static_cast<long long>(limits.heightTopY) - limits.heightBottomY)
                               : aspect_height(box.firstFitWidth, box.aspect);
  Candidate c(box);
  c.width = box.firstFitWidth;
  c.height = std::clamp(height, 0LL, static_cast<long long>(kPhotoHeight));
  // x = inner - width keeps the left box's inner edge in place at the first-fit width. If the
  // commit refuses, the box is left as it was.
  c.x = inner - c.width;
  c.heightAdjust = 0;
  c.commit(box);
}

std::optional<std::string> toggle_overlay(FittingState& fitting, int languageIndex) {
  // The overlay toggles whatever the language. Indexes other than 0 to 4 then give nullopt instead
  // of a caption.
  fitting.limitsOverlayOn = !fitting.limitsOverlayOn;
  const bool on = fitting.limitsOverlayOn;
  switch (languageIndex) {
    case 0:
    case 1:
    case 2:
      return std::string(on ? "Masquer" : "Afficher");
    case 3:
      return std::string(on ? "Nascondere" : "Schermo");
    case 4:
      return std::string(on ? "Maskeren" : "Afbeelden");
    default:
      return std::nullopt;
  }
}

bool limits_dialog_closed(TechnicalLimits& limits, const FittingState& fitting) {
  clamp_after_dialog(limits);
  // True only when the overlay and the lens are both shown.
  return fitting.limitsOverlayOn && fitting.lensShown;
}

PadView pad_view(const FittingState& fitting, bool chainShopMode) {
  PadView v;
  const bool adjust = fitting.adjustMode;
  // Modif is shown outside adjust mode, and reset and the pad only in it.
  v.modif_visible = !adjust;
  v.reset_visible = adjust;
  v.pad_visible = adjust;
  const bool offered = adjust && fitting.photoButtonsAllowed;
  for (std::size_t i = 0; i < v.photo_buttons_visible.size(); ++i) {
    // In chain-shop mode, only the first photo button can be offered.
    v.photo_buttons_visible[i] = offered && (!chainShopMode || i == 0);
  }
  return v;
}

}  // namespace rudevi
