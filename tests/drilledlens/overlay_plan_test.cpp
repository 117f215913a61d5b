/*
 * Checks the drawing plans that stretch_lenses, redraw_photo and build_mask return, each a
 * sequence of Op variants. Describe turns each op into one text line, and describe collects those
 * lines in plan order, so a test compares both the content and the order of the steps. pair_box
 * and fitted supply a default lens box and a fitted state, and a default-constructed FittingState
 * serves as the unfitted case.
 */
#include "drilledlens/overlay_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace plan = rudevi::plan;
using Lines = std::vector<std::string>;

// Returns the enumerator's own spelling so plan lines read like the expected lists; "?" covers a
// value the switch does not name.
const char* name(plan::Surface s) {
  switch (s) {
    case plan::Surface::CleanFace:
      return "CleanFace";
    case plan::Surface::Photo:
      return "Photo";
    case plan::Surface::LensLeft:
      return "LensLeft";
    case plan::Surface::LensRight:
      return "LensRight";
    case plan::Surface::StretchedLeft:
      return "StretchedLeft";
    case plan::Surface::StretchedRight:
      return "StretchedRight";
    case plan::Surface::LimitsLeft:
      return "LimitsLeft";
    case plan::Surface::LimitsRight:
      return "LimitsRight";
    case plan::Surface::MaskLeft:
      return "MaskLeft";
    case plan::Surface::MaskRight:
      return "MaskRight";
    case plan::Surface::Mask:
      return "Mask";
  }
  return "?";
}

// Any Rop other than SrcCopy prints as MergePaint, so these tests tell only those two apart.
const char* name(plan::Rop r) { return r == plan::Rop::SrcCopy ? "SrcCopy" : "MergePaint"; }

// Writes a Rect as "(x,y wxh)", for example (0,0 592x496).
std::string show(const plan::Rect& r) {
  return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height) + ")";
}

// One line per operation, written the way the expected plans below are.
struct Describe {
  std::string operator()(const plan::Resize& o) const {
    return std::string("Resize ") + name(o.target) + " " + std::to_string(o.width) + "x" + std::to_string(o.height);
  }
  std::string operator()(const plan::CopyPicture& o) const {
    return std::string("Copy ") + name(o.source) + " -> " + name(o.target);
  }
  std::string operator()(const plan::Blit& o) const {
    return std::string("Blit ") + name(o.source) + " " + show(o.from) + " -> " + name(o.target) + " at " +
           std::to_string(o.x) + "," + std::to_string(o.y) + " " + name(o.rop);
  }
  std::string operator()(const plan::Stretch& o) const {
    return std::string("Stretch ") + name(o.source) + " " + show(o.from) + " -> " + name(o.target) + " " + show(o.to) +
           " " + name(o.rop);
  }
  std::string operator()(const plan::Line& o) const {
    return std::string("Line ") + name(o.target) + " (" + std::to_string(o.x0) + "," + std::to_string(o.y0) + ")-(" +
           std::to_string(o.x1) + "," + std::to_string(o.y1) + ")";
  }
  std::string operator()(const plan::Ellipse& o) const {
    return std::string("Ellipse ") + name(o.target) + " (" + std::to_string(o.left) + "," + std::to_string(o.top) +
           ")-(" + std::to_string(o.right) + "," + std::to_string(o.bottom) + ")";
  }
  std::string operator()(const plan::FillWhite& o) const {
    return std::string("FillWhite ") + name(o.target) + " " + show(o.area);
  }
  std::string operator()(const plan::Invert& o) const {
    return std::string("Invert ") + name(o.target) + " " + show(o.area);
  }
  // The fields print as x0,x1,y0,y1, not pairwise as Line does; so "0,200,0,199" spans x 0 to 200
  // and y 0 to 199.
  std::string operator()(const plan::FillPoly& o) const {
    return std::string("FillPoly ") + name(o.target) + " " + std::to_string(o.x0) + "," + std::to_string(o.x1) + "," +
           std::to_string(o.y0) + "," + std::to_string(o.y1);
  }
  std::string operator()(const plan::Refresh&) const { return "Refresh"; }
};

Lines describe(const plan::Plan& p) {
  Lines out;
  // std::visit calls the Describe overload that matches the op's alternative.
  for (const plan::Op& op : p) out.push_back(std::visit(Describe{}, op));
  return out;
}

// With the defaults the right box starts at x + width + spacing = 30 + 140 + 20 = 190, as
// kRightLens shows.
rudevi::LensBox pair_box(int x = 30, int y = 194, int w = 140, int h = 140, int s = 20) {
  rudevi::LensBox b;
  b.x = x;
  b.y = y;
  b.width = w;
  b.height = h;
  b.spacing = s;
  return b;
}

// Both lens pictures have set sizes here; the default sizes differ so that a swapped source
// rectangle would show.
rudevi::FittingState fitted(rudevi::PictureSize left = {200, 200}, rudevi::PictureSize right = {190, 210}) {
  rudevi::FittingState f;
  f.lensShown = true;
  f.firstFitPending = false;
  f.leftPicture = left;
  f.rightPicture = right;
  return f;
}

// The face is 592x496; kLeftLens and kRightLens are the merges that end every redraw of a fitted
// pair.
const rudevi::PictureSize kFace{592, 496};
const std::string kLeftLens = "Blit StretchedLeft (0,0 140x140) -> Photo at 30,194 MergePaint";
const std::string kRightLens = "Blit StretchedRight (0,0 140x140) -> Photo at 190,194 MergePaint";

// Each lens picture gets its own work picture resized to the box, left first, then right. The
// source rectangle is each picture's own full size, so 300x100 and 280x90 both shrink to 150x50.
TEST(StretchLenses, BothPicturesIntoWorkPicturesOfTheBoxSize) {
  const auto p = plan::stretch_lenses(pair_box(30, 194, 150, 50), fitted({300, 100}, {280, 90}));
  EXPECT_EQ(
      describe(p),
      (Lines{"Resize StretchedLeft 150x50", "Stretch LensLeft (0,0 300x100) -> StretchedLeft (0,0 150x50) SrcCopy",
             "Resize StretchedRight 150x50", "Stretch LensRight (0,0 280x90) -> StretchedRight (0,0 150x50) SrcCopy"}));
}

// An unfitted state, or a box of zero height or zero width, gives an empty plan.
TEST(StretchLenses, NothingWithoutALensOrWithAnEmptyBox) {
  EXPECT_TRUE(plan::stretch_lenses(pair_box(), rudevi::FittingState{}).empty());
  EXPECT_TRUE(plan::stretch_lenses(pair_box(30, 194, 140, 0), fitted()).empty());
  EXPECT_TRUE(plan::stretch_lenses(pair_box(30, 194, 0, 140), fitted()).empty());
}

// A full redraw (fifth argument true) blits the clean face, clipped to the face's own size, then
// merges both lenses and refreshes.
TEST(RedrawPhoto, FullFaceThenTheTwoLensesMerged) {
  const rudevi::TechnicalLimits limits;
  EXPECT_EQ(describe(plan::redraw_photo(pair_box(), fitted(), limits, kFace, true)),
            (Lines{"Blit CleanFace (0,0 592x496) -> Photo at 0,0 SrcCopy", kLeftLens, kRightLens, "Refresh"}));
  // A face smaller than the photo area is copied at its own size.
  EXPECT_EQ(describe(plan::redraw_photo(pair_box(), fitted(), limits, {400, 300}, true))[0],
            "Blit CleanFace (0,0 400x300) -> Photo at 0,0 SrcCopy");
  // With an odd spacing the right box starts one pixel further.
  EXPECT_EQ(describe(plan::redraw_photo(pair_box(30, 194, 140, 140, 21), fitted(), limits, kFace, true))[2],
            "Blit StretchedRight (0,0 140x140) -> Photo at 191,194 MergePaint");
  // Nothing fitted: the face only.
  EXPECT_EQ(describe(plan::redraw_photo(pair_box(), rudevi::FittingState{}, limits, kFace, true)),
            (Lines{"Blit CleanFace (0,0 592x496) -> Photo at 0,0 SrcCopy", "Refresh"}));
}

// A drag step (fifth argument false) copies back only a band of the face around bandY and then
// redraws both lenses in full. At 10 the band would start at -15, so it is clipped to 0 and keeps
// 175 rows. At 400 it starts at 375, and only 496 - 375 = 121 rows remain. At 700 the band starts
// at 675, past the face, so no face blit is made.
TEST(RedrawPhoto, ADragStepRestoresTheBandAroundTheLastDrawnTop) {
  struct Row {
    const char* name;
    int bandY;
    const char* face;
  };
  // Height 140: the band runs from bandY - 25 over 190 rows, clipped to the face.
  const Row rows[] = {
      {"middle", 194, "Blit CleanFace (0,169 592x190) -> Photo at 0,169 SrcCopy"},
      {"near the top", 10, "Blit CleanFace (0,0 592x175) -> Photo at 0,0 SrcCopy"},
      {"near the bottom", 400, "Blit CleanFace (0,375 592x121) -> Photo at 0,375 SrcCopy"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(describe(plan::redraw_photo(pair_box(), fitted(), {}, kFace, false, r.bandY)),
              (Lines{r.face, kLeftLens, kRightLens, "Refresh"}));
  }
  // A band wholly outside the face copies nothing.
  EXPECT_EQ(describe(plan::redraw_photo(pair_box(), fitted(), {}, kFace, false, 700)),
            (Lines{kLeftLens, kRightLens, "Refresh"}));
}

// All six limit lines fall inside the 592x496 face.
rudevi::TechnicalLimits lines_placed() {
  rudevi::TechnicalLimits l;
  l.heightTopY = 150;
  l.heightBottomY = 250;
  l.temporalLeftX = 200;
  l.temporalRightX = 300;
  l.nasalLeftX = 240;
  l.nasalRightX = 260;
  return l;
}

// With the overlay on, the face is copied whole as a picture rather than blitted. The two height
// lines then span the full width and the four vertical lines the full height. Note the nasal
// order: right (260) comes before left (240).
TEST(RedrawPhoto, TheLimitLinesOnAFreshFace) {
  rudevi::FittingState f = fitted();
  f.limitsOverlayOn = true;
  const Lines expected{"Copy CleanFace -> Photo",
                       "Line Photo (0,150)-(592,150)",
                       "Line Photo (0,250)-(592,250)",
                       "Line Photo (200,0)-(200,496)",
                       "Line Photo (300,0)-(300,496)",
                       "Line Photo (260,0)-(260,496)",
                       "Line Photo (240,0)-(240,496)",
                       kLeftLens,
                       kRightLens,
                       "Refresh"};
  EXPECT_EQ(describe(plan::redraw_photo(pair_box(), f, lines_placed(), kFace, true)), expected);
  // A drag step redraws the whole face when the limits are shown.
  EXPECT_EQ(describe(plan::redraw_photo(pair_box(), f, lines_placed(), kFace, false, 194)), expected);
}

// An overlay that is off ignores placed limits. With the overlay on, height lines alone still give
// the plain plan, whereas the next test draws limits once a mark radius is set.
TEST(RedrawPhoto, NoLimitsWhenTheOverlayIsOffOrHasOnlyHeightLines) {
  const Lines plain{"Blit CleanFace (0,0 592x496) -> Photo at 0,0 SrcCopy", kLeftLens, kRightLens, "Refresh"};
  EXPECT_EQ(describe(plan::redraw_photo(pair_box(), fitted(), lines_placed(), kFace, true)), plain);
  rudevi::FittingState on = fitted();
  on.limitsOverlayOn = true;
  rudevi::TechnicalLimits heights;
  heights.heightTopY = 150;
  heights.heightBottomY = 250;
  EXPECT_EQ(describe(plan::redraw_photo(pair_box(), on, heights, kFace, true)), plain);
}

// Each circle's bounding box is its mark plus or minus the radius: 150 - 40 = 110 and 240 - 40 =
// 200, up to 190 and 280. The unset line positions come out at 0 here.
TEST(RedrawPhoto, CirclesAroundTheLensMarks) {
  rudevi::FittingState f = fitted();
  f.limitsOverlayOn = true;
  rudevi::TechnicalLimits l;
  l.markRadius = 40.0f;
  l.lens1X = 150;
  l.lens1Y = 240;
  l.lens2X = 442;
  l.lens2Y = 240;
  EXPECT_EQ(describe(plan::redraw_photo(pair_box(), f, l, kFace, true)),
            (Lines{"Copy CleanFace -> Photo", "Line Photo (0,0)-(592,0)", "Line Photo (0,0)-(592,0)",
                   "Line Photo (0,0)-(0,496)", "Line Photo (0,0)-(0,496)", "Line Photo (0,0)-(0,496)",
                   "Line Photo (0,0)-(0,496)", "Ellipse Photo (110,200)-(190,280)", "Ellipse Photo (402,200)-(482,280)",
                   kLeftLens, kRightLens, "Refresh"}));
}

// A negative markRadius draws no circles. The 100.7 side is truncated to a 100-pixel square placed
// at each lens mark. The plan holds the copy, six lines, two stretches, two lens merges and the
// refresh: 12 steps.
TEST(RedrawPhoto, LensPicturesMergedIntoTheirSquares) {
  rudevi::FittingState f = fitted();
  f.limitsOverlayOn = true;
  rudevi::TechnicalLimits l = lines_placed();
  l.markRadius = -1.0f;
  l.lensPictureSide = 100.7f;
  l.lens1X = 150;
  l.lens1Y = 190;
  l.lens2X = 346;
  l.lens2Y = 190;
  const Lines p = describe(plan::redraw_photo(pair_box(), f, l, kFace, true));
  ASSERT_EQ(p.size(), 12u);
  EXPECT_EQ(p[7], "Stretch LimitsLeft (0,0 257x257) -> Photo (150,190 100x100) MergePaint");
  EXPECT_EQ(p[8], "Stretch LimitsRight (0,0 257x257) -> Photo (346,190 100x100) MergePaint");
  EXPECT_EQ(p[9], kLeftLens);
  // A side below 1 stretches nothing.
  l.lensPictureSide = 0.5f;
  // Dropping the two stretches leaves 10 steps.
  EXPECT_EQ(describe(plan::redraw_photo(pair_box(), f, l, kFace, true)).size(), 10u);
}

// Lines outside the face are clamped to one pixel beyond its edge: y -7000 becomes -1, x 100000
// becomes 592 + 1 = 593, and the smallest int becomes -1.
TEST(RedrawPhoto, FarLinesStayOffThePhoto) {
  rudevi::FittingState f = fitted();
  f.limitsOverlayOn = true;
  rudevi::TechnicalLimits l = lines_placed();
  l.temporalRightX = 100000;
  l.heightTopY = -7000;
  // Written as a subtraction because the literal 2147483648 does not fit in an int.
  l.nasalLeftX = -2147483647 - 1;
  const Lines p = describe(plan::redraw_photo(pair_box(), f, l, kFace, true));
  // In the drawing order, p[1] is the top height line, p[4] the temporal right line and p[6] the
  // nasal left line.
  EXPECT_EQ(p[1], "Line Photo (0,-1)-(592,-1)");
  EXPECT_EQ(p[4], "Line Photo (593,0)-(593,496)");
  EXPECT_EQ(p[6], "Line Photo (-1,0)-(-1,496)");
}

// Each lens picture is copied into its mask picture, then filled with a polygon from 0 to the
// width and from 0 to the height minus one. The 592x496 mask is filled white; no face size is
// passed to build_mask. Each mask picture is stretched into its box, the right one at 30 + 140 +
// 21 = 191. Finally the whole mask is inverted.
TEST(BuildMask, FilledLensesStretchedIntoTheBoxesThenInverted) {
  EXPECT_EQ(describe(plan::build_mask(pair_box(30, 194, 140, 140, 21), fitted({200, 200}, {190, 210}))),
            (Lines{"Copy LensLeft -> MaskLeft", "FillPoly MaskLeft 0,200,0,199", "Copy LensRight -> MaskRight",
                   "FillPoly MaskRight 0,190,0,209", "Resize Mask 592x496", "FillWhite Mask (0,0 592x496)",
                   "Stretch MaskLeft (0,0 200x200) -> Mask (30,194 140x140) SrcCopy",
                   "Stretch MaskRight (0,0 190x210) -> Mask (191,194 140x140) SrcCopy", "Invert Mask (0,0 592x496)"}));
}

// No plan is made unless the state is fitted and both pictures have a non-zero width and height.
TEST(BuildMask, NothingWithoutFittedPictures) {
  EXPECT_TRUE(plan::build_mask(pair_box(), rudevi::FittingState{}).empty());
  EXPECT_TRUE(plan::build_mask(pair_box(), fitted({0, 0}, {10, 10})).empty());
  EXPECT_TRUE(plan::build_mask(pair_box(), fitted({10, 10}, {10, 0})).empty());
}

}  // namespace
