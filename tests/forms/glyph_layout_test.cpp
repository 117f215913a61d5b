/*
 * Checks forms::layout_glyph against rectangles worked out by hand: glyph only, caption only,
 * both, an odd remainder, and a glyph wider than its face. Each row is checked on its own.
 */
#include "common/forms/glyph_layout.h"

#include <gtest/gtest.h>

namespace {

using forms::Rect;
using forms::Size;

// The rectangles are {x, y, width, height}. An empty size means that part is absent, and an absent
// part is expected as an empty Rect.
struct Row {
  const char* name;
  Size face, glyph, caption;
  bool pressed;
  Rect want_glyph, want_caption;
};

TEST(GlyphLayout, CentresGlyphAndCaptionTogether) {
  // Worked by hand: total width = glyph + 4 + caption, centred; each part
  // centred vertically; one pixel down-right when pressed.
  const Row rows[] = {
      {"glyph only", {86, 71}, {32, 32}, {0, 0}, false, {27, 19, 32, 32}, {}},
      {"glyph only, pressed", {86, 71}, {32, 32}, {0, 0}, true, {28, 20, 32, 32}, {}},
      {"caption only", {75, 25}, {0, 0}, {40, 13}, false, {}, {17, 6, 40, 13}},
      {"both", {100, 30}, {16, 16}, {40, 13}, false, {20, 7, 16, 16}, {40, 8, 40, 13}},
      {"odd remainder rounds left", {11, 11}, {4, 4}, {0, 0}, false, {3, 3, 4, 4}, {}},
      {"glyph wider than face", {20, 20}, {30, 10}, {0, 0}, false, {-5, 5, 30, 10}, {}},
  };
  // Worked "both" row: 16 + 4 + 40 = 60, and (100 - 60) / 2 = 20 gives the glyph x. The caption x
  // is 20 + 16 + 4 = 40. Vertically, (30 - 16) / 2 = 7 and (30 - 13) / 2 rounds 8.5 down to 8.
  // Likewise (11 - 4) / 2 = 3, and (20 - 30) / 2 = -5.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto got = forms::layout_glyph(r.face, r.glyph, r.caption, r.pressed);
    EXPECT_EQ(got.glyph, r.want_glyph);
    EXPECT_EQ(got.caption, r.want_caption);
  }
}

}  // namespace
