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

// Rgb packs red in the high byte, as the comment on the Verification check reads 0x2C9CC4 as red
// 44.
constexpr Rgb kBlack = 0x000000, kWhite = 0xFFFFFF;

// The inherited fixture supplies dll, with entries looked up by name, and run, which the tests use
// to pass a picture through an entry and read the bitmap it returns.
class TracolBitmaps : public tracoltest::TracolDll {};

// Each name is looked up as given, so a decorated or renamed export would fail here.
TEST_F(TracolBitmaps, ExportsEveryEntry) {
  for (const char* name : {"CopyBitmap",
                           "CropBitmap",
                           tracoltest::kLoadName,
                           "chargeEtTraite",
                           "PasseHaut",
                           "Verification",
                           "Verification2",
                           "Filtre",
                           "TraiteVerre",
                           "GaucheOrrkim",
                           "DroiteOrrkim",
                           "Lissage_Rayon",
                           "FichierOrkim",
                           "createOrrkim",
                           "decodeOrrkim",
                           "rescaleOrrkim",
                           "encodeOrrkim",
                           "detectionContour",
                           "detectionVerreRudeviGauche",
                           "detectionVerreRudeviDroite"}) {
    EXPECT_NE(GetProcAddress(dll.get(), name), nullptr) << name;
  }
  // The loader is exported only under kLoadName; the bare name "Load" must not resolve.
  EXPECT_EQ(GetProcAddress(dll.get(), "Load"), nullptr);
}

TEST_F(TracolBitmaps, CopyBitmapCopiesAPhoto) {
  const auto photo = testimg::random(592, 496, 3);
  const auto copy = run(photo, dll.entry<Transform>("CopyBitmap"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->bytes(), photo.bytes());
  // Both a null handle and a handle that is not a bitmap, here a solid brush, must give null
  // rather than a bitmap.
  EXPECT_EQ(dll.entry<Transform>("CopyBitmap")(nullptr), nullptr);
  win::Brush brush(CreateSolidBrush(RGB(1, 2, 3)));
  EXPECT_EQ(dll.entry<Transform>("CopyBitmap")(reinterpret_cast<HBITMAP>(brush.get())), nullptr);
}

TEST_F(TracolBitmaps, CropBitmapCountsRowsFromTheTop) {
  auto crop = dll.entry<HBITMAP(__cdecl*)(HBITMAP, const RECT*)>("CropBitmap");
  const auto photo = testimg::random(300, 200, 4);
  // RECT is left, top, right, bottom with right and bottom excluded: 110 - 10 = 100 columns and 70
  // - 20 = 50 rows.
  const RECT rect{10, 20, 110, 70};
  const auto part = run(photo, [&](HBITMAP b) { return crop(b, &rect); });
  ASSERT_TRUE(part);
  ASSERT_EQ(part->width(), 100);
  ASSERT_EQ(part->height(), 50);
  // Row r from the top of the crop is row 20 + r from the top of the photo.
  for (int r = 0; r < 50; ++r) {
    for (int x = 0; x < 100; ++x) {
      // PackedDib counts rows from the bottom, so row r from the top of the 50-row crop is get row
      // 49 - r, and photo row 20 + r from the top is get row 199 - (20 + r).
      ASSERT_EQ(part->get(x, 49 - r), photo.get(10 + x, 199 - (20 + r))) << x << "," << r;
    }
  }
  win::Bitmap input = harness::make_bitmap(photo);
  EXPECT_EQ(crop(nullptr, &rect), nullptr);
  EXPECT_EQ(crop(input.get(), nullptr), nullptr);
  // A zero-width rect, one with right below left and one whose width overflows an int must all
  // give no bitmap.
  const RECT empty{50, 50, 50, 60}, reversed{60, 60, 10, 10}, huge{-2147483647 - 1, 0, 2147483647, 10};
  for (const RECT* bad : {&empty, &reversed, &huge}) {
    win::Bitmap none(crop(input.get(), bad));
    EXPECT_FALSE(none);
  }
}

// Bitmaps a host may hold besides the screen-depth ones the system passes:
// DIB sections of other depths, and bitmaps it keeps selected into its own
// memory DC. expected: the colour each pixel stands for.
struct HostBitmap {
  // The bitmap handed to the DLL; it may fail to be created, and the tests assert on that.
  win::Bitmap bitmap;
  // What reading the bitmap back should give, in PackedDib's bottom-up row order.
  dib::PackedDib expected;
};

// A w x h DIB section of 24, 16 (5-5-5), 8, 4 or 1 bits (with a colour
// table of different colours), filled from a pseudo-random pattern.
HostBitmap dib_section(int bits, int w, int h) {
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
  } info{};
  // A positive height makes the section bottom-up, the same row order as expected. The 256 table
  // entries differ from one another, so a wrong palette index would show up as a wrong colour.
  info.header = {sizeof(BITMAPINFOHEADER), w, h, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0, 0, 0};
  for (int i = 0; i < 256; ++i)
    info.colours[i] = {static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 37), static_cast<BYTE>(i), 0};
  void* bits_out = nullptr;
  win::ScreenDc screen;
  HostBitmap made{win::Bitmap(CreateDIBSection(screen.get(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                               &bits_out, nullptr, 0)),
                  testimg::filled(w, h, 0)};
  // When creation fails, made is returned with an empty bitmap, which the test then rejects.
  if (!made.bitmap || !bits_out) return made;
  // Rows are padded to whole 32-bit words: 37 pixels at 4 bits is 148 bits, (148 + 31) / 32 x 4 =
  // 20 bytes.
  const std::size_t stride = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4;
  // Widens a 5-bit channel to 8 bits by repeating its top bits in the low ones: 31 gives 248 | 7 =
  // 255 and 16 gives 128 | 4 = 132.
  const auto widen = [](unsigned five) { return static_cast<std::uint8_t>(five << 3 | five >> 2); };
  // The seed differs by depth and width, and each pixel advances a linear congruential generator,
  // so every kind of source gets its own pattern.
  std::uint32_t s = static_cast<std::uint32_t>(bits * 977 + w);
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<std::uint8_t*>(bits_out) + y * stride;
    for (int x = 0; x < w; ++x) {
      s = s * 1664525u + 1013904223u;
      const std::uint32_t v = s >> 8;
      if (bits == 24) {
        row[3 * x] = v & 0xFF;
        row[3 * x + 1] = (v >> 8) & 0xFF;
        row[3 * x + 2] = (v >> 16) & 0xFF;
        made.expected.set(x, y, testimg::bgr(v & 0xFFFFFF));
      } else if (bits == 16) {
        // Masking to 15 bits keeps the top bit clear. Blue is in the low five bits, then green,
        // then red.
        const std::uint16_t p = v & 0x7FFF;
        std::memcpy(row + 2 * x, &p, 2);
        made.expected.set(x, y, {widen(p & 31), widen((p >> 5) & 31), widen(p >> 10)});
      } else {
        // Below 8 bits the leftmost pixel sits in the highest bits.
        const int per_byte = 8 / bits, shift = 8 - bits * (x % per_byte + 1);
        const unsigned index = v & ((1u << bits) - 1);
        // Pixels are ORed in, so each packed byte relies on starting out zero.
        row[x / per_byte] = static_cast<std::uint8_t>(row[x / per_byte] | index << shift);
        const RGBQUAD c = info.colours[index];
        made.expected.set(x, y, {c.rgbBlue, c.rgbGreen, c.rgbRed});
      }
    }
  }
  return made;
}

// A bitmap from the harness, as the screen-depth bitmaps the system passes; expected is the
// picture itself.
HostBitmap screen_bitmap(const dib::PackedDib& picture) { return {harness::make_bitmap(picture), picture}; }

// A 24-bit device-dependent bitmap: GDI selects it into no DC of a 32-bit
// screen.
HostBitmap bitmap_of_24_bits(const dib::PackedDib& picture) {
  HostBitmap made{win::Bitmap(CreateBitmap(picture.width(), picture.height(), 1, 24, nullptr)), picture};
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.width(), picture.height(), 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  win::ScreenDc screen;
  // If SetDIBits fills fewer rows than the picture has, the bitmap is dropped so the test fails at
  // its assertion rather than comparing partly filled pixels.
  if (made.bitmap && SetDIBits(screen.get(), made.bitmap.get(), 0, picture.height(), picture.pixels(), &bi,
                               DIB_RGB_COLORS) != picture.height()) {
    made.bitmap.reset();
  }
  return made;
}

int depth_of(HBITMAP bitmap) {
  BITMAP bm{};
  // -1 when GetObjectA does not fill a whole BITMAP, such as for a handle that is no bitmap.
  return GetObjectA(bitmap, sizeof bm, &bm) == sizeof bm ? bm.bmBitsPixel : -1;
}

bool is_dib_section(HBITMAP bitmap) {
  DIBSECTION section{};
  // GetObjectA returns the full DIBSECTION size only for a DIB section.
  return GetObjectA(bitmap, sizeof section, &section) == sizeof section;
}

TEST_F(TracolBitmaps, CopyAndCropHoldThePixelsOfEveryKindOfBitmap) {
  auto copy = dll.entry<Transform>("CopyBitmap");
  auto crop = dll.entry<HBITMAP(__cdecl*)(HBITMAP, const RECT*)>("CropBitmap");
  const int w = 37, h = 23;
  // Crops columns 3..29 and rows 5..19 from the top: 27 x 15.
  const RECT rect{3, 5, 30, 20};
  struct Source {
    const char* name;
    // selected keeps the bitmap selected in a memory DC of the test's own during both calls. A
    // bitmap can be selected into only one DC at a time, so the DLL must read it without selecting
    // it itself.
    int bits;  // of a DIB section; 0: a bitmap compatible with the screen, -24: a 24-bit one
    bool selected;
  };
  const Source sources[] = {
      {"24-bit DIB section", 24, false},
      {"16-bit DIB section", 16, false},
      {"8-bit DIB section", 8, false},
      {"4-bit DIB section", 4, false},
      {"24-bit DIB section kept selected", 24, true},
      {"16-bit DIB section kept selected", 16, true},
      {"8-bit DIB section kept selected", 8, true},
      {"4-bit DIB section kept selected", 4, true},
      {"1-bit DIB section kept selected", 1, true},
      {"24-bit device-dependent bitmap", -24, false},
      {"screen bitmap kept selected", 0, true},
      {"screen bitmap", 0, false},
  };
  win::ScreenDc screen;
  // One source per call, so that a failure stops only its own checks.
  const auto check = [&](const Source& source) {
    // Positive bits make a DIB section of that depth, 0 a screen bitmap and -24 a 24-bit
    // device-dependent one, each from its own random seed.
    HostBitmap host = source.bits > 0    ? dib_section(source.bits, w, h)
                      : source.bits == 0 ? screen_bitmap(testimg::random(w, h, 21))
                                         : bitmap_of_24_bits(testimg::random(w, h, 22));
    ASSERT_TRUE(host.bitmap);
    const auto before = harness::read_bitmap(host.bitmap.get());
    ASSERT_TRUE(before);
    // Checks that the test's own expectation matches what the bitmap really holds before the DLL
    // is involved.
    ASSERT_EQ(testimg::pixels(*before), testimg::pixels(host.expected));

    win::MemoryDc own(CreateCompatibleDC(screen.get()));
    HGDIOBJ previous = nullptr;
    if (source.selected) {
      previous = SelectObject(own.get(), host.bitmap.get());
      ASSERT_TRUE(previous && previous != HGDI_ERROR);
    }
    win::Bitmap whole(copy(host.bitmap.get()));
    win::Bitmap part(crop(host.bitmap.get(), &rect));
    if (source.selected) {
      // SelectObject hands back the bitmap that was selected, which shows the host's selection
      // survived both calls.
      EXPECT_EQ(SelectObject(own.get(), previous), host.bitmap.get());
    }

    ASSERT_TRUE(whole);
    // The copy keeps the source's depth, not the screen's.
    EXPECT_EQ(depth_of(whole.get()), depth_of(host.bitmap.get()));
    const auto copied = harness::read_bitmap(whole.get());
    ASSERT_TRUE(copied);
    EXPECT_EQ(testimg::pixels(*copied), testimg::pixels(host.expected));

    ASSERT_TRUE(part);
    EXPECT_EQ(depth_of(part.get()), depth_of(host.bitmap.get()));
    const auto cropped = harness::read_bitmap(part.get());
    ASSERT_TRUE(cropped);
    ASSERT_EQ(cropped->width(), 27);
    ASSERT_EQ(cropped->height(), 15);
    // Row r from the top of the crop is row 5 + r from the top of the source.
    for (int r = 0; r < 15; ++r)
      for (int x = 0; x < 27; ++x)
        ASSERT_EQ(testimg::rgb(cropped->get(x, 14 - r)), testimg::rgb(host.expected.get(3 + x, h - 1 - (5 + r))))
            << x << "," << r;

    const auto after = harness::read_bitmap(host.bitmap.get());
    ASSERT_TRUE(after);
    // Reading the source again proves neither call wrote to it.
    EXPECT_EQ(after->bytes(), before->bytes()) << "source changed";
    if (source.bits == 0) {
      // The system's own bitmaps give the same kind of bitmap as ever.
      EXPECT_FALSE(is_dib_section(whole.get()));
      EXPECT_FALSE(is_dib_section(part.get()));
      EXPECT_EQ(depth_of(whole.get()), GetDeviceCaps(screen.get(), BITSPIXEL));
    }
  };
  for (const Source& source : sources) {
    SCOPED_TRACE(source.name);
    check(source);
  }
}

// Whether or not the caller holds the bitmap, a crop reaching past the left and top edges must
// give the same pixels.
TEST_F(TracolBitmaps, ACropReachingOutsideIsTheSameWhetherOrNotTheCallerHoldsTheBitmap) {
  auto crop = dll.entry<HBITMAP(__cdecl*)(HBITMAP, const RECT*)>("CropBitmap");
  const auto photo = testimg::random(20, 12, 8);
  // -3 to 10 across and -2 to 8 down: 13 x 10, of which 3 columns and 2 rows lie outside the
  // source.
  const RECT rect{-3, -2, 10, 8};
  for (int bits : {0, 8}) {
    SCOPED_TRACE(bits ? "8-bit DIB section" : "screen bitmap");
    HostBitmap host = bits ? dib_section(bits, 20, 12) : screen_bitmap(photo);
    ASSERT_TRUE(host.bitmap);
    win::Bitmap free_part(crop(host.bitmap.get(), &rect));
    win::ScreenDc screen;
    win::MemoryDc own(CreateCompatibleDC(screen.get()));
    HGDIOBJ previous = SelectObject(own.get(), host.bitmap.get());
    ASSERT_TRUE(previous && previous != HGDI_ERROR);
    win::Bitmap held_part(crop(host.bitmap.get(), &rect));
    SelectObject(own.get(), previous);
    ASSERT_TRUE(free_part && held_part);
    const auto a = harness::read_bitmap(free_part.get()), b = harness::read_bitmap(held_part.get());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(testimg::pixels(*b), testimg::pixels(*a));
    // 13 x 10: column x and row r from the top are the source's column
    // x - 3 and row r - 2 from the top.
    EXPECT_EQ(testimg::rgb(a->get(3, 9 - 2)), testimg::rgb(host.expected.get(0, 11 - 0)));
    // Crop column 12, row 9 from the top is source column 9, row 7 from the top.
    EXPECT_EQ(testimg::rgb(a->get(12, 9 - 9)), testimg::rgb(host.expected.get(9, 11 - 7)));
  }
}

// Fixture for the file loader. Pictures are written to work\picture.bmp in the workspace and
// loaded by the bare name, so the tests expect the loader to look in that folder.
class TracolLoad : public tracoltest::TracolDll {
 protected:
  harness::Workspace ws;
  LoadFn load = dll.entry<LoadFn>(tracoltest::kLoadName);

  // Returns nullopt when the loader gives no bitmap; the pointer is cast because the entry takes a
  // non-const char*.
  std::optional<dib::PackedDib> load_file(const std::vector<std::uint8_t>& bytes, HWND owner = nullptr) {
    EXPECT_TRUE(ws.write("work\\picture.bmp", bytes));
    win::Bitmap bitmap(load(owner, const_cast<char*>("picture.bmp")));
    if (!bitmap) return std::nullopt;
    return harness::read_bitmap(bitmap.get());
  }
};

TEST_F(TracolLoad, ReadsTwentyFourBitFilesOfAnyWidth) {
  harness::MessageBoxRecorder boxes;
  // Widths 5, 7 and 1 give rows of 15, 21 and 3 bytes, which the file pads to 16, 24 and 4; 592
  // needs no padding.
  for (auto [w, h] : {std::pair{592, 496}, {5, 3}, {1, 1}, {7, 2}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const auto picture = testimg::random(w, h, static_cast<std::uint32_t>(w * 31 + h));
    const auto loaded = load_file(bmp::write(picture));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->bytes(), picture.bytes());
  }
  // A successful load must show no message box.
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
  // biHeight sits at offset 22. -2 marks the rows as stored top row first, which is why they were
  // swapped above.
  std::memcpy(&flipped[22], &minus_two, 4);
  const auto loaded = load_file(flipped);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(testimg::pixels(*loaded), testimg::pixels(picture));

  // Passing a real window as owner must not change what is loaded.
  win::Window owner(
      CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));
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
  // Offsets within the two headers: 0 is the 'B' of the signature, 14 is the info header size, 22
  // is the low byte of the height and 28 is the bit count.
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
  // A missing file and a null name also give null, and like the damaged files they must show no
  // message box.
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
  // Each call returns a new bitmap, so loading b does not overwrite a.
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(harness::read_bitmap(a.get())->bytes(), first.bytes());
  EXPECT_EQ(harness::read_bitmap(b.get())->bytes(), second.bytes());
}

TEST_F(TracolLoad, ChargeEtTraiteLoadsFormperc) {
  auto charge = dll.entry<HBITMAP(__cdecl*)()>("chargeEtTraite");
  // chargeEtTraite takes no name. It reads formperc.bmp from the work folder and returns null
  // while that file is absent.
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
  // In this picture, channel 0 becomes 5, 255 becomes 250, and the mixed colour comes back
  // unchanged.
  EXPECT_EQ(testimg::pixels(*high), (std::vector<Rgb>{0x050505, 0xFAFAFA, 0x123456}));

  auto wide = testimg::filled(400, 1, 0x808080);
  wide.set(299, 0, {0, 0, 0});
  // A 400 x 1 grey row with one black pixel at column 299. The test checks the pixel to its right
  // and the black pixel itself.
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
    // On success the call returns its own argument and shows two message boxes with the texts
    // "debut" and "2" and empty captions.
    EXPECT_EQ(verify(screen.get(), input.get()), input.get());
    EXPECT_EQ(boxes.boxes(), (std::vector<harness::RecordedBox>{{"debut", ""}, {"2", ""}}))
        << harness::describe(boxes.boxes());
  }
  harness::MessageBoxRecorder boxes;
  EXPECT_EQ(verify(screen.get(), nullptr), nullptr);
  // A null bitmap makes GetDIBits fail; the call reports that in a second box and returns null.
  EXPECT_EQ(boxes.boxes(), (std::vector<harness::RecordedBox>{{"debut", ""}, {"Dans le GetDIBits", ""}}))
      << harness::describe(boxes.boxes());
  // The bitmap is still usable.
  EXPECT_TRUE(harness::read_bitmap(input.get()));
}

TEST_F(TracolBitmaps, FiltreBinarisesAndFiltersTheFirstHalf) {
  auto filtre = dll.entry<HBITMAP(__cdecl*)(HBITMAP, const int*, int)>("Filtre");
  // Weight 2 on the pixel above, divisor -1: -510, whose low byte is 2.
  const int above[9] = {0, 2, 0, 0, 0, 0, 0, 0, 0};
  // The grey is first binarised to white, 255, so the weighted pixel above gives 255 x 2 / -1 =
  // -510.
  const auto out = run(testimg::filled(4, 4, 0x606060), [&](HBITMAP b) { return filtre(b, above, -1); });
  ASSERT_TRUE(out);
  const auto pixels = testimg::pixels(*out);
  for (int i = 0; i < 16; ++i) {
    // Of the 16 pixels the test expects indexes 0..2 black and 3..7 filtered to 2 on each channel,
    // while 8..15 of the second half stay binarised white.
    EXPECT_EQ(pixels[i], i < 3 ? kBlack : i < 8 ? 0x020202u : kWhite) << i;
  }
  win::Bitmap input = harness::make_bitmap(testimg::filled(4, 4, 0x606060));
  // A zero divisor or a null kernel gives null.
  EXPECT_EQ(filtre(input.get(), above, 0), nullptr);
  EXPECT_EQ(filtre(input.get(), nullptr, 1), nullptr);
}

TEST_F(TracolBitmaps, TraiteVerreAsInTheFilterLibrary) {
  auto traite = dll.entry<HBITMAP(__cdecl*)(HBITMAP, int*, int*)>("TraiteVerre");
  const auto picture = testimg::from_rows({{0x102030, kBlack}, {kBlack, 0x405060}});
  // -5 marks slots the call must not write; count starts at -1 to show that it is set.
  std::vector<int> pairs(6, -5);
  int count = -1;
  const auto out = run(picture, [&](HBITMAP b) { return traite(b, pairs.data(), &count); });
  ASSERT_TRUE(out);
  EXPECT_EQ(count, 2);
  // Two pairs are written for the two coloured pixels and the last two slots keep their marker.
  EXPECT_EQ(pairs, (std::vector<int>{0, 0, 1, 1, -5, -5}));
  // The coloured pixels come back black and the black ones become 0x800080.
  EXPECT_EQ(testimg::pixels(*out), (std::vector<Rgb>{kBlack, 0x800080, 0x800080, kBlack}));
  EXPECT_EQ(traite(nullptr, pairs.data(), &count), nullptr);
}

}  // namespace
