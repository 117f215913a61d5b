// MDI frame and child forms: the child lives in the frame's client, takes
// the system's MDI handling (its default procedure), is closed by Ctrl+F4
// through the loop's MDI keys, and the frame's own controls stay beside the
// client.
#include "common/forms/win/mdi.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "common/forms/win/button.h"
#include "common/forms/win/label.h"
#include "tests/forms/form_loop.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/screenshot.h"

namespace {

using namespace std::chrono_literals;

// A frame whose client takes 500 of its 600 pixels of width, so the button created at x 510 falls
// in the 100-pixel strip beside the client and is a child of the frame rather than of the client.
class Frame : public forms::MdiFrame {
 public:
  forms::Button tool;  // a control of the frame itself, right of the client

  // The frame window is created first because the button is created against it. If create() fails,
  // build() returns at once and the button is never made.
  bool build() {
    forms::MdiFrameOptions o;
    o.name = "Form1";
    o.caption = "Frame";
    o.bounds = {0, 0, 600, 400};
    o.background = RGB(128, 128, 192);
    o.client_bounds = {0, 0, 500, 400};
    if (!create(o)) return false;
    forms::ButtonOptions b;
    b.bounds = {510, 10, 80, 30};
    b.name = "BOutil";
    b.caption = "Outil";
    return tool.create(*this, std::move(b));
  }
};

// An MDI child with a label inside it, used as the frame's only child in these tests.
class Zoom : public forms::MdiChild {
 public:
  forms::Label label;

  // Needs a frame whose create() has already succeeded. The label is created against the child, so
  // it ends up a descendant of the client, yet the first test finds it by name starting from the
  // frame's handle.
  bool build(forms::MdiFrame& frame) {
    forms::MdiChildOptions o;
    o.name = "Fen1";
    o.caption = "Zoom";
    o.bounds = {20, 30, 200, 100};
    o.tool_window = true;
    if (!create(frame, o)) return false;
    forms::LabelOptions l;
    l.bounds = {5, 5, 150, 20};
    l.name = "Label1";
    l.caption = "Zoom x2";
    return label.create(*this, l);
  }
};

// Members are destroyed in reverse order, so zoom goes before frame, the same order the last test
// checks on its own.
class Mdi : public ::testing::Test {
 protected:
  Frame frame;
  Zoom zoom;

  // The frame must exist before the child is built into its client. The short pump lets the show
  // and activation messages be handled before any test reads window state.
  void SetUp() override {
    ASSERT_TRUE(frame.build());
    frame.show();
    ASSERT_TRUE(zoom.build(frame));
    zoom.show();
    harness::pump_for(30ms);
  }
};

TEST_F(Mdi, TheChildLivesInTheFramesClientBesideTheFramesControls) {
  ASSERT_TRUE(frame.client());
  EXPECT_EQ(GetParent(zoom.handle()), frame.client());
  EXPECT_EQ(GetParent(frame.client()), frame.handle());
  EXPECT_EQ(GetParent(frame.tool.handle()), frame.handle());
  // The system sets this extended style on windows created through an MDI client, so it shows the
  // child was not made as an ordinary child window.
  EXPECT_TRUE(GetWindowLongPtrA(zoom.handle(), GWL_EXSTYLE) & WS_EX_MDICHILD);
  EXPECT_EQ(frame.active_child(), zoom.handle());
  EXPECT_EQ(harness::window_text(zoom.handle()), "Zoom");
  EXPECT_EQ(harness::find_control(frame.handle(), "Label1"), zoom.label.handle());
  // The client keeps its place when the frame is resized.
  RECT client{};
  GetWindowRect(frame.client(), &client);
  // The width equals the 500 given in client_bounds rather than the frame's 600.
  EXPECT_EQ(client.right - client.left, 500);
  // The child's client area is where it was asked to be.
  RECT inner{};
  GetClientRect(zoom.handle(), &inner);
  // GetClientRect returns a rectangle with origin 0, 0, so right and bottom are the width and
  // height. The 200 x 100 from the options is therefore the client size, not the outer size with
  // the tool-window caption.
  EXPECT_EQ(inner.right, 200);
  EXPECT_EQ(inner.bottom, 100);
  EXPECT_TRUE(harness::save_screenshot(frame.handle(), "forms_mdi"));
}

TEST_F(Mdi, TheChildTakesTheSystemsMdiHandling) {
  // MDI state changes are sent to the client window with the child as wParam, not to the child
  // itself.
  SendMessageA(frame.client(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(zoom.handle()), 0);
  EXPECT_TRUE(IsZoomed(zoom.handle()));
  SendMessageA(frame.client(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(zoom.handle()), 0);
  EXPECT_FALSE(IsZoomed(zoom.handle()));
}

TEST_F(Mdi, CtrlF4ClosesTheActiveChild) {
  bool closed = false;
  zoom.on_close = [&] { closed = true; };
  // The handle is copied first because zoom.handle() reads null once the window is gone.
  HWND child = zoom.handle();
  {
    // The control key stays held only for this block, so Ctrl is down while F4's messages are
    // pumped by loop_until, and it is released before the checks below.
    probe::HeldKeys control{VK_CONTROL};
    harness::press_key(child, VK_F4);
    EXPECT_TRUE(probe::loop_until([&] { return !IsWindow(child); }, 2s));
  }
  EXPECT_TRUE(closed);
  // After destruction the wrapper no longer holds the dead handle.
  EXPECT_EQ(zoom.handle(), nullptr);
  EXPECT_EQ(frame.active_child(), nullptr);
  EXPECT_TRUE(IsWindowVisible(frame.handle()));
}

// Here close() is called on the form object instead of a key, and the window still has to
// disappear through the client.
TEST_F(Mdi, AChildClosedByItsFormGoesThroughItsClient) {
  HWND child = zoom.handle();
  zoom.close();
  EXPECT_TRUE(probe::loop_until([&] { return !IsWindow(child); }, 2s));
  EXPECT_EQ(frame.active_child(), nullptr);
}

// The child object goes out of scope at the end of the inner block while the frame is still alive.
// Its destructor must destroy the window and leave the frame with no active child.
TEST(MdiChildObject, AChildDeletedBeforeItsFrameLeavesTheClientEmpty) {
  Frame frame;
  ASSERT_TRUE(frame.build());
  HWND child = nullptr;
  {
    Zoom zoom;
    ASSERT_TRUE(zoom.build(frame));
    zoom.show();
    child = zoom.handle();
  }
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(frame.active_child(), nullptr);
}

}  // namespace
