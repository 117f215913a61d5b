// Sorelle's tint preview as the optician uses it: the lens painted on the
// zoomed eye, the tint form opened, the lenses seen tinted on the face
// (mirrored for the left eye) in the presets, with the track bar, the
// colour strip and the colour dialog, the left lens dragged, the form
// closed every way; the tinted pixels worked out from the filter's blend.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/phototools/sorelle_under_test.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/screenshot.h"

namespace {

using namespace std::chrono_literals;
using phototest::Shot;
using sorelletest::kFaceBgr;
using sorelletest::kPaint;
using sorelletest::kSkinBgr;
using sorelletest::SorelleUnderTest;
using sorelletest::tinted_face;

// The disc painted by a click at (100, 100) of the zoomed eye is centred
// at (98, 98); in the right-eye square of 37,162,292 (230 / 500 of the
// eye) at (82, 207), mirrored into the left-eye square at (513, 207).
constexpr POINT kRightLens{82, 207};
constexpr POINT kLeftLens{513, 207};
constexpr POINT kBetweenLenses{300, 207};  // on the lens rows, outside both
constexpr POINT kBelowLens{82, 240};
// The same places on the thumbnails (100 x 84 for 592 x 496).
constexpr POINT kThumbRightLens{13, 35};

constexpr std::uint32_t kPreset2 = 0x078B00;  // red 7, green 139, blue 0; density 7
constexpr int kRedEdit = 706, kGreenEdit = 707, kBlueEdit = 708;

class SorelleTint : public ::testing::Test {
 protected:
  SorelleUnderTest sorelle;
  HWND tint = nullptr;

  void start_painted(const std::string& text = "37,162,292,a", POINT click = {100, 100}) {
    ASSERT_TRUE(sorelle.start(text)) << harness::describe(sorelle.program().boxes());
    ASSERT_TRUE(sorelle.wait_for_startup()) << harness::describe(sorelle.program().boxes());
    sorelle.paint_click(click.x, click.y);
    ASSERT_TRUE(sorelle.zoom_shot([&](const Shot& s) { return s.at(click.x - 2, click.y - 2) == kPaint; }));
  }
  void open_preview() {
    harness::click_named(sorelle.form(), "BitBtn8");
    tint = sorelle.wait_for_tint_form();
    ASSERT_TRUE(tint) << "the tint form did not open";
    ASSERT_TRUE(sorelle.wait_for_thumbnails(tint)) << "no thumbnails";
  }
  HWND named(const char* name) { return harness::find_control(tint, name); }
  // The view once the pixel at `at` has that colour.
  std::optional<Shot> view_when(POINT at, dib::Bgr colour, std::chrono::milliseconds timeout = 3s) {
    return phototest::capture_when(
        named("Image1"), [&](const Shot& s) { return s.at(at.x, at.y) == colour; }, timeout);
  }
  std::optional<Shot> thumbnail_when(const char* name, POINT at, dib::Bgr colour) {
    return phototest::capture_when(named(name), [&](const Shot& s) { return s.at(at.x, at.y) == colour; });
  }
  bool tint_form_gone() {
    return harness::pump_until([&] { return !IsWindow(tint) || !IsWindowVisible(tint); }, 3s);
  }
  // After the preview: the unpainted eye, and undo brings the painting back.
  void expect_painting_kept_for_undo(POINT painted) {
    EXPECT_TRUE(sorelle.zoom_shot([&](const Shot& s) { return s.at(painted.x, painted.y) == kSkinBgr; }))
        << "the zoom window does not show the unpainted eye";
    harness::click_named(sorelle.form(), "BitBtn6");
    EXPECT_TRUE(sorelle.zoom_shot([&](const Shot& s) { return s.at(painted.x, painted.y) == kPaint; }))
        << "undo did not bring the painting back";
  }
  int track_position() {
    DWORD_PTR pos = 0;
    SendMessageTimeoutA(named("TrackBar1"), TBM_GETPOS, 0, 0, SMTO_NORMAL, 2000, &pos);
    return static_cast<int>(pos);
  }
};

TEST_F(SorelleTint, TheLensesShowTintedOnTheFaceMirroredForTheLeftEye) {
  start_painted();
  open_preview();
  EXPECT_EQ(harness::window_text(tint), "Visualisation");
  EXPECT_EQ(phototest::client_placement_of(tint), (phototest::Placement{0, 0, 800, 600}));
  // The scratch slot after the thumbnails: black at density 25.
  const dib::Bgr black25 = tinted_face(0x000000, 25);
  auto view = view_when(kRightLens, black25);
  ASSERT_TRUE(view) << "the right lens is not tinted";
  EXPECT_EQ(view->at(kLeftLens.x, kLeftLens.y), black25);
  EXPECT_EQ(view->at(kBetweenLenses.x, kBetweenLenses.y), kFaceBgr);
  EXPECT_EQ(view->at(kBelowLens.x, kBelowLens.y), kFaceBgr);
  EXPECT_EQ(view->at(5, 5), kFaceBgr);
  EXPECT_EQ(harness::asked_text(named("Edit1")), "25");
  EXPECT_EQ(track_position(), 25);
  // Slot 1 untinted, slot 2 in its preset.
  EXPECT_TRUE(thumbnail_when("Image12", kThumbRightLens, kFaceBgr));
  EXPECT_TRUE(thumbnail_when("Image13", kThumbRightLens, tinted_face(kPreset2, 7)));
  struct Row {
    const char* name;
    phototest::Placement at;
  };
  const Row rows[] = {
      {"Image1", {0, 0, 592, 496}},     {"Image12", {592, 0, 100, 84}},   {"Image13", {695, 0, 100, 84}},
      {"Image18", {592, 270, 100, 84}}, {"Image8", {695, 360, 100, 84}},  {"TrackBar1", {620, 455, 136, 36}},
      {"Image3", {666, 495, 96, 26}},   {"BitBtn16", {615, 495, 36, 26}}, {"BitBtn1", {640, 537, 129, 57}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(phototest::placement_of(named(r.name)), r.at);
  }
  EXPECT_TRUE(harness::save_screenshot(tint, "sorelle_tint_preview"));

  harness::click(named("BitBtn1"));
  ASSERT_TRUE(tint_form_gone());
  expect_painting_kept_for_undo({98, 98});
  EXPECT_TRUE(sorelle.program().boxes().empty()) << harness::describe(sorelle.program().boxes());
}

TEST_F(SorelleTint, PresetsTrackBarStripAndColourDialogRetintTheLenses) {
  start_painted();
  open_preview();
  harness::click(named("Image13"));
  ASSERT_TRUE(view_when(kRightLens, tinted_face(kPreset2, 7)));

  // The density of slot 2 to 100: the lenses and its thumbnail follow.
  harness::press_key(named("TrackBar1"), VK_END);
  auto view = view_when(kRightLens, tinted_face(kPreset2, 100));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->at(kLeftLens.x, kLeftLens.y), tinted_face(kPreset2, 100));
  EXPECT_TRUE(thumbnail_when("Image13", kThumbRightLens, tinted_face(kPreset2, 100)));
  EXPECT_EQ(harness::asked_text(named("Edit1")), "100");

  // The strip's bottom-left corner is pure red: slot 2 takes it.
  harness::click_at(named("Image3"), 0, 25);
  ASSERT_TRUE(view_when(kRightLens, tinted_face(0xFF0000, 100)));
  EXPECT_TRUE(thumbnail_when("Image13", kThumbRightLens, tinted_face(0xFF0000, 100)));
  // Column 32 of the strip's bottom row is pure blue.
  harness::click_at(named("Image3"), 32, 25);
  ASSERT_TRUE(view_when(kRightLens, tinted_face(0x0000FF, 100)));
  harness::click_at(named("Image3"), 0, 25);
  ASSERT_TRUE(view_when(kRightLens, tinted_face(0xFF0000, 100)));

  // The colour dialog: its colour shows, the slot keeps its own.
  harness::click(named("BitBtn16"));
  HWND dialog = nullptr;
  ASSERT_TRUE(harness::pump_until(
      [&] {
        for (HWND w : harness::top_level_windows(sorelle.program().process()->id())) {
          char cls[32] = {};
          GetClassNameA(w, cls, sizeof cls);
          if (std::string(cls) == "#32770") dialog = w;
        }
        return dialog != nullptr;
      },
      5s))
      << "no colour dialog";
  EXPECT_FALSE(IsWindowEnabled(tint)) << "the tint form stays usable under the dialog";
  const std::pair<int, const char*> fields[] = {{kRedEdit, "30"}, {kGreenEdit, "60"}, {kBlueEdit, "200"}};
  for (auto [id, value] : fields) {
    SendMessageTimeoutA(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value), SMTO_NORMAL, 2000,
                        nullptr);
  }
  harness::pump_for(300ms);
  EXPECT_TRUE(harness::save_screenshot(dialog, "sorelle_colour_dialog"));
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(view_when(kRightLens, tinted_face(0x1E3CC8, 100))) << "the dialog's colour did not show";
  EXPECT_TRUE(thumbnail_when("Image13", kThumbRightLens, tinted_face(0xFF0000, 100)));
  // Lost with the next click on a thumbnail.
  harness::click(named("Image13"));
  ASSERT_TRUE(view_when(kRightLens, tinted_face(0xFF0000, 100)));

  // Closed by the system's close (Alt+F4) and opened again: the thumbnail
  // from the table, the slot with its own colour and density.
  PostMessageA(tint, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(tint_form_gone());
  expect_painting_kept_for_undo({98, 98});
  open_preview();
  EXPECT_TRUE(thumbnail_when("Image12", kThumbRightLens, kFaceBgr)) << "slot 1 is not the untinted photo";
  EXPECT_TRUE(thumbnail_when("Image13", kThumbRightLens, tinted_face(kPreset2, 7)));
  ASSERT_TRUE(view_when(kRightLens, tinted_face(0xFF0000, 100))) << "slot 2 is not current after the thumbnails";
  EXPECT_EQ(track_position(), 100);
  harness::press_key(named("TrackBar1"), VK_HOME);
  ASSERT_TRUE(view_when(kRightLens, kFaceBgr)) << "density 0 does not leave the face as it is";
  EXPECT_TRUE(thumbnail_when("Image13", kThumbRightLens, kFaceBgr));
  EXPECT_TRUE(thumbnail_when("Image14", kThumbRightLens, tinted_face(0xA239D6, 7)));
  harness::click(named("BitBtn1"));
  ASSERT_TRUE(tint_form_gone());
}

TEST_F(SorelleTint, DraggingThePhotoMovesTheLeftLensAsThePointerMoves) {
  start_painted("37,162,292,b");
  open_preview();
  harness::click(named("Image13"));
  ASSERT_TRUE(view_when(kLeftLens, tinted_face(kPreset2, 7)));
  HWND photo = named("Image1");
  PostMessageA(photo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 300));
  for (int x = 302; x <= 320; x += 2) PostMessageA(photo, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 300 + (x % 3)));
  // The lens follows before the release: d is 292 + 20.
  auto moved = view_when({kLeftLens.x + 20, kLeftLens.y}, tinted_face(kPreset2, 7));
  ASSERT_TRUE(moved) << "the left lens did not follow the drag";
  EXPECT_EQ(moved->at(500, kLeftLens.y), kFaceBgr);
  EXPECT_EQ(moved->at(kRightLens.x, kRightLens.y), tinted_face(kPreset2, 7)) << "the right lens moved";
  PostMessageA(photo, WM_LBUTTONUP, 0, MAKELPARAM(320, 300));
  // The release refreshes the selected slot's thumbnail with the new place.
  EXPECT_TRUE(thumbnail_when("Image13", {91, 35}, tinted_face(kPreset2, 7)));
  EXPECT_TRUE(thumbnail_when("Image13", {85, 35}, kFaceBgr));
  EXPECT_TRUE(harness::save_screenshot(tint, "sorelle_tint_dragged"));
  // A second drag starts from where the first one left d.
  PostMessageA(photo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
  PostMessageA(photo, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(90, 100));
  PostMessageA(photo, WM_LBUTTONUP, 0, MAKELPARAM(90, 100));
  // d 302: the lens centred at 523 takes column 512, which the one at 533
  // did not, and leaves 542, which it did.
  EXPECT_TRUE(phototest::capture_when(named("Image1"), [&](const Shot& s) {
    return s.at(512, kLeftLens.y) == tinted_face(kPreset2, 7) && s.at(542, kLeftLens.y) == kFaceBgr;
  })) << "the second drag did not start from the first one's d";
  harness::click(named("BitBtn1"));
  ASSERT_TRUE(tint_form_gone());
}

TEST_F(SorelleTint, PaintOnTheEyesLeftBorderShowsAtTheOuterBordersOfBothSquares) {
  // Centred at (10, 248): the disc covers columns 0 to 39 of row 248, which
  // lies at row 162 + 114 of the photo.
  start_painted("37,162,292,a", {12, 250});
  open_preview();
  const dib::Bgr black25 = tinted_face(0x000000, 25);
  auto view = view_when({37, 276}, black25);
  ASSERT_TRUE(view) << "the right-eye square's left border is not tinted";
  EXPECT_EQ(view->at(36, 276), kFaceBgr);
  EXPECT_EQ(view->at(37 + 229, 276), kFaceBgr);
  EXPECT_EQ(view->at(329 + 229, 276), black25) << "the left-eye square's right border";
  EXPECT_EQ(view->at(329 + 230, 276), kFaceBgr);
  EXPECT_EQ(view->at(329, 276), kFaceBgr);
  harness::click(named("BitBtn1"));
  ASSERT_TRUE(tint_form_gone());
}

TEST_F(SorelleTint, ALensReachingThePhotosBottomRowIsTintedDownToIt) {
  // The squares' bottom on the photo's last row (266 + 230 = 496), the eye
  // painted along its bottom: the lowest lens row is the photo's row 495.
  ASSERT_TRUE(sorelle.start("37,266,292,a"));
  ASSERT_TRUE(sorelle.wait_for_startup());
  sorelle.paint_drag({0, 499}, {499, 499}, 50);
  ASSERT_TRUE(sorelle.zoom_shot([](const Shot& s) { return s.at(250, 499) == kPaint && s.at(495, 499) == kPaint; }));
  open_preview();
  const dib::Bgr black25 = tinted_face(0x000000, 25);
  auto view = view_when({150, 495}, black25);
  ASSERT_TRUE(view) << "the lens's lowest row, on the photo's bottom row, is not tinted";
  EXPECT_EQ(view->at(150, 494), black25);
  EXPECT_EQ(view->at(329 + 115, 495), black25);
  EXPECT_EQ(view->at(300, 495), kFaceBgr);
  EXPECT_EQ(view->at(150, 400), kFaceBgr);
  harness::click(named("BitBtn1"));
  ASSERT_TRUE(tint_form_gone());
}

TEST_F(SorelleTint, ThePlacementTextPlacesTheSquares) {
  // 100,150,250: the right square from (100, 150), the left one from 350.
  start_painted("100,150,250,e");
  open_preview();
  const dib::Bgr black25 = tinted_face(0x000000, 25);
  auto view = view_when({100 + 45, 150 + 45}, black25);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->at(350 + 184, 150 + 45), black25);
  EXPECT_EQ(view->at(kRightLens.x, kRightLens.y), kFaceBgr);
  harness::click(named("BitBtn1"));
  ASSERT_TRUE(tint_form_gone());
}

TEST_F(SorelleTint, ClosingBeforeTheThumbnailsStopsThemAndMorePaintGivesNewLenses) {
  start_painted();
  harness::click_named(sorelle.form(), "BitBtn8");
  tint = sorelle.wait_for_tint_form();
  ASSERT_TRUE(tint);
  // Closed before its 500 ms timer: no thumbnail pass runs afterwards.
  PostMessageA(tint, WM_CLOSE, 0, 0);
  ASSERT_TRUE(tint_form_gone());
  harness::pump_for(800ms);
  EXPECT_TRUE(sorelle.program().process()->running());
  expect_painting_kept_for_undo({98, 98});
  // More paint, and the next opening shows a lens of the new shape.
  sorelle.paint_click(300, 100);
  ASSERT_TRUE(sorelle.zoom_shot([](const Shot& s) { return s.at(298, 98) == kPaint; }));
  open_preview();
  const dib::Bgr black25 = tinted_face(0x000000, 25);
  auto view = view_when({37 + 137, 207}, black25);  // 298 x 230 / 500 = 137
  ASSERT_TRUE(view) << "the new paint is not in the lenses";
  EXPECT_EQ(view->at(kRightLens.x, kRightLens.y), black25);
  // The exit of the main window is out of reach while the form is open;
  // closing the main window from outside ends the program all the same.
  EXPECT_FALSE(IsWindowEnabled(sorelle.form()));
  PostMessageA(sorelle.form(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(sorelle.program().wait_for_end());
  EXPECT_EQ(sorelle.program().process()->exit_code(), 0u);
}

}  // namespace
