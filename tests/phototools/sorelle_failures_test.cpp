// Sorelle when something it needs is not there: a library or a picture
// missing is reported once and takes away only what needs it (nothing
// reaches a library without its picture), the start-up runs once even
// while its message boxes wait, and every copy of a picture is deleted.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/phototools/sorelle_under_test.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"

namespace {

using namespace std::chrono_literals;
using harness::RecordedBox;
using phototest::Shot;
using sorelletest::kPaint;
using sorelletest::kSkinBgr;
using sorelletest::SorelleUnderTest;

std::vector<std::string> all_but(const std::string& missing) {
  std::vector<std::string> libs;
  for (const std::string& lib : phototest::kAllLibraries) {
    if (lib != missing) libs.push_back(lib);
  }
  return libs;
}

RecordedBox box(const std::string& text) { return {text, ""}; }

TEST(SorelleFailures, WhatCannotBeLoadedIsReportedAndTakesAwayWhatNeedsIt) {
  const std::string not_loaded =
      " non charg\xe9"
      "e";
  struct Row {
    const char* name;
    std::string missing_library;
    std::string missing_picture;
    std::vector<RecordedBox> boxes;
    bool painting;
    bool preview;
    std::string broken_picture = {};  // there, but no BMP file
  };
  const Row rows[] = {
      {"no Tracol", "Tracol.dll", "", {box("Tracol.dll manquante"), box("CopyBitmap" + not_loaded)}, false, false},
      {"no Omnexa", "Omnexa.dll", "", {box("Omnexa.dll manquante"), box("Load" + not_loaded)}, false, false},
      {"no filter", "filter.dll", "", {box("filter.dll manquante"), box("CleanImage" + not_loaded)}, false, false},
      {"no Bimara: never called", "Bimara.dll", "", {box("Bimara.dll manquante")}, true, true},
      {"no zoomed eye", "", "stretch.bmp", {box("Impossible de charger ..\\IMAGES\\stretch.bmp")}, false, false},
      {"no photo: the tint form's own reading, then Load's",
       "",
       "photot.bmp",
       {box("Impossible d'ouvrir le fichier ..\\IMAGES\\photot.bmp"),
        box("Impossible de charger ..\\IMAGES\\photot.bmp")},
       true,
       false},
      {"no picture for the colour button",
       "",
       "color.bmp",
       {box("Impossible d'ouvrir le fichier ..\\IMAGES\\color.bmp")},
       true,
       true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SorelleUnderTest run(all_but(r.missing_library));
    if (!r.missing_picture.empty()) DeleteFileA(run.program().workspace().path("IMAGES\\" + r.missing_picture).c_str());
    if (!r.broken_picture.empty()) run.program().workspace().write("IMAGES\\" + r.broken_picture, std::string("BM?"));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.wait_for_startup());
    EXPECT_EQ(run.program().boxes(), r.boxes) << harness::describe(run.program().boxes());
    EXPECT_EQ(run.enabled("BitBtn6"), r.painting);
    EXPECT_EQ(run.enabled("BitBtn7"), r.painting);
    EXPECT_EQ(run.enabled("BitBtn8"), r.preview);
    EXPECT_TRUE(run.enabled("BitBtn2"));
    // Without painting a click on the zoom window does nothing, and asks
    // for no entry.
    run.paint_click(100, 100);
    harness::pump_for(300ms);
    run.program().answer_boxes();
    auto shot = phototest::capture_when(run.zoom_picture(), [](const Shot&) { return true; });
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->at(98, 98) == kPaint, r.painting);
    EXPECT_EQ(run.program().boxes(), r.boxes) << harness::describe(run.program().boxes());
    harness::click_named(run.form(), "BitBtn2");
    EXPECT_TRUE(run.program().wait_for_end());
  }
}

TEST(SorelleFailures, TheStartUpRunsOnceWhileItsMessageBoxWaits) {
  SorelleUnderTest run(all_but("Tracol.dll"));
  ASSERT_TRUE(run.start());
  // The box of the missing library stays up for three ticks of the timer.
  ASSERT_TRUE(
      harness::pump_until([&] { return !harness::message_boxes_of(run.program().process()->id()).empty(); }, 5s));
  harness::pump_for(1600ms);
  EXPECT_EQ(harness::message_boxes_of(run.program().process()->id()).size(), 1u);
  ASSERT_TRUE(run.wait_for_startup());
  harness::pump_for(700ms);
  run.program().answer_boxes();
  const std::vector<RecordedBox> once{box("Tracol.dll manquante"), box("CopyBitmap non charg\xe9"
                                                                       "e")};
  EXPECT_EQ(run.program().boxes(), once) << harness::describe(run.program().boxes());
  EXPECT_TRUE(run.program().close_window());
}

TEST(SorelleFailures, EveryCopyOfAPictureIsDeleted) {
  // The Tracol stand-in counts the copies it makes and those still alive
  // when it is unloaded.
  SorelleUnderTest run(phototest::kAllLibraries, phototest::TracolAndBimara::StandIns);
  ASSERT_TRUE(run.start());
  ASSERT_TRUE(run.wait_for_startup());          // 2 copies: undo and working
  run.paint_click(100, 100);                    // 1: undo at the press
  run.paint_drag({150, 350}, {350, 350}, 10);   // 1
  harness::click_named(run.form(), "BitBtn6");  // 1
  harness::click_named(run.form(), "BitBtn7");  // 1
  run.paint_click(200, 200);                    // 1
  ASSERT_TRUE(run.zoom_shot([](const Shot& s) { return s.at(198, 198) == kPaint && s.at(250, 350) == kSkinBgr; }));
  harness::click_named(run.form(), "BitBtn8");  // 1: undo at the opening
  HWND tint = run.wait_for_tint_form();
  ASSERT_TRUE(tint);
  ASSERT_TRUE(run.wait_for_thumbnails(tint));  // 10 thumbnails
  harness::click_named(tint, "Image13");
  harness::press_key(harness::find_control(tint, "TrackBar1"), VK_RIGHT);  // 1: slot 2's thumbnail
  harness::pump_for(300ms);
  harness::click_named(tint, "BitBtn1");  // 2: undo and reset
  ASSERT_TRUE(harness::pump_until([&] { return !IsWindow(tint); }, 3s));
  harness::click_named(run.form(), "BitBtn2");
  ASSERT_TRUE(run.program().wait_for_end());
  EXPECT_EQ(run.program().workspace().read_text("work\\tracol-standin.log"), "made 21\r\nlive 0\r\n");
  EXPECT_TRUE(run.program().boxes().empty()) << harness::describe(run.program().boxes());
}

}  // namespace
