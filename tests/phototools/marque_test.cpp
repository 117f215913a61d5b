// marque as the host runs it: the photo and the language letter prepared,
// the program started with no command line, clicks on the photo, the
// answer read from the clipboard once the program has ended.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/win/clipboard.h"
#include "tests/phototools/program_under_test.h"
#include "tests/winharness/clipboard_holder.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/screenshot.h"

namespace {

using namespace std::chrono_literals;
using phototest::ProgramUnderTest;
using phototest::Shot;

// kPhoto fills the test photo. kPhotoBgr holds the same three bytes in reverse order, and captured
// photo pixels are compared against it.
constexpr std::uint32_t kPhoto = 0x406080;
constexpr dib::Bgr kPhotoBgr{0x80, 0x60, 0x40};
constexpr dib::Bgr kYellow{0, 255, 255};
constexpr dib::Bgr kRed{0, 0, 255};
// The photo control's top-left corner in the window's client area, matching Image1's placement
// below; adding it turns a position in the photo into a screenshot position.
constexpr int kPhotoLeft = 6, kPhotoTop = 6;

class Marque : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so every test runs its own copy of the program.
  ProgramUnderTest program{"marque.exe"};

  void SetUp() override { ASSERT_TRUE(program.put_photo("photo.bmp", phototest::plain_photo(kPhoto))); }

  // The language letter must be on the clipboard before start, since the program reads it when it
  // starts; a failed start gives a handle that tests false.
  HWND start_with_language(const std::string& text) {
    EXPECT_TRUE(clip::write_text(nullptr, text));
    return program.start();
  }
};

// Clicks are given in the photo control's own coordinates and come back in that form, first pupil
// then second, joined by commas. Two clicks end the program with exit code 0 and no message box.
TEST_F(Marque, TwoClicksOnThePhotoLeaveThePupilPositions) {
  HWND form = start_with_language("a");
  ASSERT_TRUE(form) << harness::describe(program.boxes());
  HWND photo = program.control("Image1");
  ASSERT_TRUE(photo);
  harness::click_at(photo, 210, 233);
  harness::click_at(photo, 371, 230);
  ASSERT_TRUE(program.wait_for_end());
  EXPECT_EQ(program.process()->exit_code(), 0u);
  EXPECT_EQ(clip::read_text(nullptr), "210,233,371,230");
  EXPECT_TRUE(program.boxes().empty()) << harness::describe(program.boxes());
}

TEST_F(Marque, TheWindowAndItsControlsLieWhereTheHostExpectsThem) {
  HWND form = start_with_language("b");
  ASSERT_TRUE(form);
  // Placements read as left, top, width and height: Image1 spans 592 by 496 from (6, 6), the sizes
  // the cross-hair test scans.
  EXPECT_EQ(phototest::client_placement_of(form), (phototest::Placement{0, 0, 800, 600}));
  struct Row {
    const char* name;
    phototest::Placement at;
  };
  const Row rows[] = {
      {"Image1", {6, 6, 592, 496}},
      {"Image3", {0, 516, 606, 70}},
      {"Label1", {20, 525, 521, 56}},
      {"Image2", {614, 29, 176, 557}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(phototest::placement_of(program.control(r.name)), r.at);
  }
  // The blue-grey of the window beside the photo, the silver of the prompt
  // below its text.
  auto shot = phototest::capture_when(form, [](const Shot& s) { return s.at(6, 6) == kPhotoBgr; });
  ASSERT_TRUE(shot);
  // (3, 3) lies above and left of the photo, and (602, 300) lies between Image1, which ends at x
  // 598, and Image2, which starts at 614.
  EXPECT_EQ(shot->at(3, 3), (dib::Bgr{191, 128, 128}));
  EXPECT_EQ(shot->at(602, 300), (dib::Bgr{191, 128, 128}));
  EXPECT_EQ(shot->at(535, 578), (dib::Bgr{192, 192, 192}));
  EXPECT_TRUE(program.close_window());
}

TEST_F(Marque, ARightButtonReleasedLeftOfThePhotoCountsWithItsNegativeX) {
  HWND form = start_with_language("b");
  ASSERT_TRUE(form);
  HWND photo = program.control("Image1");
  // A press at (20, 120) is dragged to x -10 and released there, and the point is taken at the
  // release, even outside the photo.
  PostMessageA(photo, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 120));
  PostMessageA(photo, WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(-10, 120));
  PostMessageA(photo, WM_RBUTTONUP, 0, MAKELPARAM(-10, 120));
  // A right click counts like a left one.
  phototest::right_click_at(photo, 300, 118);
  ASSERT_TRUE(program.wait_for_end());
  EXPECT_EQ(clip::read_text(nullptr), "-10,120,300,118");
}

TEST_F(Marque, AReleaseWhosePressBeganOffThePhotoIsNotAClick) {
  HWND form = start_with_language("a");
  ASSERT_TRUE(form);
  HWND photo = program.control("Image1");
  // As when a press on the prompt is dragged onto the photo and released.
  PostMessageA(photo, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 60));
  PostMessageA(photo, WM_LBUTTONUP, 0, MAKELPARAM(50, 60));
  PostMessageA(photo, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(1, 2));
  PostMessageA(photo, WM_MBUTTONUP, 0, MAKELPARAM(1, 2));
  harness::click_at(photo, 3, 4);
  ASSERT_TRUE(program.wait_for_end());
  EXPECT_EQ(clip::read_text(nullptr), "1,2,3,4");
}

// The letter is read at start, so each row needs its own run with the clipboard set first. The
// label is polled for up to three seconds, and its actual text is shown on failure.
TEST_F(Marque, ThePromptFollowsTheFirstCharacterOfTheClipboardText) {
  struct Row {
    const char* text;
    const char* prompt;
  };
  const Row rows[] = {
      {"a", "Cliquez sur les pupilles..."}, {"c", "Pupillen anlicken"},   {"d,12", "Klik de pupillen aan"},
      {"e", "Cliccare sulle pupilla"},      {"", "Clic on the pupillia"}, {"A", "Clic on the pupillia"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    ProgramUnderTest run{"marque.exe"};
    ASSERT_TRUE(run.put_photo("photo.bmp", phototest::plain_photo(kPhoto)));
    ASSERT_TRUE(clip::write_text(nullptr, r.text));
    ASSERT_TRUE(run.start());
    HWND label = run.control("Label1");
    EXPECT_TRUE(harness::pump_until([&] { return harness::window_text(label) == r.prompt; }, 3s))
        << harness::window_text(label);
    EXPECT_TRUE(run.close_window());
  }
}

TEST_F(Marque, TheCrossHairFollowsThePointerAndGoesOffThePhoto) {
  HWND form = start_with_language("a");
  ASSERT_TRUE(form);
  HWND photo = program.control("Image1");
  harness::move_to(photo, 300, 200);
  // Pointer (300, 200) in the photo is (306, 206) in the window.
  const int cx = kPhotoLeft + 300, cy = kPhotoTop + 200;
  auto shot = phototest::capture_when(form, [&](const Shot& s) { return s.at(cx + 3, cy) == kYellow; });
  ASSERT_TRUE(shot);
  // Each arm covers 3 to 22 pixels from the centre in all four directions. The centre and the two
  // pixels on either side keep the photo colour, and pixel 23 lies past the arm.
  for (int d = 3; d <= 22; ++d) {
    EXPECT_EQ(shot->at(cx + d, cy), kYellow) << d;
    EXPECT_EQ(shot->at(cx - d, cy), kYellow) << d;
    EXPECT_EQ(shot->at(cx, cy + d), kYellow) << d;
    EXPECT_EQ(shot->at(cx, cy - d), kYellow) << d;
  }
  for (int d = -2; d <= 2; ++d) EXPECT_EQ(shot->at(cx + d, cy), kPhotoBgr) << d;
  EXPECT_EQ(shot->at(cx + 23, cy), kPhotoBgr);
  EXPECT_TRUE(harness::save_screenshot(form, "marque_crosshair"));

  // Near the right edge the right arm is left out.
  harness::move_to(photo, 566, 100);
  shot = phototest::capture_when(form,
                                 [&](const Shot& s) { return s.at(kPhotoLeft + 566 - 3, kPhotoTop + 100) == kYellow; });
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->at(kPhotoLeft + 566 + 3, kPhotoTop + 100), kPhotoBgr);
  // At x 565 the right arm is drawn, so the cut-off lies between 565 and 566.
  harness::move_to(photo, 565, 100);
  shot = phototest::capture_when(form,
                                 [&](const Shot& s) { return s.at(kPhotoLeft + 565 + 3, kPhotoTop + 100) == kYellow; });
  ASSERT_TRUE(shot);

  // Over the window's margin the cross-hair is erased.
  harness::move_to(form, 700, 590);
  // The capture waits until the left arm of the cross at 565 is gone. Sampling every third column
  // of every seventh row across the 592 by 496 photo then finds no yellow left.
  shot = phototest::capture_when(
      form, [&](const Shot& s) { return s.at(kPhotoLeft + 565 - 3, kPhotoTop + 100) == kPhotoBgr; });
  ASSERT_TRUE(shot);
  for (int y = kPhotoTop; y < kPhotoTop + 496; y += 7) {
    for (int x = kPhotoLeft; x < kPhotoLeft + 592; x += 3) ASSERT_NE(shot->at(x, y), kYellow) << x << "," << y;
  }
}

TEST_F(Marque, AClickLeavesARedCrossInThePhotoThatTheCrossHairDoesNotErase) {
  HWND form = start_with_language("a");
  ASSERT_TRUE(form);
  HWND photo = program.control("Image1");
  harness::click_at(photo, 100, 150);
  harness::move_to(photo, 400, 300);
  const int cx = kPhotoLeft + 100, cy = kPhotoTop + 150;
  // The capture waits both for the red cross and for the cross-hair moved to (400, 300), so the
  // red cross is checked after the cross-hair has been drawn elsewhere.
  auto shot = phototest::capture_when(form, [&](const Shot& s) {
    return s.at(cx + 22, cy) == kRed && s.at(kPhotoLeft + 403, kPhotoTop + 300) == kYellow;
  });
  ASSERT_TRUE(shot);
  // Unlike the cross-hair, the red cross is solid through its centre, 22 pixels each way along its
  // row and its column.
  for (int d = -22; d <= 22; ++d) {
    EXPECT_EQ(shot->at(cx + d, cy), kRed) << d;
    EXPECT_EQ(shot->at(cx, cy + d), kRed) << d;
  }
  EXPECT_EQ(shot->at(cx + 23, cy), kPhotoBgr);
  // A diagonal neighbour of the centre keeps the photo colour, so the cross is one pixel thick.
  EXPECT_EQ(shot->at(cx + 1, cy + 1), kPhotoBgr);
  EXPECT_TRUE(harness::save_screenshot(form, "marque_first_pupil"));
  EXPECT_TRUE(program.close_window());
}

// With the clipboard empty the start fails with a single box, and nothing is written to the
// clipboard afterwards.
TEST_F(Marque, NoTextOnTheClipboardEndsTheProgramWithoutAnAnswer) {
  ASSERT_TRUE(clip::clear(nullptr));
  EXPECT_FALSE(program.start());
  ASSERT_TRUE(program.wait_for_end());
  EXPECT_EQ(program.boxes(), (std::vector<harness::RecordedBox>{{"Impossible de charger la langue...", ""}}));
  EXPECT_FALSE(clip::read_text(nullptr));
}

TEST_F(Marque, APhotoThatCannotBeReadEndsTheProgramWithoutMarking) {
  // Removing the photo from the workspace's IMAGES folder makes the load fail.
  DeleteFileA(program.workspace().path("IMAGES\\photo.bmp").c_str());
  ASSERT_TRUE(clip::write_text(nullptr, "a"));
  EXPECT_FALSE(program.start());
  ASSERT_TRUE(program.wait_for_end());
  EXPECT_EQ(program.boxes(), (std::vector<harness::RecordedBox>{{"Impossible de charger la photo...", ""}}));
  // The language letter is still on the clipboard, so the program wrote no answer.
  EXPECT_EQ(clip::read_text(nullptr), "a");
}

TEST_F(Marque, AnAnswerThatCannotBePutOnTheClipboardIsReported) {
  HWND form = start_with_language("a");
  ASSERT_TRUE(form);
  // Another program holds the clipboard for longer than marque retries.
  harness::ClipboardHolder holder;
  ASSERT_TRUE(holder.held());
  harness::click_at(program.control("Image1"), 10, 20);
  harness::click_at(program.control("Image1"), 30, 40);
  // The holder is released only after the program has ended, so the write cannot succeed late; the
  // clipboard keeps "a".
  const bool ended = program.wait_for_end();
  holder.release();
  ASSERT_TRUE(ended);
  EXPECT_EQ(program.boxes(), (std::vector<harness::RecordedBox>{{"Impossible d'\xe9"
                                                                 "crire dans le presse-papiers",
                                                                 ""}}));
  EXPECT_EQ(clip::read_text(nullptr), "a");
}

TEST(MarqueLibraries, WithoutOmnexaAndFilterEveryLookUpIsReportedBeforeTheProgramEnds) {
  // The list names the libraries given to the program; here Omnexa.dll and filter.dll are absent.
  ProgramUnderTest program{"marque.exe", {"Tracol.dll", "Bimara.dll"}};
  ASSERT_TRUE(program.put_photo("photo.bmp", phototest::plain_photo(kPhoto)));
  ASSERT_TRUE(clip::write_text(nullptr, "a"));
  EXPECT_FALSE(program.start());
  ASSERT_TRUE(program.wait_for_end());
  // The boxes must come in this order: the two missing libraries, the two entries not loaded, then
  // the failed photo load.
  EXPECT_EQ(program.boxes(), (std::vector<harness::RecordedBox>{{"Omnexa.dll manquante", ""},
                                                                {"filter.dll manquante", ""},
                                                                {"Load non charg\xe9"
                                                                 "e",
                                                                 ""},
                                                                {"CleanImage non charg\xe9"
                                                                 "e",
                                                                 ""},
                                                                {"Impossible de charger la photo...", ""}}));
  EXPECT_EQ(clip::read_text(nullptr), "a");
}

TEST(MarqueLibraries, MissingLibrariesAreReportedAndThePickerStillWorks) {
  ProgramUnderTest program{"marque.exe", {"Omnexa.dll", "filter.dll"}};
  ASSERT_TRUE(program.put_photo("photo.bmp", phototest::plain_photo(kPhoto)));
  ASSERT_TRUE(clip::write_text(nullptr, "a"));
  HWND form = program.start();
  ASSERT_TRUE(form);
  // With Tracol.dll and Bimara.dll absent, two boxes are shown, but the window opens and clicks
  // still give the answer.
  EXPECT_EQ(program.boxes(),
            (std::vector<harness::RecordedBox>{{"Tracol.dll manquante", ""}, {"Bimara.dll manquante", ""}}));
  harness::click_at(program.control("Image1"), 1, 2);
  harness::click_at(program.control("Image1"), 3, 4);
  ASSERT_TRUE(program.wait_for_end());
  EXPECT_EQ(clip::read_text(nullptr), "1,2,3,4");
}

}  // namespace
