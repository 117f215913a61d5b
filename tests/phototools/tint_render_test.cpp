/*
 * Tests the Sorelle tint rendering in four parts: the eye squares derived from a placement, the
 * row band handed to the filter library's tint, the list of render steps, and the left-right
 * mirror. A placement {x, y, d} puts the right-eye square at (x, y) and the left-eye one d columns
 * further right, each 230 pixels on a side. Renderer runs a step list on packed pictures the way
 * GDI would, with the filter library measuring the lens mask and tinting. The render tests can
 * then check which view pixels come out tinted and which stay plain.
 */
#include "phototools/sorelle/tint_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/packed_dib.h"
#include "imagefilters/lens_tint.h"
#include "imagefilters/white_box.h"

namespace {

using sorelle::MaskBox;
using sorelle::Placement;
using sorelle::RasterOp;
using sorelle::Rect;
using sorelle::RenderStep;
using sorelle::Surface;
using sorelle::TintRows;
using Kind = RenderStep::Kind;

TEST(LensSquares, TheDefaultPlacementCoversColumns37To266And329To558OnRows162To391) {
  const Placement p{37, 162, 292};
  const Rect right = sorelle::right_eye_square(p);
  const Rect left = sorelle::left_eye_square(p);
  EXPECT_EQ(right.left, 37);
  // right() and bottom() are exclusive, so the last column is right() - 1. The left square starts
  // at 37 + 292 = 329, and the square is 230 wide, so the columns run 37 to 266 and 329 to 558.
  EXPECT_EQ(right.right() - 1, 266);
  EXPECT_EQ(left.left, 329);
  EXPECT_EQ(left.right() - 1, 558);
  for (const Rect& r : {right, left}) {
    EXPECT_EQ(r.top, 162);
    EXPECT_EQ(r.bottom() - 1, 391);
  }
}

TEST(LensSquares, TheLeftEyeSquareLiesDToTheRight) {
  const Placement p{100, 150, 250};
  EXPECT_EQ(sorelle::left_eye_square(p), (Rect{350, 150, 230, 230}));
  // A negative d puts the left-eye square to the left of the right one, here at 100 - 120 = -20,
  // with no clamping.
  EXPECT_EQ(sorelle::left_eye_square({100, 150, -120}), (Rect{-20, 150, 230, 230}));
}

TEST(TintRows, TheBandHoldsEveryLensRowAndNeverAZeroArgument) {
  struct Row {
    const char* name;
    MaskBox box;
    TintRows rows;
  };
  // row_top is the lens's ymax and row_bottom the row just below its ymin. A 0 in either becomes 1
  // at the top and -1 at the bottom, so no argument is ever 0. With no white pixel, the band is
  // 495 down to -1.
  const Row rows[] = {
      {"lens on rows 196 to 241", {40, 196, 80, 241}, {241, 195}},
      {"lowest row 2", {0, 2, 9, 30}, {30, 1}},
      {"lowest row 1: -1 below it, not 0", {0, 1, 9, 30}, {30, -1}},
      {"reaching the bottom row", {0, 0, 9, 45}, {45, -1}},
      {"on the bottom row only", {3, 0, 9, 0}, {1, -1}},
      {"on the top row only", {3, 495, 9, 495}, {495, 494}},
      {"no white pixel: every row", {}, {495, -1}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const TintRows got = sorelle::tint_rows(r.box);
    EXPECT_EQ(got.row_top, r.rows.row_top);
    EXPECT_EQ(got.row_bottom, r.rows.row_bottom);
  }
}

// The filter library's tint over a picture of 6 rows whose only white
// pixel is on row 3, so that a band of its own would be row 3 alone and
// tint nothing.
TEST(TintRows, TheFilterTintsTheRowsOfTheLensThemselves) {
  struct Row {
    const char* name;
    MaskBox box;
    std::vector<int> tinted;  // rows from the bottom
  };
  // The expected rows run from row_bottom + 1 up to row_top. A lens on row 0 alone, with the band
  // {1, -1}, therefore tints rows 0 and 1. A band past the picture's 6 rows tints every row.
  const Row rows[] = {
      {"rows 2 to 4", {0, 2, 3, 4}, {2, 3, 4}},    {"rows 1 to 4, with row 0 below", {0, 1, 3, 4}, {0, 1, 2, 3, 4}},
      {"rows 0 to 3", {0, 0, 3, 3}, {0, 1, 2, 3}}, {"row 0, with row 1 above", {0, 0, 3, 0}, {0, 1}},
      {"the top row", {0, 5, 3, 5}, {5}},          {"no lens: all rows", {}, {0, 1, 2, 3, 4, 5}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto photo = *dib::PackedDib::create(4, 6);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 4; ++x) photo.set(x, y, {100, 100, 100});
    // Stored row 3, the only white pixel, so the test gets no band from the picture itself.
    photo.set(2, 3, {255, 255, 255});
    const TintRows band = sorelle::tint_rows(r.box);
    // Pure red at density 50: each channel (255 x red part + 50 x P) / 100.
    filters::teinte_verre(photo, band.row_top, band.row_bottom, 0x0000FF, 50);
    for (int y = 0; y < 6; ++y) {
      SCOPED_TRACE("row " + std::to_string(y));
      const bool expected = std::find(r.tinted.begin(), r.tinted.end(), y) != r.tinted.end();
      // Each grey channel is 100, so a tinted pixel at density 50 is (50 x C + 50 x 100) / 100.
      // The red channel becomes 177 and the other two 50.
      const dib::Bgr want = expected ? dib::Bgr{50, 50, 177} : dib::Bgr{100, 100, 100};
      EXPECT_EQ(photo.get(0, y), want);
    }
  }
}

// Surface names, used only in failure messages.
std::string name(Surface s) {
  switch (s) {
    case Surface::Photo:
      return "Photo";
    case Surface::EyeMask:
      return "EyeMask";
    case Surface::MirroredEye:
      return "MirroredEye";
    case Surface::LensMask:
      return "LensMask";
    case Surface::Tinted:
      return "Tinted";
    case Surface::View:
      return "View";
  }
  return "?";
}

std::string describe(const RenderStep& s) {
  const auto rect = [](const Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height) + ")";
  };
  // Prints the kind and the raster operation as their integer values.
  return std::to_string(static_cast<int>(s.kind)) + " " + name(s.target) + rect(s.target_rect) + " <- " +
         name(s.source) + rect(s.source_rect) + " rop " + std::to_string(static_cast<int>(s.rop));
}

RenderStep make(Kind kind, Surface target, Rect target_rect, Surface source, Rect source_rect,
                RasterOp rop = RasterOp::SrcCopy) {
  RenderStep s;
  s.kind = kind;
  s.target = target;
  s.target_rect = target_rect;
  s.source = source;
  s.source_rect = source_rect;
  s.rop = rop;
  return s;
}

void expect_steps(const std::vector<RenderStep>& got, const std::vector<RenderStep>& expected) {
  // The sizes are asserted first, so the loop below indexes both vectors within range.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(got[i], expected[i]) << describe(got[i]) << "\ninstead of\n" << describe(expected[i]);
  }
}

// kView is the size of the photo and of the surfaces built from it; kEye is the size of the zoomed
// eye mask.
const Rect kView{0, 0, 592, 496};
const Rect kEye{0, 0, 500, 500};

// The tail shared by every step list. The photo is tinted whole into Tinted. MergePaint (not mask
// OR Tinted) turns Tinted white outside the lens, where the mask is black, and keeps the tint
// inside it. SrcPaint whitens the view inside the lens. SrcAnd then takes the tint there and keeps
// the photo elsewhere, where Tinted is white.
std::vector<RenderStep> combine_steps() {
  return {
      make(Kind::Tint, Surface::Tinted, kView, Surface::Photo, kView),
      make(Kind::Copy, Surface::Tinted, kView, Surface::LensMask, kView, RasterOp::MergePaint),
      make(Kind::Copy, Surface::View, kView, Surface::LensMask, kView, RasterOp::SrcPaint),
      make(Kind::Copy, Surface::View, kView, Surface::Tinted, kView, RasterOp::SrcAnd),
      make(Kind::Show, Surface::View, kView, Surface::Photo, {}),
  };
}

TEST(RenderSteps, ARenderThatRebuildsTheMask) {
  // The view is copied from the photo, and the lens mask is cleared to black. The eye mask is
  // inverted and stretched into each square, the mirrored copy into the left one, so painted
  // (black) eye pixels become white lens pixels. The mask is then measured.
  std::vector<RenderStep> expected = {
      make(Kind::Copy, Surface::View, kView, Surface::Photo, kView, RasterOp::SrcCopy),
      make(Kind::FillBlack, Surface::LensMask, kView, Surface::Photo, {}),
      make(Kind::Copy, Surface::LensMask, {37, 162, 230, 230}, Surface::EyeMask, kEye, RasterOp::NotSrcCopy),
      make(Kind::Mirror, Surface::MirroredEye, kEye, Surface::EyeMask, kEye),
      make(Kind::Copy, Surface::LensMask, {329, 162, 230, 230}, Surface::MirroredEye, kEye, RasterOp::NotSrcCopy),
      make(Kind::Measure, Surface::LensMask, kView, Surface::Photo, {}),
  };
  for (const RenderStep& s : combine_steps()) expected.push_back(s);
  expect_steps(sorelle::render_steps({37, 162, 292}, {500, 500}, true), expected);
}

TEST(RenderSteps, ARenderWithTheSameMaskOnlyTintsAndCombines) {
  // Without a rebuild, the lens mask and the measured box are reused from the previous render.
  std::vector<RenderStep> expected = {make(Kind::Copy, Surface::View, kView, Surface::Photo, kView)};
  for (const RenderStep& s : combine_steps()) expected.push_back(s);
  expect_steps(sorelle::render_steps({37, 162, 292}, {500, 500}, false), expected);
}

TEST(RenderSteps, TheEyeMaskIsTakenWhole) {
  const auto steps = sorelle::render_steps({0, 0, 300}, {400, 300}, true);
  ASSERT_GE(steps.size(), 5u);
  // The mask's own size, 400 by 300, is used for the source, the mirror and the left square's
  // source, while the left square stays 230 by 230 at 0 + 300.
  EXPECT_EQ(steps[2].source_rect, (Rect{0, 0, 400, 300}));
  EXPECT_EQ(steps[3].target_rect, (Rect{0, 0, 400, 300}));
  EXPECT_EQ(steps[4].source_rect, (Rect{0, 0, 400, 300}));
  EXPECT_EQ(steps[4].target_rect, (Rect{300, 0, 230, 230}));
}

// Runs the steps on packed pictures as GDI would, with y downward and a
// nearest-pixel stretch, the filter library measuring and tinting.
class Renderer {
 public:
  // Photo and EyeMask come from the caller. MirroredEye is made the eye's size, and LensMask,
  // Tinted and View the 592 by 496 view size.
  Renderer(dib::PackedDib photo, dib::PackedDib eye_mask) {
    surfaces_.emplace(Surface::Photo, std::move(photo));
    surfaces_.emplace(Surface::EyeMask, std::move(eye_mask));
    const auto& eye = at(Surface::EyeMask);
    surfaces_.emplace(Surface::MirroredEye, *dib::PackedDib::create(eye.width(), eye.height()));
    for (Surface s : {Surface::LensMask, Surface::Tinted, Surface::View})
      surfaces_.emplace(s, *dib::PackedDib::create(592, 496));
  }

  // colour and density matter only to Tint steps. box_ outlives a run, so a later run without a
  // Measure step tints with the previous box.
  void run(const std::vector<RenderStep>& steps, std::uint32_t colour, int density) {
    for (const RenderStep& s : steps) {
      switch (s.kind) {
        case Kind::Copy:
          copy(s);
          break;
        case Kind::FillBlack:
          fill_black(s);
          break;
        case Kind::Mirror:
          mirror(s);
          break;
        case Kind::Measure: {
          const auto& mask = at(s.target);
          // The measured box is kept in the library's coordinates and handed to tint_rows at the
          // next Tint step.
          const filters::WhiteBox b = filters::white_box(mask, 0, mask.width() / 2);
          box_ = {b.xmin, b.ymin, b.xmax, b.ymax};
          break;
        }
        case Kind::Tint: {
          // Tints a copy of the whole source and replaces the whole target with it; the target
          // rectangle is not used.
          dib::PackedDib tinted = at(s.source);
          const TintRows rows = sorelle::tint_rows(box_);
          filters::teinte_verre(tinted, rows.row_top, rows.row_bottom, colour, density);
          at(s.target) = std::move(tinted);
          break;
        }
        case Kind::Show:
          break;
      }
    }
  }

  dib::PackedDib& at(Surface s) { return surfaces_.at(s); }
  // Pixel at (x, y), y downward.
  dib::Bgr pixel(Surface s, int x, int y) { return at(s).get(x, at(s).height() - 1 - y); }

 private:
  // Applies the raster operation to one byte at a time. It is called for each of the three colour
  // bytes.
  static std::uint8_t apply(RasterOp rop, std::uint8_t src, std::uint8_t dst) {
    switch (rop) {
      case RasterOp::SrcCopy:
        return src;
      case RasterOp::NotSrcCopy:
        return static_cast<std::uint8_t>(~src);
      case RasterOp::MergePaint:
        return static_cast<std::uint8_t>(~src | dst);
      case RasterOp::SrcPaint:
        return static_cast<std::uint8_t>(src | dst);
      case RasterOp::SrcAnd:
        return static_cast<std::uint8_t>(src & dst);
    }
    return dst;
  }

  void for_target(const RenderStep& s, const std::function<void(int, int, std::uint8_t*)>& f) {
    auto& target = at(s.target);
    for (int ty = s.target_rect.top; ty < s.target_rect.bottom(); ++ty)
      for (int tx = s.target_rect.left; tx < s.target_rect.right(); ++tx)
        if (target.contains(tx, target.height() - 1 - ty)) f(tx, ty, target.at(tx, target.height() - 1 - ty));
  }

  void copy(const RenderStep& s) {
    auto& source = at(s.source);
    const Rect t = s.target_rect, r = s.source_rect;
    for_target(s, [&](int tx, int ty, std::uint8_t* d) {
      // A nearest-pixel stretch. For a 230-wide square showing a 500-wide eye, target column left
      // + k reads eye column k x 500 / 230: k 45 reads column 97 and k 46 reads column 100.
      const int sx = r.left + (tx - t.left) * r.width / t.width;
      const int sy = r.top + (ty - t.top) * r.height / t.height;
      const std::uint8_t* p = source.at(sx, source.height() - 1 - sy);
      for (int k = 0; k < 3; ++k) d[k] = apply(s.rop, p[k], d[k]);
    });
  }
  void fill_black(const RenderStep& s) {
    for_target(s, [](int, int, std::uint8_t* d) { d[0] = d[1] = d[2] = 0; });
  }
  void mirror(const RenderStep& s) {
    auto& source = at(s.source);
    for_target(s, [&](int tx, int ty, std::uint8_t* d) {
      // The source row is the same as the target row after both flips. Only the column is
      // mirrored, and source_rect is ignored.
      const std::uint8_t* p = source.at(source.width() - 1 - tx, source.height() - 1 - ty);
      for (int k = 0; k < 3; ++k) d[k] = p[k];
    });
  }

  std::map<Surface, dib::PackedDib> surfaces_;
  // The last measured lens box, carried between runs.
  MaskBox box_;
};

dib::PackedDib photo_without_white() {
  auto photo = *dib::PackedDib::create(592, 496);
  for (int y = 0; y < 496; ++y)
    for (int x = 0; x < 592; ++x)
      photo.set(x, y, {90, static_cast<std::uint8_t>(30 + y % 200), static_cast<std::uint8_t>(20 + x % 200)});
  return photo;
}

// The eye mask: white, with the painted rectangle black (y downward).
dib::PackedDib eye_painted(int left, int top, int right, int bottom) {
  auto eye = *dib::PackedDib::create(500, 500);
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 500; ++x) {
      const bool painted = x >= left && x < right && y >= top && y < bottom;
      // 499 - y turns the y-downward row into the stored row.
      eye.set(x, 499 - y, painted ? dib::Bgr{0, 0, 0} : dib::Bgr{255, 255, 255});
    }
  return eye;
}

// Pure red at density 50 halves green and blue and brings red halfway to 255.
dib::Bgr tinted(dib::Bgr p) {
  // Integer halving matches tint_channel at density 50. For red 100 it gives (255 + 100) / 2 =
  // 177, the same as (50 x 255 + 50 x 100) / 100.
  return {static_cast<std::uint8_t>(p.b / 2), static_cast<std::uint8_t>(p.g / 2),
          static_cast<std::uint8_t>((255 + p.r) / 2)};
}

struct Area {
  int left, top, right, bottom;  // inclusive, y downward
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

void expect_view(Renderer& r, const std::vector<Area>& lenses) {
  int wrong = 0;
  // Stops after five wrong pixels so a failure reports only a few messages.
  for (int y = 0; y < 496 && wrong < 5; ++y)
    for (int x = 0; x < 592 && wrong < 5; ++x) {
      bool in_lens = false;
      for (const Area& a : lenses) in_lens = in_lens || a.contains(x, y);
      const dib::Bgr plain = r.pixel(Surface::Photo, x, y);
      const dib::Bgr want = in_lens ? tinted(plain) : plain;
      if (r.pixel(Surface::View, x, y) != want) {
        ++wrong;
        ADD_FAILURE() << "pixel (" << x << "," << y << ") " << (in_lens ? "should be tinted" : "should be plain");
      }
    }
}

// Eye columns 0 to 99 (the left border) and rows 200 to 299 painted. In the
// right-eye square at (37, 162), eye column c shows at 37 + k for the k with
// k x 500 / 230 = c: columns 37 to 82, rows 254 to 299. Mirrored, the
// painting runs to the left-eye square's right border: 513 to 558.
TEST(RenderSteps, ThePaintedAreaShowsTintedInBothSquaresMirroredForTheLeftEye) {
  Renderer r(photo_without_white(), eye_painted(0, 200, 100, 300));
  const Placement p{37, 162, 292};
  r.run(sorelle::render_steps(p, {500, 500}, true), 0x0000FF, 50);
  expect_view(r, {{37, 254, 82, 299}, {513, 254, 558, 299}});
  // The eye mask itself is left as it was.
  EXPECT_EQ(r.pixel(Surface::EyeMask, 0, 250), (dib::Bgr{0, 0, 0}));
  EXPECT_EQ(r.pixel(Surface::EyeMask, 499, 250), (dib::Bgr{255, 255, 255}));
}

// Eye rows 400 to 499 painted, the square at y 266: the lens runs down to
// the photo's bottom row 495 (rows 450 to 495), which must be tinted too.
TEST(RenderSteps, ALensReachingTheBottomRowIsTintedDownToIt) {
  Renderer r(photo_without_white(), eye_painted(200, 400, 300, 500));
  const Placement p{37, 266, 292};
  // The square's 230 rows start at 266, so row k reads eye row k x 500 / 230. k 184 gives 400, so
  // the lens starts at 266 + 184 = 450, and k 229 is the photo's last row, 495.
  r.run(sorelle::render_steps(p, {500, 500}, true), 0x0000FF, 50);
  // Columns: k x 500 / 230 in 200..299 gives k 92..137, in both squares
  // since columns 200 to 299 mirror onto themselves.
  expect_view(r, {{129, 450, 174, 495}, {421, 450, 466, 495}});
}

TEST(RenderSteps, ARenderWithoutRebuildKeepsTheMaskOfThePreviousOne) {
  Renderer r(photo_without_white(), eye_painted(0, 200, 100, 300));
  // The first run builds the mask with d 292 at density 10.
  r.run(sorelle::render_steps({37, 162, 292}, {500, 500}, true), 0x0000FF, 10);
  // A move of d alone changes nothing until the mask is built again.
  r.run(sorelle::render_steps({37, 162, 100}, {500, 500}, false), 0x0000FF, 50);
  expect_view(r, {{37, 254, 82, 299}, {513, 254, 558, 299}});
  r.run(sorelle::render_steps({37, 162, 100}, {500, 500}, true), 0x0000FF, 50);
  // Rebuilt with d 100, the left square spans 137 to 366. The mirrored 46 columns of painting end
  // at its right border: 321 to 366.
  expect_view(r, {{37, 254, 82, 299}, {321, 254, 366, 299}});
}

TEST(RenderSteps, DensityZeroShowsThePlainPhoto) {
  Renderer r(photo_without_white(), eye_painted(100, 100, 400, 400));
  // At density 0 the tint is (0 x C + 50 x P) / 50 = P, so the view equals the photo everywhere.
  r.run(sorelle::render_steps({37, 162, 292}, {500, 500}, true), 0x000000, 0);
  expect_view(r, {});
}

}  // namespace

namespace {

// A picture whose pixel (x, y) is {x, y, 7}: where each one comes from shows.
dib::PackedDib numbered(int width, int height) {
  auto p = dib::PackedDib::create(width, height);
  for (int y = 0; y < height; ++y) {
    // Each value is cast to a byte, so at width 500 columns x and x + 256 hold the same value. The
    // expected values below wrap the same way.
    for (int x = 0; x < width; ++x) p->set(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7});
  }
  return std::move(*p);
}

TEST(MirroredLeftRight, EachColumnComesFromItsMirrorOnTheSameRow) {
  struct Row {
    const char* name;
    int width;
    int height;
  };
  // Widths with and without row padding; the zoomed eye's 500.
  const Row rows[] = {{"one column", 1, 2}, {"three, padded", 3, 2}, {"four", 4, 3}, {"the eye", 500, 3}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const dib::PackedDib out = sorelle::mirrored_left_right(numbered(r.width, r.height));
    ASSERT_EQ(out.width(), r.width);
    ASSERT_EQ(out.height(), r.height);
    for (int y = 0; y < r.height; ++y) {
      for (int x = 0; x < r.width; ++x) {
        // Column x must hold the source's column width - 1 - x from the same row.
        const dib::Bgr want{static_cast<std::uint8_t>(r.width - 1 - x), static_cast<std::uint8_t>(y), 7};
        ASSERT_EQ(out.get(x, y), want) << "x " << x << ", y " << y;
      }
    }
  }
}

}  // namespace
