// The eyebrow code placed on the photo of the selection form: one click
// sets the three vertical guides 20 mm apart, three more mark the eyebrow
// on the left, middle and right guide; the middle and right marks snap to
// 2 mm steps from the left one, and each digit of the code counts the
// 2 mm steps by which its mark lies below the highest one.
//
// The placement's values are module values: a placement left unfinished in
// one selection form goes on in the next at the same step.
#pragma once

#include <array>
#include <vector>

#include "drilledlens/call_state.h"

namespace rudevi {

inline constexpr int kPlacementPhotoHeight = 496;  // heights are taken from the photo's bottom
inline constexpr int kTickHalfLength = 10;
// Where the pointer goes when a placement starts: the photo's middle, in
// the form's client coordinates.
inline constexpr int kPlacementStartX = 296;
inline constexpr int kPlacementStartY = 248;
inline constexpr int kPlacementDone = 4;

struct PlacementState {
  int PlacedCode = 999;  // the code that OK commits as EyebrowCode
  int on = 0;            // 1 from the first start of a placement on
  int step = 0;          // 0 guides, 1 left, 2 middle, 3 right mark; 4 finished
  int X0 = 0;            // x of the middle guide
  int leftY = 0;
  int middleY = 0;              // snapped
  int rightY = 0;               // snapped
  std::array<int, 3> digits{};  // left, middle, right
};

// The lengths in photo pixels that the placement uses.
struct PlacementScale {
  int twoMmPx = 0;     // the step of the snap and of the digits
  int twentyMmPx = 0;  // between the guides
  int fortyMmPx = 0;   // half a guide's length
};
PlacementScale placement_scale(const CallState& call);

// A line from (x1, y1) to (x2, y2) in photo pixels, drawn white.
struct Segment {
  int x1, y1, x2, y2;
  bool operator==(const Segment& o) const { return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2; }
};

// y snapped to whole 2 mm steps from leftY, a remainder of half a step or
// more rounding away from it. A step below one pixel (a photo of more than
// 2 mm per pixel) counts as one pixel, where every y is already on a step.
int snap_to_steps(int y, int leftY, int twoMmPx);

struct EyebrowCodeDigits {
  std::array<int, 3> digits{};  // left, middle, right; each 0 to 9
  int code = 0;                 // 100 x left + 10 x middle + right
};

// The code of the three marks. The highest mark (the middle one on a tie
// with the left, the right one only when strictly above both) has digit 0;
// each other digit is the truncated number of 2 mm steps below it, at most 9
// so that it never carries into the next digit.
EyebrowCodeDigits eyebrow_code(int leftY, int middleY, int rightY, int twoMmPx);

// BSourcilsClick: a new placement from its first step; PlacedCode back to
// the committed code.
void start_placement(PlacementState& p, int eyebrowCode);
// BitBtn2Click: the same without touching PlacedCode.
void restart_placement(PlacementState& p);

enum class PointerChange { None, Hide, Show };

// What a move of the pointer over the photo shows.
struct MoveFeedback {
  PointerChange pointer = PointerChange::None;
  // Step 0: the work copy takes the clean face, the lines are drawn into it
  // and the photo shows it, so the guides follow the pointer.
  bool guidesOnCleanFace = false;
  // Steps 1 to 3: the photo is repainted and the lines drawn over it on the
  // form, to vanish at the next repaint.
  bool repaintPhoto = false;
  std::vector<Segment> lines;
};

// IPMouseMove at photo point (x, y); nothing while no placement is on.
MoveFeedback placement_move(const PlacementState& p, int x, int y, const PlacementScale& scale);

// What a release of the button over the photo leaves.
struct ReleaseEffect {
  std::vector<Segment> linesIntoPhoto;  // drawn with a white pen into the photo
  bool finished = false;                // the last mark: pointer back, PlacedCode is the new code, shown in Label1
};

// IPMouseUp at photo point (x, y): advances the placement by one step;
// nothing while no placement is on or once it is finished.
ReleaseEffect placement_release(PlacementState& p, int x, int y, const PlacementScale& scale);

}  // namespace rudevi
