/*
 * Runs the eyebrow placement as a step machine over a PlacementState and draws nothing itself.
 * placement_release advances one step per release, storing X0, then the left, middle and right y.
 * At the last step it computes the code with eyebrow_code. placement_move returns only the preview
 * for the current step. Both return Segments and flags for the caller to draw. start_placement and
 * restart_placement only turn the placement on and rewind it to step 0. snap_to_steps and
 * eyebrow_code share step_of, so a 2 mm length of zero or less counts as one pixel.
 */
#include "drilledlens/eyebrow_placement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace rudevi {
namespace {

// A length below 1 becomes 1, so the snap's modulo and the digits' division never divide by zero.
int step_of(int twoMmPx) { return std::max(1, twoMmPx); }

std::vector<Segment> guides(int x, int y, const PlacementScale& s) {
  std::vector<Segment> lines;
  // With x=300, y=200, twentyMmPx=80 and fortyMmPx=160, the guides are at x=220, 300 and 380, each
  // running from y=40 to y=360.
  for (int gx : {x - s.twentyMmPx, x, x + s.twentyMmPx}) lines.push_back({gx, y - s.fortyMmPx, gx, y + s.fortyMmPx});
  return lines;
}

// The tick of mark `step` (1 left, 2 middle, 3 right) at height y.
Segment tick(int step, int X0, int y, const PlacementScale& s) {
  // The tick is horizontal, 2 x kTickHalfLength = 20 pixels long, and centred on the chosen guide.
  const int cx = step == 1 ? X0 - s.twentyMmPx : step == 2 ? X0 : X0 + s.twentyMmPx;
  return {cx - kTickHalfLength, y, cx + kTickHalfLength, y};
}

}  // namespace

PlacementScale placement_scale(const CallState& call) { return {call.twoMmPx, call.twentyMmPx, call.fortyMmPx}; }

int snap_to_steps(int y, int leftY, int twoMmPx) {
  // The difference is taken in long long so that two far-apart ints cannot overflow. Example,
  // leftY=200 and step 8. For y=213: dy=13, q=1, r=5, and 5 >= 4 gives q=2, so the result is 216.
  // For y=187 the result is 184.
  const long long dy = static_cast<long long>(y) - leftY;
  if (dy == 0) return y;
  const long long step = step_of(twoMmPx);
  const long long d = std::llabs(dy);
  long long q = d / step;
  const long long r = d % step;
  // A remainder of 0 is on a step already (only a one-pixel step halves to 0).
  if (r > 0 && r >= step / 2) ++q;
  const long long snapped = dy > 0 ? leftY + q * step : leftY - q * step;
  // A snapped value past the int range is clamped back into it.
  return static_cast<int>(
      std::clamp<long long>(snapped, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

EyebrowCodeDigits eyebrow_code(int leftY, int middleY, int rightY, int twoMmPx) {
  // Heights count up from the photo's bottom, so a smaller y is a higher mark. Example, step 8
  // with y of 200, 184 and 216: h is 296, 312 and 280. The middle mark is highest; the left digit
  // is 16/8 = 2 and the right digit is 32/8 = 4, giving code 204.
  const long long h[3] = {static_cast<long long>(kPlacementPhotoHeight) - leftY,
                          static_cast<long long>(kPlacementPhotoHeight) - middleY,
                          static_cast<long long>(kPlacementPhotoHeight) - rightY};
  int highest = h[0] > h[1] ? 0 : 1;
  if (h[2] > h[0] && h[2] > h[1]) highest = 2;
  const float step = static_cast<float>(step_of(twoMmPx));
  EyebrowCodeDigits out;
  for (int i = 0; i < 3; ++i) {
    if (i == highest) continue;
    const float steps = static_cast<float>(h[highest] - h[i]) / step;
    // The highest mark's digit stays at its default 0 because the loop skips it.
    out.digits[i] = steps >= 9.0f ? 9 : steps <= 0.0f ? 0 : static_cast<int>(steps);
  }
  out.code = 100 * out.digits[0] + 10 * out.digits[1] + out.digits[2];
  return out;
}

void start_placement(PlacementState& p, int eyebrowCode) {
  // PlacedCode returns to the committed code until a new placement finishes.
  p.PlacedCode = eyebrowCode;
  restart_placement(p);
}

void restart_placement(PlacementState& p) {
  // X0 and the three y values are kept, and each is overwritten only when its step is released
  // again.
  p.on = 1;
  p.step = 0;
}

MoveFeedback placement_move(const PlacementState& p, int x, int y, const PlacementScale& scale) {
  MoveFeedback f;
  if (!p.on) return f;
  // Once the placement is finished, a move only brings the pointer back.
  if (p.step >= kPlacementDone) {
    f.pointer = PointerChange::Show;
    return f;
  }
  f.pointer = PointerChange::Hide;
  if (p.step == 0) {
    f.guidesOnCleanFace = true;
    f.lines = guides(x, y, scale);
  } else {
    // The left mark previews at the raw y, as its release stores it. The middle and right marks
    // preview snapped, so the tick lands where the release will put it.
    const int shown_y = p.step == 1 ? y : snap_to_steps(y, p.leftY, scale.twoMmPx);
    f.repaintPhoto = true;
    f.lines.push_back(tick(p.step, p.X0, shown_y, scale));
  }
  return f;
}

ReleaseEffect placement_release(PlacementState& p, int x, int y, const PlacementScale& scale) {
  ReleaseEffect e;
  // Releases are ignored while no placement is on, or at a step outside 0 to 3, so a finished
  // placement stays finished.
  if (!p.on || p.step < 0 || p.step >= kPlacementDone) return e;
  switch (p.step) {
    case 0:
      // Only x is kept at step 0; y merely places the guides drawn.
      p.X0 = x;
      e.linesIntoPhoto = guides(x, y, scale);
      break;
    case 1:
      p.leftY = y;
      e.linesIntoPhoto.push_back(tick(1, p.X0, p.leftY, scale));
      break;
    case 2:
      p.middleY = snap_to_steps(y, p.leftY, scale.twoMmPx);
      e.linesIntoPhoto.push_back(tick(2, p.X0, p.middleY, scale));
      break;
    case 3: {
      p.rightY = snap_to_steps(y, p.leftY, scale.twoMmPx);
      e.linesIntoPhoto.push_back(tick(3, p.X0, p.rightY, scale));
      const EyebrowCodeDigits code = eyebrow_code(p.leftY, p.middleY, p.rightY, scale.twoMmPx);
      p.digits = code.digits;
      p.PlacedCode = code.code;
      e.finished = true;
      break;
    }
  }
  // Each accepted release moves to the next step; after step 3 the step reaches kPlacementDone
  // (4).
  ++p.step;
  return e;
}

}  // namespace rudevi
