// A form shows its colour and its controls' pictures from the moment show()
// returns, the first time and every later time: whoever reads the screen
// then (a host, the user) never sees the black of a window not yet painted.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/forms/win/canvas.h"
#include "common/forms/win/form.h"
#include "common/forms/win/image.h"
#include "common/forms/win/panel.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/screenshot.h"

namespace {

using namespace std::chrono_literals;

constexpr COLORREF kFormColour = RGB(128, 128, 191);
constexpr COLORREF kPanelColour = RGB(0, 160, 0);
constexpr COLORREF kPictureColour = RGB(220, 30, 40);

struct Spot {
  const char* what;
  int x, y;
  COLORREF colour;
};

const Spot kSpots[] = {
    {"form", 20, 20, kFormColour},
    {"panel", 160, 150, kPanelColour},
    {"image", 360, 150, kPictureColour},
    {"background picture", 700, 500, kPictureColour},
};

class Showing : public ::testing::Test {
 protected:
  forms::Form form;
  forms::Panel panel;
  forms::Image image;
  forms::Image backdrop;  // a picture under part of the form, as the dialogs' backgrounds

  void SetUp() override {
    forms::FormOptions f;
    f.name = "ShowingForm";
    f.background = kFormColour;
    ASSERT_TRUE(form.create(f));
    forms::ImageOptions b;
    b.bounds = {600, 400, 200, 200};
    b.name = "ImageFond";
    ASSERT_TRUE(backdrop.create(form, b));
    backdrop.set_picture(filled({200, 200}));
    forms::PanelOptions p;
    p.bounds = {100, 100, 150, 100};
    p.name = "Panel1";
    p.colour = kPanelColour;
    p.bevel = forms::Bevel::None;
    ASSERT_TRUE(panel.create(form, p));
    forms::ImageOptions i;
    i.bounds = {300, 100, 150, 100};
    i.name = "Image1";
    ASSERT_TRUE(image.create(form, i));
    image.set_picture(filled({150, 100}));
  }

  static win::Bitmap filled(forms::Size size) {
    return forms::make_picture(size, [&](HDC dc) {
      win::Brush brush(CreateSolidBrush(kPictureColour));
      RECT all{0, 0, size.width, size.height};
      FillRect(dc, &all, brush.get());
    });
  }

  // The screen as it is now: no message handled, nothing waited for.
  void expect_colours_on_screen() {
    RECT client{};
    GetClientRect(form.handle(), &client);
    MapWindowPoints(form.handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    auto shot = harness::capture_screen(client);
    ASSERT_TRUE(shot);
    for (const Spot& s : kSpots) {
      const dib::Bgr seen = shot->get(s.x, shot->height() - 1 - s.y);
      EXPECT_EQ(RGB(seen.r, seen.g, seen.b), s.colour) << s.what;
    }
  }
};

TEST_F(Showing, AFormShowsItsColoursWhenShowReturns) {
  // The program waits for input, as before a click that shows a form.
  harness::pump_for(20ms);
  form.show();
  expect_colours_on_screen();
}

TEST_F(Showing, AFormShownAgainShowsItsColoursWhenShowReturns) {
  form.show();
  harness::pump_for(50ms);
  form.set_visible(false);
  harness::pump_for(50ms);
  form.show();
  expect_colours_on_screen();
  form.set_visible(false);
  harness::pump_for(20ms);
  form.show();
  expect_colours_on_screen();
}

}  // namespace
