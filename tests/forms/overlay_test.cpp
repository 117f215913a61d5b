// Marks over a picture control through the buffered overlay: they show on
// top of the picture, stay through repaints, leave the picture's own bitmap
// alone, and go with clear().
#include "common/forms/win/overlay.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>

#include "common/forms/win/canvas.h"
#include "tests/forms/probe_form.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/screenshot.h"

namespace {

using namespace std::chrono_literals;

constexpr dib::Bgr kGreen{0, 160, 0};  // the probe photo
constexpr dib::Bgr kRed{0, 0, 255};
constexpr dib::Bgr kBlue{255, 0, 0};

// The screen under the form, rows from the top.
struct Screen {
  dib::PackedDib shot;
  dib::Bgr at(int x, int y) const { return shot.get(x, shot.height() - 1 - y); }
};

std::optional<Screen> screen_of(HWND form) {
  GdiFlush();
  auto shot = harness::capture_window(form);
  if (!shot) return std::nullopt;
  return Screen{std::move(*shot)};
}

// A red 10 x 10 square at (20, 30) of the control.
void red_square(HDC dc) {
  win::Brush red(CreateSolidBrush(RGB(255, 0, 0)));
  RECT r{20, 30, 30, 40};
  FillRect(dc, &r, red.get());
}

class Overlay : public ::testing::Test {
 protected:
  probe::ProbeForm form;

  void SetUp() override {
    ASSERT_TRUE(form.build());
    form.show();
    harness::pump_for(30ms);
  }
  // The photo lies at (6, 6) of the form.
  dib::Bgr photo_pixel(int x, int y) {
    harness::pump_for(20ms);
    auto s = screen_of(form.handle());
    return s ? s->at(6 + x, 6 + y) : dib::Bgr{1, 2, 3};
  }
};

TEST_F(Overlay, MarksShowOverThePictureAndStayThroughRepaints) {
  forms::MarkOverlay marks(form.photo);
  EXPECT_TRUE(form.photo.buffered());
  marks.show(red_square);
  EXPECT_EQ(photo_pixel(25, 35), kRed);
  EXPECT_EQ(photo_pixel(35, 35), kGreen);
  EXPECT_TRUE(harness::save_screenshot(form.handle(), "forms_overlay"));

  // A repaint of the control (a window above moved away) keeps the marks.
  form.photo.repaint();
  EXPECT_EQ(photo_pixel(25, 35), kRed);
  // They are not in the picture.
  auto picture = harness::read_bitmap(form.photo.picture());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->get(25, picture->height() - 1 - 35), kGreen);

  marks.clear();
  EXPECT_TRUE(marks.empty());
  EXPECT_EQ(photo_pixel(25, 35), kGreen);
}

TEST_F(Overlay, NewMarksReplaceTheOldOnes) {
  forms::MarkOverlay marks(form.photo);
  marks.show(red_square);
  marks.show([](HDC dc) {
    win::Brush blue(CreateSolidBrush(RGB(0, 0, 255)));
    RECT r{100, 100, 110, 110};
    FillRect(dc, &r, blue.get());
  });
  EXPECT_EQ(photo_pixel(105, 105), kBlue);
  EXPECT_EQ(photo_pixel(25, 35), kGreen);
}

TEST_F(Overlay, MarksLieAboveWhatThePaintBoxsOwnHandlerPaints) {
  forms::MarkOverlay marks(form.marks);
  marks.show(red_square);
  // The form's handler comes after the overlay: the marks stay on top.
  form.marks.on_paint = [](const forms::PaintEvent& e) {
    win::Brush blue(CreateSolidBrush(RGB(0, 0, 255)));
    RECT all{0, 0, 100, 100};
    FillRect(e.dc, &all, blue.get());
  };
  form.marks.repaint();
  harness::pump_for(20ms);
  auto s = screen_of(form.handle());
  ASSERT_TRUE(s);
  // The paint box lies at (320, 6).
  EXPECT_EQ(s->at(320 + 25, 6 + 35), kRed);
  EXPECT_EQ(s->at(320 + 50, 6 + 50), kBlue);
}

}  // namespace
