// detour as the host runs it: photot.bmp prepared, the program started with
// no command line, the outline clicked on the photo, the mirror dragged,
// validate or cancel pressed; then the clipboard and points.dat, byte for
// byte. CopyBitmap comes from the test-only Tracol stand-in copied beside
// the program, which reports at unloading how many of its copies were never
// deleted.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/win/clipboard.h"
#include "tests/phototools/program_under_test.h"
#include "tests/support/test_images.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/foreign.h"
#include "tests/winharness/screenshot.h"

namespace {

using namespace std::chrono_literals;
using phototest::ProgramUnderTest;
using phototest::Shot;
using Points = std::vector<std::pair<int, int>>;

// Image1 and PaintBox1 sit at (6, 6) in the client area, so photo pixel (x, y) is at (x + 6, y +
// 6) in a shot of the form.
constexpr int kPhotoLeft = 6, kPhotoTop = 6;
constexpr dib::Bgr kBlack{0, 0, 0};

// points.dat is written one value per line, each ending in CRLF.
std::string lines(const std::vector<int>& values) {
  std::string s;
  for (int v : values) s += std::to_string(v) + "\r\n";
  return s;
}

// A photo with rows of pure black and pure white, which the cleaning
// replaces so that only the outlines are black.
dib::PackedDib marked_photo() {
  auto photo = testimg::filled(592, 496, 0x708090);
  for (int x = 0; x < 592; ++x) {
    // Row 100 pure black and row 101 pure white; after cleaning, has_black must find no black
    // pixel until an outline is drawn.
    photo.set(x, 100, {0, 0, 0});
    photo.set(x, 101, {255, 255, 255});
  }
  return photo;
}

// Scans only the 592 x 496 photo area of the shot, not the rest of the form.
bool has_black(const Shot& s) {
  for (int y = kPhotoTop; y < kPhotoTop + 496; ++y) {
    for (int x = kPhotoLeft; x < kPhotoLeft + 592; ++x) {
      if (s.at(x, y) == kBlack) return true;
    }
  }
  return false;
}

// The clipboard is set to "avant" before the start, so a test can tell whether detour answered.
// BitBtn3 validates, BitBtn1 cancels and BitBtn2 restarts the outline.
class Detour : public ::testing::Test {
 protected:
  ProgramUnderTest program{"detour.exe"};
  HWND form = nullptr;
  HWND box = nullptr;

  void SetUp() override {
    ASSERT_TRUE(program.put_photo("photot.bmp", marked_photo()));
    ASSERT_TRUE(clip::write_text(nullptr, "avant"));
    form = program.start();
    ASSERT_TRUE(form) << harness::describe(program.boxes());
    box = program.control("PaintBox1");
    ASSERT_TRUE(box);
  }

  void click_all(const Points& points) {
    for (auto [x, y] : points) harness::click_at(box, x, y);
  }
  void press_button(const char* name) { harness::click(program.control(name)); }
  bool validate_enabled() { return IsWindowEnabled(program.control("BitBtn3")) != FALSE; }
  std::optional<std::string> points_file() { return program.workspace().read_text("work\\points.dat"); }
  std::optional<std::string> standin_log() { return program.workspace().read_text("work\\tracol-standin.log"); }
};

TEST_F(Detour, TheWindowAndItsControlsLieWhereTheHostExpectsThem) {
  EXPECT_EQ(phototest::client_placement_of(form), (phototest::Placement{0, 0, 800, 600}));
  struct Row {
    const char* name;
    phototest::Placement at;
  };
  const Row rows[] = {
      {"Image1", {6, 6, 592, 496}},  // sized to the 592 x 496 photo
      {"PaintBox1", {6, 6, 592, 496}}, {"BitBtn2", {688, 160, 97, 89}},
      {"BitBtn3", {705, 505, 85, 72}}, {"BitBtn1", {605, 505, 86, 71}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(phototest::placement_of(program.control(r.name)), r.at);
    EXPECT_EQ(harness::window_text(program.control(r.name)), "") << "detour shows no texts";
  }
  // Waits until the form's own background colour is painted, then checks it also at (650, 300),
  // right of the photo.
  auto shot = phototest::capture_when(form, [](const Shot& s) { return s.at(3, 3) == dib::Bgr{191, 128, 128}; });
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->at(650, 300), (dib::Bgr{191, 128, 128}));
  press_button("BitBtn1");
  ASSERT_TRUE(program.wait_for_end());
}

TEST_F(Detour, AClosedOutlineIsValidatedIntoPointsDatAndOk) {
  EXPECT_FALSE(validate_enabled());
  click_all({{100, 200}, {150, 210}, {160, 260}, {103, 197}});
  ASSERT_TRUE(harness::pump_until([&] { return validate_enabled(); }, 3s));
  press_button("BitBtn3");
  ASSERT_TRUE(program.wait_for_end());
  // points.dat holds a count, then the traced points, then their mirrors at x' = 592 - x with y
  // kept. Four clicks give a count of 3, so the count is one less than the points on each side.
  // The mirrors of 100, 150, 160 and 103 are 492, 442, 432 and 489.
  EXPECT_EQ(points_file(), lines({3, 100, 200, 150, 210, 160, 260, 103, 197, 492, 200, 442, 210, 432, 260, 489, 197}));
  EXPECT_EQ(clip::read_text(nullptr), "ok");
  EXPECT_TRUE(program.boxes().empty()) << harness::describe(program.boxes());
}

// (105, 200) is 5 px from the first point and doesn't close the outline; (104, 200), 4 px away,
// does.
TEST_F(Detour, AClickFivePixelsAwayDoesNotCloseFourDoes) {
  click_all({{100, 200}, {105, 200}});
  harness::pump_for(200ms);
  EXPECT_FALSE(validate_enabled());
  click_all({{104, 200}});
  ASSERT_TRUE(harness::pump_until([&] { return validate_enabled(); }, 3s));
  press_button("BitBtn3");
  ASSERT_TRUE(program.wait_for_end());
  EXPECT_EQ(points_file(), lines({2, 100, 200, 105, 200, 104, 200, 492, 200, 487, 200, 488, 200}));
}

TEST_F(Detour, DraggingMovesTheMirrorAndLeaksNoCopy) {
  click_all({{100, 200}, {150, 210}, {160, 260}, {103, 197}});
  ASSERT_TRUE(harness::pump_until([&] { return validate_enabled(); }, 3s));
  // Pressed at (300, 300), dragged in 30 steps to (270, 302), released.
  PostMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 300));
  for (int i = 1; i <= 30; ++i)
    PostMessageA(box, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300 - i, 300 + (i >= 15) + (i == 30)));
  PostMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(270, 302));
  // The mirrored outline is drawn where it was dragged.
  auto shot =
      phototest::capture_when(form, [](const Shot& s) { return s.at(kPhotoLeft + 462, kPhotoTop + 202) == kBlack; });
  ASSERT_TRUE(shot);
  EXPECT_NE(shot->at(kPhotoLeft + 492, kPhotoTop + 200), kBlack);
  EXPECT_TRUE(harness::save_screenshot(form, "detour_outline_and_dragged_mirror"));
  press_button("BitBtn3");
  ASSERT_TRUE(program.wait_for_end());
  EXPECT_EQ(points_file(), lines({3, 100, 200, 150, 210, 160, 260, 103, 197, 462, 202, 412, 212, 402, 262, 459, 199}));
  EXPECT_EQ(clip::read_text(nullptr), "ok");
  // One copy at start-up and one per move of the drag, all deleted.
  EXPECT_EQ(standin_log(), "made 31\r\nlive 0\r\n");
}

TEST_F(Detour, CancelLeavesAnnuleAndNoFile) {
  ASSERT_TRUE(program.workspace().write("work\\points.dat", std::string("ancien")));
  click_all({{100, 200}, {150, 210}, {160, 260}, {103, 197}});
  ASSERT_TRUE(harness::pump_until([&] { return validate_enabled(); }, 3s));
  press_button("BitBtn1");
  ASSERT_TRUE(program.wait_for_end());
  EXPECT_EQ(clip::read_text(nullptr), "annule");
  // A cancelled outline must not rewrite the existing points.dat.
  EXPECT_EQ(points_file(), "ancien");
}

TEST_F(Detour, RestartBringsBackTheCleanPhotoAndAFreshOutline) {
  auto clean = phototest::capture_when(form, [](const Shot& s) { return !has_black(s); });
  ASSERT_TRUE(clean);
  EXPECT_FALSE(has_black(*clean)) << "the photo was not cleaned";
  click_all({{100, 200}, {150, 210}, {160, 260}, {103, 197}});
  ASSERT_TRUE(harness::pump_until([&] { return validate_enabled(); }, 3s));
  ASSERT_TRUE(phototest::capture_when(form, has_black));
  // BitBtn2 must disable validation and remove the outline from the photo, so the next clicks
  // start a new outline.
  press_button("BitBtn2");
  ASSERT_TRUE(harness::pump_until([&] { return !validate_enabled(); }, 3s));
  EXPECT_TRUE(phototest::capture_when(form, [](const Shot& s) { return !has_black(s); }))
      << "the outline is still on the photo after restart";
  click_all({{50, 60}, {90, 60}, {52, 61}});
  ASSERT_TRUE(harness::pump_until([&] { return validate_enabled(); }, 3s));
  press_button("BitBtn3");
  ASSERT_TRUE(program.wait_for_end());
  // The new outline closes on (52, 61), 2 px from (50, 60); the mirrors are 542, 502 and 540.
  EXPECT_EQ(points_file(), lines({2, 50, 60, 90, 60, 52, 61, 542, 60, 502, 60, 540, 61}));
}

TEST_F(Detour, OnceNineHundredNinetyNinePointsAreHeldOnlyTheClosingClickCounts) {
  Points clicks{{10, 10}};
  // Column i % 50 and row i / 50 keep every grid point inside the photo, at most (510, 430).
  auto grid = [](int i) { return std::pair<int, int>{20 + (i % 50) * 10, 30 + (i / 50) * 20}; };
  for (int i = 1; i <= 1004; ++i) clicks.push_back(grid(i));
  clicks.push_back({12, 11});
  click_all(clicks);
  press_button("BitBtn3");
  ASSERT_TRUE(program.wait_for_end(60s));
  const auto text = points_file();
  ASSERT_TRUE(text);
  // The points are capped at 999: (10, 10), grid(1) to grid(998) and the closing (12, 11) make
  // 1000 per side. Two values each for two sides is 4000 lines, plus the count line, 4001.
  EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 4001);
  std::vector<int> head{999, 10, 10};
  EXPECT_EQ(text->substr(0, lines(head).size()), lines(head));
  // The last two traced points: grid(998), then the closing click.
  const auto [x998, y998] = grid(998);
  const std::string tail = lines({x998, y998, 12, 11});
  // The mirrored part starts with (592 - 10, 10). Cutting just before it leaves the traced points,
  // whose last two must be grid(998) and the closing click.
  const std::string traced_end = text->substr(0, text->find("\r\n" + std::to_string(592 - 10) + "\r\n10\r\n") + 2);
  EXPECT_EQ(traced_end.substr(traced_end.size() - tail.size()), tail);
  EXPECT_EQ(clip::read_text(nullptr), "ok");
}

TEST_F(Detour, APointsFileThatCannotBeWrittenLeavesNoOk) {
  // A folder in the way of points.dat: the file cannot be put there.
  ASSERT_TRUE(CreateDirectoryA(program.workspace().path("work\\points.dat").c_str(), nullptr));
  click_all({{100, 200}, {150, 210}, {103, 197}});
  ASSERT_TRUE(harness::pump_until([&] { return validate_enabled(); }, 3s));
  press_button("BitBtn3");
  std::vector<harness::RecordedBox> boxes;
  ASSERT_TRUE(harness::pump_until(
      [&] {
        harness::answer_open_boxes(program.process()->id(), &boxes);
        return !boxes.empty();
      },
      5s));
  EXPECT_EQ(boxes, (std::vector<harness::RecordedBox>{{"Impossible d'\xe9"
                                                       "crire points.dat",
                                                       ""}}));
  harness::pump_for(200ms);
  EXPECT_TRUE(program.process()->running());
  EXPECT_EQ(clip::read_text(nullptr), "avant");
  press_button("BitBtn1");
  ASSERT_TRUE(program.wait_for_end());
  // Cancelling after the failed validation still answers "annule".
  EXPECT_EQ(clip::read_text(nullptr), "annule");
}

TEST_F(Detour, WhileTracingTheWhiteMarksFollowThePointerAndTheLinesStay) {
  constexpr dib::Bgr kWhite{255, 255, 255};
  auto white_at = [](const Shot& s, int x, int y) { return s.at(kPhotoLeft + x, kPhotoTop + y) == kWhite; };
  click_all({{200, 150}, {260, 170}, {280, 240}});
  harness::move_to(box, 220, 260);
  // The circle's box (210, 250)-(230, 270) covers columns 210 to 229 and
  // rows 250 to 269; the rubber band runs from (280, 240) to the pointer.
  auto shot = phototest::capture_when(form, [&](const Shot& s) { return white_at(s, 210, 260); });
  ASSERT_TRUE(shot);
  EXPECT_TRUE(white_at(*shot, 229, 260));
  EXPECT_TRUE(white_at(*shot, 220, 250));
  EXPECT_TRUE(white_at(*shot, 220, 269));
  EXPECT_FALSE(white_at(*shot, 231, 260));
  EXPECT_FALSE(white_at(*shot, 220, 271));
  // (250, 250) lies on the band from (280, 240) to the pointer at (220, 260); (230, 160) lies on
  // the traced line from (200, 150) to (260, 170).
  EXPECT_TRUE(white_at(*shot, 250, 250));
  EXPECT_EQ(shot->at(kPhotoLeft + 230, kPhotoTop + 160), kBlack) << "the traced line is not on the photo";
  EXPECT_TRUE(harness::save_screenshot(form, "detour_tracing"));

  // Pointer marks: the next move erases them; the traced lines stay.
  harness::move_to(box, 400, 100);
  // The new mark's left edge is at 390 for a pointer at 400. The wait lasts until it shows and the
  // old circle at (210, 260) is gone.
  shot = phototest::capture_when(form, [&](const Shot& s) { return white_at(s, 390, 100) && !white_at(s, 210, 260); });
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->at(kPhotoLeft + 230, kPhotoTop + 160), kBlack);
  press_button("BitBtn1");
  ASSERT_TRUE(program.wait_for_end());
}

TEST(DetourStart, APhotoThatCannotBeReadEndsWithoutAnswer) {
  ProgramUnderTest program{"detour.exe"};
  ASSERT_TRUE(clip::write_text(nullptr, "avant"));
  // No photot.bmp is put, so start gives no form, detour ends after its box and the clipboard
  // keeps "avant".
  EXPECT_FALSE(program.start());
  ASSERT_TRUE(program.wait_for_end());
  EXPECT_EQ(program.boxes(), (std::vector<harness::RecordedBox>{{"Impossible de charger la photo...", ""}}));
  EXPECT_EQ(clip::read_text(nullptr), "avant");
}

TEST(DetourStart, WithoutTracolTheOutlineCanStillBeTracedAndDragged) {
  // Only Omnexa.dll and filter.dll are put beside detour. Two boxes report Tracol.dll and
  // CopyBitmap missing, yet tracing, dragging and validating still work.
  ProgramUnderTest program{"detour.exe", {"Omnexa.dll", "filter.dll"}};
  ASSERT_TRUE(program.put_photo("photot.bmp", marked_photo()));
  HWND form = program.start();
  ASSERT_TRUE(form);
  EXPECT_EQ(program.boxes(), (std::vector<harness::RecordedBox>{{"Tracol.dll manquante", ""},
                                                                {"CopyBitmap non charg\xe9"
                                                                 "e",
                                                                 ""}}));
  HWND box = program.control("PaintBox1");
  for (auto [x, y] : Points{{100, 200}, {150, 210}, {101, 201}}) harness::click_at(box, x, y);
  PostMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 300));
  PostMessageA(box, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(310, 300));
  PostMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(310, 300));
  harness::click(program.control("BitBtn3"));
  ASSERT_TRUE(program.wait_for_end());
  // The drag of +10 in x moves the mirrors from 492, 442 and 491 to 502, 452 and 501.
  EXPECT_EQ(program.workspace().read_text("work\\points.dat"),
            lines({2, 100, 200, 150, 210, 101, 201, 502, 200, 452, 210, 501, 201}));
}

}  // namespace
