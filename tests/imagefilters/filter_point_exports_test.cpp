// filter.dll as a host uses it: entries found by name, bitmaps in, pixels of
// the returned bitmaps out.
#include <windows.h>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/imagefilters/filter_dll_fixture.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/message_boxes.h"

namespace {

using filtertest::FilterDll;
using testimg::Rgb;
using Transform = HBITMAP(__cdecl*)(HBITMAP);
using Threshold = HBITMAP(__cdecl*)(HBITMAP, int);
using Kernel = HBITMAP(__cdecl*)(HBITMAP, const int*, int);

constexpr Rgb kBlack = 0x000000, kWhite = 0xFFFFFF;

TEST_F(FilterDll, ExportsEveryPointOperation) {
  for (const char* name : {"CleanImage", "NegativeImage", "BlackAndWhite", "NiveauxDeGris",    "TraiteVerre",
                           "HistoGris",  "HistoColors",   "prepareMasque", "chercheLuminance", "composanteRGB",
                           "detp",       "TwoColors",     "ReplaceColor",  "Masque",           "Logarithme",
                           "Fonction",   "Filtre",        "FiltreEx",      "FiltreCouleur",    "Gradient"}) {
    // Each name is looked up in the loaded module, so every point operation must be exported under
    // that exact name.
    EXPECT_NE(GetProcAddress(dll.get(), name), nullptr) << name;
  }
}

TEST_F(FilterDll, CleanImageCleansTheMarkerColours) {
  auto clean = dll.entry<Transform>("CleanImage");
  const auto picture = testimg::from_rows({{kBlack, kWhite, 0x000001}});
  // Only exact black and exact white change: black becomes 0x050505 and white 0xFEFEF7, while
  // 0x000001 stays.
  EXPECT_EQ(run(picture, clean), (std::vector<Rgb>{0x050505, 0xFEFEF7, 0x000001}));
  EXPECT_EQ(run(testimg::filled(3, 2, kBlack), clean), std::vector<Rgb>(6, 0x050505));
}

TEST_F(FilterDll, CleanImageOnAPhotoAndOnAnOddWidth) {
  auto clean = dll.entry<Transform>("CleanImage");
  // A photo-sized picture. The three set() calls force black or white at known places, including
  // the first and the last pixel, so both replacements occur.
  auto photo = testimg::random(592, 496, 1);
  photo.set(0, 0, {0, 0, 0});
  photo.set(591, 495, {255, 255, 255});
  photo.set(300, 200, {0, 0, 0});
  const auto in = testimg::pixels(photo);
  const auto out = run(photo, clean);
  ASSERT_EQ(out.size(), in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    // Every other colour must come back unchanged.
    const Rgb expected = in[i] == kBlack ? 0x050505u : in[i] == kWhite ? 0xFEFEF7u : in[i];
    ASSERT_EQ(out[i], expected) << "pixel " << i;
  }
  EXPECT_EQ(out[200 * 592 + 300], 0x050505u);
  EXPECT_EQ(out[592 * 496 - 1], 0xFEFEF7u);
  // 5 pixels per row: rows are padded, and every row is cleaned in place.
  auto odd = testimg::from_pixels(5, 3, std::vector<Rgb>(15, kBlack));
  // Five 3-byte pixels make 15 bytes, padded to 16 per row.
  EXPECT_EQ(run(odd, clean), std::vector<Rgb>(15, 0x050505));
}

TEST_F(FilterDll, BlackAndWhiteWithThresholdOne) {
  auto bw = dll.entry<Threshold>("BlackAndWhite");
  const auto picture = testimg::from_rows({{0x000000, 0x010101, 0x020202, 0x808080}});
  // With threshold 1, greys 0 and 1 become black and greys 2 and above become white.
  EXPECT_EQ(run(picture, [&](HBITMAP b) { return bw(b, 1); }), (std::vector<Rgb>{kBlack, kBlack, kWhite, kWhite}));
}

TEST_F(FilterDll, OtherColourDepthsAreReadAsTwentyFourBits) {
  // A monochrome bitmap: set bits are white, clear ones black.
  // Rows of two bytes (word-aligned), the top row first: its first pixel set,
  // then the second row's second pixel.
  const BYTE rows[4] = {0x80, 0x00, 0x40, 0x00};
  // One plane at one bit per pixel gives a device-dependent monochrome bitmap built from these
  // rows.
  win::Bitmap mono(CreateBitmap(2, 2, 1, 1, rows));
  ASSERT_TRUE(mono);
  win::Bitmap out(dll.entry<Transform>("CleanImage")(mono.get()));
  ASSERT_TRUE(out);
  auto pixels = harness::read_bitmap(out.get());
  ASSERT_TRUE(pixels);
  // get(x, y) counts rows from the bottom here, so y 1 is the top row. Set bits come out as
  // cleaned white and clear bits as cleaned black.
  EXPECT_EQ(testimg::rgb(pixels->get(0, 1)), 0xFEFEF7u);  // top row, first pixel
  EXPECT_EQ(testimg::rgb(pixels->get(1, 1)), 0x050505u);
  EXPECT_EQ(testimg::rgb(pixels->get(0, 0)), 0x050505u);
  EXPECT_EQ(testimg::rgb(pixels->get(1, 0)), 0xFEFEF7u);
}

TEST_F(FilterDll, NullOrForeignHandlesGiveNull) {
  const int kernel[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  int pairs[2], count = -1;
  // A brush is a GDI object that is not a bitmap, so its handle stands for a handle of the wrong
  // kind.
  win::Brush brush(CreateSolidBrush(RGB(1, 2, 3)));
  for (HBITMAP h : {static_cast<HBITMAP>(nullptr), reinterpret_cast<HBITMAP>(brush.get())}) {
    SCOPED_TRACE(h ? "brush" : "null");
    for (const char* name :
         {"CleanImage", "NegativeImage", "NiveauxDeGris", "prepareMasque", "Logarithme", "Fonction", "Gradient"}) {
      EXPECT_EQ(dll.entry<Transform>(name)(h), nullptr) << name;
    }
    EXPECT_EQ(dll.entry<Threshold>("BlackAndWhite")(h, 1), nullptr);
    EXPECT_EQ(dll.entry<Kernel>("Filtre")(h, kernel, 1), nullptr);
    EXPECT_EQ(dll.entry<HBITMAP(__cdecl*)(HBITMAP, int*, int*)>("TraiteVerre")(h, pairs, &count), nullptr);
    // On failure the count must not be written; it stays -1.
    EXPECT_EQ(count, -1);
  }
}

TEST_F(FilterDll, EveryPointOperationGivesNullForANullHandle) {
  const int kernel[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  using Three = HBITMAP(__cdecl*)(HBITMAP, int, int, int);
  for (const char* name : {"chercheLuminance", "detp"})
    EXPECT_EQ(dll.entry<Threshold>(name)(nullptr, 1), nullptr) << name;
  for (const char* name : {"composanteRGB", "TwoColors"})
    EXPECT_EQ(dll.entry<Three>(name)(nullptr, 1, 1, 1), nullptr) << name;
  EXPECT_EQ(
      dll.entry<HBITMAP(__cdecl*)(HBITMAP, int, int, int, int, int, int)>("ReplaceColor")(nullptr, 1, 2, 3, 4, 5, 6),
      nullptr);
  for (const char* name : {"FiltreEx", "FiltreCouleur"})
    EXPECT_EQ(dll.entry<Kernel>(name)(nullptr, kernel, 1), nullptr) << name;
  win::Bitmap second = harness::make_bitmap(testimg::filled(2, 2, kWhite));
  EXPECT_EQ(dll.entry<HBITMAP(__cdecl*)(HBITMAP, HBITMAP)>("Masque")(nullptr, second.get()), nullptr);
  // Arrays preset to 3 show that HistoColors writes nothing for a null handle.
  std::vector<int> r(256, 3), g(256, 3), b(256, 3);
  dll.entry<void(__cdecl*)(HBITMAP, int*, int*, int*)>("HistoColors")(nullptr, r.data(), g.data(), b.data());
  EXPECT_EQ(r, std::vector<int>(256, 3));
  EXPECT_EQ(g, std::vector<int>(256, 3));
  EXPECT_EQ(b, std::vector<int>(256, 3));
}

TEST_F(FilterDll, SidesAbove32767GiveNull) {
  // Monochrome, so the pictures stay small; the side one past the limit is
  // refused, the limit itself is read.
  auto clean = dll.entry<Transform>("CleanImage");
  // A side of 32768 in either direction is refused, while 32767 by 1 is accepted and keeps its
  // size.
  for (auto [w, h, accepted] : {std::tuple{32768, 1, false}, std::tuple{1, 32768, false}, std::tuple{32767, 1, true}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    win::Bitmap picture(CreateBitmap(w, h, 1, 1, nullptr));
    ASSERT_TRUE(picture);
    win::Bitmap out(clean(picture.get()));
    EXPECT_EQ(static_cast<bool>(out), accepted);
    if (out) {
      const SIZE size = harness::bitmap_size(out.get());
      EXPECT_EQ(size.cx, w);
      EXPECT_EQ(size.cy, h);
    }
  }
}

// The owner and the visible buttons of the message boxes this thread shows,
// which the harness's recorder (still the one answering them) does not keep.
struct BoxShape {
  HWND owner;
  std::vector<int> buttons;
};
// The hook callback has no context argument, so it reaches the test's vector through this pointer,
// which is null whenever no test is collecting.
std::vector<BoxShape>* g_box_shapes = nullptr;

LRESULT CALLBACK record_box_shape(int code, WPARAM wparam, LPARAM lparam) {
  // For HCBT_ACTIVATE the WPARAM is the window about to be activated.
  const auto box = reinterpret_cast<HWND>(wparam);
  char cls[16] = {};
  // #32770 is the system dialog class used by message boxes. The 16-byte buffer holds both it and
  // Button, and longer class names are cut short, so they cannot match.
  if (g_box_shapes && code == HCBT_ACTIVATE && GetClassNameA(box, cls, sizeof cls) && lstrcmpA(cls, "#32770") == 0) {
    BoxShape shape{GetWindow(box, GW_OWNER), {}};
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      GetClassNameA(child, cls, sizeof cls);
      // Hidden buttons are skipped, so a box offering only OK yields exactly {IDOK}.
      if (lstrcmpiA(cls, "Button") == 0 && (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) {
        shape.buttons.push_back(GetDlgCtrlID(child));
      }
    }
    g_box_shapes->push_back(shape);
  }
  // Every event is passed on, whether recorded or not.
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST_F(FilterDll, NiveauxDeGrisBoxesBelongToTheFocusedWindowAndOfferOkOnly) {
  win::Window focused(
      CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 80, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(focused);
  SetForegroundWindow(focused.get());
  SetFocus(focused.get());
  // If focus had not landed on the popup, the owner check below would prove nothing.
  ASSERT_EQ(GetFocus(), focused.get());
  harness::MessageBoxRecorder answers;
  std::vector<BoxShape> shapes;
  g_box_shapes = &shapes;
  // A CBT hook on this thread only, installed before the export runs.
  win::Hook hook(SetWindowsHookExA(WH_CBT, record_box_shape, nullptr, GetCurrentThreadId()));
  ASSERT_TRUE(hook);
  run(testimg::filled(2, 2, 0x102030), dll.entry<Transform>("NiveauxDeGris"));
  // The hook is removed before the pointer is cleared, so the callback cannot run once collection
  // has ended.
  hook.reset();
  g_box_shapes = nullptr;
  ASSERT_EQ(answers.boxes().size(), 3u);
  ASSERT_EQ(shapes.size(), 3u);
  for (const auto& shape : shapes) {
    EXPECT_EQ(shape.owner, focused.get());
    EXPECT_EQ(shape.buttons, std::vector<int>{IDOK});
  }
}

TEST_F(FilterDll, NiveauxDeGrisShowsWidthHeightAndPixelCount) {
  harness::MessageBoxRecorder boxes;
  auto out = run(testimg::from_rows({{0x1E3C5B, kWhite, kBlack}, {kBlack, kBlack, kBlack}}),
                 dll.entry<Transform>("NiveauxDeGris"));
  // Pixels come back bottom row first, so index 3 is the top row's first pixel: (30 + 60 + 91) / 3
  // = 60, grey 0x3C.
  EXPECT_EQ(out[3], 0x3C3C3Cu);
  // Three boxes whose texts read 3, 2 and 6 (the width, the height and their product), each with
  // an empty second field.
  EXPECT_EQ(boxes.boxes(), (std::vector<harness::RecordedBox>{{"3", ""}, {"2", ""}, {"6", ""}}));
}

TEST_F(FilterDll, TraiteVerreListsBlackPixelsFromTheBottomRow) {
  auto traite = dll.entry<HBITMAP(__cdecl*)(HBITMAP, int*, int*)>("TraiteVerre");
  // On screen: top row (x, kBlack), bottom row (kBlack, x). Rows count from
  // the bottom: (0, 0) first, then (1, 1).
  const auto picture = testimg::from_rows({{0x102030, kBlack}, {kBlack, 0x405060}});
  // Eight slots preset to -5; only the first four, two (x, y) pairs, may be written.
  std::vector<int> pairs(8, -5);
  int count = -1;
  auto out = run(picture, [&](HBITMAP b) { return traite(b, pairs.data(), &count); });
  EXPECT_EQ(count, 2);
  EXPECT_EQ(pairs, (std::vector<int>{0, 0, 1, 1, -5, -5, -5, -5}));
  // Black pixels stay black and the others become 0x800080.
  EXPECT_EQ(out, (std::vector<Rgb>{kBlack, 0x800080, 0x800080, kBlack}));

  win::Bitmap input = harness::make_bitmap(picture);
  // A null pair array or a null count pointer gives null.
  EXPECT_EQ(traite(input.get(), nullptr, &count), nullptr);
  EXPECT_EQ(traite(input.get(), pairs.data(), nullptr), nullptr);
}

TEST_F(FilterDll, HistogramsCountThePixels) {
  win::Bitmap input = harness::make_bitmap(testimg::from_rows({{0x0A0A0A, 0x141414, 0x0A0000}}));
  std::vector<int> grey(256, 77);
  // Grey is the integer mean of the channels: 0x0A0A0A gives 10, 0x141414 gives 20 and 0x0A0000
  // gives 10 / 3 = 3.
  dll.entry<void(__cdecl*)(HBITMAP, int*)>("HistoGris")(input.get(), grey.data());
  EXPECT_EQ(grey[10], 1);
  EXPECT_EQ(grey[20], 1);
  EXPECT_EQ(grey[3], 1);  // (10 + 0 + 0) div 3
  int sum = 0;
  for (int v : grey) sum += v;
  // The slots preset to 77 must be cleared first, so the whole histogram sums to the 3 pixels.
  EXPECT_EQ(sum, 3);

  std::vector<int> r(256, 1), g(256, 1), b(256, 1);
  dll.entry<void(__cdecl*)(HBITMAP, int*, int*, int*)>("HistoColors")(input.get(), r.data(), g.data(), b.data());
  // Red 10 occurs in two pixels. The 1s preset in these arrays are reset too, or r[10] would be 3.
  EXPECT_EQ(r[10], 2);
  EXPECT_EQ(r[20], 1);
  EXPECT_EQ(g[0], 1);
  EXPECT_EQ(b[0], 1);

  std::vector<int> untouched(256, 4);
  dll.entry<void(__cdecl*)(HBITMAP, int*)>("HistoGris")(nullptr, untouched.data());
  // A null handle leaves the histogram untouched.
  EXPECT_EQ(untouched, std::vector<int>(256, 4));
}

TEST_F(FilterDll, ColourSelectionsAndReplacement) {
  const auto picture = testimg::from_rows({{0x102030, 0x070707, 0x0000FF}});
  // With 7, only the pixel whose channels all equal 7 turns white.
  EXPECT_EQ(run(picture, [&](HBITMAP b) { return dll.entry<Threshold>("detp")(b, 7); }),
            (std::vector<Rgb>{kBlack, kWhite, kBlack}));
  EXPECT_EQ(run(picture,
                [&](HBITMAP b) {
                  // The pixel matching red 0x10, green 0x20 and blue 0x30 turns white and the rest
                  // black.
                  return dll.entry<HBITMAP(__cdecl*)(HBITMAP, int, int, int)>("TwoColors")(b, 0x10, 0x20, 0x30);
                }),
            (std::vector<Rgb>{kWhite, kBlack, kBlack}));
  EXPECT_EQ(run(picture,
                [&](HBITMAP b) {
                  // Only the matching pixel is replaced. Each new value keeps its low byte, so
                  // 0x1FF gives 0xFF and 0x100 gives 0.
                  return dll.entry<HBITMAP(__cdecl*)(HBITMAP, int, int, int, int, int, int)>("ReplaceColor")(
                      b, 0x10, 0x20, 0x30, 0x1FF, 0, 0x100);
                }),
            (std::vector<Rgb>{0xFF0000, 0x070707, 0x0000FF}));
  // The pure blue pixel turns white and both others black.
  EXPECT_EQ(run(picture, dll.entry<Transform>("prepareMasque")), (std::vector<Rgb>{kBlack, kBlack, kWhite}));
  EXPECT_EQ(run(picture,
                [&](HBITMAP b) {
                  // These arguments drop the red channel and keep green and blue.
                  return dll.entry<HBITMAP(__cdecl*)(HBITMAP, int, int, int)>("composanteRGB")(b, 1, 0, 0x10000);
                }),
            (std::vector<Rgb>{0x002030, 0x000707, 0x0000FF}));
  // Each channel becomes 255 minus its value.
  EXPECT_EQ(run(picture, dll.entry<Transform>("NegativeImage")), (std::vector<Rgb>{0xEFDFCF, 0xF8F8F8, 0xFFFF00}));
  EXPECT_EQ(run(testimg::from_rows({{0x646464}}),
                [&](HBITMAP b) { return dll.entry<Threshold>("chercheLuminance")(b, 100); }),
            (std::vector<Rgb>{0x646464}));
  EXPECT_EQ(run(testimg::from_rows({{0x010101, 0x939393}}), dll.entry<Transform>("Logarithme")),
            (std::vector<Rgb>{0x000000, 0x909090}));  // 1 -> 0, 147 -> 144
}

TEST_F(FilterDll, MasqueAveragesTwoPicturesOfAtLeastTheSameSize) {
  auto masque = dll.entry<HBITMAP(__cdecl*)(HBITMAP, HBITMAP)>("Masque");
  win::Bitmap second = harness::make_bitmap(testimg::from_rows({{0x15283D, kBlack}}));
  EXPECT_EQ(run(testimg::from_rows({{0x0A141E, kWhite}}), [&](HBITMAP b) { return masque(b, second.get()); }),
            (std::vector<Rgb>{0x0F1E2D, 0x7F7F7F}));
  win::Bitmap big = harness::make_bitmap(testimg::filled(3, 3, kWhite));
  win::Bitmap small = harness::make_bitmap(testimg::filled(2, 2, kWhite));
  // A second picture smaller than the first is refused, and so is a missing second.
  win::Bitmap refused(masque(big.get(), small.get()));
  EXPECT_FALSE(refused);
  win::Bitmap no_second(masque(big.get(), nullptr));
  EXPECT_FALSE(no_second);
}

TEST_F(FilterDll, KernelFiltersRefuseAZeroDivisorOrNoKernel) {
  const int identity[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  win::Bitmap input = harness::make_bitmap(testimg::filled(4, 4, 0x303030));
  for (const char* name : {"Filtre", "FiltreEx", "FiltreCouleur"}) {
    SCOPED_TRACE(name);
    auto f = dll.entry<Kernel>(name);
    // For all three filters, divisor 0 and a null kernel each give null.
    win::Bitmap zero(f(input.get(), identity, 0));
    EXPECT_FALSE(zero);
    win::Bitmap none(f(input.get(), nullptr, 1));
    EXPECT_FALSE(none);
  }
}

TEST_F(FilterDll, FiltreWithTheIdentityKernel) {
  const int identity[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  auto out =
      run(testimg::filled(4, 3, 0x1E3C5B), [&](HBITMAP b) { return dll.entry<Kernel>("Filtre")(b, identity, -1); });
  // n = 12, w = 4: pixels 5 and 6 are computed, the rest black.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(out[i], (i == 5 || i == 6) ? 0x3C3C3Cu : kBlack) << i;
}

TEST_F(FilterDll, FiltreExReadsTheTwoOuterColumnsAsWhite) {
  // 5 x 3, identity kernel: only pixels 6, 7 and 8 (row 1, columns 1 to 3)
  // are computed; columns 1 and 3 (= w - 2) read grey 255.
  const int identity[9] = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  auto out =
      run(testimg::filled(5, 3, 0x1E3C5B), [&](HBITMAP b) { return dll.entry<Kernel>("FiltreEx")(b, identity, 1); });
  ASSERT_EQ(out.size(), 15u);
  for (int i = 0; i < 15; ++i) {
    const Rgb expected = (i == 6 || i == 8) ? kWhite : i == 7 ? 0x3C3C3Cu : kBlack;  // (30 + 60 + 91) div 3 = 60
    EXPECT_EQ(out[i], expected) << "pixel " << i;
  }
}

TEST_F(FilterDll, FiltreCouleurComputesTheInnerPixelsPerChannel) {
  // 3 x 10, kernel: the right-hand neighbour. Pixels 3(w + 1) = 12 to
  // n - 13 = 17 take their right neighbour's colour; the rest keep theirs.
  const int right[9] = {0, 0, 0, 0, 0, 1, 0, 0, 0};
  const auto picture = testimg::random(3, 10, 17);
  const auto in = testimg::pixels(picture);
  auto out = run(picture, [&](HBITMAP b) { return dll.entry<Kernel>("FiltreCouleur")(b, right, 1); });
  ASSERT_EQ(out.size(), 30u);
  // Comparing with in[i + 1] checks that each inner pixel copies its right-hand neighbour.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(out[i], (i >= 12 && i <= 17) ? in[i + 1] : in[i]) << "pixel " << i;
}

TEST_F(FilterDll, FonctionMapsThroughTheTangent) {
  // Height 2: c = cos(2) = -0.4161. Blue 2: |trunc(1 + 128 tan 2)| =
  // |trunc(-278.69)| = 278 -> 22; green 1: trunc(c + 199.35) = 198; red 3:
  // |trunc(c - 18.25)| = 18. Blue 0 -> 1; green 5: |trunc(c - 432.71)| =
  // 433 -> 177; red 0: trunc(-0.42) = 0.
  const auto picture = testimg::from_rows({{0x030102, 0x000500}, {0x030102, 0x000500}});
  EXPECT_EQ(run(picture, dll.entry<Transform>("Fonction")), (std::vector<Rgb>{0x12C616, 0x00B101, 0x12C616, 0x00B101}));
}

TEST_F(FilterDll, GradientKeepsTheLastThreePixels) {
  // n = 12, w = 4: pixels 5 and 6 are computed (a uniform grey stays), 0 to 8
  // are written, 9 to 11 keep their colour.
  auto out = run(testimg::filled(4, 3, 0x7B7B7B), dll.entry<Transform>("Gradient"));
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(out[i], (i == 5 || i == 6 || i >= 9) ? 0x7B7B7Bu : kBlack) << i;
  }
}

}  // namespace
