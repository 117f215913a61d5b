/*
 * Lays out a test working folder with a lens catalogue and pictures of known colours, and works
 * out, without the module, the pixels it should show. `write` stores the catalogue text and the
 * BMP files through the workspace. `lens_picture` builds the ringed lens images, and `lens_pixel`
 * rebuilds the same pictures once, so the expected pixels come from exactly what was written.
 * `composite_pixel` and `mask_pixel` give per-pixel expectations that `first_difference` compares
 * with an actual picture, row by row.
 */
#include "tests/drilledlens/lens_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/bmp_format.h"

namespace lensfixture {
namespace {

using testimg::bgr;

// One section per brand, with CRLF line ends. Brand 1 gives shape 2 four lenses: " c02 " keeps
// blanks around its stem, and lens 3 is a path rather than a stem. Brand 2 has a lens count of
// "abc" and type 0. Brand 3 has no shape count at all.
constexpr char kCatalogue[] =
    "[ZUVEVA 1]\r\n"
    "nom marque=Lunor\r\n"
    "nombre de formes =2\r\n"
    "nombre de verres forme 1=9\r\n"
    "image forme 1=forme1.bmp\r\n"
    "type forme 1=1\r\n"
    "nombre de verres forme 2=4\r\n"
    "image forme 2=forme2.bmp\r\n"
    "type forme 2=2\r\n"
    "forme 1 nom 1=R01\r\nforme 1 nom 2=R02\r\nforme 1 nom 3=R03\r\nforme 1 nom 4=R04\r\n"
    "forme 1 nom 5=R05\r\nforme 1 nom 6=R06\r\nforme 1 nom 7=R07\r\nforme 1 nom 8=R08\r\n"
    "forme 1 nom 9=R09\r\n"
    "forme 2 nom 1=C01\r\n"
    "forme 2 nom 2= c02 \r\n"
    "forme 2 nom 3=..\\IMAGES\\PHOTO\r\n"
    "forme 2 nom 4=C04\r\n"
    "[ZUVEVA 2]\r\n"
    "nom marque=Silhouette\r\n"
    "nombre de formes =1\r\n"
    "nombre de verres forme 1=abc\r\n"
    "image forme 1=forme1.bmp\r\n"
    "type forme 1=0\r\n"
    "[ZUVEVA 3]\r\n"
    "nom marque=Sans formes\r\n"
    "[ZUVEVA 4]\r\nnom marque=Marque 4\r\n"
    "[ZUVEVA 5]\r\nnom marque=Marque 5\r\n"
    "[ZUVEVA 6]\r\nnom marque=Jamais lue\r\n"
    "[ZUVEVA 7]\r\nnom marque=Marque 7\r\n";

// A glyph of one colour whose lower-left pixel (the transparent colour)
// is magenta.
dib::PackedDib glyph(testimg::Rgb colour) {
  dib::PackedDib g = testimg::filled(30, 30, colour);
  g.set(0, 0, bgr(0xFF00FF));
  return g;
}

void write_picture(const harness::Workspace& w, const std::string& relative, const dib::PackedDib& picture) {
  // ASSERT_TRUE in a void helper only returns from this helper, so `write` still goes on to the
  // next file after a failed write. The streamed name tells which file failed.
  ASSERT_TRUE(w.write(relative, bmp::write(picture))) << relative;
}

// The box is half-open. For example, a box at 150 with width 100 covers x from 150 to 249, so x =
// 250 is outside.
bool in_box(int x, int y, int bx, int by, int width, int height) {
  return x >= bx && x < bx + width && y >= by && y < by + height;
}

std::string text(dib::Bgr c) {
  char s[40];
  std::snprintf(s, sizeof s, "(r%d,g%d,b%d)", c.r, c.g, c.b);
  return s;
}

}  // namespace

testimg::Rgb thumbnail_colour(int i) {
  // Red is 20*i, green is 0x64 and blue is 200-10*i. For example, i = 3 gives 0x3C64AA. Each i
  // from 1 to 9 gets its own colour.
  return (static_cast<testimg::Rgb>(20 * i) << 16) | (0x64 << 8) | static_cast<testimg::Rgb>(200 - 10 * i);
}

dib::PackedDib lens_picture(int height, bool left) {
  dib::PackedDib p = testimg::filled(kLensWidth, height, 0xFFFFFF);
  const int bottom = ring_bottom(height);
  const dib::Bgr black{0, 0, 0};
  for (int x = kRingLeft; x <= kRingRight; ++x) {
    // The picture stores rows from the bottom, so the top-based row y goes to height - 1 - y. For
    // example, ring top 5 in a 60-high picture is stored row 54.
    p.set(x, height - 1 - kRingTop, black);
    p.set(x, height - 1 - bottom, black);
  }
  // The side edges run over the same rows as the ring, corners included, so the ring is closed.
  for (int y = kRingTop; y <= bottom; ++y) {
    p.set(kRingLeft, height - 1 - y, black);
    p.set(kRingRight, height - 1 - y, black);
  }
  // Each picture holds only one dot, and `left` chooses which dot and where it goes.
  if (left) {
    p.set(kLeftDotX, height - 1 - kLeftDotY, bgr(kLeftDot));
  } else {
    p.set(kRightDotX, height - 1 - kRightDotY, bgr(kRightDot));
  }
  return p;
}

void write(const harness::Workspace& w, bool chainShop) {
  ASSERT_TRUE(w.write(chainShop ? "work\\verres.ini" : "work\\verresqmx.ini", std::string(kCatalogue)));
  write_picture(w, "IMAGES\\PHOTO.BMP", rudevitest::marked_photo());
  write_picture(w, "IMAGES\\forme1.bmp", glyph(kShape1Glyph));
  write_picture(w, "IMAGES\\forme2.bmp", glyph(kShape2Glyph));
  write_picture(w, "IMAGES\\vide.bmp", glyph(kEmptyGlyph));
  write_picture(w, "IMAGES\\compara4.BMP", glyph(kMemorisedGlyph));
  // Thumbnails R01 to R09 are 153 x 73, each in its own colour. C04 and the path entry get no
  // picture.
  for (int i = 1; i <= 9; ++i) {
    write_picture(w, "Monture\\R0" + std::to_string(i) + ".bmp", testimg::filled(153, 73, thumbnail_colour(i)));
  }
  write_picture(w, "Monture\\C01.bmp", testimg::filled(153, 73, kC01Colour));
  // The file is written in lower case, matching the trimmed catalogue stem " c02 ".
  write_picture(w, "Monture\\c02.bmp", testimg::filled(153, 73, kC02Colour));
  write_picture(w, "Monture\\R01d.bmp", lens_picture(kLensHeight, true));
  write_picture(w, "Monture\\R01g.bmp", lens_picture(kLensHeight, false));
  // R02's pictures are 50 high, so the height a test passes to `lens_pixel` changes the ring's
  // bottom row and the row flip.
  write_picture(w, "Monture\\R02d.bmp", lens_picture(50, true));
  write_picture(w, "Monture\\R02g.bmp", lens_picture(50, false));
}

rudevitest::Call fit_call() {
  rudevitest::Call call;
  call.pupil1X = 200;
  call.pupil1Y = 240;
  call.pupil2X = 330;
  call.spacing = 30;
  call.fitMode = 0;
  return call;
}

dib::Bgr face_pixel(int x, int y) {
  // Two pixels carry their own colours. Every other pixel is the plain photo colour, so
  // expectations match only if the photo written by `rudevitest::marked_photo` has these pixels.
  if (x == 10 && y == 20) return {5, 5, 5};
  if (x == 30 && y == 40) return {247, 254, 254};
  return bgr(rudevitest::kPhotoColour);
}

dib::Bgr merge(dib::Bgr photo, dib::Bgr lens) {
  // Each channel becomes p | ~l. Where the lens is white (255), ~l is 0 and the photo shows
  // unchanged. Where the lens is black, the result is 255. The green dot {0,255,0} gives b 255, g
  // p and r 255.
  auto m = [](std::uint8_t p, std::uint8_t l) { return static_cast<std::uint8_t>(p | static_cast<std::uint8_t>(~l)); };
  return {m(photo.b, lens.b), m(photo.g, lens.g), m(photo.r, lens.r)};
}

std::optional<dib::Bgr> lens_pixel(const Pair& pair, int x, int y, int picture_height) {
  // Function statics are built on the first call and shared by later calls. Height 50 chooses the
  // 50-high pair, and any other height chooses the 60-high one.
  static const dib::PackedDib left60 = lens_picture(kLensHeight, true), right60 = lens_picture(kLensHeight, false);
  static const dib::PackedDib left50 = lens_picture(50, true), right50 = lens_picture(50, false);
  const dib::PackedDib& left = picture_height == 50 ? left50 : left60;
  const dib::PackedDib& right = picture_height == 50 ? right50 : right60;
  // The boxes hold the pictures at their own size in these tests.
  if (in_box(x, y, pair.x, pair.y, pair.width, pair.height)) {
    // Flips the top-based row into the picture's bottom-up row. For example, y = pair.y reads
    // picture row picture_height - 1, the top row.
    return left.get(x - pair.x, picture_height - 1 - (y - pair.y));
  }
  // The left box is tested first, so if the boxes ever overlapped, the left picture would win.
  if (in_box(x, y, pair.right_x(), pair.y, pair.width, pair.height)) {
    return right.get(x - pair.right_x(), picture_height - 1 - (y - pair.y));
  }
  return std::nullopt;
}

dib::Bgr composite_pixel(const Pair& pair, int x, int y, int picture_height) {
  const dib::Bgr face = face_pixel(x, y);
  const std::optional<dib::Bgr> lens = lens_pixel(pair, x, y, picture_height);
  // Outside both boxes the face shows alone.
  return lens ? merge(face, *lens) : face;
}

dib::Bgr mask_pixel(const Pair& pair, int x, int y, int picture_height) {
  // Coordinates here stay top-based, with no flip, because ring rows count from the top. For
  // example, (160, 235) gives lx 10 and ly 5, which lies on the left ring and is white.
  const int bottom = ring_bottom(picture_height);
  for (int bx : {pair.x, pair.right_x()}) {
    const int lx = x - bx, ly = y - pair.y;
    if (lx >= kRingLeft && lx <= kRingRight && ly >= kRingTop && ly <= bottom) return {255, 255, 255};
  }
  return {0, 0, 0};
}

std::string first_difference(const std::function<dib::Bgr(int x, int y)>& actual,
                             const std::function<dib::Bgr(int x, int y)>& expected, int width, int height) {
  // Scans top to bottom and then left to right, returning at the first mismatch. So the message
  // names the topmost, then leftmost, differing pixel. Only operator== is needed on Bgr.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const dib::Bgr a = actual(x, y), e = expected(x, y);
      if (!(a == e)) {
        return "(" + std::to_string(x) + "," + std::to_string(y) + ") is " + text(a) + " not " + text(e);
      }
    }
  }
  return {};
}

}  // namespace lensfixture
