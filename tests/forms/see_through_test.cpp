// An area over an image: the image's picture shows through it, the system
// gives it the pointer while it is enabled and the image beneath while it is
// disabled, and a press held on it keeps its moves and its release even
// when the area is disabled meanwhile.
#include "common/forms/win/see_through.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "common/forms/win/canvas.h"
#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/screenshot.h"

namespace {

using namespace std::chrono_literals;

// The fields are in blue, green, red order, so kRed {0, 0, 255} is what RGB(255, 0, 0) reads back
// as from a capture.
constexpr dib::Bgr kGreen{0, 160, 0};
constexpr dib::Bgr kRed{0, 0, 255};
constexpr dib::Bgr kBlue{255, 0, 0};

// The picture has the photo's full 200 x 150 size. The optional red square at (60, 20)-(80, 40) of
// the picture lies wholly under the zone, which covers the photo's x 40 to 140 and y 0 to 60.
win::Bitmap filled(COLORREF colour, bool red_square) {
  return forms::make_picture({200, 150}, [&](HDC dc) {
    win::Brush fill(CreateSolidBrush(colour));
    RECT all{0, 0, 200, 150};
    FillRect(dc, &all, fill.get());
    if (red_square) {
      win::Brush red(CreateSolidBrush(RGB(255, 0, 0)));
      RECT square{60, 20, 80, 40};
      FillRect(dc, &square, red.get());
    }
  });
}

class SeeThrough : public ::testing::Test {
 protected:
  forms::Form form;
  forms::Image photo;      // at (10, 10)
  forms::SeeThrough zone;  // over the photo's (40, 0)-(140, 60)
  int downs = 0, moves = 0, ups = 0;

  void SetUp() override {
    forms::FormOptions f;
    f.name = "SeeThroughForm";
    f.background = RGB(128, 128, 191);
    ASSERT_TRUE(form.create(f));
    forms::ImageOptions i;
    i.bounds = {10, 10, 200, 150};
    i.name = "Photo";
    ASSERT_TRUE(photo.create(form, i));
    photo.set_picture(filled(RGB(0, 160, 0), true));
    forms::SeeThroughOptions z;
    z.bounds = {50, 10, 100, 60};
    z.name = "Zone";
    z.cursor = IDC_SIZEWE;
    // The photo is handed to the zone as the image whose picture it draws through.
    ASSERT_TRUE(zone.create(form, z, photo));
    zone.on_mouse_down = [this] { ++downs; };
    zone.on_mouse_move = [this] { ++moves; };
    zone.on_mouse_up = [this] { ++ups; };
    form.show();
    harness::pump_for(50ms);
  }

  // The screen at a point of the form's client area.
  dib::Bgr at(int x, int y) {
    // Pending paints are pumped and GDI's batch is flushed before capturing. The capture's rows
    // run bottom-up, hence the flip. The {1, 2, 3} fallback matches none of the expected colours,
    // so a failed capture fails the check.
    harness::pump_for(20ms);
    GdiFlush();
    const auto shot = harness::capture_window(form.handle());
    return shot ? shot->get(x, shot->height() - 1 - y) : dib::Bgr{1, 2, 3};
  }

  // Maps the client point to screen coordinates and asks the system which window gets the pointer
  // there, so the zone's own hit-testing decides the answer.
  HWND window_at(int x, int y) {
    POINT p{x, y};
    ClientToScreen(form.handle(), &p);
    return WindowFromPoint(p);
  }
};

TEST_F(SeeThrough, ThePictureBeneathShowsThroughAndFollowsItsChanges) {
  // Photo point (65, 25) is inside the square (60..80, 20..40) and inside the zone (x 40..140), so
  // the red comes through the zone.
  EXPECT_EQ(at(10 + 65, 10 + 25), kRed);      // the square, under the area
  EXPECT_EQ(at(10 + 45, 10 + 5), kGreen);     // under the area
  EXPECT_EQ(at(10 + 150, 10 + 100), kGreen);  // beside it
  EXPECT_TRUE(harness::save_screenshot(form.handle(), "forms_see_through"));
  photo.set_picture(filled(RGB(0, 0, 255), false));
  EXPECT_EQ(at(10 + 65, 10 + 25), kBlue);
  EXPECT_EQ(at(10 + 150, 10 + 100), kBlue);
}

TEST_F(SeeThrough, WhereThePictureEndsTheFormsColourShows) {
  // A 60 x 30 picture is smaller than the zone. At photo (45, 5) it is red; at (65, 5), x is past
  // 60, and at (45, 35), y is past 30, so both show the form's RGB(128, 128, 191), which reads
  // back as {191, 128, 128}.
  photo.set_picture(forms::make_picture({60, 30}, [](HDC dc) {
    win::Brush red(CreateSolidBrush(RGB(255, 0, 0)));
    RECT all{0, 0, 60, 30};
    FillRect(dc, &all, red.get());
  }));
  EXPECT_EQ(at(10 + 45, 10 + 5), kRed);
  EXPECT_EQ(at(10 + 65, 10 + 5), (dib::Bgr{191, 128, 128}));
  EXPECT_EQ(at(10 + 45, 10 + 35), (dib::Bgr{191, 128, 128}));
}

TEST_F(SeeThrough, TheSystemGivesThePointerToTheAreaOnlyWhileItIsEnabled) {
  EXPECT_EQ(window_at(10 + 65, 10 + 25), zone.handle());
  EXPECT_EQ(window_at(10 + 150, 10 + 100), photo.handle());
  // With no press held, the change takes effect at once.
  zone.set_enabled_after_press(false);
  EXPECT_FALSE(zone.enabled());
  EXPECT_EQ(window_at(10 + 65, 10 + 25), photo.handle());
  zone.set_enabled_after_press(true);
  EXPECT_EQ(window_at(10 + 65, 10 + 25), zone.handle());
}

TEST_F(SeeThrough, ShowsItsOwnCursor) {
  // Sent directly with HTCLIENT, as the system would send it for a move over the client area, so
  // the cursor is set before SendMessageA returns.
  SendMessageA(zone.handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(zone.handle()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE));
}

TEST_F(SeeThrough, DisablingDuringAPressWaitsForItsRelease) {
  // The disable is asked for from inside the press handler. The zone stays enabled, still gets the
  // move and the release, and is disabled only once the release has run and the capture has been
  // let go.
  zone.on_mouse_down = [this] {
    ++downs;
    zone.set_enabled_after_press(false);
  };
  PostMessageA(zone.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  harness::pump_for(20ms);
  EXPECT_EQ(downs, 1);
  EXPECT_TRUE(zone.enabled());
  PostMessageA(zone.handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 10));
  PostMessageA(zone.handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 10));
  harness::pump_for(20ms);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(zone.enabled());
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SeeThrough, ThePressEndsWithTheLossOfTheCapture) {
  PostMessageA(zone.handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
  harness::pump_for(20ms);
  ASSERT_EQ(GetCapture(), zone.handle());
  // Requested while the right press holds the capture, so nothing changes yet.
  zone.set_enabled_after_press(false);
  EXPECT_TRUE(zone.enabled());
  ReleaseCapture();
  // Checked right after ReleaseCapture with no pump, so the waiting disable is applied while the
  // loss of capture is handled.
  EXPECT_FALSE(zone.enabled());
}

TEST_F(SeeThrough, EnablingAgainDuringThePressCancelsTheWaitingDisable) {
  PostMessageA(zone.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  harness::pump_for(20ms);
  zone.set_enabled_after_press(false);
  // The later request wins, so enabling again drops the waiting disable and the release leaves the
  // zone enabled.
  zone.set_enabled_after_press(true);
  PostMessageA(zone.handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  harness::pump_for(20ms);
  EXPECT_EQ(ups, 1);
  EXPECT_TRUE(zone.enabled());
}

}  // namespace
