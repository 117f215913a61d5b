/*
 * Checks the photo slots: the record built from a lens box and a fitting state, and each slot's
 * file names. It also checks the outcome of memorising into slots 1 to 4, with and without a
 * failure and in chain-shop mode, and where the photo buttons are placed. Slot n is stored at
 * index n - 1 of PhotoSlots.
 */
#include "drilledlens/photo_slots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rudevi::MemoriseFailure;
using rudevi::PhotoSlot;

// y and height are fixed; only x, width and spacing vary between rows.
rudevi::LensBox pair_box(int x, int width, int spacing) {
  rudevi::LensBox b;
  b.x = x;
  b.y = 194;
  b.width = width;
  b.height = 97;
  b.spacing = spacing;
  return b;
}

// Both pictures have non-zero sizes, so this state passes can_memorise.
rudevi::FittingState fitted() {
  rudevi::FittingState f;
  f.lensShown = true;
  f.currentStem = "R01";
  f.currentBrandName = "Lunor";
  f.leftPicture = {200, 100};
  f.rightPicture = {200, 100};
  return f;
}

// middle is x + width + spacing / 2, and offset adds spacing / 2 once more, both with int
// division. With spacing -4: 170 - 2 = 168, then 166. With spacing 1 or -1 the half is 0, so both
// stay at 170.
TEST(PhotoSlot, MiddleAndOffsetFromTheGap) {
  struct Row {
    int x, width, spacing;
    int middle, offset;
  };
  const Row rows[] = {
      {30, 140, 20, 180, 190},  // the offset is the right box's left edge
      {30, 140, 21, 180, 190},  // 10.5 truncated twice: the right box starts at 191
      {30, 140, 0, 170, 170},  {30, 140, 1, 170, 170},
      {30, 140, -4, 168, 166}, {30, 140, -5, 168, 166},  // -2.5 truncated toward zero
      {30, 140, -1, 170, 170},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.spacing));
    const PhotoSlot s = rudevi::make_slot_record(pair_box(r.x, r.width, r.spacing), fitted());
    EXPECT_EQ(s.middle, r.middle);
    EXPECT_EQ(s.offset, r.offset);
  }
}

// present becomes 1, the box geometry is copied unchanged, supplier comes from currentBrandName
// and designation from currentStem.
TEST(PhotoSlot, TheRecordOfThePair) {
  const PhotoSlot s = rudevi::make_slot_record(pair_box(30, 140, 20), fitted());
  EXPECT_EQ(s.present, 1);
  EXPECT_EQ(s.originX, 30);
  EXPECT_EQ(s.originY, 194);
  EXPECT_EQ(s.width, 140);
  EXPECT_EQ(s.height, 97);
  EXPECT_EQ(s.spacing, 20);
  EXPECT_EQ(s.supplier, "Lunor");
  EXPECT_EQ(s.designation, "R01");
}

TEST(PhotoSlot, FileNamesBySlot) {
  const char* photos[] = {"..\\images\\photovt1.bmp", "..\\images\\photovt2.bmp", "..\\images\\photovt3.bmp",
                          "..\\images\\photovt4.bmp"};
  const char* masks[] = {"..\\IMAGES\\masquete1.bmp", "..\\IMAGES\\masquete2.bmp", "..\\IMAGES\\masquete3.bmp",
                         "..\\IMAGES\\masquete4.bmp"};
  // The paths are compared exactly, so the differing letter case between the photo and mask paths
  // matters.
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(rudevi::slot_files(n).photo, photos[n - 1]);
    EXPECT_EQ(rudevi::slot_files(n).mask, masks[n - 1]);
  }
  EXPECT_STREQ(rudevi::kMemorisedGlyph, "..\\IMAGES\\compara4.BMP");
}

// Memorising needs lensShown and both pictures with a non-zero width and height; a zero height or
// a default size is enough to refuse it.
TEST(PhotoSlot, MemorisingNeedsAFittedLensWithPictures) {
  rudevi::FittingState f = fitted();
  EXPECT_TRUE(rudevi::can_memorise(f));
  f.rightPicture = {200, 0};
  EXPECT_FALSE(rudevi::can_memorise(f));
  f = fitted();
  f.leftPicture = {};
  EXPECT_FALSE(rudevi::can_memorise(f));
  f = fitted();
  f.lensShown = false;
  EXPECT_FALSE(rudevi::can_memorise(f));
}

TEST(Memorise, ASlotIsOfferedOnceBothFilesAreWritten) {
  rudevi::PhotoSlots slots;
  const PhotoSlot record = rudevi::make_slot_record(pair_box(30, 140, 20), fitted());
  // Slot 3 lands at index 2; on success nothing is to be deleted, nothing is reported and no
  // button is hidden.
  const auto out = rudevi::memorise_slot(slots, 3, record, MemoriseFailure::None, false);
  EXPECT_TRUE(out.memorised);
  EXPECT_EQ(out.delete_files, (std::array<std::string, 2>{}));
  EXPECT_EQ(out.report, "");
  EXPECT_TRUE(out.visu_enabled);
  EXPECT_EQ(out.hide_photo_buttons, (std::array<bool, 4>{}));
  EXPECT_FALSE(out.click_visu);
  EXPECT_EQ(slots[2].present, 1);
  EXPECT_EQ(slots[2].middle, 180);
  for (int i : {0, 1, 3}) EXPECT_EQ(slots[i].present, 0) << i;

  // Again: the record is replaced, the other slots untouched.
  const PhotoSlot second = rudevi::make_slot_record(pair_box(50, 100, 10), fitted());
  rudevi::memorise_slot(slots, 3, second, MemoriseFailure::None, false);
  EXPECT_EQ(slots[2].originX, 50);
  // The second record gives middle 50 + 100 + 10 / 2 = 155.
  EXPECT_EQ(slots[2].middle, 155);
  for (int i : {0, 1, 3}) EXPECT_EQ(slots[i].present, 0) << i;
}

TEST(Memorise, AFailureLeavesNoFileAndTheSlotNotOffered) {
  struct Row {
    MemoriseFailure failure;
    const char* report;
  };
  // An empty report expects the saving routine to have shown its own message already.
  const Row rows[] = {
      {MemoriseFailure::SaveMissing, ""},  // the saving routine has shown "Save non chargée"
      {MemoriseFailure::PhotoNotWritten, "Impossible d'enregistrer ..\\images\\photovt2.bmp."},
      {MemoriseFailure::FillPoly2bMissing,
       "FillPoly2b non charg\xE9"
       "e"},
      {MemoriseFailure::MaskNotWritten, "Impossible d'enregistrer ..\\IMAGES\\masquete2.bmp."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.report);
    rudevi::PhotoSlots slots;
    const PhotoSlot record = rudevi::make_slot_record(pair_box(30, 140, 20), fitted());
    // Slot 2 is memorised first, so each row shows that a failure also clears a slot that was
    // present before.
    rudevi::memorise_slot(slots, 2, record, MemoriseFailure::None, false);
    const auto out = rudevi::memorise_slot(slots, 2, record, r.failure, false);
    EXPECT_FALSE(out.memorised);
    EXPECT_EQ(slots[1].present, 0);
    // Whatever the failure, both slot-2 files are named for deletion.
    EXPECT_EQ(out.delete_files, (std::array<std::string, 2>{"..\\images\\photovt2.bmp", "..\\IMAGES\\masquete2.bmp"}));
    EXPECT_EQ(out.report, r.report);
    EXPECT_FALSE(out.visu_enabled);  // slot 2 was the only one
    EXPECT_FALSE(out.click_visu);

    // With another slot memorised the comparison stays available.
    rudevi::memorise_slot(slots, 4, record, MemoriseFailure::None, false);
    // visu_enabled stays true when any other slot is present.
    EXPECT_TRUE(rudevi::memorise_slot(slots, 2, record, r.failure, false).visu_enabled);
  }
}

// In chain-shop mode a successful memorise hides every button but the slot's own and opens the
// comparison at once. A failure does neither.
TEST(Memorise, InChainShopModeTheComparisonOpensAtOnce) {
  rudevi::PhotoSlots slots;
  const PhotoSlot record = rudevi::make_slot_record(pair_box(30, 140, 20), fitted());
  const auto out = rudevi::memorise_slot(slots, 1, record, MemoriseFailure::None, true);
  EXPECT_EQ(out.hide_photo_buttons, (std::array<bool, 4>{false, true, true, true}));
  EXPECT_TRUE(out.click_visu);
  const auto failed = rudevi::memorise_slot(slots, 1, record, MemoriseFailure::FillPoly2bMissing, true);
  EXPECT_FALSE(failed.click_visu);
  EXPECT_EQ(failed.hide_photo_buttons, (std::array<bool, 4>{}));
}

TEST(Memorise, SlotsOutsideOneToFourChangeNothing) {
  rudevi::PhotoSlots slots;
  const PhotoSlot record = rudevi::make_slot_record(pair_box(30, 140, 20), fitted());
  // 0, 5 and -1 are refused without touching any slot.
  for (int n : {0, 5, -1}) {
    SCOPED_TRACE(n);
    const auto out = rudevi::memorise_slot(slots, n, record, MemoriseFailure::None, false);
    EXPECT_FALSE(out.memorised);
    for (const PhotoSlot& s : slots) EXPECT_EQ(s.present, 0);
  }
}

TEST(PhotoButtons, PlacesOfTheFourButtons) {
  struct Row {
    int n;
    bool chain;
    rudevi::ButtonPlace place;
  };
  // The buttons form a 2x2 grid stepping 64 pixels from 640,264, each 57 square. In chain-shop
  // mode button 1 alone spans the grid: 57 + 64 = 121.
  const Row rows[] = {{1, false, {640, 264, 57, 57}},
                      {2, false, {704, 264, 57, 57}},
                      {3, false, {640, 328, 57, 57}},
                      {4, false, {704, 328, 57, 57}},
                      {1, true, {640, 264, 121, 121}}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.n) + (r.chain ? " chain" : ""));
    const auto p = rudevi::photo_button_place(r.n, r.chain);
    EXPECT_EQ(p.x, r.place.x);
    EXPECT_EQ(p.y, r.place.y);
    EXPECT_EQ(p.width, r.place.width);
    EXPECT_EQ(p.height, r.place.height);
  }
}

}  // namespace
