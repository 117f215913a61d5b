// Sorelle's main window and zoom window as the optician uses them: started
// as the host starts it, the brush size changed with its buttons, discs
// painted on the zoomed eye with the mouse, undo and reset, the texts of
// the language letter, and every way the program ends.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/phototools/sorelle_under_test.h"
#include "tests/support/test_images.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/screenshot.h"

namespace {

using namespace std::chrono_literals;
using phototest::Placement;
using phototest::Shot;
using sorelletest::kInvertedSkin;
using sorelletest::kPaint;
using sorelletest::kSkinBgr;
using sorelletest::SorelleUnderTest;

bool at_is(const Shot& s, int x, int y, dib::Bgr c) { return s.at(x, y) == c; }

// The box of the pixels of that colour within the area; empty when none.
RECT extent_of(const Shot& s, dib::Bgr colour, RECT area) {
  RECT box{area.right, area.bottom, area.left - 1, area.top - 1};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (s.at(x, y) != colour) continue;
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  return box;
}

class Sorelle : public ::testing::Test {
 protected:
  SorelleUnderTest sorelle;

  void start_ready(const std::string& text = "37,162,292,a") {
    ASSERT_TRUE(sorelle.start(text)) << harness::describe(sorelle.program().boxes());
    ASSERT_TRUE(sorelle.wait_for_startup()) << harness::describe(sorelle.program().boxes());
  }
  void press(const char* name) { harness::click_named(sorelle.form(), name); }
  bool size_is(const std::string& text) {
    return harness::pump_until([&] { return sorelle.size_text() == text; }, 3s);
  }
  bool no_paint(const Shot& s) { return sorelletest::count_of(s, kPaint, {0, 0, 500, 500}) == 0; }
};

TEST_F(Sorelle, TheWindowsLieWhereTheHostExpectsThemAfterTheStartUp) {
  ASSERT_TRUE(sorelle.start("37,162,292,a"));
  // Before the start-up: the French text of the creation, no zoom window.
  EXPECT_EQ(sorelle.status_text(), " -> Remplissez la pupille \xe0 l'aide du pinceau");
  EXPECT_EQ(sorelle.size_text(), "30");
  ASSERT_TRUE(sorelle.wait_for_startup());
  EXPECT_EQ(phototest::client_placement_of(sorelle.form()), (Placement{0, 0, 800, 600}));
  struct Row {
    const char* name;
    Placement at;
  };
  const Row rows[] = {
      {"Panel1", {628, 0, 169, 181}},  {"Label1", {636, 16, 151, 16}},    {"Edit1", {687, 49, 49, 33}},
      {"BitBtn4", {639, 50, 49, 33}},  {"BitBtn3", {735, 50, 49, 33}},    {"BitBtn6", {639, 115, 65, 49}},
      {"BitBtn7", {719, 115, 65, 49}}, {"StatusBar1", {0, 568, 800, 32}}, {"Panel2", {628, 470, 169, 96}},
      {"BitBtn8", {634, 485, 75, 71}}, {"BitBtn2", {716, 485, 75, 71}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(phototest::placement_of(sorelle.control(r.name)), r.at);
  }
  // The zoom window shows the 500 x 500 eye one to one, its caption and
  // the texts in French.
  EXPECT_EQ(phototest::placement_of(sorelle.zoom()).left, 0);
  EXPECT_EQ(phototest::placement_of(sorelle.zoom()).top, 0);
  EXPECT_EQ(phototest::client_placement_of(sorelle.zoom()).width, 500);
  EXPECT_EQ(phototest::client_placement_of(sorelle.zoom()).height, 500);
  EXPECT_EQ(phototest::placement_of(sorelle.zoom_picture()), phototest::client_placement_of(sorelle.zoom()));
  EXPECT_EQ(harness::window_text(sorelle.zoom()), "Zoom sur l'oeil droit.");
  EXPECT_EQ(harness::window_text(sorelle.control("Label1")), "Epaisseur du pinceau.");
  EXPECT_EQ(sorelle.status_text(),
            " -> Remplissez l'espace d\xe9"
            "fini par la lentille \xe0 l'aide des pinceaux");
  for (const char* name : {"BitBtn6", "BitBtn7", "BitBtn8"}) EXPECT_TRUE(sorelle.enabled(name)) << name;

  // The colours: blue-grey behind the zoom window, the blue brush panel,
  // and the cleaned eye (no pure black or white left in it).
  auto shot = phototest::capture_when(sorelle.form(), [](const Shot& s) {
    return s.at(700, 300) == dib::Bgr{192, 128, 128};
  });
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->at(700, 8), (dib::Bgr{243, 148, 69}));
  EXPECT_EQ(shot->at(700, 474), (dib::Bgr{191, 128, 128}));
  auto eye = sorelle.zoom_shot([](const Shot& s) { return at_is(s, 10, 10, kSkinBgr); });
  ASSERT_TRUE(eye);
  EXPECT_EQ(eye->at(250, sorelletest::kBlackRow), (dib::Bgr{5, 5, 5}));
  EXPECT_EQ(eye->at(250, sorelletest::kWhiteRow), (dib::Bgr{247, 254, 254}));
  EXPECT_TRUE(harness::save_screenshot(sorelle.form(), "sorelle_main_window"));
  EXPECT_TRUE(sorelle.program().boxes().empty()) << harness::describe(sorelle.program().boxes());
  press("BitBtn2");
  ASSERT_TRUE(sorelle.program().wait_for_end());
  EXPECT_EQ(sorelle.program().process()->exit_code(), 0u);
}

TEST_F(Sorelle, TheTextsFollowTheLanguageLetter) {
  struct Row {
    const char* name;
    std::optional<std::string> clipboard;
    std::string status;
    std::string brush_title;
    std::string zoom_caption;
    std::vector<harness::RecordedBox> boxes;
  };
  const std::string creation = " -> Remplissez la pupille \xe0 l'aide du pinceau";
  const harness::RecordedBox no_text{"Impossible de charger les centres optiques...", ""};
  const Row rows[] = {
      {"English",
       "37,162,292,b",
       " -> Fill the space inside the frame by painting",
       "Brush thickness.",
       "Zoom on the right eye.",
       {}},
      {"German, as the host writes it",
       "37,162,292,c",
       " -> Den Raum in der Brille mit den Pniseldicke",
       "Pinseldicke.",
       "Zoom auf Auge rechts.",
       {}},
      {"Italian, what follows the letter ignored",
       "100,150,250,ex",
       " -> Riempire lo paziocontenuto dentro la lunetta con l'aiuto dei penneli",
       "Spessore del pennello.",
       "Zoom su occhio destro.",
       {}},
      {"another letter", "37,162,292,x", creation, "", "", {}},
      {"no text", std::nullopt, creation, "", "", {no_text}},
      {"a malformed text", "37;162;292;b", creation, "", "", {no_text}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SorelleUnderTest run;
    ASSERT_TRUE(run.start(r.clipboard));
    ASSERT_TRUE(run.wait_for_startup());
    EXPECT_EQ(run.status_text(), r.status);
    EXPECT_EQ(harness::window_text(run.control("Label1")), r.brush_title);
    EXPECT_EQ(harness::window_text(run.zoom()), r.zoom_caption);
    EXPECT_EQ(run.program().boxes(), r.boxes) << harness::describe(run.program().boxes());
    // The longest texts, for a look at how they fit.
    if (r.clipboard == std::optional<std::string>("100,150,250,ex")) {
      harness::pump_for(100ms);
      EXPECT_TRUE(harness::save_screenshot(run.form(), "sorelle_main_window_italian"));
    }
    EXPECT_TRUE(run.program().close_window());
  }
}

TEST_F(Sorelle, TheSizeButtonsStepOnceAClickWithinFiveToNinetyNine) {
  start_ready();
  press("BitBtn3");
  ASSERT_TRUE(size_is("31"));
  press("BitBtn4");
  press("BitBtn4");
  ASSERT_TRUE(size_is("29"));
  // A click paints nothing: the eye stays as it was.
  auto shot = sorelle.zoom_shot([](const Shot& s) { return at_is(s, 400, 400, kSkinBgr); });
  ASSERT_TRUE(shot);
  EXPECT_TRUE(no_paint(*shot));
}

TEST_F(Sorelle, HoldingASizeButtonStepsEveryTickAndTheReleaseOnceMore) {
  start_ready();
  HWND grow = sorelle.control("BitBtn3");
  PostMessageA(grow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 15));
  // Each tick previews the disc of the new size in the middle of the zoom
  // window, on the screen only: seen with the size it shows, between two
  // ticks.
  bool previewed = false;
  ASSERT_TRUE(harness::pump_until(
      [&] {
        const int before = std::atoi(sorelle.size_text().c_str());
        auto shot = harness::capture_window(sorelle.zoom_picture());
        const int after = std::atoi(sorelle.size_text().c_str());
        if (!shot || before != after || before <= 30) return false;
        const Shot s{std::move(*shot)};
        previewed = at_is(s, 250, 250, kInvertedSkin) && at_is(s, 250, 250 - before, kInvertedSkin) &&
                    at_is(s, 250, 250 - before - 1, kSkinBgr) && at_is(s, 250 + before - 1, 250, kInvertedSkin) &&
                    at_is(s, 250 + before, 250, kSkinBgr);
        return previewed;
      },
      3s));
  EXPECT_TRUE(previewed);
  // Ten ticks of 100 ms: 40; the release clicks once more.
  ASSERT_TRUE(size_is("40"));
  const auto seen = std::chrono::steady_clock::now();
  PostMessageA(grow, WM_LBUTTONUP, 0, MAKELPARAM(20, 15));
  ASSERT_LT(std::chrono::steady_clock::now() - seen, 50ms) << "the release came too late to count the ticks";
  ASSERT_TRUE(size_is("41"));
  harness::pump_for(400ms);
  EXPECT_EQ(sorelle.size_text(), "41") << "the repeat went on after the release";
  EXPECT_TRUE(harness::save_screenshot(sorelle.zoom(), "sorelle_zoom_size_preview"));

  // Shrink held down to the limit: 5, and no further, not even by the
  // click of the release.
  HWND shrink = sorelle.control("BitBtn4");
  PostMessageA(shrink, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 15));
  ASSERT_TRUE(harness::pump_until([&] { return sorelle.size_text() == "5"; }, 8s));
  harness::pump_for(300ms);
  PostMessageA(shrink, WM_LBUTTONUP, 0, MAKELPARAM(20, 15));
  harness::pump_for(200ms);
  EXPECT_EQ(sorelle.size_text(), "5");
}

TEST_F(Sorelle, AClickPaintsTheDiscTwoPixelsUpAndLeftOfThePointer) {
  start_ready();
  sorelle.paint_click(100, 100);
  auto shot = sorelle.zoom_shot([](const Shot& s) { return at_is(s, 98, 98, kPaint); });
  ASSERT_TRUE(shot) << "no disc painted";
  // Size 30: the box (68, 68) to (128, 128), right and bottom edges excluded.
  const RECT box = extent_of(*shot, kPaint, {0, 0, 500, 500});
  EXPECT_EQ(box.left, 68);
  EXPECT_EQ(box.top, 68);
  EXPECT_EQ(box.right, 128);
  EXPECT_EQ(box.bottom, 128);
}

TEST_F(Sorelle, ThePreviewFollowsThePointerWithoutPainting) {
  start_ready();
  // The pointer moved to p shows the disc there, inverted; moved again
  // (a move the system reports late may come between: the next one puts
  // the preview back under the pointer).
  auto preview_at = [&](int x, int y) {
    return phototest::capture_when(
        sorelle.zoom_picture(),
        [&](const Shot& s) {
          const RECT box = extent_of(s, kInvertedSkin, {0, 0, 500, 500});
          if (box.left == x - 30 && box.right == x + 30 && box.top == y - 30 && box.bottom == y + 30) return true;
          harness::move_to(sorelle.zoom_picture(), x, y);
          return false;
        },
        3s);
  };
  auto shot = preview_at(300, 300);
  ASSERT_TRUE(shot) << "no disc of 270 to 330 around the pointer";
  EXPECT_TRUE(no_paint(*shot));
  shot = preview_at(150, 150);
  ASSERT_TRUE(shot) << "the preview did not follow the pointer";
  EXPECT_EQ(shot->at(300, 300), kSkinBgr);
  EXPECT_TRUE(no_paint(*shot));
}

TEST_F(Sorelle, ADragPaintsAlongThePathAndUndoGoesBackToItsPress) {
  start_ready();
  sorelle.paint_click(100, 100);
  ASSERT_TRUE(sorelle.zoom_shot([](const Shot& s) { return at_is(s, 98, 98, kPaint); }));
  sorelle.paint_drag({150, 350}, {350, 350}, 20);
  auto dragged = sorelle.zoom_shot([](const Shot& s) { return at_is(s, 348, 348, kPaint); });
  ASSERT_TRUE(dragged);
  for (int x = 160; x <= 340; x += 20) EXPECT_EQ(dragged->at(x, 350), kPaint) << x;
  EXPECT_EQ(dragged->at(98, 98), kPaint);
  EXPECT_TRUE(harness::save_screenshot(sorelle.form(), "sorelle_painted"));

  // Undo: back to the press that began the drag, the click's disc stays.
  press("BitBtn6");
  auto undone = sorelle.zoom_shot([](const Shot& s) { return at_is(s, 250, 350, kSkinBgr); });
  ASSERT_TRUE(undone) << "the drag is still there after undo";
  EXPECT_EQ(undone->at(98, 98), kPaint);
  // A second undo changes nothing more.
  press("BitBtn6");
  harness::pump_for(200ms);
  undone = sorelle.zoom_shot([](const Shot& s) { return at_is(s, 250, 350, kSkinBgr); });
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->at(98, 98), kPaint);
  // Reset: the eye as loaded and cleaned.
  press("BitBtn7");
  auto reset = sorelle.zoom_shot([&](const Shot& s) { return no_paint(s); });
  ASSERT_TRUE(reset) << "paint left after reset";
  EXPECT_EQ(reset->at(250, sorelletest::kBlackRow), (dib::Bgr{5, 5, 5}));
}

TEST_F(Sorelle, TheZoomWindowsCloseBoxOnlyMinimisesIt) {
  start_ready();
  PostMessageA(sorelle.zoom(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(harness::pump_until([&] { return IsIconic(sorelle.zoom()) != FALSE; }, 3s));
  EXPECT_TRUE(sorelle.program().process()->running());
  EXPECT_TRUE(sorelle.zoom());
  press("BitBtn2");
  ASSERT_TRUE(sorelle.program().wait_for_end());
}

TEST_F(Sorelle, ClosingTheMainWindowEndsTheProgram) {
  start_ready();
  EXPECT_TRUE(sorelle.program().close_window());
  EXPECT_EQ(sorelle.program().process()->exit_code(), 0u);
}

TEST_F(Sorelle, AltF4OnTheMainWindowEndsTheProgram) {
  start_ready();
  PostMessageA(sorelle.form(), WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(sorelle.program().wait_for_end());
  EXPECT_EQ(sorelle.program().process()->exit_code(), 0u);
}

}  // namespace
