/*
 * Tests ComparisonSession, which holds the four variants of one call and tells the form what to do
 * at each event. select returns a plan: which photo file to save, which zones to restore and
 * whether to show. show_current then clamps the frame and returns the zones to back up and draw.
 * step applies a button and returns the zones to restore along with the new redraw, and confirm
 * and written_back end the call. The session keeps the zones it last drew, so each restore names
 * the place of the previous drawing.
 */
#include "dialogs/versalis/comparison_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "tests/dialogs/comparison_printers.h"

namespace {

using versalis::CallArguments;
using versalis::ComparisonSession;
using versalis::LensZones;
using versalis::PictureSize;

// Fills variant index 0 to 3 of the call; name and label may be null.
void set_variant(CallArguments& args, int index, const char* name, const char* label, float a, float x, float y,
                 float b, float c) {
  const auto i = static_cast<std::size_t>(index);
  args.names[i] = name;
  args.labels[i] = label;
  args.a[i] = a;
  args.x[i] = x;
  args.y[i] = y;
  args.b[i] = b;
  args.c[i] = c;
}

// Variant 1 in the middle (zones 80 x 40 at 100,150 and 200,150), variant 2
// without a name, variant 3 passed partly outside the photo (180 + 50 wide,
// 60 high at 500,480), variant 4 sized for the millimetre example of the dialog's texts.
CallArguments four_variants(std::int32_t initial = 1) {
  // At 0.2 mm per pixel, variant 1's 80-pixel lens becomes 16 mm.
  CallArguments args;
  args.mm_per_pixel = 0.2f;
  args.language_name = "ALLEMAND";
  args.initial_variant = initial;
  set_variant(args, 0, "Ronde", "Essai 1", 20.0f, 100.0f, 150.0f, 80.0f, 40.0f);
  set_variant(args, 1, nullptr, nullptr, 12.9f, 7.5f, 8.25f, 30.0f, 20.0f);
  set_variant(args, 2, "Carree", "Essai 3", 30.0f, 500.0f, 480.0f, 100.0f, 60.0f);
  set_variant(args, 3, "Ovale", "Essai 4", 20.0f, 40.0f, 100.0f, 250.0f, 100.0f);
  return args;
}

// Right lens at 100 + 20 + 80 = 200, left lens at x = 100, both 80 x 40.
const LensZones kVariant1Zones{{200, 150, 80, 40}, {100, 150, 80, 40}};
// x pulled to 592 - 230 = 362, y to 496 - 60 = 436.
const LensZones kVariant3Zones{{492, 436, 100, 60}, {362, 436, 100, 60}};

// Selects a variant and shows it as the form would, with lens pictures of
// the given sizes.
std::optional<versalis::RedrawPlan> select_and_show(ComparisonSession& s, int number, PictureSize right = {40, 20},
                                                    PictureSize left = {38, 21}) {
  // A plan without show means nothing is drawn, so show_current is skipped and the helper gives
  // nothing.
  const auto plan = s.select(number);
  if (!plan.show) return std::nullopt;
  return s.show_current(right, left);
}

TEST(ComparisonSession, TheCallsValuesAreCopiedAndTruncated) {
  // A null name and label become empty strings, and such a variant's exists() is false. Floats are
  // truncated toward zero: 12.9, 7.5 and 8.25 give 12, 7 and 8.
  const ComparisonSession s(four_variants());
  EXPECT_EQ(s.variant(0).name, "Ronde");
  EXPECT_EQ(s.variant(0).label, "Essai 1");
  EXPECT_EQ(s.variant(1).name, "");
  EXPECT_EQ(s.variant(1).label, "");
  EXPECT_FALSE(s.variant(1).exists());
  EXPECT_EQ(s.variant(1).geometry.a, 12);
  EXPECT_EQ(s.variant(1).geometry.x, 7);
  EXPECT_EQ(s.variant(1).geometry.y, 8);
  EXPECT_EQ(s.labels().height, "H\xf6he (mm) :");
  EXPECT_EQ(s.mm_per_pixel(), 0.2f);
  EXPECT_FALSE(s.repositioning());
}

TEST(ComparisonSession, AMissingLanguageNameIsFrench) {
  CallArguments args = four_variants();
  args.language_name = nullptr;
  // A null language name gives one width label. The other name changes the width label but keeps
  // the same bridge label text.
  EXPECT_EQ(ComparisonSession(args).labels().width, "Largeur (mm) :");
  args.language_name = "ANGLAIS";
  EXPECT_EQ(ComparisonSession(args).labels().width, "Width (mm) :");
  EXPECT_EQ(ComparisonSession(args).labels().bridge, "Ecart Nez (mm) :");
}

TEST(ComparisonSession, TheSetUpSelectsTheInitialVariantAndSavesTheUntouchedPhotoFirst) {
  ComparisonSession s(four_variants(1));
  ASSERT_EQ(s.initial_selection(), 1);
  // The first selection saves the variant's photo file before anything is drawn on it, and it has
  // nothing to restore.
  const auto plan = s.select(1);
  EXPECT_EQ(plan.save_photo_to, "..\\Images\\Photovt1.Bmp");
  EXPECT_EQ(plan.restore, std::nullopt);
  EXPECT_TRUE(plan.show);

  // Backup and target zones match at first, and each lens is drawn from the size passed for it.
  const auto redraw = s.show_current({40, 20}, {38, 21});
  ASSERT_TRUE(redraw);
  EXPECT_EQ(redraw->backup, kVariant1Zones);
  EXPECT_EQ(redraw->target, kVariant1Zones);
  // Each picture is drawn from its own size.
  EXPECT_EQ(redraw->right_source, (PictureSize{40, 20}));
  EXPECT_EQ(redraw->left_source, (PictureSize{38, 21}));
  // r is set at show time as c over b: 40 / 80 = 0.5.
  EXPECT_EQ(s.variant(0).r, 0.5);
  EXPECT_EQ(s.caption(), "Essai 1 Ronde");
  // The texts are pixels times the scale: bridge 20 x 0.2 = 4, width 16 and height 8. The
  // separator appears only when there is a fraction.
  const auto texts = s.edit_texts(',');
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->bridge, "4");  // 20 px x 0.2
  EXPECT_EQ(texts->width, "16");
  EXPECT_EQ(texts->height, "8");
}

TEST(ComparisonSession, AnInitialVariantOutside1To4SelectsNothingAndIsReturnedUnchanged) {
  // Any number outside 1 to 4, including the 32-bit extremes, leaves no current variant, so
  // nothing can be shown, stepped or written as text. confirm saves no variant photo but still
  // names the confirmed one. result gives the number back as it was passed.
  const std::int32_t initials[] = {0, 5, -7, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max()};
  for (std::int32_t initial : initials) {
    SCOPED_TRACE(initial);
    ComparisonSession s(four_variants(initial));
    EXPECT_EQ(s.initial_selection(), std::nullopt);
    EXPECT_EQ(s.current_index(), std::nullopt);
    EXPECT_EQ(s.step(versalis::kMoveUp), std::nullopt);
    EXPECT_EQ(s.show_current({1, 1}, {1, 1}), std::nullopt);
    EXPECT_EQ(s.edit_texts('.'), std::nullopt);
    const auto confirm = s.confirm();
    EXPECT_EQ(confirm.save_photo_to, std::nullopt);
    EXPECT_EQ(confirm.confirmed_photo, "..\\Images\\Photoct.Bmp");
    EXPECT_EQ(s.result(), initial);
  }
}

TEST(ComparisonSession, AFirstThumbnailClickAfterNoInitialVariantRestoresNothing) {
  ComparisonSession s(four_variants(0));
  // With nothing drawn before, the first click has no photo to save and no zones to restore, and
  // result becomes the clicked number.
  const auto plan = s.select(3);
  EXPECT_EQ(plan.save_photo_to, std::nullopt);
  EXPECT_EQ(plan.restore, std::nullopt);
  EXPECT_TRUE(plan.show);
  EXPECT_EQ(s.result(), 3);
}

TEST(ComparisonSession, SwitchingSavesTheDrawnPhotoThenRestoresTheZonesWhereTheyWereSaved) {
  ComparisonSession s(four_variants(1));
  ASSERT_TRUE(select_and_show(s, 1));
  // Leaving a shown variant saves the drawn photo to that variant's own file and restores the
  // zones backed up when it was drawn.
  const auto plan = s.select(3);
  EXPECT_EQ(plan.save_photo_to, "..\\Images\\Photovt1.Bmp");
  EXPECT_EQ(plan.restore, kVariant1Zones);
  ASSERT_TRUE(plan.show);
  const auto redraw = s.show_current({40, 20}, {40, 20});
  ASSERT_TRUE(redraw);
  // Passed partly outside: pulled inside at the first redraw.
  EXPECT_EQ(redraw->backup, kVariant3Zones);
  // The pulled-in place is stored in the variant itself, and frame_box reports a box that ends at
  // the photo's corner, 592 by 496.
  EXPECT_EQ(s.variant(2).geometry.x, 362);
  EXPECT_EQ(s.variant(2).geometry.y, 436);
  EXPECT_EQ(s.frame_box(), (versalis::FrameBox{362, 436, 592, 496}));
  EXPECT_EQ(s.result(), 3);
}

TEST(ComparisonSession, AVariantWithoutNameRemovesTheLensesAndAllowsNoStep) {
  ComparisonSession s(four_variants(1));
  ASSERT_TRUE(select_and_show(s, 1));
  // Switching to the nameless variant still saves and restores for variant 1, but shows nothing.
  const auto to_empty = s.select(2);
  EXPECT_EQ(to_empty.save_photo_to, "..\\Images\\Photovt1.Bmp");
  EXPECT_EQ(to_empty.restore, kVariant1Zones);
  EXPECT_FALSE(to_empty.show);
  EXPECT_EQ(s.show_current({40, 20}, {40, 20}), std::nullopt);
  // With no frame on the photo, every button code is refused.
  for (int code = 1; code <= 10; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(s.step(code), std::nullopt);
  }
  EXPECT_EQ(s.caption(), std::nullopt);
  EXPECT_EQ(s.edit_texts('.'), std::nullopt);

  // The zones were put back once; leaving the empty variant pastes nothing.
  const auto from_empty = s.select(1);
  EXPECT_EQ(from_empty.save_photo_to, "..\\Images\\Photovt2.Bmp");
  EXPECT_EQ(from_empty.restore, std::nullopt);
  EXPECT_TRUE(from_empty.show);
}

TEST(ComparisonSession, AVariantMovedAndLeftIsShownWhereItWasLeft) {
  ComparisonSession s(four_variants(1));
  ASSERT_TRUE(select_and_show(s, 1));
  // Five steps right and three up move variant 1 to x 105, y 147.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(s.step(versalis::kMoveRight));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.step(versalis::kMoveUp));
  ASSERT_TRUE(select_and_show(s, 4));
  // Selecting variant 1 again draws the frame where the steps left it, not where the call placed
  // it.
  const auto back = s.select(1);
  EXPECT_EQ(back.save_photo_to, "..\\Images\\Photovt4.Bmp");
  const auto redraw = s.show_current({40, 20}, {40, 20});
  ASSERT_TRUE(redraw);
  const LensZones moved{{205, 147, 80, 40}, {105, 147, 80, 40}};
  EXPECT_EQ(redraw->backup, moved);
  // Confirming saves to the file of the variant now current.
  EXPECT_EQ(s.confirm().save_photo_to, "..\\Images\\Photovt1.Bmp");
}

TEST(ComparisonSession, AStepRestoresTheOldZonesAndRedrawsAtTheNewPlace) {
  ComparisonSession s(four_variants(1));
  ASSERT_TRUE(select_and_show(s, 1, {40, 20}, {38, 21}));
  const auto step = s.step(versalis::kMoveUp);
  ASSERT_TRUE(step);
  // A step first restores the zones of the previous drawing. It then backs up and draws at the new
  // place, using the picture sizes from the last show_current.
  EXPECT_EQ(step->restore, kVariant1Zones);
  const LensZones up{{200, 149, 80, 40}, {100, 149, 80, 40}};
  EXPECT_EQ(step->redraw.backup, up);
  EXPECT_EQ(step->redraw.target, up);
  EXPECT_EQ(step->redraw.right_source, (PictureSize{40, 20}));
  EXPECT_EQ(step->redraw.left_source, (PictureSize{38, 21}));
  // A move changes none of the edit fields.
  EXPECT_EQ(step->edits, versalis::EditsToUpdate{});

  // A refused or unknown step changes nothing: the next restore is still
  // the last drawn place.
  EXPECT_EQ(s.step(0), std::nullopt);
  EXPECT_EQ(s.step(11), std::nullopt);
  EXPECT_EQ(s.select(1).restore, up);
}

TEST(ComparisonSession, SizeStepsShowTheWidthRoundedByQuarters) {
  // 250 px at 0.2 mm; each size step adds a pixel, moves x back one and
  // takes c = trunc(b x 0.4).
  ComparisonSession s(four_variants(4));
  ASSERT_TRUE(select_and_show(s, 4));
  // r is 100 / 250 = 0.4, and 250 x 0.2 gives 50 mm.
  EXPECT_EQ(s.edit_texts(',')->width, "50");
  struct Row {
    std::int64_t b, c, x;
    const char* width;
    const char* height;
  };
  // The width text moves in half millimetres: 50.2 shows 50, 50.4 and 50.6 show 50,5, and 50.8
  // shows 51. c first reaches 101 at b = 253, since trunc(101.2) = 101.
  const Row rows[] = {
      {251, 100, 39, "50", "20"},    // 50.2
      {252, 100, 38, "50,5", "20"},  // 50.4
      {253, 101, 37, "50,5", "20"},  // 50.6; 20.2
      {254, 101, 36, "51", "20"},    // 50.8
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.b);
    const auto step = s.step(versalis::kSizeLarger);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->edits, (versalis::EditsToUpdate{false, true, true}));
    EXPECT_EQ(s.variant(3).geometry.b, r.b);
    EXPECT_EQ(s.variant(3).geometry.c, r.c);
    EXPECT_EQ(s.variant(3).geometry.x, r.x);
    EXPECT_EQ(s.edit_texts(',')->width, r.width);
    EXPECT_EQ(s.edit_texts(',')->height, r.height);
  }
}

// Steps the shown variant until the step is refused; returns how many were
// performed (at most `limit`).
int steps_until_refused(ComparisonSession& s, int code, int limit = 2000) {
  // Stops at the first refused step or at limit, so a step that is never refused cannot loop
  // without end.
  int n = 0;
  while (n < limit && s.step(code)) ++n;
  return n;
}

TEST(ComparisonSession, HeightBridgeAndSizeStopAtTheirLimits) {
  struct Row {
    const char* name;
    float a, b, c;
    int code;
    int steps;
    std::int64_t a_after, b_after, shown_height_after, x_after;
  };
  // Height stops once the shown height reaches 10, going from 13 to 10 in three steps. The bridge
  // drops by 2 while it stays at least 1, going from 6 to 2 or from 5 to 1 in two steps, and x
  // moves from 100 to 102. Size stops when c would become 0.
  const Row rows[] = {
      {"height down to 10", 20, 80, 13, versalis::kHeightSmaller, 3, 20, 80, 10, 100},
      {"bridge down to 2", 6, 80, 40, versalis::kBridgeSmaller, 2, 2, 80, 40, 102},
      {"odd bridge down to 1", 5, 80, 40, versalis::kBridgeSmaller, 2, 1, 80, 40, 102},
      // c = trunc(3 x 0.75) = 2, then trunc(2 x 0.75) = 1: stop.
      {"size down to c 1", 20, 4, 3, versalis::kSizeSmaller, 2, 20, 2, 1, 102},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CallArguments args = four_variants(1);
    // Only a, b and c vary between rows; x 100 and y 150 stay fixed.
    set_variant(args, 0, "Ronde", "", r.a, 100.0f, 150.0f, r.b, r.c);
    ComparisonSession s(args);
    ASSERT_TRUE(select_and_show(s, 1));
    EXPECT_EQ(steps_until_refused(s, r.code), r.steps);
    const auto& g = s.variant(0).geometry;
    EXPECT_EQ(g.a, r.a_after);
    EXPECT_EQ(g.b, r.b_after);
    EXPECT_EQ(g.height(), r.shown_height_after);
    EXPECT_EQ(g.x, r.x_after);
  }
}

TEST(ComparisonSession, TheHostReadsTheShownHeight) {
  CallArguments args = four_variants(1);
  set_variant(args, 0, "Ronde", "", 20.0f, 100.0f, 150.0f, 80.0f, 100.0f);
  ComparisonSession s(args);
  ASSERT_TRUE(select_and_show(s, 1));
  for (int i = 0; i < 3; ++i) {
    // Each height step raises d by 1 and names only the height edit.
    const auto step = s.step(versalis::kHeightLarger);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->edits, (versalis::EditsToUpdate{false, false, true}));
  }
  // c is written back as c + d = 100 + 3.
  EXPECT_EQ(s.written_back()[0].c, 103.0f);
  EXPECT_EQ(s.edit_texts('.')->height, "20.5");  // 103 x 0.2 = 20.6
}

TEST(ComparisonSession, MovesEndAgainstTheEdgeOfThePhoto) {
  ComparisonSession s(four_variants(1));
  ASSERT_TRUE(select_and_show(s, 1));
  // 180 wide: against the right edge at x = 412; further steps are taken
  // but the redraw keeps it there.
  for (int i = 0; i < 400; ++i) ASSERT_TRUE(s.step(versalis::kMoveRight));
  // 592 - 180 = 412.
  EXPECT_EQ(s.variant(0).geometry.x, 412);
  // 40 high: against the bottom edge at y = 456.
  for (int i = 0; i < 400; ++i) ASSERT_TRUE(s.step(versalis::kMoveDown));
  EXPECT_EQ(s.variant(0).geometry.y, 456);
  EXPECT_EQ(s.frame_box(), (versalis::FrameBox{412, 456, 592, 496}));
  // Back to the top-left: refused once the edge is at 1.
  EXPECT_EQ(steps_until_refused(s, versalis::kMoveLeft), 411);
  EXPECT_EQ(steps_until_refused(s, versalis::kMoveUp), 455);
  // 1 + 180 = 181 across and 1 + 40 = 41 down.
  EXPECT_EQ(s.frame_box(), (versalis::FrameBox{1, 1, 181, 41}));
}

TEST(ComparisonSession, AgainstTheBottomTheFrameGrowsUpwardsUntilItFillsThePhotosHeight) {
  CallArguments args = four_variants(1);
  set_variant(args, 0, "Ronde", "", 20.0f, 100.0f, 456.0f, 80.0f, 40.0f);
  ComparisonSession s(args);
  ASSERT_TRUE(select_and_show(s, 1));
  // Each height step adds 1 to d while the clamp lifts y by 1. After 456 steps, y has gone from
  // 456 to 0 and the shown height from 40 to 496, and the next step is refused.
  EXPECT_EQ(steps_until_refused(s, versalis::kHeightLarger), 456);
  const auto& g = s.variant(0).geometry;
  EXPECT_EQ(g.y, 0);
  EXPECT_EQ(g.height(), 496);
  // The host gets y 0 and c 496, with d folded into c.
  const auto back = s.written_back()[0];
  EXPECT_EQ(back.y, 0.0f);
  EXPECT_EQ(back.c, 496.0f);
}

TEST(ComparisonSession, SizeStepsNeverMakeTheFrameTallerThanThePhoto) {
  // c / b = 4.9: 490 high at b = 100; 101 gives 494, 102 would give 499.
  CallArguments args = four_variants(1);
  set_variant(args, 0, "Ronde", "", 20.0f, 100.0f, 0.0f, 100.0f, 490.0f);
  ComparisonSession s(args);
  ASSERT_TRUE(select_and_show(s, 1));
  EXPECT_EQ(steps_until_refused(s, versalis::kSizeLarger), 1);
  EXPECT_EQ(s.variant(0).geometry.c, 494);
  EXPECT_EQ(s.variant(0).geometry.y, 0);
}

TEST(ComparisonSession, AFrameLargerThanThePhotoIsWrittenBackWithoutWrapping) {
  CallArguments args = four_variants(1);
  // Each value kept within the photo, but 200 + 2 x 592 is wider than it.
  set_variant(args, 0, "Ronde", "", 200.0f, 50.0f, 20.0f, 1e9f, 40.0f);
  ComparisonSession s(args);
  // geometry_from caps b at 592, so the frame is 200 + 1184 = 1384 wide and the clamp leaves x at
  // 0.
  const auto redraw = select_and_show(s, 1);
  ASSERT_TRUE(redraw);
  // The left lens runs from 0 for 592 pixels, the whole width of the photo.
  EXPECT_EQ(redraw->backup.left, (versalis::Zone{0, 20, 592, 40}));
  EXPECT_EQ(redraw->backup.right, versalis::Zone{});  // starts at 792, off the photo
  const auto back = s.written_back()[0];
  EXPECT_EQ(back.x, 0.0f);
  EXPECT_EQ(back.b, 592.0f);
  // The box ends at 1384, past the right limit from the start, so no move right is accepted.
  EXPECT_EQ(steps_until_refused(s, versalis::kMoveRight), 0);
}

TEST(ComparisonSession, EveryVariantIsWrittenBackShownOrNot) {
  CallArguments args = four_variants(1);
  args.a[3] = std::nullopt;  // a null pointer: read as 0
  ComparisonSession s(args);
  ASSERT_TRUE(select_and_show(s, 1));
  ASSERT_TRUE(s.step(versalis::kBridgeLarger));
  ASSERT_TRUE(s.step(versalis::kHeightSmaller));
  // written_back returns all four variants, whether or not they were ever selected.
  const auto back = s.written_back();
  // Variant 1: bridge 22 with x one back, shown height 39.
  EXPECT_EQ(back[0].a, 22.0f);
  EXPECT_EQ(back[0].x, 99.0f);
  EXPECT_EQ(back[0].y, 150.0f);
  EXPECT_EQ(back[0].b, 80.0f);
  EXPECT_EQ(back[0].c, 39.0f);
  // Variant 2 was never shown: as it came in, truncated.
  EXPECT_EQ(back[1].a, 12.0f);
  EXPECT_EQ(back[1].x, 7.0f);
  EXPECT_EQ(back[1].y, 8.0f);
  EXPECT_EQ(back[1].b, 30.0f);
  EXPECT_EQ(back[1].c, 20.0f);
  // Variant 3 was never shown either, so never pulled inside.
  EXPECT_EQ(back[2].x, 500.0f);
  EXPECT_EQ(back[2].y, 480.0f);
  // Variant 4's null bridge comes back as 0.
  EXPECT_EQ(back[3].a, 0.0f);
  EXPECT_EQ(s.result(), 1);
}

TEST(ComparisonSession, ConfirmingSavesTheCurrentVariantsPhotoThenTheConfirmedOne) {
  ComparisonSession s(four_variants(1));
  ASSERT_TRUE(select_and_show(s, 1));
  ASSERT_TRUE(select_and_show(s, 3));
  // Confirm saves the current variant's photo to its file and then names the confirmed photo file;
  // result is the current number.
  const auto confirm = s.confirm();
  EXPECT_EQ(confirm.save_photo_to, "..\\Images\\Photovt3.Bmp");
  EXPECT_EQ(confirm.confirmed_photo, "..\\Images\\Photoct.Bmp");
  EXPECT_EQ(s.result(), 3);
}

TEST(ComparisonSession, ThumbnailNumbersOutside1To4DoNothing) {
  ComparisonSession s(four_variants(1));
  ASSERT_TRUE(select_and_show(s, 1));
  for (int n : {0, 5, -1}) {
    SCOPED_TRACE(n);
    // An out-of-range number gives an empty plan and keeps the shown variant, so current_index
    // stays 0, the index of variant 1.
    const auto plan = s.select(n);
    EXPECT_EQ(plan.save_photo_to, std::nullopt);
    EXPECT_EQ(plan.restore, std::nullopt);
    EXPECT_FALSE(plan.show);
  }
  EXPECT_EQ(s.current_index(), 0);
  EXPECT_TRUE(s.step(versalis::kMoveUp));
}

TEST(ComparisonSession, TheRepositioningModeTurnsOverAtEachClick) {
  ComparisonSession s(four_variants(1));
  // toggle_repositioning returns the new state, which starts off.
  EXPECT_TRUE(s.toggle_repositioning());
  EXPECT_TRUE(s.repositioning());
  EXPECT_FALSE(s.toggle_repositioning());
  EXPECT_FALSE(s.repositioning());
}

}  // namespace
