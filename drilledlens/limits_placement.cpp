/*
 * Holds the placement logic of the limits dialog. Each handler reads and updates the module's
 * TechnicalLimits record and LimitsPlacement state, and returns LimitsEffects (pointer position,
 * zone changes, drawing) for the dialog to carry out. A keypad entry or an outside program's
 * answer arms a placement mode. A release on the photo then places the lines or lens marks and
 * disarms it, and pressing a zone re-arms it to drag what is already placed. leave orders each
 * stored pair before the dialog closes. All position arithmetic is done wide and saturated.
 */
#include "drilledlens/limits_placement.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "drilledlens/limits_pixels.h"
#include "drilledlens/limits_preview.h"
#include "drilledlens/limits_programs.h"

namespace rudevi {
namespace {

// The pointer's place while the first lens mark is chosen: the middle of the
// photo's left half.
constexpr int kLeftHalfMiddleX = 148;

// a + half(b - a), computed wide.
int midway(int a, int b) {
  // Computed in 64 bits so b - a cannot overflow. For example, midway(100, 300) = 200.
  const std::int64_t d = std::int64_t{b} - a;
  return saturate_px(std::int64_t{a} + d / 2);
}

int offset(int at, int by) { return saturate_px(std::int64_t{at} + by); }

void disable_all(ZoneChanges& z) { z.temp = z.height = z.diam = false; }

void order(int& low, int& high) {
  if (low > high) std::swap(low, high);
}

}  // namespace

LimitsMachine::LimitsMachine(TechnicalLimits& limits, LimitsPlacement& placement, CallState& call, PictureSizes sizes)
    : limits_(limits), placement_(placement), call_(call), sizes_(sizes) {}

LimitsCreation LimitsMachine::created() const {
  LimitsCreation c;
  // The made-to-measure button shows only in chain shop mode. ZoneDiam is enabled only when a kind
  // of lens mark is stored.
  c.zephalonVisible = call_.chainShopMode;
  c.zoneDiamEnabled = limits_.markRadius != kNoLensMarks;
  return c;
}

LimitsShow LimitsMachine::shown() {
  LimitsShow s;
  // A right temporal position of zero is read as no stored lines: the mode is reset and nothing is
  // drawn.
  if (limits_.temporalRightX == 0) {
    placement_.placementMode = kPlaceTemporalNasal;  // not armed
  } else {
    s.drawing = plan_stored_lines_on_photo(limits_);
  }
  if (call_.chainShopMode) {
    s.hideKeypadButtons = true;
    // autoRunDone lives in the placement state, so the automatic made-to-measure run happens only
    // on the first showing within the loading.
    if (!placement_.autoRunDone) {
      s.runMadeToMeasure = true;
      placement_.autoRunDone = true;
    }
  }
  return s;
}

void LimitsMachine::leave() {
  // An armed placement stays armed for the next opening.
  placement_.pairJustPlaced = false;
  // A negative width places the left line right of the right one. Ordering on leaving restores low
  // <= high in each pair.
  order(limits_.heightTopY, limits_.heightBottomY);
  order(limits_.temporalLeftX, limits_.temporalRightX);
  order(limits_.nasalLeftX, limits_.nasalRightX);
}

Point LimitsMachine::between_pupils(int y) const {
  return {midway(call_.pupil1X, call_.pupil2X), saturate_px(std::int64_t{y})};
}

LimitsEffects LimitsMachine::temporal_nasal_entered(float temporalMm, float nasalMm) {
  placement_.pairJustPlaced = false;
  // Widths are stored in pixels, and the whole millimetres kept as the keypad's next preset. The
  // pointer goes between the pupils, so a release there centres the pair on them.
  limits_.temporalPx = line_width_px(temporalMm, call_.mmPerPixel, kPhotoWidth);
  limits_.temporalMm = whole_mm(temporalMm);
  limits_.nasalPx = line_width_px(nasalMm, call_.mmPerPixel, kPhotoWidth);
  limits_.nasalMm = whole_mm(nasalMm);
  placement_.placementMode = kPlaceTemporalNasal;
  placement_.placementArmed = true;
  LimitsEffects fx;
  fx.pointer = between_pupils(call_.pupil1Y);
  return fx;
}

LimitsEffects LimitsMachine::height_entered(float heightMm) {
  placement_.pairJustPlaced = false;
  limits_.heightPx = line_width_px(heightMm, call_.mmPerPixel, kPhotoHeight);
  limits_.heightMm = whole_mm(heightMm);
  placement_.placementMode = kPlaceHeight;
  placement_.placementArmed = true;
  LimitsEffects fx;
  // The pointer is offset from the first pupil by half of each width. With the pupil at (300,250),
  // temporalPx 299 and heightPx 150, it goes to (449,325).
  fx.pointer = Point{offset(call_.pupil1X, half(limits_.temporalPx)), offset(call_.pupil1Y, half(limits_.heightPx))};
  return fx;
}

LimitsEffects LimitsMachine::diameter_entered(float diameterMm) {
  placement_.pairJustPlaced = false;
  placement_.placementMode = kPlaceCircles;
  // Circles are placed in two steps, one per eye. All zones stay disabled until the pair is down.
  placement_.placementStep = 1;
  limits_.markRadius = circle_radius_px(diameterMm, call_.mmPerPixel);
  placement_.placementArmed = true;
  LimitsEffects fx;
  disable_all(fx.zones);
  fx.pointer = Point{kLeftHalfMiddleX, saturate_px(std::int64_t{call_.pupil1Y})};
  return fx;
}

void LimitsMachine::place_temporal_nasal(int x) {
  // Centred on x. With x 296 and temporalPx 299 the lines fall at 147 and 445, since an odd width
  // loses its last pixel to half().
  limits_.temporalLeftX = offset(x, -half(limits_.temporalPx));
  limits_.temporalRightX = offset(x, half(limits_.temporalPx));
  limits_.nasalLeftX = offset(x, -half(limits_.nasalPx));
  limits_.nasalRightX = offset(x, half(limits_.nasalPx));
}

void LimitsMachine::place_height(int y) {
  limits_.heightTopY = offset(y, -half(limits_.heightPx));
  limits_.heightBottomY = offset(y, half(limits_.heightPx));
}

void LimitsMachine::enable_after_lines(LimitsEffects& fx) const {
  fx.zones.temp = true;
  fx.zones.height = true;
  // ZoneDiam only when a kind of lens mark is stored.
  if (limits_.markRadius != kNoLensMarks) fx.zones.diam = true;
}

LimitsEffects LimitsMachine::released(Point p) {
  LimitsEffects fx;
  // A release with nothing armed changes nothing.
  if (!placement_.placementArmed) return fx;
  switch (placement_.placementMode) {
    case kPlaceTemporalNasal:
      place_temporal_nasal(p.x);
      placement_.placementArmed = false;
      limits_.temporalPlaced = true;
      placement_.dragTemporal = false;
      enable_after_lines(fx);
      break;
    case kPlaceHeight:
      place_height(p.y);
      placement_.placementArmed = false;
      limits_.heightPlaced = true;
      placement_.dragHeight = false;
      enable_after_lines(fx);
      break;
    case kPlacePictures:
    case kPlaceCircles:
      // Lens modes return their own effects, which may include drawing.
      return place_lens_mark(p);
    case kPlaceMadeToMeasure:
      // Step 1 places the temporal and nasal pairs at the pointer's x and stays armed for step 2,
      // which places the height at y and returns to step 1. Step 3 is reached only when the reply
      // gave a nasal width alone.
      switch (placement_.placementStep) {
        case 1:
          place_temporal_nasal(p.x);
          placement_.placementStep = 2;
          break;
        case 2:
          place_height(p.y);
          placement_.placementArmed = false;
          limits_.temporalPlaced = true;
          limits_.heightPlaced = true;
          placement_.dragTemporal = false;
          enable_after_lines(fx);
          placement_.placementStep = 1;
          break;
        case 3:
          limits_.nasalLeftX = offset(p.x, -half(limits_.nasalPx));
          limits_.nasalRightX = offset(p.x, half(limits_.nasalPx));
          placement_.placementArmed = false;
          placement_.placementStep = 1;
          // Only ZoneDiam is enabled here; the other zones are left as they are.
          if (limits_.markRadius != kNoLensMarks) fx.zones.diam = true;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return fx;
}

LimitsEffects LimitsMachine::place_lens_mark(Point p) {
  LimitsEffects fx;
  const int step = placement_.placementStep;
  // Reached when ZoneDiam is pressed right after a pair was placed, because zone_diam_pressed arms
  // step 1 without clearing the flag. That first release only restores the work copy and places no
  // mark.
  if (step == 1 && placement_.pairJustPlaced) {
    // The release after a pair only brings the work copy back.
    placement_.pairJustPlaced = false;
    fx.drawing.push_back(draw::show_picture(Surface::Photo, Surface::Work));
    return fx;
  }
  if (step != 1 && step != 2) return fx;
  const bool pictures = placement_.placementMode == kPlacePictures;
  // Half the picture's side, or the circle's radius; the mark must lie
  // strictly inside the photo.
  const double h = pictures ? double{limits_.lensPictureSide * 0.5f} : double{limits_.markRadius};
  // A rejected release changes nothing and leaves the placement armed. With radius 74, p.x must be
  // above 74 and below kPhotoWidth - 74.
  if (!(p.x - h > 0 && p.x + h < kPhotoWidth && p.y - h > 0 && p.y + h < kPhotoHeight)) return fx;
  // A picture mark is stored as its top-left corner, a circle mark as its centre.
  const Point mark = pictures ? Point{saturate_px(p.x - h), saturate_px(p.y - h)} : p;
  if (step == 1) {
    limits_.lens1X = mark.x;
    limits_.lens1Y = mark.y;
    placement_.placementStep = 2;
    // Towards the other eye.
    fx.pointer = pictures ? Point{saturate_px((kPhotoWidth + double{limits_.lensPictureSide}) * 0.5), mark.y}
                          : Point{kPhotoWidth - p.x, p.y};
    return fx;
  }
  limits_.lens2X = mark.x;
  limits_.lens2Y = mark.y;
  placement_.placementArmed = false;
  placement_.placementStep = 1;
  // Marks the pair as just placed, for the release that follows the next press on ZoneDiam.
  placement_.pairJustPlaced = true;
  fx.zones.temp = fx.zones.height = fx.zones.diam = true;
  limits_.lensMarksPlaced = true;
  placement_.dragLensMarks = false;
  return fx;
}

LimitsEffects LimitsMachine::zone_temp_pressed() {
  LimitsEffects fx;
  if (!limits_.temporalPlaced) return fx;
  placement_.placementMode = kPlaceTemporalNasal;
  // The drag starts with the pointer at the pair's middle and at pupil height, so an unmoved
  // release puts the pair back where it was.
  fx.pointer = Point{midway(limits_.temporalLeftX, limits_.temporalRightX), saturate_px(std::int64_t{call_.pupil1Y})};
  disable_all(fx.zones);
  limits_.temporalPlaced = false;
  placement_.dragTemporal = true;
  placement_.placementArmed = true;
  return fx;
}

LimitsEffects LimitsMachine::zone_height_pressed() {
  LimitsEffects fx;
  if (!limits_.heightPlaced) return fx;
  placement_.placementMode = kPlaceHeight;
  // The top plus half the height is the pair's middle, so an unmoved release leaves the height
  // lines in place.
  fx.pointer = between_pupils(offset(limits_.heightTopY, half(limits_.heightPx)));
  disable_all(fx.zones);
  limits_.heightPlaced = false;
  placement_.dragHeight = true;
  placement_.placementArmed = true;
  return fx;
}

LimitsEffects LimitsMachine::zone_diam_pressed() {
  LimitsEffects fx;
  if (!limits_.lensMarksPlaced) return fx;
  placement_.placementStep = 1;
  if (limits_.circle_marks()) {
    placement_.placementMode = kPlaceCircles;
  } else if (limits_.picture_marks()) {
    // The moving picture starts on the clean face, from the square saved
    // last.
    fx.drawing = plan_picture_drag_start(limits_, placement_, sizes_);
    placement_.placementMode = kPlacePictures;
  }
  // For pictures this is the first picture's top-left corner; for circles, the first centre.
  fx.pointer = Point{limits_.lens1X, limits_.lens1Y};
  disable_all(fx.zones);
  limits_.lensMarksPlaced = false;
  placement_.dragLensMarks = true;
  placement_.placementArmed = true;
  return fx;
}

void LimitsMachine::lens_pictures_requested() {
  placement_.pairJustPlaced = false;
  // Clearing the mark kind keeps ZoneDiam from being enabled until a valid answer sets the kind
  // again.
  limits_.markRadius = kNoLensMarks;
}

LimitsEffects LimitsMachine::lens_pictures_received(double sideMm) {
  LimitsEffects fx;
  // A side that is not finite or is negative is ignored and brings no effects. Otherwise the
  // background store's origin is reset before the drag start is planned.
  if (!std::isfinite(sideMm) || sideMm < 0.0) return fx;
  limits_.lensPictureSide = picture_side_px(sideMm, call_.mmPerPixel);
  placement_.backgroundX = 0;
  placement_.backgroundY = 0;
  fx.drawing = plan_picture_drag_start(limits_, placement_, sizes_);
  placement_.placementMode = kPlacePictures;
  placement_.placementStep = 1;
  fx.pointer = Point{kLeftHalfMiddleX, saturate_px(std::int64_t{call_.pupil1Y})};
  disable_all(fx.zones);
  placement_.placementArmed = true;
  // From here on, zones treat the marks as lens pictures.
  limits_.markRadius = kLensPictureMarks;
  return fx;
}

LimitsEffects LimitsMachine::made_to_measure_answered(std::string_view reply) {
  // An unreadable reply leaves the values from the last readable one.
  if (auto values = read_made_to_measure_reply(reply)) call_.madeToMeasureValues = *values;
  const auto& v = call_.madeToMeasureValues;
  const float height = v[1];
  const float nasal = v[3];
  const float temporal = v[4];  // the temporal width plus 10 mm
  if (temporal != 0.0f) {
    // The reply's temporal value holds 10 mm extra. 70 gives 60 mm, which is 299 pixels at 0.2.
    // The positions are zeroed, and shown() reads a zero right temporal position as no lines
    // stored.
    limits_.temporalPx = line_width_px(double{temporal} - 10.0, call_.mmPerPixel, kPhotoWidth);
    limits_.temporalLeftX = limits_.temporalRightX = 0;
  }
  if (height != 0.0f) {
    limits_.heightPx = line_width_px(height, call_.mmPerPixel, kPhotoHeight);
    limits_.heightTopY = limits_.heightBottomY = 0;
  }
  if (nasal != 0.0f) {
    limits_.nasalLeftX = limits_.nasalRightX = 0;
    limits_.nasalPx = line_width_px(nasal, call_.mmPerPixel, kPhotoWidth);
  }
  placement_.placementMode = kPlaceMadeToMeasure;
  // The first step is that of the first non-zero value: temporal gives 1, else height 2, else
  // nasal 3. When all three are zero, the step and the arming are left as they were.
  if (temporal != 0.0f) {
    placement_.placementStep = 1;
  } else if (height != 0.0f) {
    placement_.placementStep = 2;
  } else if (nasal != 0.0f) {
    placement_.placementStep = 3;
  }
  LimitsEffects fx;
  // Between the pupils and half the height below the first pupil, where the height pair would
  // centre.
  fx.pointer = between_pupils(offset(call_.pupil1Y, half(limits_.heightPx)));
  if (temporal != 0.0f || height != 0.0f || nasal != 0.0f) placement_.placementArmed = true;
  // Cleared on every answer, whatever the reply held.
  placement_.madeToMeasureFirstRun = false;
  return fx;
}

}  // namespace rudevi
