// A lens catalogue laid out in a test's working folder, with pictures of
// known pixels, and the pixels the main form is expected to show and save
// for it, worked out here independently of the module:
//   - brand 1 "Lunor": shape 1 with 9 lenses R01 to R09, shape 2 with 4
//     (C01, c02 in lower case, a stem that leaves the lens folder, C04
//     without pictures); brand 2 "Silhouette": a lens count that is not a
//     number; brand 3 "Sans formes": no shape; brands 4, 5 and 7 by name;
//   - thumbnails of one colour each, shape glyphs of one colour each;
//   - lens pictures R01d/R01g (100 x 60) and R02d/R02g (100 x 50): white,
//     with a black ring and one coloured pixel inside it.
// With the fixture call (pupils at 200 and 330, spacing 30, fit mode 0) the
// first fit gives the pair x 150, y 230, width 100, height 60: the right box
// starts at 280.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/packed_dib.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/support/test_images.h"
#include "tests/winharness/workspace.h"

namespace lensfixture {

inline constexpr int kLensWidth = 100;
inline constexpr int kLensHeight = 60;
// The ring of every lens picture, from the top-left corner, edges included.
inline constexpr int kRingLeft = 10;
inline constexpr int kRingRight = 89;
inline constexpr int kRingTop = 5;
// Its bottom row: 54 in the 60-high pictures, 44 in the 50-high ones.
inline int ring_bottom(int picture_height) { return picture_height - 6; }

// The lens pair's place: the left box at (x, y), the right one spacing
// pixels further than the left box's right edge.
struct Pair {
  int x = 150;
  int y = 230;
  int width = kLensWidth;
  int height = kLensHeight;
  int spacing = 30;
  int right_x() const { return x + width + spacing; }
};

// The colour of thumbnail R0i (shape 1, i = 1 to 9) and of C01, c02.
testimg::Rgb thumbnail_colour(int i);
inline constexpr testimg::Rgb kC01Colour = 0x3060C0;
inline constexpr testimg::Rgb kC02Colour = 0xC06030;
// The shape glyphs and the glyph of a button without shape.
inline constexpr testimg::Rgb kShape1Glyph = 0x00A0A0;
inline constexpr testimg::Rgb kShape2Glyph = 0xA000A0;
inline constexpr testimg::Rgb kEmptyGlyph = 0x808000;
// The glyph of a memorised slot's button (compara4.BMP).
inline constexpr testimg::Rgb kMemorisedGlyph = 0x20C020;

// The pixel inside the ring of each lens picture, and its colour.
inline constexpr int kLeftDotX = 50, kLeftDotY = 30;
inline constexpr testimg::Rgb kLeftDot = 0x00FF00;
inline constexpr int kRightDotX = 40, kRightDotY = 25;
inline constexpr testimg::Rgb kRightDot = 0x0000FF;

// A lens picture: white, the ring black, the dot inside.
dib::PackedDib lens_picture(int height, bool left);

// Writes work\verresqmx.ini (or verres.ini in chain-shop mode), the photo,
// the glyphs and the lens pictures.
void write(const harness::Workspace& workspace, bool chainShop = false);
// The call whose first fit gives the Pair above.
rudevitest::Call fit_call();

// The cleaned photo's pixel (rows from the top).
dib::Bgr face_pixel(int x, int y);
// The lens picture's pixel at (x, y) when it lies in one of the boxes.
std::optional<dib::Bgr> lens_pixel(const Pair& pair, int x, int y, int picture_height = kLensHeight);
// MERGEPAINT: the photo's pixel ORed with the inverse of the lens's.
dib::Bgr merge(dib::Bgr photo, dib::Bgr lens);
// What the composite shows at (x, y): the face, each lens picture merged
// into its box.
dib::Bgr composite_pixel(const Pair& pair, int x, int y, int picture_height = kLensHeight);
// What the mask shows at (x, y): white on the two rings and inside them,
// black elsewhere.
dib::Bgr mask_pixel(const Pair& pair, int x, int y, int picture_height = kLensHeight);

// The first place where a picture (rows from the top, `top_down`) differs
// from the expected one over the photo area, as "(x,y) is ... not ...";
// empty when it matches everywhere.
std::string first_difference(const std::function<dib::Bgr(int x, int y)>& actual,
                             const std::function<dib::Bgr(int x, int y)>& expected, int width = 592, int height = 496);

}  // namespace lensfixture
