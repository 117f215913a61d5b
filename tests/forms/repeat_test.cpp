// Buttons and speed buttons that repeat while held: the press takes the
// mouse, each interval clicks, the release stops (one more click when it is
// a left release over the button), and so does the loss of the capture.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

#include "tests/forms/probe_form.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"

namespace {

using namespace std::chrono_literals;

class Repeat : public ::testing::Test {
 protected:
  probe::ProbeForm form;
  forms::Button plus;        // BPlus, every 30 ms
  forms::SpeedButton minus;  // SBMoins, every 30 ms
  int plus_clicks = 0;
  int minus_clicks = 0;

  void SetUp() override {
    ASSERT_TRUE(form.build());
    forms::ButtonOptions b;
    b.bounds = {540, 10, 40, 40};
    b.name = "BPlus";
    b.caption = "+";
    b.repeat_interval_ms = 30;
    ASSERT_TRUE(plus.create(form, std::move(b)));
    forms::SpeedButtonOptions s;
    s.bounds = {590, 10, 40, 40};
    s.name = "SBMoins";
    s.caption = "-";
    s.repeat_interval_ms = 30;
    ASSERT_TRUE(minus.create(form, std::move(s)));
    plus.on_click = [this] { ++plus_clicks; };
    minus.on_click = [this] { ++minus_clicks; };
    form.show();
    harness::pump_for(30ms);
  }
};

TEST_F(Repeat, AQuickClickClicksOnce) {
  harness::click_at(plus.handle(), 5, 5);
  harness::pump_for(150ms);
  EXPECT_EQ(plus_clicks, 1);
  EXPECT_FALSE(plus.repeating());
}

TEST_F(Repeat, AHeldButtonClicksEveryIntervalAndOnceMoreAtALeftRelease) {
  struct Row {
    const char* name;
    forms::GlyphButton* button;
    int* clicks;
  };
  for (const Row& r : {Row{"button", &plus, &plus_clicks}, Row{"speed button", &minus, &minus_clicks}}) {
    SCOPED_TRACE(r.name);
    HWND w = r.button->handle();
    PostMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ASSERT_EVENTUALLY(*r.clicks >= 3, 2s);
    EXPECT_EQ(GetCapture(), w);
    // Dragged off the button, it goes on.
    PostMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 5));
    const int off = *r.clicks;
    ASSERT_EVENTUALLY(*r.clicks > off, 2s);
    PostMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 5));
    harness::pump_for(10ms);
    // Timer ticks only come once the queue is empty, so none runs between
    // this count and the release.
    const int held = *r.clicks;
    PostMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    harness::pump_for(150ms);
    EXPECT_EQ(*r.clicks, held + 1);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(r.button->repeating());
  }
}

TEST_F(Repeat, ARightPressRepeatsWithoutTheClickOfTheRelease) {
  HWND w = plus.handle();
  PostMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  ASSERT_EVENTUALLY(plus_clicks >= 2, 2s);
  harness::pump_for(10ms);
  const int held = plus_clicks;
  PostMessageA(w, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
  harness::pump_for(150ms);
  EXPECT_EQ(plus_clicks, held);
}

TEST_F(Repeat, LosingTheMouseStopsTheRepeat) {
  struct Row {
    const char* name;
    void (*take_mouse)(HWND button, HWND other);
  };
  const Row rows[] = {
      {"the system cancels the drag", [](HWND button, HWND) { SendMessageA(button, WM_CANCELMODE, 0, 0); }},
      {"another window takes the capture", [](HWND, HWND other) { SetCapture(other); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    plus_clicks = 0;
    HWND w = plus.handle();
    PostMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ASSERT_EVENTUALLY(plus_clicks >= 2, 2s);
    r.take_mouse(w, form.photo.handle());
    EXPECT_FALSE(plus.repeating());
    const int stopped = plus_clicks;
    harness::pump_for(150ms);
    EXPECT_EQ(plus_clicks, stopped);
    // The release that follows is no click either: the press was dropped.
    PostMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    harness::pump_for(50ms);
    EXPECT_EQ(plus_clicks, stopped);
    ReleaseCapture();
  }
}

TEST_F(Repeat, DisablingAHeldButtonStopsIt) {
  PostMessageA(plus.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ASSERT_EVENTUALLY(plus_clicks >= 2, 2s);
  plus.set_enabled(false);
  const int stopped = plus_clicks;
  harness::pump_for(150ms);
  EXPECT_EQ(plus_clicks, stopped);
  EXPECT_FALSE(plus.repeating());
}

}  // namespace
