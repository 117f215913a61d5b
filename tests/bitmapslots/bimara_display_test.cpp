// Display, stretch and capture: what the exports leave on the test screen
// and in the slots.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/bmp_format.h"
#include "tests/bitmapslots/bimara_fixture.h"
#include "tests/bitmapslots/test_window.h"
#include "tests/winharness/bitmaps.h"

namespace bimaratest {
namespace {

using testimg::Rgb;

// Colours are 0xRRGGBB. kGrey fills each window first, so any area left undrawn can be told from
// drawn pixels.
constexpr Rgb kGrey = 0x404040, kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

// Whether the picture is on the screen with its top-left corner at (x, y)
// of the window's client area.
void expect_drawn(const TestWindow& w, const dib::PackedDib& picture, int x, int y) {
  // The shot covers exactly the picture's rectangle, offset by the client area's screen position,
  // so any shift or change in size fails the comparison.
  const RECT c = w.client_on_screen();
  const auto shot = screen({c.left + x, c.top + y, c.left + x + picture.width(), c.top + y + picture.height()});
  ASSERT_TRUE(shot);
  EXPECT_EQ(testimg::pixels(*shot), testimg::pixels(picture)) << "at " << x << "," << y;
}

struct Sample {
  int x, y;
  Rgb colour;
};
// Each sample is read top-down from a shot of the client area and compared through describe, so
// failures print readable colours.
void expect_samples(const TestWindow& w, std::initializer_list<Sample> samples) {
  const auto shot = w.shot();
  ASSERT_TRUE(shot);
  for (const Sample& s : samples) {
    EXPECT_EQ(testimg::describe(top_down(*shot, s.x, s.y)), testimg::describe(s.colour)) << "at " << s.x << "," << s.y;
  }
}

class BimaraDisplay : public BimaraTest {
 protected:
  TestWindow window{{0, 0, 200, 150}};
  void SetUp() override {
    BimaraTest::SetUp();
    window.fill(kGrey);
  }
  // Each call gives a fresh context, and tests use still_held to see whether an export released
  // it.
  HDC dc() const { return GetDC(window.get()); }
};

TEST_F(BimaraDisplay, AfficheBmpCopiesTheSlotToTheOriginAndKeepsTheContext) {
  const auto picture = testimg::random(30, 20, 1);
  const unsigned index = load(picture);
  HDC target = dc();
  EXPECT_EQ(BIMARA_ENTRY(AfficheBmp)(nullptr, target, static_cast<unsigned short>(index)), 1);
  EXPECT_TRUE(still_held(window.get(), target));
  expect_drawn(window, picture, 0, 0);
  // The pixels just right of and just below the 30 x 20 picture stay grey, which shows it was
  // drawn at its own size at the origin.
  expect_samples(window, {{30, 0, kGrey}, {0, 20, kGrey}});

  target = dc();
  // Past the last slot the call answers 0 and shows the no-such-slot box, but it still leaves the
  // context held.
  EXPECT_EQ(BIMARA_ENTRY(AfficheBmp)(nullptr, target, 60), 0);
  EXPECT_TRUE(still_held(window.get(), target));
  EXPECT_EQ(take_boxes(), Boxes{kNoSuchSlot});
}

TEST_F(BimaraDisplay, AfficheBitmpDrawsTheCallersBitmapAndLeavesItToTheCaller) {
  const auto picture = testimg::random(25, 10, 2);
  win::Bitmap bitmap = harness::make_bitmap(picture);
  HDC target = dc();
  EXPECT_EQ(BIMARA_ENTRY(AfficheBitmp)(nullptr, target, bitmap.get()), 1);
  // A null bitmap also answers 1 and draws nothing, so the first drawing is what remains.
  EXPECT_EQ(BIMARA_ENTRY(AfficheBitmp)(nullptr, target, nullptr), 1);
  EXPECT_TRUE(still_held(window.get(), target));
  expect_drawn(window, picture, 0, 0);
  // The bitmap must still be valid afterwards, which shows AfficheBitmp leaves deleting it to the
  // caller.
  EXPECT_TRUE(harness::is_bitmap(bitmap.get()));
}

TEST_F(BimaraDisplay, AfficheXYBmpDrawsAtThePointThenInvalidatesAndReleases) {
  const auto picture = testimg::random(30, 20, 3);
  const unsigned index = load(picture);
  // The window is validated first, so any update region found afterwards can only come from
  // AfficheXYBmp.
  ValidateRect(window.get(), nullptr);
  HDC target = dc();
  EXPECT_EQ(BIMARA_ENTRY(AfficheXYBmp)(window.get(), target, static_cast<unsigned short>(index), 40, 30), 1);
  RECT update{};
  EXPECT_TRUE(GetUpdateRect(window.get(), &update, FALSE)) << "the window was invalidated";
  EXPECT_FALSE(still_held(window.get(), target)) << "the context was released";
  expect_drawn(window, picture, 40, 30);

  target = dc();
  // A refused index skips both the invalidation and the release.
  EXPECT_EQ(BIMARA_ENTRY(AfficheXYBmp)(window.get(), target, 60, 0, 0), 0);
  EXPECT_TRUE(still_held(window.get(), target)) << "a refused index leaves the context to the caller";
  EXPECT_EQ(take_boxes(), Boxes{kNoSuchSlot});
}

TEST_F(BimaraDisplay, BlitsOfNoBitmapDrawNothingAndAnswerOne) {
  BIMARA_ENTRY(LoadBmp)(0, "absent.bmp");  // slot 0 without a bitmap
  take_boxes();
  HDC target = dc();
  // Drawing a slot that has no bitmap answers 1 without a box, and the grey samples at the end
  // show nothing reached the window.
  EXPECT_EQ(BIMARA_ENTRY(AfficheBmp)(nullptr, target, 0), 1);
  EXPECT_TRUE(still_held(window.get(), target));
  target = dc();
  EXPECT_EQ(BIMARA_ENTRY(AfficheXYBmp)(window.get(), target, 0, 10, 10), 1);
  EXPECT_FALSE(still_held(window.get(), target)) << "released on 1 as always";
  EXPECT_EQ(BIMARA_ENTRY(DisplayXY)(nullptr, 10, 10), 1);
  EXPECT_EQ(take_boxes(), Boxes{});
  expect_samples(window, {{0, 0, kGrey}, {15, 15, kGrey}, {199, 149, kGrey}});
}

TEST_F(BimaraDisplay, DisplayXYDrawsOnTheScreenAtSixteenBitCoordinates) {
  const auto picture = testimg::random(30, 20, 4);
  win::Bitmap bitmap = harness::make_bitmap(picture);
  using Display32 = int(WINAPI*)(HBITMAP, unsigned int, unsigned int);
  // The export is called through a 32-bit signature so the high halves can carry junk. 0x10000 +
  // 300 must be read as x 300 and 0xFFFF0000 + 200 as y 200, so only the low 16 bits count.
  auto display = dll.entry<Display32>("DisplayXY");
  EXPECT_EQ(display(bitmap.get(), 0x10000u + 300, 0xFFFF0000u + 200), 1);
  // DisplayXY draws in screen coordinates, so the shot is taken at (300, 200) of the screen rather
  // than in a window.
  const auto shot = screen({300, 200, 330, 220});
  ASSERT_TRUE(shot);
  EXPECT_EQ(testimg::pixels(*shot), testimg::pixels(picture));
  EXPECT_TRUE(harness::is_bitmap(bitmap.get()));
}

TEST_F(BimaraDisplay, StretchXYBmpStretchesBetweenTheCornersAndMirrorsWhenReversed) {
  // Red on the left, blue on the right.
  const unsigned short index = static_cast<unsigned short>(load(testimg::from_rows({{kRed, kBlue}})));
  auto stretch = BIMARA_ENTRY(StretchXYBmp);
  HDC target = dc();
  // The corners (10,20) and (110,70) give a 100 x 50 destination in which each source pixel covers
  // 50 columns, red on x 10..59 and blue on 60..109. The grey samples two pixels outside every
  // edge show nothing spills.
  EXPECT_EQ(stretch(window.get(), target, index, 10, 20, 110, 70), 1);
  EXPECT_FALSE(still_held(window.get(), target));
  expect_samples(window, {{12, 22, kRed},
                          {55, 45, kRed},
                          {65, 45, kBlue},
                          {108, 68, kBlue},
                          {8, 45, kGrey},
                          {112, 45, kGrey},
                          {55, 18, kGrey},
                          {55, 72, kGrey}});

  window.fill(kGrey);
  // Swapping the x corners (110 to 10) mirrors the picture, putting blue on the left and red on
  // the right.
  EXPECT_EQ(stretch(window.get(), dc(), index, 110, 20, 10, 70), 1);
  expect_samples(window, {{20, 45, kBlue}, {100, 45, kRed}});
}

TEST_F(BimaraDisplay, StretchRectBmpTakesTheRectangleByValue) {
  const unsigned short index = static_cast<unsigned short>(load(testimg::from_rows({{kRed, kBlue}})));
  HDC target = dc();
  // The RECT is passed by value rather than by pointer, and the same corners as above give the
  // same result.
  EXPECT_EQ(BIMARA_ENTRY(StretchRectBmp)(window.get(), target, index, RECT{10, 20, 110, 70}), 1);
  EXPECT_FALSE(still_held(window.get(), target));
  expect_samples(window, {{12, 22, kRed}, {108, 68, kBlue}, {8, 45, kGrey}, {55, 72, kGrey}});
}

TEST_F(BimaraDisplay, StretchOfASlotWithoutBitmapShowsTwoMessagesAndKeepsTheContext) {
  BIMARA_ENTRY(LoadBmp)(0, "absent.bmp");
  take_boxes();
  HDC target = dc();
  // Each of the four stretch exports, given slot 0 with no bitmap, answers 0, shows two boxes and
  // leaves the context with the caller.
  EXPECT_EQ(BIMARA_ENTRY(StretchXYBmp)(window.get(), target, 0, 0, 0, 10, 10), 0);
  EXPECT_EQ(BIMARA_ENTRY(StretchRectBmp)(window.get(), target, 0, RECT{0, 0, 10, 10}), 0);
  EXPECT_EQ(BIMARA_ENTRY(StretchBmp)(window.get(), target, 0), 0);
  EXPECT_EQ(dll.entry<decltype(&MultifoStretchXYBmp)>(kMultifoName)(window.get(), target, 0, 0, 0, 10, 10), 0);
  EXPECT_TRUE(still_held(window.get(), target));
  const Boxes two{kNoMemoryToDisplay, kCannotDisplay};
  // Four calls with two boxes each, always the memory box before the display box.
  EXPECT_EQ(take_boxes(), (Boxes{two[0], two[1], two[0], two[1], two[0], two[1], two[0], two[1]}));

  target = dc();
  // A refused index shows only the no-such-slot box, without the two stretch boxes.
  EXPECT_EQ(BIMARA_ENTRY(StretchXYBmp)(window.get(), target, 60, 0, 0, 10, 10), 0);
  EXPECT_EQ(BIMARA_ENTRY(StretchBmp)(window.get(), target, 60), 0);
  EXPECT_TRUE(still_held(window.get(), target));
  EXPECT_EQ(take_boxes(), (Boxes{kNoSuchSlot, kNoSuchSlot}));
}

TEST_F(BimaraDisplay, MultifoStretchXYBmpMergesOneRowLower) {
  // MERGEPAINT: (not source) or destination. On black, a blue picture
  // comes out yellow.
  window.fill(0x000000);
  const unsigned short index = static_cast<unsigned short>(load(testimg::filled(2, 2, kBlue)));
  auto multifo = dll.entry<decltype(&MultifoStretchXYBmp)>(kMultifoName);
  HDC target = dc();
  EXPECT_EQ(multifo(window.get(), target, index, 10, 20, 110, 70), 1);
  EXPECT_FALSE(still_held(window.get(), target));
  // The merged area covers rows 21..70, one row lower than the 20..69 of StretchXYBmp with the
  // same corners, while its columns 10..109 are the same.
  expect_samples(window, {{50, 20, 0x000000},
                          {50, 21, 0xFFFF00},
                          {50, 70, 0xFFFF00},
                          {50, 71, 0x000000},
                          {10, 40, 0xFFFF00},
                          {109, 40, 0xFFFF00},
                          {9, 40, 0x000000},
                          {110, 40, 0x000000}});

  // On white it changes nothing; StretchXYBmp with the same corners covers
  // rows 20 to 69.
  window.fill(0xFFFFFF);
  EXPECT_EQ(multifo(window.get(), dc(), index, 10, 20, 110, 70), 1);
  EXPECT_EQ(BIMARA_ENTRY(StretchXYBmp)(window.get(), dc(), index, 10, 20, 110, 70), 1);
  expect_samples(window, {{50, 19, 0xFFFFFF}, {50, 20, kBlue}, {50, 69, kBlue}, {50, 70, 0xFFFFFF}});
  // None of the merges or stretches showed a box.
  EXPECT_EQ(take_boxes(), Boxes{});
}

TEST_F(BimaraDisplay, StretchBmpUsesTheOuterSizeOfAFramedWindow) {
  // The thick frame makes the outer size larger than the client size.
  TestWindow framed({0, 0, 216, 139}, WS_POPUP | WS_THICKFRAME);
  framed.fill(kGrey);
  RECT client{}, outer{};
  GetClientRect(framed.get(), &client);
  GetWindowRect(framed.get(), &outer);
  const int outer_w = outer.right - outer.left, client_w = client.right;
  // With a frame narrower than 4 pixels, the samples below could not tell the two widths apart.
  ASSERT_GE(outer_w - client_w, 4) << "the frame must be wide enough to tell the sizes apart";
  // Red left, blue right: stretched to the outer width the colours meet at
  // outer_w / 2 of the client area, not at client_w / 2.
  const unsigned short index = static_cast<unsigned short>(load(testimg::from_rows({{kRed, kBlue}})));
  HDC target = GetDC(framed.get());
  EXPECT_EQ(BIMARA_ENTRY(StretchBmp)(framed.get(), target, index), 1);
  EXPECT_FALSE(still_held(framed.get(), target));
  // The point halfway between the two midpoints is red only if the split lies at outer_w / 2. For
  // instance, outer_w 216 and client_w 208 give 106, which is red, while blue starts at 109.
  const int between = (outer_w / 2 + client_w / 2) / 2;
  expect_samples(framed, {{between, 10, kRed}, {outer_w / 2 + 1, 10, kBlue}, {client_w - 1, client.bottom - 1, kBlue}});
}

TEST_F(BimaraDisplay, PlaceVerreMultifocauxMergesTheSourcesHundredPixelSquare) {
  // Source: a 100 x 100 square, black on the left half, white on the right.
  auto square = testimg::filled(100, 100, 0xFFFFFF);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 50; ++x) square.set(x, y, testimg::bgr(0x000000));
  win::Bitmap bitmap = harness::make_bitmap(square);
  // The source context holds the square, and the SelectGuard keeps it selected for the rest of the
  // test.
  win::MemoryDc source(CreateCompatibleDC(nullptr));
  win::SelectGuard select(source.get(), bitmap.get());
  window.fill(0x336699);
  HDC target = dc();
  // The samples place the whole 100-pixel square inside x and y 10..59, with its black half on
  // columns 10..34.
  EXPECT_EQ(BIMARA_ENTRY(PlaceVerreMultifocaux)(nullptr, target, source.get(), 10, 10, 50, 50), 1);
  // Unlike the stretch exports, this one leaves the context with the caller.
  EXPECT_TRUE(still_held(window.get(), target));
  // Black turns the destination white; white leaves it unchanged.
  expect_samples(window, {{12, 12, 0xFFFFFF},
                          {33, 58, 0xFFFFFF},
                          {37, 12, 0x336699},
                          {58, 58, 0x336699},
                          {8, 8, 0x336699},
                          {61, 30, 0x336699}});
}

TEST_F(BimaraDisplay, EcranBleuPaintsTheWholeScreenInTheBackgroundColour) {
  // The whole 800 x 600 screen is checked at its four corners and at inner points.
  EXPECT_EQ(BIMARA_ENTRY(EcranBleu)(), 1);
  const auto shot = screen({0, 0, 800, 600});
  ASSERT_TRUE(shot);
  for (const auto& [x, y] : {std::pair{300, 300}, {799, 599}, {0, 599}, {799, 0}, {500, 10}}) {
    EXPECT_EQ(testimg::describe(top_down(*shot, x, y)), testimg::describe(kBackground)) << x << "," << y;
  }
}

TEST_F(BimaraDisplay, CaptureBmpKeepsTheClientAreaInASlot) {
  // The window's 120 x 80 area matches the picture, so the slot it keeps must equal the picture
  // pixel for pixel.
  TestWindow source({50, 40, 170, 120});
  auto halves = testimg::filled(120, 80, kRed);
  for (int y = 0; y < 80; ++y)
    for (int x = 60; x < 120; ++x) halves.set(x, y, testimg::bgr(kGreen));
  source.draw(halves, 0, 0);
  screen({0, 0, 1, 1});  // let the drawing reach the screen
  const unsigned index = BIMARA_ENTRY(CaptureBmp)(source.get());
  // Any index below 60 is a real slot.
  ASSERT_LT(index, 60u);
  const auto kept = slot_picture(index);
  ASSERT_TRUE(kept);
  EXPECT_EQ(testimg::pixels(*kept), testimg::pixels(halves));
}

TEST_F(BimaraDisplay, CaptureBmpOfAWindowHalfOffTheScreenTakesTheVisiblePart) {
  // The window spans x -60..60, so its red left half lies off the screen and only the 60 green
  // columns can be captured.
  TestWindow source({-60, 100, 60, 180});
  auto halves = testimg::filled(120, 80, kRed);
  for (int y = 0; y < 80; ++y)
    for (int x = 60; x < 120; ++x) halves.set(x, y, testimg::bgr(kGreen));
  source.draw(halves, 0, 0);
  screen({0, 0, 1, 1});
  const unsigned index = BIMARA_ENTRY(CaptureBmp)(source.get());
  const auto kept = slot_picture(index);
  ASSERT_TRUE(kept);
  EXPECT_EQ(testimg::pixels(*kept), testimg::pixels(testimg::filled(60, 80, kGreen)));
}

TEST_F(BimaraDisplay, CaptureBmpWithoutWindowTakesASlotWithoutBitmap) {
  // A null window takes slot 0 with no bitmap. Deleting it answers 0 but still frees the slot,
  // since the next capture gets index 0 again.
  EXPECT_EQ(BIMARA_ENTRY(CaptureBmp)(nullptr), 0u);
  EXPECT_FALSE(slot_picture(0));
  EXPECT_EQ(BIMARA_ENTRY(DeletehBmp)(0), 0);
  EXPECT_EQ(BIMARA_ENTRY(CaptureBmp)(nullptr), 0u) << "freed again";
}

TEST_F(BimaraDisplay, CaptureBitmapClipsToTheScreenAndRefusesEmptyRectangles) {
  TestWindow corner({700, 500, 800, 600});
  corner.fill(kGreen);
  const auto picture = testimg::random(20, 10, 5);
  corner.draw(picture, 80, 90);
  screen({0, 0, 1, 1});
  auto capture = BIMARA_ENTRY(CaptureBitmap);
  // The rectangle 700,500 to 900,700 reaches past the 800 x 600 screen and is clipped to 100 x
  // 100.
  win::Bitmap shot(capture(700, 500, 900, 700));
  ASSERT_TRUE(shot);
  const auto pixels = harness::read_bitmap(shot.get());
  ASSERT_TRUE(pixels);
  ASSERT_EQ(pixels->width(), 100);
  ASSERT_EQ(pixels->height(), 100);
  EXPECT_EQ(top_down(*pixels, 10, 10), kGreen);
  // The picture drawn at (80, 90) of the corner window lands at the same offset in the capture, so
  // the 20 x 10 crop from there gives it back.
  EXPECT_EQ(testimg::pixels(crop(*pixels, 80, 90, 100, 100)), testimg::pixels(picture));

  // Zero width (5 to 5) and reversed x (50 to 10) both give NULL, as does a rectangle wholly off
  // the screen.
  EXPECT_EQ(capture(5, 5, 5, 80), nullptr);
  EXPECT_EQ(capture(50, 80, 10, 90), nullptr);
  EXPECT_EQ(capture(900, 700, 1000, 800), nullptr) << "nothing of it is on the screen";

  using Capture32 = HBITMAP(WINAPI*)(unsigned int, unsigned int, unsigned int, unsigned int);
  // Through a 32-bit signature only the low 16 bits of each coordinate count. The corners read as
  // (700, 500) and (720, 530), which gives 20 x 30.
  win::Bitmap low(
      dll.entry<Capture32>("CaptureBitmap")(0x10000u + 700, 0x20000u + 500, 0x30000u + 720, 0x40000u + 530));
  EXPECT_EQ(harness::bitmap_size(low.get()).cx, 20);
  EXPECT_EQ(harness::bitmap_size(low.get()).cy, 30);
}

TEST_F(BimaraDisplay, SaveEcranBmpWritesTheEightHundredBySixHundredScreen) {
  TestWindow corner({0, 0, 100, 100});
  corner.fill(kGreen);
  screen({0, 0, 1, 1});
  EXPECT_EQ(BIMARA_ENTRY(SaveEcranBmp)("screen.bmp"), 1);
  // The relative file name is looked for under the workspace's work folder.
  const auto bytes = workspace.read("work\\screen.bmp");
  ASSERT_TRUE(bytes);
  // 54 header bytes plus 600 rows of 800 x 3 = 2400 bytes. 2400 is a multiple of 4, so the rows
  // need no padding.
  EXPECT_EQ(bytes->size(), 54u + 2400u * 600u);
  const auto picture = bmp::read(*bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 800);
  EXPECT_EQ(picture->height(), 600);
  EXPECT_EQ(top_down(*picture, 50, 50), kGreen);

  // A failed write still answers 1, and only the could-not-save box reports it.
  EXPECT_EQ(BIMARA_ENTRY(SaveEcranBmp)("no such folder\\screen.bmp"), 1);
  EXPECT_EQ(take_boxes(), Boxes{kCouldNotSave});
}

}  // namespace
}  // namespace bimaratest
