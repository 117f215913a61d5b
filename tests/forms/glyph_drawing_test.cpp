// The glyphs the dialogs share, drawn in each dialog's proportions: every
// shape draws on its ground and keeps the transparent corner, and the
// layout decides whether a glyph stretches with a wide picture or keeps to
// the centred square.
#include "common/forms/win/glyph_drawing.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "tests/winharness/bitmaps.h"

namespace {

constexpr forms::GlyphProportions kOverTheWhole{8, 2, 10, 4, false};
constexpr forms::GlyphProportions kInTheSquare{6, 3, 11, 5, true};
constexpr dib::Bgr kGround{255, 0, 255};

// Rows from the top, as on screen.
dib::Bgr at(const dib::PackedDib& p, int x, int y) { return p.get(x, p.height() - 1 - y); }

// The columns that hold anything but the ground: [first, last]; (-1, -1)
// for none.
std::pair<int, int> drawn_columns(const dib::PackedDib& p) {
  int first = -1, last = -1;
  for (int x = 0; x < p.width(); ++x) {
    for (int y = 0; y < p.height(); ++y) {
      if (at(p, x, y) == kGround) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return {first, last};
}

TEST(GlyphDrawing, EveryGlyphDrawsOnItsGroundAndKeepsTheTransparentCorner) {
  for (const auto* proportions : {&kOverTheWhole, &kInTheSquare}) {
    for (int k = 0; k <= static_cast<int>(forms::Glyph::Zoom); ++k) {
      for (const forms::Size size : {forms::Size{40, 30}, forms::Size{57, 33}, forms::Size{28, 26}}) {
        SCOPED_TRACE(testing::Message() << "glyph " << k << (proportions->square ? " in the square " : " ")
                                        << size.width << "x" << size.height);
        const win::Bitmap glyph = forms::make_glyph(static_cast<forms::Glyph>(k), size, *proportions);
        const std::optional<dib::PackedDib> p = harness::read_bitmap(glyph.get());
        ASSERT_TRUE(p);
        EXPECT_EQ(at(*p, 0, size.height - 1), kGround);
        EXPECT_GE(drawn_columns(*p).first, 0) << "nothing drawn";
      }
    }
  }
}

TEST(GlyphDrawing, OverTheWholePictureAnArrowStretchesInTheSquareItKeepsItsLength) {
  const forms::Size wide{110, 30}, narrow{40, 30};
  auto span = [](const forms::GlyphProportions& p, forms::Size size) {
    const std::optional<dib::PackedDib> picture =
        harness::read_bitmap(forms::make_glyph(forms::Glyph::Right, size, p).get());
    const auto [first, last] = picture ? drawn_columns(*picture) : std::pair{-1, -1};
    return last - first;
  };
  // Within the margin of a wide picture: 110 less two margins of 3.
  EXPECT_GE(span(kOverTheWhole, wide), 110 - 2 * 3 - 2);
  EXPECT_EQ(span(kInTheSquare, wide), span(kInTheSquare, narrow));
  EXPECT_LT(span(kInTheSquare, wide), 30);
}

TEST(GlyphDrawing, AGlyphPictureHasItsPlateAndNoTransparentCorner) {
  const COLORREF plate = RGB(226, 226, 236);
  const win::Bitmap picture = forms::make_glyph_picture(forms::Glyph::Zoom, {57, 33}, kInTheSquare, plate);
  const std::optional<dib::PackedDib> p = harness::read_bitmap(picture.get());
  ASSERT_TRUE(p);
  EXPECT_EQ(at(*p, 0, 32), (dib::Bgr{236, 226, 226}));
  EXPECT_EQ(at(*p, 2, 2), (dib::Bgr{236, 226, 226}));
  int ink = 0;
  for (int y = 0; y < p->height(); ++y) {
    for (int x = 0; x < p->width(); ++x) ink += at(*p, x, y) == dib::Bgr{110, 40, 24};
  }
  EXPECT_GT(ink, 20);
}

}  // namespace
