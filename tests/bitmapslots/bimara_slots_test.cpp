// The slot table and the BMP file exports, as a host calls them.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/bmp_format.h"
#include "tests/bitmapslots/bimara_fixture.h"
#include "tests/winharness/bitmaps.h"

namespace bimaratest {
namespace {

// Every export named must resolve, including the one found only by its mangled name, and loading
// and unloading the library must show no box.
TEST_F(BimaraTest, ExportsEveryEntryAndShowsNothingAtLoad) {
  for (const char* name : {"LoadBmp",         "LoadBitmp",    "SaveBmp",        "SaveBitmp",    "HauteurBmp",
                           "LargeurBmp",      "DeletehBmp",   "AfficheBmp",     "AfficheBitmp", "AfficheXYBmp",
                           "DisplayXY",       "StretchXYBmp", "StretchRectBmp", "StretchBmp",   "PlaceVerreMultifocaux",
                           "EcranBleu",       "CaptureBmp",   "CaptureBitmap",  "SaveEcranBmp", "CropBmp",
                           "NiveauGris",      "RotationBmp",  "RotationBitmp",  "ZoomBmp",      "ZoomBitmp",
                           "EcartPupilleBmp", "AjustBmp",     "AjustBitmp",     kMultifoName}) {
    EXPECT_NE(GetProcAddress(dll.get(), name), nullptr) << name;
  }
  EXPECT_EQ(GetProcAddress(dll.get(), "MultifoStretchXYBmp"), nullptr) << "exported under its C++ name only";
  // The library is unloaded before take_boxes so that boxes shown while it detaches are counted
  // too.
  dll.unload();
  EXPECT_EQ(take_boxes(), Boxes{});
}

TEST_F(BimaraTest, LoadsFillTheSlotsInOrderThenAnswerSixty) {
  auto load_bmp = BIMARA_ENTRY(LoadBmp);
  const std::string file = write_picture("small.bmp", testimg::random(4, 3, 1));
  // Slots are handed out in ascending order from 0, and one file may fill all 60 of them.
  for (unsigned i = 0; i < 60; ++i) ASSERT_EQ(load_bmp(0, file.c_str()), i);
  EXPECT_EQ(take_boxes(), Boxes{});
  // The 61st load answers 60 and shows kNoFreeSlot; CaptureBmp also needs a slot and fails the
  // same way.
  EXPECT_EQ(load_bmp(0, file.c_str()), 60u);
  EXPECT_EQ(take_boxes(), Boxes{kNoFreeSlot});
  EXPECT_EQ(BIMARA_ENTRY(CaptureBmp)(nullptr), 60u);
  EXPECT_EQ(take_boxes(), Boxes{kNoFreeSlot});

  // Deleting slot 7 answers 1 because it held a bitmap, and the next load takes the lowest free
  // slot, which is 7.
  EXPECT_EQ(BIMARA_ENTRY(DeletehBmp)(7), 1);
  EXPECT_EQ(load_bmp(0, file.c_str()), 7u);
}

TEST_F(BimaraTest, LoadedSlotHoldsTheFilesPicture) {
  const auto picture = testimg::random(5, 3, 2);
  const unsigned index = load(picture);
  const auto saved = slot_picture(index);
  ASSERT_TRUE(saved);
  EXPECT_EQ(testimg::pixels(*saved), testimg::pixels(picture));
}

TEST_F(BimaraTest, MissingFileTakesASlotThatDeletehBmpStillFrees) {
  auto load_bmp = BIMARA_ENTRY(LoadBmp);
  auto delete_bmp = BIMARA_ENTRY(DeletehBmp);
  // A load of a missing file still takes a slot, here 0, and a null name then takes slot 1.
  EXPECT_EQ(load_bmp(0, "absent.bmp"), 0u);
  EXPECT_EQ(take_boxes(), Boxes{kLoadFailed});
  EXPECT_EQ(load_bmp(0, nullptr), 1u);
  EXPECT_EQ(take_boxes(), Boxes{kLoadFailed});
  EXPECT_EQ(load(testimg::random(2, 2, 3)), 2u) << "the failed loads keep their slots";

  EXPECT_FALSE(slot_picture(0)) << "no bitmap to save";
  // Slot 0 has no bitmap, so DeletehBmp answers 0, yet the load below shows the slot was freed.
  EXPECT_EQ(delete_bmp(0), 0) << "no bitmap was deleted";
  EXPECT_EQ(take_boxes(), Boxes{});
  EXPECT_EQ(load(testimg::random(2, 2, 4)), 0u) << "but the slot is free again";
}

TEST_F(BimaraTest, IndicesOfSixtyAndMoreAreRefused) {
  auto delete_bmp = BIMARA_ENTRY(DeletehBmp);
  // Each of these indices costs one kNoSuchSlot box per call, and SaveBmp writes no file for them.
  for (unsigned short index : {60, 61, 0xFFFF}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(delete_bmp(index), 0);
    EXPECT_EQ(BIMARA_ENTRY(SaveBmp)(path("never.bmp").c_str(), index), 0);
    EXPECT_EQ(take_boxes(), (Boxes{kNoSuchSlot, kNoSuchSlot}));
  }
  EXPECT_FALSE(workspace.exists("work\\never.bmp"));
}

TEST_F(BimaraTest, OnlyTheLowSixteenBitsOfAnIndexCountAndResultsAreZeroExtended) {
  // A host may pass a 32-bit value with anything in its upper half.
  using Delete32 = int(WINAPI*)(unsigned int);
  using Crop32 = unsigned int(WINAPI*)(unsigned int, const unsigned short*, const unsigned short*,
                                       const unsigned short*, const unsigned short*);
  // These signatures pass full 32-bit values where the public header takes 16-bit indices.
  auto delete32 = dll.entry<Delete32>("DeletehBmp");
  auto crop32 = dll.entry<Crop32>("CropBmp");
  load(testimg::random(4, 4, 5));
  load(testimg::random(4, 4, 6));
  const unsigned short l = 0, t = 0, r = 2, b = 2;
  // The low half 0x0001 selects slot 1, so the crop answers 1.
  EXPECT_EQ(crop32(0xABCD0001u, &l, &t, &r, &b), 1u);
  EXPECT_EQ(delete32(0x00010001u), 1);
  EXPECT_EQ(delete32(0xFFFF003Cu), 0);  // 60
  EXPECT_EQ(take_boxes(), Boxes{kNoSuchSlot});
  // The low half is 0, so slot 0 is deleted; the load then gets 0 as the lowest free slot.
  EXPECT_EQ(delete32(0x12340000u), 1);
  EXPECT_EQ(load(testimg::random(4, 4, 7)), 0u);
}

TEST_F(BimaraTest, LoadBitmpGivesTheBitmapToTheCaller) {
  const auto picture = testimg::random(6, 4, 8);
  const std::string file = write_picture("photo.bmp", picture);
  // LoadBitmp returns a bitmap the caller owns, which win::Bitmap frees at the end of the test.
  win::Bitmap bitmap(BIMARA_ENTRY(LoadBitmp)(0, file.c_str()));
  ASSERT_TRUE(bitmap);
  const auto pixels = harness::read_bitmap(bitmap.get());
  ASSERT_TRUE(pixels);
  EXPECT_EQ(testimg::pixels(*pixels), testimg::pixels(picture));
  // The first load still gets slot 0, so LoadBitmp took no slot.
  EXPECT_EQ(load(picture), 0u) << "no slot was taken";

  EXPECT_EQ(BIMARA_ENTRY(LoadBitmp)(0, "absent.bmp"), nullptr);
  EXPECT_EQ(take_boxes(), Boxes{kLoadFailed});
}

TEST_F(BimaraTest, SaveBmpWritesTwentyFourBitsOnATrueColourDisplay) {
  // The test screen is 24 bits deep, which Windows reports as 32: no colour
  // table, rows of (24 * 5 + 31) / 32 * 4 = 16 bytes.
  const auto picture = testimg::random(5, 3, 9);
  const unsigned index = load(picture);
  ASSERT_EQ(BIMARA_ENTRY(SaveBmp)("saved.bmp", static_cast<unsigned short>(index)), 1);
  const auto bytes = workspace.read("work\\saved.bmp");
  ASSERT_TRUE(bytes);
  // 54 bytes are the 14-byte file header and the 40-byte info header, followed by 3 rows of 16
  // bytes.
  ASSERT_EQ(bytes->size(), 54u + 16u * 3u);
  // Offsets 2, 10, 14, 28 and 34 hold the file size, the pixel offset, the info header size, the
  // bits a pixel and the pixel data size.
  EXPECT_EQ(dib::read_u32(&(*bytes)[2]), bytes->size());
  EXPECT_EQ(dib::read_u32(&(*bytes)[10]), 54u);
  EXPECT_EQ(dib::read_u32(&(*bytes)[14]), 40u);
  EXPECT_EQ(dib::read_u16(&(*bytes)[28]), 24u);
  EXPECT_EQ(dib::read_u32(&(*bytes)[34]), 48u);
  const auto back = bmp::read(*bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(testimg::pixels(*back), testimg::pixels(picture));

  win::Bitmap own = harness::make_bitmap(picture);
  ASSERT_EQ(BIMARA_ENTRY(SaveBitmp)(own.get(), "own.bmp"), 1);
  // SaveBitmp of the caller's own bitmap must write exactly the bytes SaveBmp wrote for the slot.
  EXPECT_EQ(workspace.read("work\\own.bmp"), bytes);
  EXPECT_TRUE(harness::is_bitmap(own.get())) << "the caller's bitmap stays";
}

TEST_F(BimaraTest, SavesThatWriteNothingAnswerZeroAndLeaveTheFileAlone) {
  const std::vector<std::uint8_t> old{'o', 'l', 'd'};
  ASSERT_TRUE(workspace.write("work\\keep.bmp", old));
  // The failed load leaves slot 0 taken but without a bitmap.
  BIMARA_ENTRY(LoadBmp)(0, "absent.bmp");  // slot 0 without a bitmap
  take_boxes();
  EXPECT_EQ(BIMARA_ENTRY(SaveBmp)("keep.bmp", 0), 0);
  EXPECT_EQ(BIMARA_ENTRY(SaveBitmp)(nullptr, "keep.bmp"), 0);
  EXPECT_EQ(take_boxes(), Boxes{}) << "nothing could be read, so nothing was tried";
  EXPECT_EQ(workspace.read("work\\keep.bmp"), old);

  win::Bitmap own = harness::make_bitmap(testimg::random(3, 3, 10));
  // A folder that does not exist and a null name each show kCouldNotSave once and answer 0.
  EXPECT_EQ(BIMARA_ENTRY(SaveBitmp)(own.get(), "no such folder\\x.bmp"), 0);
  EXPECT_EQ(BIMARA_ENTRY(SaveBitmp)(own.get(), nullptr), 0);
  EXPECT_EQ(take_boxes(), (Boxes{kCouldNotSave, kCouldNotSave}));
}

TEST_F(BimaraTest, HauteurAndLargeurReadTheFilesHeader) {
  auto height = BIMARA_ENTRY(HauteurBmp);
  auto width = BIMARA_ENTRY(LargeurBmp);
  write_picture("seven.bmp", testimg::random(7, 5, 11));

  // A 40-byte header announcing 70000 x 3 pixels, with the bytes it promises.
  std::vector<std::uint8_t> wide = bmp::write(testimg::random(1, 1, 12));
  // Offsets 18 and 22 hold the 32-bit width and height of the 40-byte header.
  dib::write_u32(&wide[18], 70000);
  dib::write_u32(&wide[22], 3);
  // A core header: 16-bit width and height.
  std::vector<std::uint8_t> core(14 + 12 + 6 + 4, 0);
  core[0] = 'B';
  core[1] = 'M';
  dib::write_u32(&core[2], static_cast<std::uint32_t>(core.size()));
  dib::write_u32(&core[14], 12);
  // In a core header the width at 18 and the height at 20 are 16 bits each.
  dib::write_u16(&core[18], 300);
  dib::write_u16(&core[20], 200);
  std::vector<std::uint8_t> not_bm = bmp::write(testimg::random(2, 2, 13));
  not_bm[0] = 'X';
  std::vector<std::uint8_t> promises_more = bmp::write(testimg::random(2, 2, 14));
  // The header announces one byte more than the file holds.
  dib::write_u32(&promises_more[2], static_cast<std::uint32_t>(promises_more.size() + 1));
  ASSERT_TRUE(workspace.write("work\\wide.bmp", wide));
  ASSERT_TRUE(workspace.write("work\\core.bmp", core));
  ASSERT_TRUE(workspace.write("work\\notbm.bmp", not_bm));
  ASSERT_TRUE(workspace.write("work\\more.bmp", promises_more));

  struct Row {
    const char* file;
    unsigned width, height;
  };
  // Only the low 16 bits of a 40-byte header's width come back: 70000 - 65536 = 4464. A file not
  // starting with BM, a file shorter than its header says, and a missing file all answer 0 for
  // both.
  for (const Row& r : {Row{"seven.bmp", 7, 5}, Row{"wide.bmp", 70000 - 65536, 3}, Row{"core.bmp", 300, 200},
                       Row{"notbm.bmp", 0, 0}, Row{"more.bmp", 0, 0}, Row{"absent.bmp", 0, 0}}) {
    SCOPED_TRACE(r.file);
    EXPECT_EQ(width(r.file), r.width);
    EXPECT_EQ(height(r.file), r.height);
  }
  // A null name answers 0 without a box.
  EXPECT_EQ(width(nullptr), 0u);
  EXPECT_EQ(take_boxes(), Boxes{});
}

}  // namespace
}  // namespace bimaratest
