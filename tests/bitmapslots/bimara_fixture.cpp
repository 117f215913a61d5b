/*
 * Helpers for the Bimara fixture that pass pictures to and from the library's slots through BMP
 * files in the working folder. Each file name takes a fresh number from files_, so no two calls in
 * a test reuse a file. take_boxes hands over the recorded message boxes and starts a new record.
 * top_down and crop take rows counted from the top and convert them to the bottom-up row order of
 * a packed picture.
 */
#include "tests/bitmapslots/bimara_fixture.h"

#include "common/bmp_format.h"

namespace bimaratest {

std::string BimaraTest::write_picture(const std::string& name, const dib::PackedDib& picture) const {
  // The workspace writes relative to its root, and path() names that root's work folder in full,
  // so both name one file.
  EXPECT_TRUE(workspace.write("work\\" + name, bmp::write(picture)));
  return path(name);
}

unsigned BimaraTest::load(const dib::PackedDib& picture) {
  const std::string file = write_picture("picture" + std::to_string(files_++) + ".bmp", picture);
  const unsigned index = BIMARA_ENTRY(LoadBmp)(0, file.c_str());
  // LoadBmp answers 60, one past the last slot, when every slot is taken.
  EXPECT_LT(index, 60u) << "no slot";
  return index;
}

std::optional<dib::PackedDib> BimaraTest::slot_picture(unsigned index) {
  const std::string file = path("slot" + std::to_string(files_++) + ".bmp");
  // SaveBmp answers 1 only when it wrote the slot's bitmap; a slot without a bitmap answers 0.
  if (BIMARA_ENTRY(SaveBmp)(file.c_str(), static_cast<unsigned short>(index)) != 1) return std::nullopt;
  const auto bytes = workspace.read("work\\" + file.substr(file.rfind('\\') + 1));
  if (!bytes) return std::nullopt;
  return bmp::read(*bytes);
}

std::vector<harness::RecordedBox> BimaraTest::take_boxes() {
  auto seen = boxes.boxes();
  boxes.clear();
  return seen;
}

testimg::Rgb top_down(const dib::PackedDib& picture, int x, int y) {
  // Rows are stored from the bottom: in a picture 3 rows high, y 0 reads row 2.
  return testimg::rgb(picture.get(x, picture.height() - 1 - y));
}

dib::PackedDib crop(const dib::PackedDib& picture, int left, int top, int right, int bottom) {
  // The result is right - left by bottom - top, and each row is flipped on both sides: with top 3
  // and bottom 8, source row 3 from the top goes to row 4 of the 5-row result counted from its
  // bottom.
  auto out = testimg::filled(right - left, bottom - top, 0);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x)
      out.set(x - left, out.height() - 1 - (y - top), picture.get(x, picture.height() - 1 - y));
  }
  return out;
}

}  // namespace bimaratest
