/*
 * Tests TintState, which keeps eleven tint slots (scratch slot 0 and the ten presets), the
 * selected slot, a photo placement and a drag. It answers each user action with a RenderRequest:
 * colour, density, whether to rebuild the mask, and which thumbnail to update, where 0 means none.
 * shown() arms a single thumbnail pass, which thumbnail_pass() hands out once: every preset goes
 * into its own thumbnail, then the selected slot is drawn again. close() drops the pass and any
 * drag and asks for a new mask, so the next render carries rebuild_mask. The file also checks
 * where thumbnail_place puts each slot.
 */
#include "phototools/sorelle/tint_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using sorelle::Colour;
using sorelle::RenderRequest;
using sorelle::TintState;

// The presets' colours as COLORREF values 0x00BBGGRR, worked from the
// table's red, green and blue.
constexpr Colour kPreset[11] = {0,        0x000000, 0x008B07, 0xD639A2, 0x006BFF, 0x64485E,
                                0xFD853C, 0x66BA84, 0x021016, 0x3689FF, 0x8B4E00};

// Spells out all four fields, so a failed comparison shows which one differs.
std::string describe(const RenderRequest& r) {
  return "colour " + std::to_string(r.colour) + " density " + std::to_string(r.density) + " rebuild " +
         std::to_string(r.rebuild_mask) + " thumbnail " + std::to_string(r.thumbnail);
}

void expect_renders(const std::vector<RenderRequest>& got, const std::vector<RenderRequest>& expected) {
  // ASSERT stops the test on a size mismatch, so the loop never indexes past the shorter vector.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    // Tags each mismatch with its position in the list.
    SCOPED_TRACE("render " + std::to_string(i));
    EXPECT_EQ(got[i], expected[i]) << describe(got[i]) << " instead of " << describe(expected[i]);
  }
}

// The pass of a showing: the ten table rows into the ten thumbnails (the
// first one rebuilding the mask when asked), then the selected slot again.
std::vector<RenderRequest> pass_with(bool rebuild, Colour colour, int density) {
  std::vector<RenderRequest> r;
  // Slot 1 is drawn at density 0 and the others at 7, as the table densities checked below. Only
  // the first render may carry the mask rebuild, and the thumbnail number equals the slot number.
  for (int s = 1; s <= 10; ++s) r.push_back({kPreset[s], s == 1 ? 0 : 7, rebuild && s == 1, s});
  // The closing render puts the selected slot back on the photo, with thumbnail 0 and no rebuild,
  // since the first render already did it.
  r.push_back({colour, density, false, 0});
  return r;
}

TEST(TintState, TheTenPresetsComeFromTheDefaultColourTable) {
  TintState t;
  for (int s = 1; s <= 10; ++s) {
    SCOPED_TRACE(s);
    // slot() reports a preset's colour and density straight from the default table until something
    // changes it.
    EXPECT_EQ(t.slot(s).colour, kPreset[s]);
    EXPECT_EQ(t.slot(s).density, s == 1 ? 0 : 7);
  }
  // The scratch slot: black at the start density, as the first render.
  EXPECT_EQ(t.slot(0).colour, 0u);
  EXPECT_EQ(t.slot(0).density, 25);
  // colour_of puts red in the low byte and blue in the third byte: {255, 0, 0, 0} gives 0x0000FF.
  EXPECT_EQ(sorelle::colour_of({255, 0, 0, 0}), 0x0000FFu);
  EXPECT_EQ(sorelle::colour_of({0, 0, 255, 0}), 0xFF0000u);
}

TEST(TintState, StartsWithTheScratchSlotDensity25AndAMaskToBuild) {
  // The three constructor values come back unchanged as the placement. A new state selects scratch
  // slot 0 and still owes a mask build.
  TintState t({1, 2, 3});
  EXPECT_EQ(t.selected(), 0);
  EXPECT_EQ(t.colour(), 0u);
  EXPECT_EQ(t.density(), 25);
  EXPECT_TRUE(t.rebuild_mask());
  EXPECT_EQ(t.placement(), (sorelle::Placement{1, 2, 3}));
}

TEST(TintState, TheFirstPassFillsTheThumbnailsAndLeavesTheScratchSlotCurrent) {
  TintState t;
  // shown() must come first: without it thumbnail_pass() has nothing to return.
  t.shown();
  expect_renders(t.thumbnail_pass(), pass_with(true, 0, 25));
  EXPECT_EQ(t.colour(), 0u);
  EXPECT_EQ(t.density(), 25);
  // The pass's first render used up the rebuild request.
  EXPECT_FALSE(t.rebuild_mask());
  EXPECT_TRUE(t.thumbnail_pass().empty());  // once per showing
}

TEST(TintState, SlotOnesThumbnailIsTheUntintedPhotoOnEveryOpening) {
  TintState t;
  for (int opening = 0; opening < 3; ++opening) {
    SCOPED_TRACE(opening);
    t.shown();
    const auto renders = t.thumbnail_pass();
    ASSERT_FALSE(renders.empty());
    EXPECT_EQ(renders.front().thumbnail, 1);
    EXPECT_EQ(renders.front().density, 0);  // density 0 leaves the photo as it is
    // Changing another slot between openings must not change the first render of the next pass.
    t.select_slot(6);
    t.change_density(90);
    t.close();
  }
}

TEST(TintState, AfterThePassATrackBarChangeKeepsTheSelectedSlotsColour) {
  TintState t;
  t.shown();
  t.thumbnail_pass();
  t.select_slot(5);
  t.close();
  t.shown();
  // After reopening with slot 5 selected, the pass ends on slot 5 at its table density 7, drawn on
  // the photo only.
  expect_renders(t.thumbnail_pass(), pass_with(true, kPreset[5], 7));
  const RenderRequest r = t.change_density(30);
  // A density change on a preset slot also redraws that slot's thumbnail, here 5, with the slot's
  // colour unchanged.
  EXPECT_EQ(r, (RenderRequest{kPreset[5], 30, false, 5})) << describe(r);
  EXPECT_EQ(t.slot(5).colour, kPreset[5]);
  EXPECT_EQ(t.slot(10).colour, kPreset[10]);
}

TEST(TintState, ADensityChangeStaysWithItsSlotButNotWithItsThumbnail) {
  TintState t;
  t.shown();
  t.thumbnail_pass();
  t.select_slot(4);
  EXPECT_EQ(t.change_density(60), (RenderRequest{kPreset[4], 60, false, 4}));
  EXPECT_EQ(t.slot(4).density, 60);
  EXPECT_EQ(t.slot(3).density, 7);
  t.close();
  t.shown();
  const auto renders = t.thumbnail_pass();
  ASSERT_EQ(renders.size(), 11u);
  // renders[3] is slot 4's thumbnail, drawn at the table's 7 even though slot 4 now holds 60.
  // renders[10] is the final redraw of the selected slot, which does use 60.
  EXPECT_EQ(renders[3], (RenderRequest{kPreset[4], 7, false, 4}));  // the table's density
  EXPECT_EQ(renders[10], (RenderRequest{kPreset[4], 60, false, 0}));
  // Selecting a slot draws on the photo only (thumbnail 0), with the density the slot kept.
  EXPECT_EQ(t.select_slot(4), (RenderRequest{kPreset[4], 60, false, 0}));
}

TEST(TintState, SelectingASlotRendersWithItsColourAndDensity) {
  struct Row {
    int slot;
    bool valid;
  };
  // Only 1 to 10 can be selected. 0, 11 and -1 give no render and leave the selection at 0, so
  // scratch slot 0 is never reached through select_slot.
  const Row rows[] = {{1, true}, {2, true}, {9, true}, {10, true}, {0, false}, {11, false}, {-1, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.slot);
    TintState t;
    const auto render = t.select_slot(r.slot);
    ASSERT_EQ(render.has_value(), r.valid);
    if (!r.valid) {
      EXPECT_EQ(t.selected(), 0);
      continue;
    }
    // Every valid row expects rebuild_mask true, because each row uses a new state with no earlier
    // render.
    EXPECT_EQ(*render, (RenderRequest{kPreset[r.slot], r.slot == 1 ? 0 : 7, true, 0}));
    EXPECT_EQ(t.selected(), r.slot);
  }
}

TEST(TintState, AStripColourGoesToTheSelectedSlotAndItsThumbnail) {
  TintState t;
  t.select_slot(2);
  // pick_colour stores the colour in the selected slot and redraws that slot's thumbnail, keeping
  // the slot's density 7.
  EXPECT_EQ(t.pick_colour(0x123456), (RenderRequest{0x123456, 7, false, 2}));
  EXPECT_EQ(t.slot(2).colour, 0x123456u);
  EXPECT_EQ(t.slot(3).colour, kPreset[3]);
}

TEST(TintState, AStripColourWithTheScratchSlotChangesNoThumbnail) {
  TintState t;
  // With the scratch slot's density, 25 from the start: the colour shows.
  EXPECT_EQ(t.pick_colour(0x00FF00), (RenderRequest{0x00FF00, 25, true, 0}));
  // The scratch slot keeps the picked colour even though it has no thumbnail.
  EXPECT_EQ(t.slot(0).colour, 0x00FF00u);
  // No rebuild this time: pick_colour's render already used it up.
  EXPECT_EQ(t.change_density(40), (RenderRequest{0x00FF00, 40, false, 0}));
  EXPECT_EQ(t.slot(0).density, 40);
}

TEST(TintState, ADialogColourShowsButIsLostWithTheNextSlot) {
  TintState t;
  t.select_slot(3);
  // choose_colour draws with the selected slot's density but stores the colour nowhere and updates
  // no thumbnail.
  EXPECT_EQ(t.choose_colour(0xABCDEF), (RenderRequest{0xABCDEF, 7, false, 0}));
  EXPECT_EQ(t.slot(3).colour, kPreset[3]);
  t.select_slot(2);
  // Coming back to slot 3 draws its preset colour again.
  EXPECT_EQ(t.select_slot(3), (RenderRequest{kPreset[3], 7, false, 0}));
}

TEST(TintState, TheTrackBarPositionIsKeptBetween0And100) {
  struct Row {
    int position;
    int density;
  };
  // Positions past either end are clamped: 101 becomes 100 and -3 becomes 0. The slot stores the
  // clamped value.
  const Row rows[] = {{0, 0}, {100, 100}, {57, 57}, {101, 100}, {-3, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.position);
    TintState t;
    t.select_slot(7);
    EXPECT_EQ(t.change_density(r.position).density, r.density);
    EXPECT_EQ(t.slot(7).density, r.density);
  }
}

TEST(TintState, DIsItsValueAtThePressPlusThePointersMoveSinceThePress) {
  TintState t;  // d 292
  t.select_slot(8);
  t.press_photo(100);
  struct Row {
    int x;
    int d;
    bool renders;
  };
  // Each move sets d to 292 plus (x - 100): 130 gives 322 and 90 gives 282. A second move to the
  // same x renders nothing, and moving back to 100 renders again.
  const Row moves[] = {{130, 322, true}, {131, 323, true}, {90, 282, true}, {90, 282, false}, {100, 292, true}};
  for (const Row& m : moves) {
    SCOPED_TRACE(m.x);
    const auto r = t.move_photo(m.x);
    EXPECT_EQ(t.placement().d, m.d);
    ASSERT_EQ(r.has_value(), m.renders);
    if (r) {
      // Every render during the drag uses slot 8's colour and density and asks for a mask rebuild.
      EXPECT_EQ(*r, (RenderRequest{kPreset[8], 7, true, 0}));
    }
  }
  // Releasing names the selected slot, 8, as the thumbnail to update. After that, moves render
  // nothing and leave d alone.
  EXPECT_EQ(t.release_photo(), 8);
  EXPECT_FALSE(t.move_photo(400).has_value());
  EXPECT_EQ(t.placement().d, 292);
  // A second drag starts from where the first left d.
  t.press_photo(10);
  t.move_photo(15);
  // The new drag adds 15 - 10 = 5 to the 292 left by the first drag.
  EXPECT_EQ(t.placement().d, 297);
  // x and y keep their values through both drags; only d follows the pointer.
  EXPECT_EQ(t.placement().x, 37);
  EXPECT_EQ(t.placement().y, 162);
}

TEST(TintState, AReleaseWithTheScratchSlotUpdatesNoThumbnail) {
  TintState t;
  t.press_photo(5);
  // With scratch slot 0 selected, the release names thumbnail 0, which means none.
  EXPECT_EQ(t.release_photo(), 0);
}

TEST(TintState, DStaysWithinSixteenBitCoordinatesOverAnyNumberOfDrags) {
  TintState t;
  for (int i = 0; i < 5; ++i) {
    t.press_photo(-30000);
    t.move_photo(30000);
    t.release_photo();
  }
  // The first drag adds 60000 to 292 and is held at 32767. The next four stay at that cap.
  EXPECT_EQ(t.placement().d, 32767);
  t.press_photo(30000);
  t.move_photo(-30000);
  // 32767 - 60000 = -27233, still within 16 bits, so this drag is not clamped.
  EXPECT_EQ(t.placement().d, 32767 - 60000);
}

TEST(TintState, ClosingDropsThePassAndTheDragAndAsksForANewMask) {
  TintState t;
  t.shown();
  t.thumbnail_pass();
  // A second shown() before close() must not bring the used pass back after the close.
  t.shown();
  t.close();
  EXPECT_TRUE(t.thumbnail_pass().empty());  // the timer's tick after the close builds nothing
  EXPECT_TRUE(t.rebuild_mask());
  t.press_photo(0);
  t.close();
  // close() also ends a drag, so the move that follows renders nothing.
  EXPECT_FALSE(t.dragging());
  EXPECT_FALSE(t.move_photo(50).has_value());
}

TEST(TintState, OnlyTheFirstRenderAfterAClosingRebuildsTheMask) {
  TintState t;
  t.shown();
  t.thumbnail_pass();
  // The pass has already used up the rebuild, so this select does not ask for one.
  EXPECT_FALSE(t.select_slot(2)->rebuild_mask);
  t.close();
  // After close(), only the first render rebuilds the mask; the one after it does not.
  EXPECT_TRUE(t.select_slot(3)->rebuild_mask);
  EXPECT_FALSE(t.select_slot(4)->rebuild_mask);
}

TEST(ThumbnailPlace, TwoColumnsOfFiveInSlotOrder) {
  struct Row {
    int slot;
    const char* name;
    forms::Rect bounds;
  };
  // Odd slots share the first value 592 and even slots 695. The second value grows by 90 per pair
  // of slots, each thumbnail being 100 by 84. Slots 9 and 10 carry the names Image7 and Image8.
  const Row rows[] = {
      {1, "Image12", {592, 0, 100, 84}},   {2, "Image13", {695, 0, 100, 84}},   {3, "Image14", {592, 90, 100, 84}},
      {4, "Image15", {695, 90, 100, 84}},  {5, "Image16", {592, 180, 100, 84}}, {6, "Image17", {695, 180, 100, 84}},
      {7, "Image18", {592, 270, 100, 84}}, {8, "Image19", {695, 270, 100, 84}}, {9, "Image7", {592, 360, 100, 84}},
      {10, "Image8", {695, 360, 100, 84}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.slot);
    const auto place = sorelle::thumbnail_place(r.slot);
    ASSERT_TRUE(place.has_value());
    EXPECT_STREQ(place->name, r.name);
    EXPECT_EQ(place->bounds, r.bounds);
  }
  // Slots outside 1 to 10 have no place.
  EXPECT_FALSE(sorelle::thumbnail_place(0).has_value());
  EXPECT_FALSE(sorelle::thumbnail_place(11).has_value());
}

}  // namespace
