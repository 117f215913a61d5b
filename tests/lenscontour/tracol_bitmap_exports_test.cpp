// Tracol.dll's bitmap utilities as a host uses them: entries found by name,
// bitmaps and BMP files in, pixels of the returned bitmaps and message boxes
// out.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/bmp_format.h"
#include "tests/lenscontour/tracol_dll.h"
#include "tests/support/test_images.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/workspace.h"

namespace {

using testimg::Rgb;
using tracoltest::LoadFn;
using tracoltest::Transform;

constexpr Rgb kBlack = 0x000000, kWhite = 0xFFFFFF;

class TracolBitmaps : public tracoltest::TracolDll {};

TEST_F(TracolBitmaps, ExportsEveryEntry) {
  for (const char* name : {"CopyBitmap", "CropBitmap", tracoltest::kLoadName, "chargeEtTraite", "PasseHaut",
                           "Verification", "Verification2", "Filtre", "TraiteVerre", "GaucheOrrkim",
                           "DroiteOrrkim", "Lissage_Rayon", "FichierOrkim", "createOrrkim", "decodeOrrkim",
                           "rescaleOrrkim", "encodeOrrkim", "detectionContour", "detectionVerreRudeviGauche",
                           "detectionVerreRudeviDroite"}) {
    EXPECT_NE(GetProcAddress(dll.get(), name), nullptr) << name;
  }
  EXPECT_EQ(GetProcAddress(dll.get(), "Load"), nullptr);
}

TEST_F(TracolBitmaps, CopyBitmapCopiesAPhoto) {
  const auto photo = testimg::random(592, 496, 3);
  const auto copy = run(photo, dll.entry<Transform>("CopyBitmap"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->bytes(), photo.bytes());
  EXPECT_EQ(dll.entry<Transform>("CopyBitmap")(nullptr), nullptr);
  win::Brush brush(CreateSolidBrush(RGB(1, 2, 3)));
  EXPECT_EQ(dll.entry<Transform>("CopyBitmap")(reinterpret_cast<HBITMAP>(brush.get())), nullptr);
}

TEST_F(TracolBitmaps, CropBitmapCountsRowsFromTheTop) {
  auto crop = dll.entry<HBITMAP(__cdecl*)(HBITMAP, const RECT*)>("CropBitmap");
  const auto photo = testimg::random(300, 200, 4);
  const RECT rect{10, 20, 110, 70};
  const auto part = run(photo, [&](HBITMAP b) { return crop(b, &rect); });
  ASSERT_TRUE(part);
  ASSERT_EQ(part->width(), 100);
  ASSERT_EQ(part->height(), 50);
  // Row r from the top of the crop is row 20 + r from the top of the photo.
  for (int r = 0; r < 50; ++r) {
    for (int x = 0; x < 100; ++x) {
      ASSERT_EQ(part->get(x, 49 - r), photo.get(10 + x, 199 - (20 + r))) << x << "," << r;
    }
  }
  win::Bitmap input = harness::make_bitmap(photo);
  EXPECT_EQ(crop(nullptr, &rect), nullptr);
  EXPECT_EQ(crop(input.get(), nullptr), nullptr);
  const RECT empty{50, 50, 50, 60}, reversed{60, 60, 10, 10}, huge{-2147483647 - 1, 0, 2147483647, 10};
  for (const RECT* bad : {&empty, &reversed, &huge}) {
    win::Bitmap none(crop(input.get(), bad));
    EXPECT_FALSE(none);
  }
}

class TracolLoad : public tracoltest::TracolDll {
 protected:
  harness::Workspace ws;
  LoadFn load = dll.entry<LoadFn>(tracoltest::kLoadName);

  std::optional<dib::PackedDib> load_file(const std::vector<std::uint8_t>& bytes, HWND owner = nullptr) {
    EXPECT_TRUE(ws.write("work\\picture.bmp", bytes));
    win::Bitmap bitmap(load(owner, const_cast<char*>("picture.bmp")));
    if (!bitmap) return std::nullopt;
    return harness::read_bitmap(bitmap.get());
  }
};

TEST_F(TracolLoad, ReadsTwentyFourBitFilesOfAnyWidth) {
  harness::MessageBoxRecorder boxes;
  for (auto [w, h] : {std::pair{592, 496}, {5, 3}, {1, 1}, {7, 2}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const auto picture = testimg::random(w, h, static_cast<std::uint32_t>(w * 31 + h));
    const auto loaded = load_file(bmp::write(picture));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->bytes(), picture.bytes());
  }
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

TEST_F(TracolLoad, TopDownFilesAndOwnerWindows) {
  const auto picture = testimg::from_rows({{0x102030, 0x405060, kWhite}, {kBlack, 0x0A0B0C, 0x0D0E0F}});
  auto bytes = bmp::write(picture);
  // Turn the file top-down: negative height, rows in the other order.
  const std::size_t stride = 12;
  std::vector<std::uint8_t> flipped(bytes.begin(), bytes.begin() + 54);
  flipped.insert(flipped.end(), bytes.begin() + 54 + stride, bytes.begin() + 54 + 2 * stride);
  flipped.insert(flipped.end(), bytes.begin() + 54, bytes.begin() + 54 + stride);
  const std::int32_t minus_two = -2;
  std::memcpy(&flipped[22], &minus_two, 4);
  const auto loaded = load_file(flipped);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(testimg::pixels(*loaded), testimg::pixels(picture));

  win::Window owner(CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                    nullptr, nullptr));
  ASSERT_TRUE(owner);
  const auto owned = load_file(bytes, owner.get());
  ASSERT_TRUE(owned);
  EXPECT_EQ(testimg::pixels(*owned), testimg::pixels(picture));
}

TEST_F(TracolLoad, OtherFilesGiveNullWithoutAMessage) {
  harness::MessageBoxRecorder boxes;
  const auto good = bmp::write(testimg::random(8, 6, 9));
  auto changed = [&](auto change) {
    auto bytes = good;
    change(bytes);
    return bytes;
  };
  struct Row {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  const Row rows[] = {
      {"not BM", changed([](auto& b) { b[0] = 'X'; })},
      {"shorter than its file size", changed([](auto& b) { b.resize(b.size() - 10); })},
      {"header size 13", changed([](auto& b) { b[14] = 13; })},
      {"8 bits per pixel", changed([](auto& b) { b[28] = 8; })},
      {"rows past the file size", changed([](auto& b) { b[22] = 200; })},
      {"empty", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(load_file(row.bytes));
  }
  EXPECT_EQ(load(nullptr, const_cast<char*>("missing.bmp")), nullptr);
  EXPECT_EQ(load(nullptr, nullptr), nullptr);
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

TEST_F(TracolLoad, EachCallReturnsItsOwnBitmap) {
  const auto first = testimg::filled(4, 4, 0x112233), second = testimg::filled(6, 2, 0x445566);
  ASSERT_TRUE(ws.write("work\\a.bmp", bmp::write(first)));
  ASSERT_TRUE(ws.write("work\\b.bmp", bmp::write(second)));
  win::Bitmap a(load(nullptr, const_cast<char*>("a.bmp")));
  win::Bitmap b(load(nullptr, const_cast<char*>("b.bmp")));
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(harness::read_bitmap(a.get())->bytes(), first.bytes());
  EXPECT_EQ(harness::read_bitmap(b.get())->bytes(), second.bytes());
}

TEST_F(TracolLoad, ChargeEtTraiteLoadsFormperc) {
  auto charge = dll.entry<HBITMAP(__cdecl*)()>("chargeEtTraite");
  EXPECT_EQ(charge(), nullptr);  // no formperc.bmp yet
  const auto picture = testimg::random(10, 7, 12);
  ASSERT_TRUE(ws.write("work\\formperc.bmp", bmp::write(picture)));
  win::Bitmap loaded(charge());
  ASSERT_TRUE(loaded);
  EXPECT_EQ(harness::read_bitmap(loaded.get())->bytes(), picture.bytes());
}

TEST_F(TracolBitmaps, PasseHautAndVerification) {
  const auto picture = testimg::from_rows({{kBlack, kWhite, 0x123456}});
  const auto high = run(picture, dll.entry<Transform>("PasseHaut"));
  ASSERT_TRUE(high);
  EXPECT_EQ(testimg::pixels(*high), (std::vector<Rgb>{0x050505, 0xFAFAFA, 0x123456}));

  auto wide = testimg::filled(400, 1, 0x808080);
  wide.set(299, 0, {0, 0, 0});
  const auto checked = run(wide, dll.entry<Transform>("Verification"));
  ASSERT_TRUE(checked);
  EXPECT_EQ(testimg::rgb(checked->get(300, 0)), 0x2C9CC4u);  // red 44, green 156, blue 196
  EXPECT_EQ(testimg::rgb(checked->get(299, 0)), kBlack);
  EXPECT_EQ(dll.entry<Transform>("PasseHaut")(nullptr), nullptr);
}

TEST_F(TracolBitmaps, Verification2ShowsTheRowsCopiedAndReturnsItsArgument) {
  auto verify = dll.entry<HBITMAP(__cdecl*)(HDC, HBITMAP)>("Verification2");
  win::Bitmap input = harness::make_bitmap(testimg::filled(3, 2, 0x102030));
  win::ScreenDc screen;
  {
    harness::MessageBoxRecorder boxes;
    EXPECT_EQ(verify(screen.get(), input.get()), input.get());
    EXPECT_EQ(boxes.boxes(), (std::vector<harness::RecordedBox>{{"debut", ""}, {"2", ""}}))
        << harness::describe(boxes.boxes());
  }
  harness::MessageBoxRecorder boxes;
  EXPECT_EQ(verify(screen.get(), nullptr), nullptr);
  EXPECT_EQ(boxes.boxes(), (std::vector<harness::RecordedBox>{{"debut", ""}, {"Dans le GetDIBits", ""}}))
      << harness::describe(boxes.boxes());
  // The bitmap is still usable.
  EXPECT_TRUE(harness::read_bitmap(input.get()));
}

TEST_F(TracolBitmaps, FiltreBinarisesAndFiltersTheFirstHalf) {
  auto filtre = dll.entry<HBITMAP(__cdecl*)(HBITMAP, const int*, int)>("Filtre");
  // Weight 2 on the pixel above, divisor -1: -510, whose low byte is 2.
  const int above[9] = {0, 2, 0, 0, 0, 0, 0, 0, 0};
  const auto out = run(testimg::filled(4, 4, 0x606060), [&](HBITMAP b) { return filtre(b, above, -1); });
  ASSERT_TRUE(out);
  const auto pixels = testimg::pixels(*out);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(pixels[i], i < 3 ? kBlack : i < 8 ? 0x020202u : kWhite) << i;
  }
  win::Bitmap input = harness::make_bitmap(testimg::filled(4, 4, 0x606060));
  EXPECT_EQ(filtre(input.get(), above, 0), nullptr);
  EXPECT_EQ(filtre(input.get(), nullptr, 1), nullptr);
}

TEST_F(TracolBitmaps, TraiteVerreAsInTheFilterLibrary) {
  auto traite = dll.entry<HBITMAP(__cdecl*)(HBITMAP, int*, int*)>("TraiteVerre");
  const auto picture = testimg::from_rows({{0x102030, kBlack}, {kBlack, 0x405060}});
  std::vector<int> pairs(6, -5);
  int count = -1;
  const auto out = run(picture, [&](HBITMAP b) { return traite(b, pairs.data(), &count); });
  ASSERT_TRUE(out);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(pairs, (std::vector<int>{0, 0, 1, 1, -5, -5}));
  EXPECT_EQ(testimg::pixels(*out), (std::vector<Rgb>{kBlack, 0x800080, 0x800080, kBlack}));
  EXPECT_EQ(traite(nullptr, pairs.data(), &count), nullptr);
}

}  // namespace
