// The values of the one VerresRudevi call that a loading of the module
// serves, as every form of the module reads them.
#pragma once

#include <array>
#include <cstdint>

namespace rudevi {

// The fifteen 4-byte arguments of VerresRudevi as the host passes them.
struct CallArguments {
  std::int32_t unused1 = 0;
  std::int32_t chainShopFlag = 0;  // only the low byte counts
  std::int32_t pupil1X = 0;
  std::int32_t pupil1Y = 0;
  std::int32_t pupil2X = 0;
  std::int32_t pupil2YUnused = 0;
  std::int32_t spacing = 0;  // gap between the two lens boxes, pixels
  float mmPerPixel = 0.0f;
  std::array<std::int32_t, 5> madeToMeasureMm{};
  std::int32_t languageIndex = 0;  // 0 French, 1 English, 2 German, 3 Italian, 4 Dutch
  std::int32_t fitMode = 0;
};

struct CallState {
  bool chainShopMode = false;
  int pupil1X = 0;
  int pupil1Y = 0;
  int pupil2X = 0;
  int initialSpacing = 0;
  float mmPerPixel = 0.0f;
  std::array<float, 5> madeToMeasureValues{};
  int languageIndex = 0;
  int fitMode = 0;
  // Widths of 2, 20 and 40 millimetres in photo pixels.
  int twoMmPx = 0;
  int twentyMmPx = 0;
  int fortyMmPx = 0;
};

bool chain_shop_mode(std::int32_t flag);

// A scale the module can work with: a finite number of millimetres per
// pixel above 0, small enough in pixels that 40 mm still fits an int.
bool scale_is_usable(float mmPerPixel);

// trunc(mm / mmPerPixel), the quotient taken in extended precision from the
// single-precision scale (0.2 stored as 0.200000003 gives 9 pixels for 2 mm).
// The scale must be usable and mm at most 40.
int pixels_for_mm(float mmPerPixel, int mm);

// Every field from the arguments; the scale must be usable.
CallState make_call_state(const CallArguments& args);

// Top of the lens boxes at the start: pupil1Y - trunc(spacing / 3).
int initial_lens_box_y(int pupil1Y, int spacing);

}  // namespace rudevi
