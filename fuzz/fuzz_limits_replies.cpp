// The answers BORNADEX and ZEPHALON leave on the clipboard, as the technical
// limits dialog reads and applies them.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "drilledlens/call_state.h"
#include "drilledlens/limits_placement.h"
#include "drilledlens/limits_programs.h"

namespace {

bool within(int v, int bound) { return v >= -bound && v <= bound; }

// Bit for bit, so that a "nan" field read into both compares equal.
bool same_values(const std::array<float, 5>& a, const std::array<float, 5>& b) {
  return std::memcmp(a.data(), b.data(), sizeof(float) * a.size()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const auto side = rudevi::read_bornadex_reply(text);
  if (side.answer == rudevi::BornadexAnswer::None) __builtin_trap();
  if (side.answer == rudevi::BornadexAnswer::Side && !(std::isfinite(side.sideMm) && side.sideMm >= 0.0)) {
    __builtin_trap();
  }

  // A reply is read whole or not at all.
  rudevi::CallState call;
  call.mmPerPixel = 0.25f;
  call.pupil1X = 200;
  call.pupil1Y = 240;
  call.pupil2X = 390;
  const std::array<float, 5> host{1, 28, 3, 18, 70};
  call.madeToMeasureValues = host;
  rudevi::TechnicalLimits limits;
  rudevi::LimitsPlacement placement;
  rudevi::LimitsMachine machine(limits, placement, call);
  const auto parsed = rudevi::read_made_to_measure_reply(text);
  machine.made_to_measure_answered(text);
  if (!same_values(call.madeToMeasureValues, parsed ? *parsed : host)) __builtin_trap();
  if (!within(limits.temporalPx, 2 * rudevi::kPhotoWidth) || !within(limits.nasalPx, 2 * rudevi::kPhotoWidth) ||
      !within(limits.heightPx, 2 * rudevi::kPhotoHeight)) {
    __builtin_trap();
  }

  // The side read, placed and previewed.
  if (side.answer == rudevi::BornadexAnswer::Side) {
    machine.lens_pictures_received(side.sideMm);
    machine.released({200, 240});
    machine.released({400, 240});
  }
  return 0;
}
