/*
 * Support for tests that call the Versalis entry point as a host would and check what its dialog
 * shows and writes. A HostCall table is spread into the 35 arguments, with pointers into its own
 * `values` so that what the library writes back can be read with read_back. write_fixture and
 * write_cursor put the input files into a workspace, and drawn builds the expected picture from
 * the photo without the library. compare checks a capture against that picture. VersalisTest::call
 * runs the entry point on the test thread while a second thread finds the dialog, drives it and
 * makes sure it closes.
 */
#include "tests/dialogs/versalis_host.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

#include "common/bmp_format.h"
#include "tests/support/test_images.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/foreign.h"
#include "tests/winharness/screenshot.h"

namespace vhost {

using namespace std::chrono_literals;

// variant_number runs from 1 to 4 and selects column 0 to 3 of every field row; variant 2, for
// example, writes column 1 of a, x, y, b and c.
void HostCall::set(int variant_number, const Variant& v) {
  const auto i = static_cast<std::size_t>(variant_number - 1);
  values[kA][i] = v.a;
  values[kX][i] = v.x;
  values[kY][i] = v.y;
  values[kB][i] = v.b;
  values[kC][i] = v.c;
  names[i] = v.name;
  labels[i] = v.label;
}

int call_versalis(VersalisFn entry, HostCall& call) {
  // Gives the address of the table cell, so writes by the library land in `values`, or null where
  // that pointer is flagged as null.
  auto p = [&](Field f, int i) -> float* {
    const auto v = static_cast<std::size_t>(i);
    return call.null[f][v] ? nullptr : &call.values[f][v];
  };
  // The twenty pointers go field by field, each with its four variants in order (all a, then x, y,
  // b, c), followed by the four names and the four labels.
  return entry(11, 22, 33, 44, call.mm_per_pixel, call.language, call.initial, p(kA, 0), p(kA, 1), p(kA, 2), p(kA, 3),
               p(kX, 0), p(kX, 1), p(kX, 2), p(kX, 3), p(kY, 0), p(kY, 1), p(kY, 2), p(kY, 3), p(kB, 0), p(kB, 1),
               p(kB, 2), p(kB, 3), p(kC, 0), p(kC, 1), p(kC, 2), p(kC, 3), call.names[0], call.names[1], call.names[2],
               call.names[3], call.labels[0], call.labels[1], call.labels[2], call.labels[3]);
}

std::ostream& operator<<(std::ostream& os, const Geometry& g) {
  return os << "a " << g.a << ", x " << g.x << ", y " << g.y << ", b " << g.b << ", c " << g.c;
}

Geometry read_back(const HostCall& host, int variant_number) {
  const auto i = static_cast<std::size_t>(variant_number - 1);
  return {host.values[kA][i], host.values[kX][i], host.values[kY][i], host.values[kB][i], host.values[kC][i]};
}

// The channels are listed blue, green, red. At (70, 3) this gives blue 9, green 3 and red 6.
dib::Bgr photo_pixel(int x, int y) {
  return {static_cast<std::uint8_t>((x + y) % 64), static_cast<std::uint8_t>(y % 64),
          static_cast<std::uint8_t>(x % 64)};
}

// Rows are stored bottom-up, so screen row y is written to stored row kPhotoHeight - 1 - y; screen
// row 0 lands in stored row 495.
dib::PackedDib photo() {
  dib::PackedDib p = testimg::filled(kPhotoWidth, kPhotoHeight, 0);
  for (int y = 0; y < kPhotoHeight; ++y) {
    for (int x = 0; x < kPhotoWidth; ++x) p.set(x, kPhotoHeight - 1 - y, photo_pixel(x, y));
  }
  return p;
}

// `& 3` wraps the number onto the four colours, so variant 5 takes the same colour as variant 1.
std::uint32_t thumbnail_colour(int variant_number) {
  const std::uint32_t colours[] = {0xC02020, 0x20C020, 0x2020C0, 0xC0C020};
  return colours[(variant_number - 1) & 3];
}

namespace {

// Rows from the top: `rows_top` rows of one colour, then the other.
dib::PackedDib two_tone_rows(int w, int h, int rows_top, testimg::Rgb top, testimg::Rgb bottom) {
  // Screen row y is stored at h - 1 - y. In a 40 x 20 picture with 10 top rows, stored rows 10 to
  // 19 take `top`.
  dib::PackedDib p = testimg::filled(w, h, bottom);
  for (int y = 0; y < rows_top; ++y) {
    for (int x = 0; x < w; ++x) p.set(x, h - 1 - y, testimg::bgr(top));
  }
  return p;
}

// Columns are not flipped in storage, so no mirroring is needed here.
dib::PackedDib two_tone_columns(int w, int h, int columns_left, testimg::Rgb left, testimg::Rgb right) {
  dib::PackedDib p = testimg::filled(w, h, right);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < columns_left; ++x) p.set(x, y, testimg::bgr(left));
  }
  return p;
}

// NOT of these colours: green 0x80; blue 0x80; red 0x80; red 0xC0.
constexpr testimg::Rgb kRightTop = 0xFF7FFF, kRightBottom = 0xFFFF7F;
constexpr testimg::Rgb kLeftLeft = 0x7FFFFF, kLeftRight = 0x3FFFFF;

// ORs the channels into the pixel at screen coordinates and ignores points outside the picture.
// Photo channels stay below 64, so the OR adds the value: red 6 | 0x80 gives 0x86.
void merge(dib::PackedDib& p, int x, int y, std::uint8_t b, std::uint8_t g, std::uint8_t r) {
  if (x < 0 || y < 0 || x >= p.width() || y >= p.height()) return;
  std::uint8_t* px = p.at(x, p.height() - 1 - y);
  px[0] |= b;
  px[1] |= g;
  px[2] |= r;
}

}  // namespace

bool write_fixture(const harness::Workspace& ws, std::initializer_list<const char*> frame_names) {
  if (!ws.write("IMAGES\\PHOTOT.BMP", bmp::write(photo()))) return false;
  // The number counts every entry, skipped ones included, so each thumbnail colour follows its
  // position in the list.
  int number = 0;
  for (const char* name : frame_names) {
    ++number;
    if (!name || !*name) continue;
    const std::string base = std::string("Monture\\") + name;
    if (!ws.write(base + ".bmp", bmp::write(testimg::filled(60, 30, thumbnail_colour(number)))) ||
        !ws.write(base + "g.bmp", bmp::write(two_tone_rows(40, 20, 10, kRightTop, kRightBottom))) ||
        !ws.write(base + "d.bmp", bmp::write(two_tone_columns(20, 10, 10, kLeftLeft, kLeftRight)))) {
      return false;
    }
  }
  return true;
}

bool write_cursor(const harness::Workspace& ws) {
  // Sizes: a 6-byte file header plus one 16-byte entry, then a 40-byte info header, two palette
  // colours, a 128-byte XOR mask and a 128-byte AND mask (32 rows of 4 bytes each).
  std::vector<std::uint8_t> f(22 + 40 + 8 + 128 + 128, 0);
  dib::write_u16(&f[2], 2);    // a cursor
  dib::write_u16(&f[4], 1);    // one image
  f[6] = 32;                   // width
  f[7] = 32;                   // height
  dib::write_u16(&f[10], 16);  // hot spot
  dib::write_u16(&f[12], 16);
  dib::write_u32(&f[14], 40 + 8 + 128 + 128);
  dib::write_u32(&f[18], 22);
  std::uint8_t* h = &f[22];
  dib::write_u32(h, 40);
  dib::write_u32(h + 4, 32);
  // The height is doubled because the XOR mask and the AND mask are stacked.
  dib::write_u32(h + 8, 64);  // both masks
  dib::write_u16(h + 12, 1);
  dib::write_u16(h + 14, 1);
  // Palette entry 1 is white. Entry 0 stays black, and the all-zero XOR mask selects it.
  std::uint8_t* white = h + 40 + 4;
  white[0] = white[1] = white[2] = 0xFF;
  std::uint8_t* and_mask = h + 48 + 128;
  // Set AND bits make a pixel transparent, with the bit for column 0 of each byte at 0x80. Rows
  // and columns 15 and 16 stay clear and form the cross. The bottom-up flip only swaps rows 15 and
  // 16, so the cross looks the same either way.
  for (int row = 0; row < 32; ++row) {
    for (int col = 0; col < 32; ++col) {
      const bool ink = row == 15 || row == 16 || col == 15 || col == 16;
      if (!ink) and_mask[row * 4 + col / 8] |= static_cast<std::uint8_t>(0x80 >> (col % 8));
    }
  }
  return ws.write("work\\Croix.cur", f);
}

// Right lens: rows with j * 2 < h get green 0x80 and the rest get blue 0x80. Left lens: columns
// with i * 2 < b get red 0x80 and the rest get red 0xC0. With b = 20 and h = 10, row 4 counts as
// top, row 5 as bottom, column 9 as left and column 10 as right.
dib::PackedDib drawn(const Frame& f) {
  dib::PackedDib p = photo();
  for (int j = 0; j < f.h; ++j) {
    for (int i = 0; i < f.b; ++i) {
      const bool top = j * 2 < f.h;
      merge(p, f.x + f.b + f.a + i, f.y + j, top ? 0 : 0x80, top ? 0x80 : 0, 0);
      merge(p, f.x + i, f.y + j, 0, 0, i * 2 < f.b ? 0x80 : 0xC0);
    }
  }
  return p;
}

std::string compare(const dib::PackedDib& got, const dib::PackedDib& want, const Frame* frame) {
  if (got.width() != want.width() || got.height() != want.height()) {
    return "size " + std::to_string(got.width()) + "x" + std::to_string(got.height());
  }
  // beside(v, line) accepts only line - 1 and line.
  auto beside = [](int v, int line) { return v >= line - 1 && v <= line; };  // the pixels either side
  int wrong = 0;
  std::ostringstream first;
  for (int y = 0; y < want.height(); ++y) {
    for (int x = 0; x < want.width(); ++x) {
      if (frame) {
        // Where a stretched picture changes colour, the rounding of the
        // stretch may put the change one pixel either way.
        const Frame& f = *frame;
        const bool in_rows = y >= f.y && y < f.y + f.h;
        const int right = f.x + f.b + f.a;
        // For f.x = 100 and b = 20, columns 109 and 110 are skipped, but only within the frame's
        // rows.
        if (in_rows && beside(x, f.x + f.b / 2)) continue;
        if (x >= right && x < right + f.b && beside(y, f.y + f.h / 2)) continue;
      }
      // Both pictures are read with the flipped row, so x and y refer to screen coordinates.
      const dib::Bgr g = got.get(x, want.height() - 1 - y), w = want.get(x, want.height() - 1 - y);
      if (g == w) continue;
      // Every differing pixel is counted, and only the first one in row-by-row order is described.
      if (wrong++ == 0) {
        first << "at " << x << "," << y << " got " << testimg::describe(testimg::rgb(g)) << " want "
              << testimg::describe(testimg::rgb(w));
      }
    }
  }
  if (wrong == 0) return "";
  return std::to_string(wrong) + " pixels differ, first " + first.str();
}

std::optional<dib::PackedDib> read_bmp(const harness::Workspace& ws, const std::string& relative) {
  auto bytes = ws.read(relative);
  // Fails when the workspace cannot read the file; otherwise the result is whatever bmp::read
  // returns.
  if (!bytes) return std::nullopt;
  return bmp::read(*bytes);
}

dib::Bgr screen_pixel(const dib::PackedDib& shot, int x, int y) { return shot.get(x, shot.height() - 1 - y); }

void open_adjustment(HWND dialog, harness::Where where) {
  harness::click_named(dialog, "Btn_Outils", where);
  // Waits up to 5 s for a control of the adjustment page to become visible.
  harness::wait_until([&] { return harness::visible(dialog, "BDeplaceHaut", where); }, 5s, "the adjustment page",
                      where);
}

void back_to_choice(HWND dialog, harness::Where where) {
  harness::click_named(dialog, "BRetourChoix", where);
  harness::wait_until([&] { return harness::visible(dialog, "Btn_Outils", where); }, 5s, "the choice page", where);
}

// Asks about the dialog's own thread, which may differ from the calling thread. Returns null if
// the query fails.
HWND focus_of(HWND dialog) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

void press_on_focus(HWND dialog, UINT key) {
  HWND focus = focus_of(dialog);
  // Falls back to the dialog itself when no window has the focus.
  harness::press_key(focus ? focus : dialog, key);
}

HWND wait_for_dialog() {
  HWND dialog = nullptr;
  // The assignment inside the predicate keeps the found handle. On a 30 s timeout the handle stays
  // null.
  harness::pump_until([&] { return (dialog = harness::find_named_window(GetCurrentProcessId(), "frmcomparatif")); },
                      30s);
  return dialog;
}

VersalisTest::VersalisTest() {
  // If the library is not loaded, entry stays null.
  if (dll.loaded()) entry = dll.entry<VersalisFn>("Versalis");
  // Away from the photo and the buttons.
  SetCursorPos(790, 590);
}

int VersalisTest::call(HostCall& host, const std::function<void(HWND dialog)>& drive) {
  bool closed = false;
  // The driver starts first because the entry point runs the dialog on this thread. If no dialog
  // appears, the driver returns, `closed` stays false and the expectation below fails.
  std::thread driver([&] {
    HWND dialog = wait_for_dialog();
    if (!dialog) return;
    drive(dialog);
    closed = harness::pump_until([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 10s);
    // A dialog still open after 10 s is sent WM_CLOSE so that call_versalis can return. `closed`
    // is read only after join.
    if (!closed) PostMessageA(dialog, WM_CLOSE, 0, 0);
  });
  const int result = call_versalis(entry, host);
  driver.join();
  EXPECT_TRUE(closed) << "the dialog stayed open";
  return result;
}

std::optional<dib::PackedDib> VersalisTest::capture(HWND dialog) {
  std::optional<dib::PackedDib> shot;
  dialog_thread.call([&] { shot = harness::capture_window(dialog); });
  return shot;
}

bool VersalisTest::wait_for_screen(HWND dialog, const std::function<bool(const dib::PackedDib&)>& ready,
                                   dib::PackedDib* out) {
  // Polls captures for up to 3 s. `out` is filled, by a move, only from the capture that satisfied
  // `ready`.
  return harness::pump_until(
      [&] {
        auto shot = capture(dialog);
        if (!shot || !ready(*shot)) return false;
        if (out) *out = std::move(*shot);
        return true;
      },
      3s);
}

void VersalisTest::screenshot(HWND dialog, const char* name) {
  // The expectation is checked on the dialog's thread, where the window is saved.
  dialog_thread.call([&] { EXPECT_TRUE(harness::save_screenshot(dialog, name)); });
}

}  // namespace vhost
