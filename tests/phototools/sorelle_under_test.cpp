/*
 * Runs a Sorelle process for tests. The constructor writes the pictures into the program's picture
 * set. start() then puts the placement text on the clipboard and launches the program.
 * wait_for_startup() blocks until the zoom window is up and the pointer has been parked. After
 * that, the helpers find windows by component name under form_, capture the zoomed picture, and
 * post painting messages to it. Free helpers give the expected tint of the face colour and count
 * the pixels of one colour in a shot.
 */
#include "tests/phototools/sorelle_under_test.h"

#include "common/win/clipboard.h"
#include "tests/support/test_images.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/foreign.h"

namespace sorelletest {
namespace {

// A 500 by 500 picture of one skin colour, crossed by two full-width rows: one black, one white.
dib::PackedDib zoomed_eye() {
  auto eye = testimg::filled(500, 500, kSkin);
  for (int x = 0; x < 500; ++x) {
    // Rows of the picture count from the bottom.
    eye.set(x, 499 - kBlackRow, {0, 0, 0});
    // With 500 rows, row r from the top is stored as row 499 - r. So kBlackRow 480 goes to stored
    // row 19 and kWhiteRow 481 to stored row 18.
    eye.set(x, 499 - kWhiteRow, {255, 255, 255});
  }
  return eye;
}

}  // namespace

// Weights the colour by the density and the photo value by 50, using integer division. For
// example, colour 255, photo 100 and density 50 give (12750 + 5000) / 100 = 177. Density 0 gives
// the photo value back.
int tint_channel(int colour, int photo, int density) { return (density * colour + 50 * photo) / (density + 50); }

dib::Bgr tinted_face(std::uint32_t rgb, int density) {
  const dib::Bgr face = kFaceBgr;
  // Bits 0 to 7 of rgb are paired with the face's blue, bits 8 to 15 with green and bits 16 to 23
  // with red. The fields are built in Bgr order.
  return {static_cast<std::uint8_t>(tint_channel(static_cast<int>(rgb & 0xFF), face.b, density)),
          static_cast<std::uint8_t>(tint_channel(static_cast<int>((rgb >> 8) & 0xFF), face.g, density)),
          static_cast<std::uint8_t>(tint_channel(static_cast<int>((rgb >> 16) & 0xFF), face.r, density))};
}

SorelleUnderTest::SorelleUnderTest(std::vector<std::string> libraries, phototest::TracolAndBimara source)
    : program_("Sorelle.exe", std::move(libraries), source) {
  // Done in the constructor, so a test can still drop or replace a picture before start() launches
  // the program.
  put_pictures();
}

void SorelleUnderTest::put_pictures() {
  program_.put_photo("stretch.bmp", zoomed_eye());
  program_.put_photo("photot.bmp", testimg::filled(592, 496, kFace));
  // A palette on a ground that the button leaves transparent.
  auto palette = testimg::filled(20, 20, 0xC0C0C0);
  // Four 7 by 7 swatches in a 2 by 2 grid, with a step of 9: index 0 covers x 2 to 8, index 1
  // covers x 11 to 17, and so on. A grey margin of 2 stays around them and a grey gap of 2 between
  // them.
  const std::uint32_t swatches[] = {0xD02020, 0x20A020, 0x2020D0, 0xE0C020};
  for (int i = 0; i < 4; ++i) {
    for (int y = 2; y < 9; ++y) {
      for (int x = 2; x < 9; ++x) palette.set(x + (i % 2) * 9, y + (i / 2) * 9, testimg::bgr(swatches[i]));
    }
  }
  program_.put_photo("color.bmp", palette);
  program_.put_photo("dovodor.bmp", testimg::filled(16, 16, 0x404040));
}

HWND SorelleUnderTest::start(const std::optional<std::string>& placement_text) {
  if (placement_text) {
    clip::write_text(nullptr, *placement_text);
  } else {
    // With no text given, the clipboard is emptied, so the program finds no placement text rather
    // than text left over from an earlier test.
    clip::clear(nullptr);
  }
  // Kept in form_, which every control lookup below searches under; it stays null until start()
  // has run.
  form_ = program_.start();
  return form_;
}

bool SorelleUnderTest::wait_for_startup(std::chrono::milliseconds timeout) {
  // The start-up's last step puts the pointer in the middle of the zoom
  // window; a message handled after that finds it done.
  const bool done = harness::pump_until(
      [&] {
        // Called on every poll, so answer_boxes keeps being called for the whole time the start-up
        // is awaited.
        program_.answer_boxes();
        HWND fen1 = zoom();
        if (!fen1) return false;
        RECT r{};
        GetWindowRect(fen1, &r);
        POINT at{};
        GetCursorPos(&at);
        // The centre uses integer division. A window from x 100 to 301 has its centre at 100 + 201
        // / 2 = 200.
        return at.x == r.left + (r.right - r.left) / 2 && at.y == r.top + (r.bottom - r.top) / 2;
      },
      timeout);
  if (!done) return false;
  harness::pump_until(
      [&] {
        program_.answer_boxes();
        DWORD_PTR ignored = 0;
        // SendMessageTimeoutA returns nonzero once the main window's thread has handled this
        // WM_NULL within 50 ms. The thread must have finished the messages queued before it. This
        // second wait's result is not checked, so a timeout here still ends in true.
        return SendMessageTimeoutA(form_, WM_NULL, 0, 0, SMTO_NORMAL, 50, &ignored) != 0;
      },
      timeout);
  // Away from the zoom window: the moves that the system makes up at the
  // pointer (after a capture ends) then land elsewhere. A move it reports
  // late, the start-up's own among them, may still show a preview there.
  phototest::park_pointer();
  harness::pump_for(50ms);
  return true;
}

HWND SorelleUnderTest::control(const std::string& name) const { return harness::find_control(form_, name); }

HWND SorelleUnderTest::zoom() const { return harness::find_control(form_, "Fen1"); }

HWND SorelleUnderTest::zoom_picture() const {
  HWND fen1 = zoom();
  // Searches for Image1 only when Fen1 exists, and returns null otherwise.
  return fen1 ? harness::find_control(fen1, "Image1") : nullptr;
}

std::string SorelleUnderTest::status_text() const { return harness::asked_text(control("StatusBar1")); }

std::string SorelleUnderTest::size_text() const { return harness::asked_text(control("Edit1")); }

bool SorelleUnderTest::enabled(const std::string& name) const {
  HWND w = control(name);
  // A control that is not found counts as disabled.
  return w && IsWindowEnabled(w);
}

std::optional<phototest::Shot> SorelleUnderTest::zoom_shot(const std::function<bool(const phototest::Shot&)>& ready,
                                                           std::chrono::milliseconds timeout) const {
  return phototest::capture_when(zoom_picture(), ready, timeout);
}

void SorelleUnderTest::paint_click(int x, int y) const { harness::click_at(zoom_picture(), x, y); }

void SorelleUnderTest::paint_drag(POINT from, POINT to, int steps) const {
  HWND picture = zoom_picture();
  // The messages are posted, not sent, so the program handles them in order from its queue. The
  // first move puts the pointer at the start point before the press.
  PostMessageA(picture, WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
  PostMessageA(picture, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
  for (int i = 1; i <= steps; ++i) {
    // Integer steps end exactly on `to` when i equals steps. From (0,0) to (10,5) in 3 steps the
    // moves go to (3,1), (6,3) and (10,5). With steps 0 or less, only the press and the release
    // are posted.
    const int x = from.x + (to.x - from.x) * i / steps;
    const int y = from.y + (to.y - from.y) * i / steps;
    PostMessageA(picture, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
  }
  PostMessageA(picture, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}

HWND SorelleUnderTest::wait_for_tint_form(std::chrono::milliseconds timeout) {
  HWND found = nullptr;
  harness::pump_until(
      [&] {
        // The search runs by the process's id rather than under form_.
        found = harness::find_named_window(program_.process()->id(), "Form2");
        return found != nullptr;
      },
      timeout);
  return found;
}

bool SorelleUnderTest::wait_for_thumbnails(HWND tint_form, std::chrono::milliseconds timeout) const {
  return harness::pump_until(
      [&] {
        HWND first = harness::find_control(tint_form, "Image12");
        // A visible Image12 is taken as the sign that the thumbnails are drawn.
        return first && IsWindowVisible(first);
      },
      timeout);
}

int count_of(const phototest::Shot& shot, dib::Bgr colour, RECT area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    // Right and bottom are exclusive. Each pixel equal to the colour adds one, since the
    // comparison converts to 0 or 1.
    for (int x = area.left; x < area.right; ++x) n += shot.at(x, y) == colour;
  }
  return n;
}

}  // namespace sorelletest
