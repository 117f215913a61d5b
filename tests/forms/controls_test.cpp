// The forms layer's controls as a user and a test host see them: found by
// their component names, clicked through the message queue, read through
// their window texts and pixels.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/forms/win/module.h"
#include "tests/forms/probe_form.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/screenshot.h"

namespace {

using namespace std::chrono_literals;

// Each test gets a freshly built and shown ProbeForm, and a recorder whose boxes() lists the
// message boxes shown while the test runs.
class Controls : public ::testing::Test {
 protected:
  harness::MessageBoxRecorder boxes;
  probe::ProbeForm form;

  // 50 ms of pumping lets the newly shown form handle its first messages before a test acts on it.
  void SetUp() override {
    ASSERT_TRUE(form.build());
    form.show();
    harness::pump_for(50ms);
  }

  // Finds a child of the form by its component name, as a test host would, rather than through the
  // form's members.
  HWND named(const char* name) { return harness::find_control(form.handle(), name); }
};

TEST_F(Controls, EachControlCarriesItsNameAndItsCaption) {
  struct Row {
    const char* name;
    HWND expected;
    std::string caption;
  };
  // Each row gives a component name, the handle the form's member holds, and its window text. The
  // text is empty for the images, the paint box and BAnnuler, which shows a glyph.
  const Row rows[] = {
      {"Label1", form.prompt.handle(), "Label1"},
      {"Image1", form.photo.handle(), ""},
      {"ImageFond", form.background.handle(), ""},
      {"PaintBox1", form.marks.handle(), ""},
      {"BOk", form.ok.handle(), "OK"},
      {"BAnnuler", form.cancel.handle(), ""},
      {"SBDroite", form.right.handle(), "D"},
      {"Edit_Largeur", form.edit.handle(), "52"},
      {"CBVerre", form.check.handle(), "Verre"},
      {"GBSexe", form.group.handle(), "Sexe"},
      {"CBHomme", form.grouped.handle(), "Homme"},
      {"Panel1", form.panel.handle(), "Panneau"},
      {"StatusBar1", form.status.handle(), "Pr\xeat"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_NE(r.expected, nullptr);
    // The lookup by name must give that very handle, and each control must be a child window.
    EXPECT_EQ(named(r.name), r.expected);
    EXPECT_EQ(harness::window_text(r.expected), r.caption);
    EXPECT_TRUE(GetWindowLongPtrA(r.expected, GWL_STYLE) & WS_CHILD);
  }
  // The form itself answers to its name as well.
  EXPECT_EQ(harness::control_name(form.handle()), "ProbeForm");
  form.prompt.set_caption("Cliquez sur les pupilles...");
  EXPECT_EQ(harness::window_text(form.prompt.handle()), "Cliquez sur les pupilles...");
}

TEST_F(Controls, TheFormFillsTheScreenFromItsTopLeftCorner) {
  RECT r{};
  GetWindowRect(form.handle(), &r);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  // The form sits at the screen's top-left corner with an 800 by 600 client area.
  EXPECT_EQ(form.client_size(), (forms::Size{800, 600}));
  EXPECT_EQ(form.photo.bounds(), (forms::Rect{6, 6, 300, 200}));
}

TEST_F(Controls, AClickThroughTheQueueRunsTheHandler) {
  int clicks = 0;
  form.cancel.on_click = [&] { ++clicks; };
  // The click goes through the message queue, so the handler runs only once messages are pumped;
  // hence the wait rather than an immediate check.
  harness::click(named("BAnnuler"));
  EXPECT_TRUE(harness::pump_until([&] { return clicks == 1; }, 2s));

  // A press dragged off the button before the release is no click.
  HWND b = named("BAnnuler");
  // Pressed at (10, 10) inside, moved to (200, 10) off the button and released there: the count
  // must stay 1.
  PostMessageA(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  PostMessageA(b, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 10));
  PostMessageA(b, WM_LBUTTONUP, 0, MAKELPARAM(200, 10));
  harness::pump_for(100ms);
  EXPECT_EQ(clicks, 1);

  // Space on the focused button is a click too.
  SetFocus(b);
  // Space works only on the focused button, hence SetFocus first.
  harness::press_key(b, VK_SPACE);
  EXPECT_TRUE(harness::pump_until([&] { return clicks == 2; }, 2s));
}

TEST_F(Controls, AnUnavailableButtonIgnoresClicks) {
  int clicks = 0;
  form.cancel.on_click = [&] { ++clicks; };
  // While disabled the button runs no handler; once enabled again, the same click does.
  form.cancel.set_enabled(false);
  harness::click(named("BAnnuler"));
  harness::pump_for(100ms);
  EXPECT_EQ(clicks, 0);
  form.cancel.set_enabled(true);
  harness::click(named("BAnnuler"));
  EXPECT_TRUE(harness::pump_until([&] { return clicks == 1; }, 2s));
}

TEST_F(Controls, AnImageKeepsTheMouseWhileAButtonIsHeld) {
  std::vector<forms::MouseEvent> ups;
  std::vector<forms::MouseEvent> downs;
  form.photo.on_mouse_down = [&](const forms::MouseEvent& e) { downs.push_back(e); };
  form.photo.on_mouse_up = [&](const forms::MouseEvent& e) { ups.push_back(e); };
  HWND image = named("Image1");
  // A right press at (20, 120) captures the mouse for the image, so a release outside it still
  // reaches the image.
  PostMessageA(image, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 120));
  ASSERT_TRUE(harness::pump_until([&] { return downs.size() == 1; }, 2s));
  EXPECT_EQ(GetCapture(), image);
  // Released 10 pixels left of the image: the position is negative.
  PostMessageA(image, WM_RBUTTONUP, 0, MAKELPARAM(-10, 120));
  ASSERT_TRUE(harness::pump_until([&] { return ups.size() == 1; }, 2s));
  // MAKELPARAM(-10, 120) carries 0xFFF6 in its low word; the event must read it as signed, -10,
  // and not as 65526.
  EXPECT_EQ(ups[0].at, (forms::Point{-10, 120}));
  EXPECT_EQ(ups[0].button, forms::MouseButton::Right);
  EXPECT_EQ(downs[0].button, forms::MouseButton::Right);
  // The capture ends with the button release.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Controls, AnExceptionInAHandlerIsShownAndTheFormGoesOn) {
  int clicks = 0;
  // Only the first click throws; the forms layer must show its message in a box and go on
  // dispatching.
  form.cancel.on_click = [&] {
    if (++clicks == 1) throw std::runtime_error("Conversion impossible");
  };
  harness::click(named("BAnnuler"));
  ASSERT_TRUE(harness::pump_until([&] { return !boxes.boxes().empty(); }, 2s));
  EXPECT_EQ(boxes.boxes()[0].text, "Conversion impossible");
  EXPECT_TRUE(IsWindow(form.handle()));
  harness::click(named("BAnnuler"));
  EXPECT_TRUE(harness::pump_until([&] { return clicks == 2; }, 2s));
  // Still one box: the second click ran without throwing, so nothing new was shown.
  EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(Controls, SpeedButtonsOfAGroupLatchOneAtATime) {
  int clicks = 0;
  form.right.on_click = [&] { ++clicks; };
  // Left starts latched and right up; clicking right latches it and releases left.
  EXPECT_TRUE(form.left.down());
  EXPECT_FALSE(form.right.down());
  harness::click(named("SBDroite"));
  ASSERT_TRUE(harness::pump_until([&] { return clicks == 1; }, 2s));
  EXPECT_TRUE(form.right.down());
  EXPECT_FALSE(form.left.down());
  // Without allow_all_up a latched button stays down.
  harness::click(named("SBDroite"));
  ASSERT_TRUE(harness::pump_until([&] { return clicks == 2; }, 2s));
  EXPECT_TRUE(form.right.down());
}

TEST_F(Controls, ARepeatingSpeedButtonClicksWhileHeld) {
  // A repeat button made for this test only, repeating every 30 ms. Holding it must give at least
  // three clicks within 2 s. After the release, 50 ms lets pending clicks arrive, then 150 ms must
  // bring no more.
  forms::SpeedButton repeat;
  forms::SpeedButtonOptions o;
  o.bounds = {540, 10, 40, 40};
  o.name = "SBPlus";
  o.repeat_interval_ms = 30;
  ASSERT_TRUE(repeat.create(form, std::move(o)));
  int steps = 0;
  repeat.on_click = [&] { ++steps; };
  PostMessageA(repeat.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ASSERT_TRUE(harness::pump_until([&] { return steps >= 3; }, 2s));
  PostMessageA(repeat.handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  harness::pump_for(50ms);
  const int after_release = steps;
  harness::pump_for(150ms);
  EXPECT_EQ(steps, after_release);
}

TEST_F(Controls, EditCheckBoxAndTrackBarReportChanges) {
  int edits = 0, checks = 0, moves = 0;
  form.edit.on_change = [&] { ++edits; };
  form.grouped.on_click = [&] { ++checks; };
  form.track.on_change = [&] { ++moves; };

  // set_text fires on_change at once: the count is 1 without any pumping.
  form.edit.set_text("54,5");
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(form.edit.text(), "54,5");

  // The check box sits in a group box, which passes its notification on.
  EXPECT_FALSE(form.grouped.checked());
  harness::click(named("CBHomme"));
  ASSERT_TRUE(harness::pump_until([&] { return checks == 1; }, 2s));
  EXPECT_TRUE(form.grouped.checked());

  // The track starts at 5, and the Right arrow on the focused track moves it one step to 6.
  EXPECT_EQ(form.track.position(), 5);
  SetFocus(form.track.handle());
  harness::press_key(form.track.handle(), VK_RIGHT);
  ASSERT_TRUE(harness::pump_until([&] { return moves >= 1; }, 2s));
  EXPECT_EQ(form.track.position(), 6);

  // Setting panel 1 leaves panel 0's text as it was.
  form.status.set_text(1, "Droit");
  EXPECT_EQ(form.status.text(1), "Droit");
  EXPECT_EQ(form.status.text(0), "Pr\xeat");
}

TEST_F(Controls, ATrackBarReportsTheUsersMovesAndOnlyTheSetPositionsItIsToldOf) {
  int changes = 0;
  form.track.on_change = [&] { ++changes; };
  // set_position alone stays silent; only with true does it fire on_change.
  form.track.set_position(8);
  EXPECT_EQ(form.track.position(), 8);
  EXPECT_EQ(changes, 0);
  form.track.set_position(9, true);
  EXPECT_EQ(changes, 1);
  // A second listener hears the user's moves too.
  int heard = 0;
  // add attaches a second listener beside the one assigned; its result is held in preview for the
  // rest of the test. The Left key then takes 9 to 8 and both listeners hear it, bringing changes
  // to 2.
  auto preview = form.track.on_change.add([&] { ++heard; });
  SetFocus(form.track.handle());
  harness::press_key(form.track.handle(), VK_LEFT);
  ASSERT_TRUE(harness::pump_until([&] { return heard >= 1; }, 2s));
  EXPECT_EQ(form.track.position(), 8);
  EXPECT_EQ(changes, 2);
}

TEST_F(Controls, ATrackBarsPageStepAndTicksFollowItsOptions) {
  forms::TrackBar density;
  forms::TrackBarOptions o;
  o.bounds = {320, 420, 136, 36};
  o.name = "TrackBar2";
  o.max = 100;
  o.position = 25;
  // frequency 0 gives the TBS_NOTICKS style, and page_size 4 reaches the control, so Page Down
  // from 25 lands on 29.
  o.frequency = 0;
  o.page_size = 4;
  ASSERT_TRUE(density.create(form, o));
  EXPECT_EQ(SendMessageA(density.handle(), TBM_GETPAGESIZE, 0, 0), 4);
  EXPECT_TRUE(GetWindowLongPtrA(density.handle(), GWL_STYLE) & TBS_NOTICKS);
  SetFocus(density.handle());
  harness::press_key(density.handle(), VK_NEXT);
  ASSERT_TRUE(harness::pump_until([&] { return density.position() != 25; }, 2s));
  EXPECT_EQ(density.position(), 29);
}

TEST_F(Controls, AStatusBarWithOneSimplePanelShowsItsText) {
  forms::StatusBar simple;
  forms::StatusBarOptions o;
  o.name = "StatusBar2";
  o.caption = " -> Remplissez la pupille";
  o.simple = true;
  o.font = {"Tahoma", 16, true};
  ASSERT_TRUE(simple.create(form, o));
  // A simple bar has one panel, its text is also the bar's window text, and it lies along the
  // form's bottom at full width.
  EXPECT_TRUE(simple.simple());
  EXPECT_TRUE(SendMessageA(simple.handle(), SB_ISSIMPLE, 0, 0));
  EXPECT_EQ(simple.text(0), " -> Remplissez la pupille");
  EXPECT_EQ(harness::window_text(simple.handle()), " -> Remplissez la pupille");
  simple.set_text(0, "Zoom");
  EXPECT_EQ(simple.text(0), "Zoom");
  EXPECT_EQ(harness::window_text(simple.handle()), "Zoom");
  // Along the bottom of the form.
  const forms::Rect at = simple.bounds();
  EXPECT_EQ(at.bottom(), 600);
  EXPECT_EQ(at.width, 800);
}

TEST_F(Controls, AStatusBarDrawsItsSimplePanelInItsOwnColourAndHeight) {
  forms::StatusBar coloured;
  forms::StatusBarOptions o;
  o.name = "StatusBar2";
  o.caption = " -> Zoom";
  o.simple = true;
  o.font = {"Tahoma", 16, true};
  // Blue, RGB(0, 0, 255), shows in a capture as Bgr{255, 0, 0}, blue first.
  o.text_colour = RGB(0, 0, 255);
  o.height = 32;
  ASSERT_TRUE(coloured.create(form, o));
  const forms::Rect at = coloured.bounds();
  EXPECT_EQ(at.height, 32);
  EXPECT_EQ(at.bottom(), 600);
  EXPECT_EQ(coloured.text(0), " -> Zoom");
  EXPECT_EQ(harness::window_text(coloured.handle()), " -> Zoom");

  // The text's pixels are of its colour, and only within the bar.
  auto blue_pixels = [&] {
    coloured.repaint();
    harness::pump_for(50ms);
    auto shot = harness::capture_window(coloured.handle());
    int blue = 0;
    if (!shot) return -1;
    for (int y = 0; y < shot->height(); ++y) {
      for (int x = 0; x < shot->width(); ++x) blue += shot->get(x, y) == dib::Bgr{255, 0, 0};
    }
    return blue;
  };
  const int short_text = blue_pixels();
  EXPECT_GT(short_text, 20) << "no text drawn in blue";
  // The literal is split after \xe9 because a hex escape takes every hex digit that follows, and
  // the f of "fini" would otherwise join it.
  coloured.set_text(0,
                    " -> Remplissez l'espace d\xe9"
                    "fini par la lentille");
  EXPECT_EQ(coloured.text(0),
            " -> Remplissez l'espace d\xe9"
            "fini par la lentille");
  // More than three times the blue of " -> Zoom" shows the longer text replaced the shorter one
  // and was not clipped to its width.
  EXPECT_GT(blue_pixels(), 3 * short_text) << "the longer text did not replace the shorter one";
  EXPECT_TRUE(harness::save_screenshot(coloured.handle(), "forms_coloured_status_bar"));
}

TEST_F(Controls, AOneLineLabelShrinksATextTooWideForIt) {
  const std::string text = "Epaisseur du pinceau.";
  std::vector<std::unique_ptr<forms::Label>> labels;
  // Each call makes a 16-pixel-high label at the given top and width, with or without
  // shrink_to_fit. The labels are kept in the vector so their windows stay alive for the captures.
  auto label = [&](int top, int width, bool fit) {
    forms::LabelOptions o;
    o.bounds = {320, top, width, 16};
    o.name = "LabelFit";
    o.caption = text;
    o.font = {"Tahoma", 13, true};
    o.shrink_to_fit = fit;
    labels.push_back(std::make_unique<forms::Label>());
    EXPECT_TRUE(labels.back()->create(form, o));
    labels.back()->repaint();
    return labels.back()->handle();
  };
  // The columns that hold some of the black text.
  auto inked = [](HWND w) {
    harness::pump_for(50ms);
    auto shot = harness::capture_window(w);
    std::vector<bool> columns;
    if (!shot) return columns;
    columns.assign(static_cast<std::size_t>(shot->width()), false);
    for (int y = 0; y < shot->height(); ++y) {
      for (int x = 0; x < shot->width(); ++x) {
        const dib::Bgr c = shot->get(x, y);
        // A pixel is ink when its three channels sum to under 200.
        if (c.r + c.g + c.b < 200) columns[static_cast<std::size_t>(x)] = true;
      }
    }
    return columns;
  };
  // The index of the rightmost inked column, or -1 when none is inked.
  auto last_inked = [](const std::vector<bool>& columns) {
    int last = -1;
    for (std::size_t x = 0; x < columns.size(); ++x)
      if (columns[x]) last = static_cast<int>(x);
    return last;
  };

  // Room enough: the text keeps its size, as without the option.
  const auto wide = inked(label(300, 400, true));
  EXPECT_EQ(wide, inked(label(320, 400, false)));
  // full is the width the text needs; it must exceed 60 for the three-quarter width below to be a
  // real test.
  const int full = last_inked(wide) + 1;
  ASSERT_GT(full, 60);
  // Three quarters of that room: the whole text, smaller, ends inside the
  // label, where without the option it runs to its right edge.
  const int width = full * 3 / 4;
  const int fitted = last_inked(inked(label(340, width, true)));
  EXPECT_LT(fitted, width - 1);
  EXPECT_GT(fitted, width / 2);
  EXPECT_GE(last_inked(inked(label(360, width, false))), width - 3);
}

TEST_F(Controls, ATimerTicksOnTheFormsThreadUntilDisabled) {
  int ticks = 0;
  form.timer.on_timer = [&] {
    // The handler disables the timer on its third tick, and 200 ms more pumping must bring no
    // fourth.
    if (++ticks == 3) form.timer.set_enabled(false);
  };
  form.timer.set_enabled(true);
  ASSERT_TRUE(harness::pump_until([&] { return ticks == 3; }, 2s));
  harness::pump_for(200ms);
  EXPECT_EQ(ticks, 3);
}

TEST_F(Controls, TheScreenCursorHidesThePointerOverTheWholeForm) {
  // none takes the pointer's cursor away at once; by_control brings back the arrow.
  form.set_screen_cursor(forms::ScreenCursor::none());
  EXPECT_EQ(GetCursor(), nullptr);
  form.set_screen_cursor(forms::ScreenCursor::by_control());
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}

TEST_F(Controls, AControlsCursorShowsAtOnceWhileItHasTheMouseAndTheScreenCursorWins) {
  // A press gives the photo the mouse: the pointer's cursor is its own.
  PostMessageA(form.photo.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  ASSERT_TRUE(harness::pump_until([&] { return GetCapture() == form.photo.handle(); }, 2s));
  const HCURSOR cross = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_CROSS));
  const HCURSOR arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  form.photo.set_cursor(cross);
  EXPECT_EQ(GetCursor(), cross);
  EXPECT_EQ(form.photo.cursor(), cross);
  form.photo.set_cursor(nullptr);
  EXPECT_EQ(GetCursor(), arrow);
  form.set_screen_cursor(forms::ScreenCursor::none());
  form.photo.set_cursor(cross);
  EXPECT_EQ(GetCursor(), nullptr);
  form.set_screen_cursor(forms::ScreenCursor::by_control());
  PostMessageA(form.photo.handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  ASSERT_TRUE(harness::pump_until([&] { return GetCapture() == nullptr; }, 2s));
  // Neither under the pointer nor holding the mouse: kept for later, the
  // pointer's cursor unchanged.
  SetCursor(arrow);
  // The prompt neither lies under the pointer nor holds the mouse.
  form.prompt.set_cursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
  EXPECT_EQ(GetCursor(), arrow);
}

TEST_F(Controls, ALabelMeasuresItsText) {
  // An empty caption measures 0 wide. "WW" is within a pixel of twice "W", and a line break
  // doubles the height while the width stays that of one W.
  form.prompt.set_caption("");
  const forms::Size empty = form.prompt.text_size();
  EXPECT_EQ(empty.width, 0);
  form.prompt.set_caption("W");
  const forms::Size one = form.prompt.text_size();
  form.prompt.set_caption("WW");
  const forms::Size two = form.prompt.text_size();
  EXPECT_GT(one.width, 0);
  EXPECT_NEAR(two.width, 2 * one.width, 1);
  EXPECT_EQ(two.height, one.height);
  form.prompt.set_caption("W\nW");
  EXPECT_EQ(form.prompt.text_size().height, 2 * one.height);
  EXPECT_EQ(form.prompt.text_size().width, one.width);
}

// The cursor each window shows when the system asks it (WM_SETCURSOR over
// its client area).
HCURSOR cursor_shown_over(HWND window) {
  // The cross is set first, so a window that leaves the cursor alone gives back the cross and can
  // be told from one that shows the arrow.
  SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_CROSS)));
  SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  return GetCursor();
}

TEST_F(Controls, AControlsPointerShowsOverThatControlOnly) {
  const HCURSOR arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  const HCURSOR hand = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND));
  struct Row {
    const char* name;
    forms::ScreenCursor pointer;
    HCURSOR over_photo;
  };
  // For the photo's pointer, a given cursor shows that cursor, none shows no cursor and by_control
  // shows the arrow.
  const Row rows[] = {
      {"a cursor", forms::ScreenCursor::of(hand), hand},
      {"none", forms::ScreenCursor::none(), nullptr},
      {"the control's own", forms::ScreenCursor::by_control(), arrow},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    form.photo.set_pointer(r.pointer);
    EXPECT_EQ(cursor_shown_over(form.photo.handle()), r.over_photo);
    // Beside it, on the form and on the panel, the pointer is as ever.
    EXPECT_EQ(cursor_shown_over(form.background.handle()), arrow);
    EXPECT_EQ(cursor_shown_over(form.panel.handle()), arrow);
  }
  // The form's screen cursor wins over the control's.
  form.photo.set_pointer(forms::ScreenCursor::none());
  form.set_screen_cursor(forms::ScreenCursor::of(hand));
  EXPECT_EQ(cursor_shown_over(form.photo.handle()), hand);
  form.set_screen_cursor(forms::ScreenCursor::by_control());
  EXPECT_EQ(cursor_shown_over(form.photo.handle()), nullptr);
  form.photo.set_pointer(forms::ScreenCursor::by_control());
}

TEST_F(Controls, MouseEventsSayWhetherAltIsHeld) {
  std::vector<bool> alts;
  form.photo.on_mouse_down = [&](const forms::MouseEvent& e) { alts.push_back(e.alt); };
  // This thread's keyboard state is changed so VK_MENU reads as held (0x80) and then as not held.
  // The sent button messages are handled at once, and the events must record true then false.
  BYTE keys[256] = {};
  ASSERT_TRUE(GetKeyboardState(keys));
  for (bool alt : {true, false}) {
    keys[VK_MENU] = alt ? 0x80 : 0;
    ASSERT_TRUE(SetKeyboardState(keys));
    SendMessageA(form.photo.handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    SendMessageA(form.photo.handle(), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
  }
  EXPECT_EQ(alts, (std::vector<bool>{true, false}));
}

TEST_F(Controls, PicturesAndBackgroundsReachTheScreen) {
  // The paint box fills its top-left 100 by 100 in blue, which shows at (350, 50) in the form's
  // capture.
  form.marks.on_paint = [](const forms::PaintEvent& e) {
    win::Brush blue(CreateSolidBrush(RGB(0, 0, 255)));
    RECT r{0, 0, 100, 100};
    FillRect(e.dc, &r, blue.get());
  };
  form.marks.repaint();
  harness::pump_for(100ms);
  auto shot = harness::capture_window(form.handle());
  ASSERT_TRUE(shot);
  // Rows of the capture count from the bottom.
  auto at = [&](int x, int y) { return shot->get(x, shot->height() - 1 - y); };
  EXPECT_EQ(at(100, 100), (dib::Bgr{0, 160, 0}));      // the image's picture
  EXPECT_EQ(at(3, 3), (dib::Bgr{191, 128, 128}));      // the form's background
  EXPECT_EQ(at(350, 50), (dib::Bgr{255, 0, 0}));       // the paint box
  EXPECT_EQ(at(330, 330), (dib::Bgr{255, 255, 255}));  // the panel's colour
  EXPECT_EQ(at(20, 560), (dib::Bgr{192, 192, 192}));   // the label's colour
  // BAnnuler's 24 x 24 glyph is centred at (735, 529): its square shows,
  // its magenta ground is transparent.
  EXPECT_EQ(at(745, 540), (dib::Bgr{0, 0, 200}));
  // Inside the glyph the magenta ground must not show.
  EXPECT_NE(at(736, 530), (dib::Bgr{255, 0, 255}));
  EXPECT_TRUE(harness::save_screenshot(form.handle(), "forms_probe_form"));
}

// classes_registered is false before the first form is built, true while that form lives, and
// false again once it is destroyed.
TEST(FormsModule, ClassesLiveAsLongAsTheirWindowObjects) {
  EXPECT_FALSE(forms::classes_registered());
  {
    probe::ProbeForm form;
    ASSERT_TRUE(form.build());
    EXPECT_TRUE(forms::classes_registered());
  }
  EXPECT_FALSE(forms::classes_registered());
}

}  // namespace
