// Tracol.dll as a host loads it, with the entry types of its exports and a
// helper that runs a bitmap through an export.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "common/packed_dib.h"
#include "common/win/handles.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/library_under_test.h"

namespace tracoltest {

using Transform = HBITMAP(__cdecl*)(HBITMAP);
using LoadFn = HBITMAP (*)(HWND, char*);
using Measure = HBITMAP(__cdecl*)(char*, int, int, HBITMAP, float, int);
using Detect = HBITMAP(__cdecl*)(char*, int, int, HBITMAP);
using Record = double[2];

inline constexpr const char* kLoadName = "_Z4LoadP6HWND__Pc";

class TracolDll : public ::testing::Test {
 protected:
  harness::LibraryUnderTest dll{"Tracol.dll"};

  void SetUp() override { ASSERT_TRUE(dll.loaded()); }

  // Runs picture through call(bitmap) and returns the result's pixels,
  // checking that a new bitmap came back and the input was left as it was.
  template <class Call>
  std::optional<dib::PackedDib> run(const dib::PackedDib& picture, Call call) {
    win::Bitmap input = harness::make_bitmap(picture);
    EXPECT_TRUE(input);
    win::Bitmap output(call(input.get()));
    if (!output) {
      ADD_FAILURE() << "no bitmap returned";
      return std::nullopt;
    }
    EXPECT_NE(output.get(), input.get());
    const auto unchanged = harness::read_bitmap(input.get());
    EXPECT_TRUE(unchanged && unchanged->bytes() == picture.bytes()) << "input was changed";
    return harness::read_bitmap(output.get());
  }
};

}  // namespace tracoltest
