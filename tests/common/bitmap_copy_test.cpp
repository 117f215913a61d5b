// Copies of bitmaps of every kind a host may hold, against pixels made and
// read by the test harness: a rectangle into a new bitmap, and a block
// written into a bitmap, which must say so when it could not be written.
#include "common/win/bitmap_copy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "tests/support/test_images.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/host_bitmaps.h"

namespace {

using harness::HostKind;

struct Kind {
  const char* name;
  HostKind kind;
  bool kept_selected;
};

// The rectangle (left, top)-(right, bottom) of a picture, rows from the top.
dib::PackedDib rect_of(const dib::PackedDib& p, int left, int top, int right, int bottom) {
  auto out = testimg::filled(right - left, bottom - top, 0);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) out.set(x - left, out.height() - 1 - (y - top), p.get(x, p.height() - 1 - y));
  return out;
}

TEST(BitmapCopy, ARectangleHoldsThePixelsOfEveryKindOfBitmap) {
  const Kind kinds[] = {
      {"screen bitmap", HostKind::kScreen, false},
      {"24-bit DIB section", HostKind::kSection24, false},
      {"16-bit DIB section", HostKind::kSection16, false},
      {"8-bit DIB section", HostKind::kSection8, false},
      {"24-bit device-dependent bitmap", HostKind::kDeviceDependent24, false},
      {"screen bitmap kept selected", HostKind::kScreen, true},
      {"8-bit DIB section kept selected", HostKind::kSection8, true},
  };
  std::uint32_t seed = 40;
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    harness::HostBitmap host = harness::make_host_bitmap(k.kind, testimg::random(19, 13, seed++));
    ASSERT_TRUE(host.bitmap);
    win::Bitmap part;
    {
      std::optional<harness::KeptSelected> held;
      if (k.kept_selected) {
        held.emplace(host.bitmap.get());
        ASSERT_TRUE(held->selected());
      }
      part = win::copy_bitmap_rect(host.bitmap.get(), 2, 3, 17, 11);
    }
    ASSERT_TRUE(part);
    EXPECT_EQ(harness::depth_of(part.get()), harness::depth_of(host.bitmap.get()));
    const auto pixels = harness::read_bitmap(part.get());
    ASSERT_TRUE(pixels);
    EXPECT_EQ(testimg::pixels(*pixels), testimg::pixels(rect_of(host.expected, 2, 3, 17, 11)));
  }
}

TEST(BitmapCopy, NothingToCopyGivesNoBitmap) {
  win::Bitmap bitmap = harness::make_bitmap(testimg::random(8, 6, 3));
  struct Row {
    const char* name;
    long long left, top, right, bottom;
  };
  for (const Row& r : {Row{"no width", 4, 1, 4, 5}, Row{"inverted", 6, 5, 2, 1}, Row{"no height", 1, 3, 7, 3},
                       Row{"too wide", -2147483648LL, 0, 2147483647LL, 2}}) {
    SCOPED_TRACE(r.name);
    EXPECT_FALSE(win::copy_bitmap_rect(bitmap.get(), r.left, r.top, r.right, r.bottom));
  }
  EXPECT_FALSE(win::copy_bitmap_rect(nullptr, 0, 0, 2, 2));
}

// A 10 x 4 block of one colour written at (3, 2) of a 20 x 10 target.
TEST(BitmapCopy, ABlockIsWrittenOnlyIntoABitmapThatCanBeSelected) {
  const Kind targets[] = {
      {"screen bitmap", HostKind::kScreen, false},
      {"24-bit DIB section", HostKind::kSection24, false},
      {"24-bit device-dependent bitmap", HostKind::kDeviceDependent24, false},
      {"screen bitmap kept selected", HostKind::kScreen, true},
  };
  constexpr testimg::Rgb kPatch = 0x30A050;
  win::Bitmap patch = harness::make_bitmap(testimg::filled(10, 4, kPatch));
  ASSERT_TRUE(patch);
  std::uint32_t seed = 60;
  for (const Kind& k : targets) {
    SCOPED_TRACE(k.name);
    harness::HostBitmap target = harness::make_host_bitmap(k.kind, testimg::random(20, 10, seed++));
    ASSERT_TRUE(target.bitmap);
    bool written = false;
    {
      std::optional<harness::KeptSelected> held;
      if (k.kept_selected) {
        held.emplace(target.bitmap.get());
        ASSERT_TRUE(held->selected());
      }
      written = win::copy_block(patch.get(), 0, 0, target.bitmap.get(), 3, 2, 10, 4);
    }
    // A memory DC compatible with the 32-bit screen takes neither a 24-bit
    // device-dependent bitmap nor one selected elsewhere.
    const bool selectable = k.kind != HostKind::kDeviceDependent24 && !k.kept_selected;
    EXPECT_EQ(written, selectable);
    auto expected = target.expected;
    if (selectable) {
      for (int y = 2; y < 6; ++y)
        for (int x = 3; x < 13; ++x) expected.set(x, 9 - y, testimg::bgr(kPatch));
    }
    const auto after = harness::read_bitmap(target.bitmap.get());
    ASSERT_TRUE(after);
    EXPECT_EQ(testimg::pixels(*after), testimg::pixels(expected));
  }
  EXPECT_FALSE(win::copy_block(nullptr, 0, 0, patch.get(), 0, 0, 1, 1));
  EXPECT_FALSE(win::copy_block(patch.get(), 0, 0, nullptr, 0, 0, 1, 1));
}

}  // namespace
