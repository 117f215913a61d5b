// filter.dll loaded as a host loads it, with a helper that runs a bitmap
// through an export and returns the pixels of the result.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_images.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/library_under_test.h"

namespace filtertest {

using testimg::Rgb;

class FilterDll : public ::testing::Test {
 protected:
  harness::LibraryUnderTest dll{"filter.dll"};

  void SetUp() override { ASSERT_TRUE(dll.loaded()); }

  // The result's pixels in pixel order, checking that a new bitmap of the
  // input's size came back and that the input was left as it was.
  template <class Call>
  std::vector<Rgb> run(const dib::PackedDib& picture, Call call) {
    win::Bitmap input = harness::make_bitmap(picture);
    EXPECT_TRUE(input);
    win::Bitmap output(call(input.get()));
    EXPECT_TRUE(output) << "no bitmap returned";
    if (!output) return {};
    EXPECT_NE(output.get(), input.get());
    auto unchanged = harness::read_bitmap(input.get());
    EXPECT_TRUE(unchanged && testimg::pixels(*unchanged) == testimg::pixels(picture)) << "input was changed";
    auto result = harness::read_bitmap(output.get());
    EXPECT_TRUE(result);
    if (!result) return {};
    EXPECT_EQ(result->width(), picture.width());
    EXPECT_EQ(result->height(), picture.height());
    return testimg::pixels(*result);
  }
};

}  // namespace filtertest
