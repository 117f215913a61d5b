// The placement text as Sorelle reads it from the clipboard, and what it
// places: the tint state with a drag, and the steps of a render.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "phototools/sorelle/lens_placement.h"
#include "phototools/sorelle/tint_render.h"
#include "phototools/sorelle/tint_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = sorelle::parse_lens_placement(text);
  if (!parsed) return 0;
  // Three characters at most per number: the values stay in -99..999.
  for (int v : {parsed->placement.x, parsed->placement.y, parsed->placement.d})
    if (v < -99 || v > 999) __builtin_trap();
  // The letter is the character after the third comma, within the text.
  std::size_t comma = 0;
  for (int i = 0; i < 3; ++i) comma = text.find(',', i == 0 ? 0 : comma + 1);
  if (comma == std::string_view::npos || comma + 1 >= text.size() || text[comma + 1] != parsed->language_letter)
    __builtin_trap();

  sorelle::TintState state(parsed->placement);
  state.shown();
  (void)state.thumbnail_pass();
  state.press_photo(parsed->placement.x);
  (void)state.move_photo(parsed->placement.y * 40);
  const auto steps = sorelle::render_steps(state.placement(), {sorelle::kEyeSide, sorelle::kEyeSide}, true);
  if (steps.empty() || steps.back().kind != sorelle::RenderStep::Kind::Show) __builtin_trap();
  return 0;
}
