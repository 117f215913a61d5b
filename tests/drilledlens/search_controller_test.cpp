// The main form's search buttons over the fixture selection table: BSelect
// pressed from the keyboard opens the selection form over the photo, its
// OK leaves the hits and has the catalogue show its page; BPrecision steps
// the precision with its glyph and searches again.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/bmp_format.h"
#include "drilledlens/fitting_controller_win.h"
#include "drilledlens/main_form_win.h"
#include "drilledlens/search_controller_win.h"
#include "tests/drilledlens/module_forms.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/support/test_images.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/workspace.h"

namespace {

using namespace rudevitest;
using harness::RecordedBox;

constexpr testimg::Rgb kComposite = 0x806040;
constexpr testimg::Rgb kCleanFace = 0x405080;
// The precision glyph files, each of its own colour and size.
constexpr testimg::Rgb kGlyphColour[3] = {0x10C010, 0xC01010, 0x1010C0};  // precision6, 5, 4

class Search : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(workspace.write("fichier\\select.dbf", search_fixture_table()));
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(workspace.write("IMAGES\\precision" + std::to_string(6 - i) + ".bmp",
                                  bmp::write(testimg::filled(30 + i, 20, kGlyphColour[i]))));
    }
    rudevi::CallArguments args;
    args.mmPerPixel = 0.2f;  // 2 mm: 9 pixels
    module = make_module(args);
    module->state().catalogue.brandOffset = 8;
    ASSERT_TRUE(form.create_controls());
    form.image_principale.set_picture(harness::make_bitmap(testimg::filled(592, 496, kComposite)));
    form.image_temp_visage.set_picture(harness::make_bitmap(testimg::filled(592, 496, kCleanFace)));
    fitting = std::make_unique<rudevi::FittingController>(form, *module);
    search = std::make_unique<rudevi::SearchController>(form, *module, *fitting, [this](int shape) {
      std::lock_guard<std::mutex> lock(pages_mutex);
      pages.push_back(shape);
    });
    SetCursorPos(790, 590);
  }

  // Shows the main form on this thread while `drive` gets it on another.
  void run(const std::function<void(HWND main)>& drive) {
    drive_while([&] { form.show_modal(); },
                [&] {
                  HWND main = wait_for_window("FormeRudevi");
                  if (!main) {
                    ADD_FAILURE() << "no main form";
                    return;
                  }
                  drive(main);
                  PostMessageA(main, WM_CLOSE, 0, 0);
                  EXPECT_TRUE(wait_until_gone(main));
                });
  }

  // BSelect pressed from the keyboard: it lies right of the visible area.
  HWND open_selection(HWND main, harness::Where where = harness::Where::here()) {
    HARNESS_TRACE(where);
    if (!focus_by_tab(main, "BSelect", where)) return nullptr;
    harness::press_key(focused_on_thread_of(main), VK_SPACE);
    HWND selection = wait_for_window("Selection");
    EXPECT_TRUE(selection) << "no selection form";
    return selection;
  }

  // The code 102 with 9-pixel steps: the left mark at 300, the middle one
  // a step above it (291), the right one released at 312, which snaps to a
  // step below the left one (309), two below the middle one.
  void place_code_102(HWND selection) {
    HWND ip = harness::find_control(selection, "IP");
    click_control(selection, "BSourcils");
    for (POINT p : {POINT{300, 250}, POINT{201, 300}, POINT{300, 291}, POINT{399, 312}}) {
      harness::move_to(ip, p.x, p.y);
      harness::click_at(ip, p.x, p.y);
    }
    harness::wait_until([&] { return caption_of(selection, "Label1") == "102"; }, 5s, "the code 102");
  }

  // The colour of BPrecision's glyph.
  testimg::Rgb precision_glyph() const {
    const auto picture = harness::read_bitmap(form.b_precision.glyph());
    return picture ? testimg::rgb(picture->get(picture->width() / 2, picture->height() / 2)) : 0xFFFFFFFF;
  }

  harness::Workspace workspace;
  harness::MessageBoxRecorder boxes;
  std::unique_ptr<rudevi::Module> module;
  rudevi::MainForm form;
  std::unique_ptr<rudevi::FittingController> fitting;
  std::unique_ptr<rudevi::SearchController> search;
  // The shape numbers ShowLensPage was called with, on the dialog's thread.
  std::vector<int> pages_shown() {
    std::lock_guard<std::mutex> lock(pages_mutex);
    return pages;
  }

  std::mutex pages_mutex;
  std::vector<int> pages;
};

TEST_F(Search, ASelectionWithHitsFramesThemFromTheNextPage) {
  bool precision_before = true, precision_after = false;
  std::vector<std::string> hits_on_page;
  run([&](HWND main) {
    precision_before = IsWindowEnabled(harness::find_control(main, "BPrecision")) != FALSE;
    HWND selection = open_selection(main);
    ASSERT_TRUE(selection);
    place_code_102(selection);
    click_control(selection, "BOkLimites");
    EXPECT_TRUE(wait_until_gone(selection));
    harness::wait_until([&] { return !pages_shown().empty(); }, 5s, "the lens page shown");
    precision_after = IsWindowEnabled(harness::find_control(main, "BPrecision")) != FALSE;
  });
  EXPECT_FALSE(precision_before);
  EXPECT_TRUE(precision_after);
  EXPECT_EQ(module->state().search.criteria.EyebrowCode, 102);
  EXPECT_EQ(module->state().search.HitList, (std::vector<std::string>{"LENSA", "LENSB", "LENSG"}));
  EXPECT_EQ(module->state().search.highlightHits, 1);
  // BSelect's tag 0 less the brand offset.
  EXPECT_EQ(pages, (std::vector<int>{-8}));
  EXPECT_EQ(precision_glyph(), kGlyphColour[1]);
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

TEST_F(Search, ASelectionThatFindsNothingLeavesThePageAlone) {
  bool precision_after = false;
  run([&](HWND main) {
    HWND selection = open_selection(main);
    ASSERT_TRUE(selection);
    // No code and no sex: nothing can match.
    click_control(selection, "BOkLimites");
    EXPECT_TRUE(wait_until_gone(selection));
    harness::wait_until([&] { return IsWindowEnabled(harness::find_control(main, "BPrecision")) != FALSE; }, 5s,
                        "BPrecision enabled");
    precision_after = true;
  });
  EXPECT_TRUE(precision_after);
  EXPECT_TRUE(module->state().search.HitList.empty());
  EXPECT_EQ(module->state().search.highlightHits, 0);
  EXPECT_TRUE(pages.empty());
}

TEST_F(Search, BPrecisionStepsThePrecisionAndSearchesAgain) {
  struct Step {
    UINT down, up;
    int precision;
    testimg::Rgb glyph;
    std::vector<std::string> hits;
  };
  const Step steps[] = {
      {WM_RBUTTONDOWN, WM_RBUTTONUP, 1, kGlyphColour[0], {"LENSA"}},
      {WM_RBUTTONDOWN, WM_RBUTTONUP, 3, kGlyphColour[2], {"LENSA", "LENSB", "LENSD", "LENSG"}},
      {WM_LBUTTONDOWN, WM_LBUTTONUP, 1, kGlyphColour[0], {"LENSA"}},
      {WM_LBUTTONDOWN, WM_LBUTTONUP, 2, kGlyphColour[1], {"LENSA", "LENSB", "LENSG"}},
  };
  run([&](HWND main) {
    HWND selection = open_selection(main);
    ASSERT_TRUE(selection);
    place_code_102(selection);
    click_control(selection, "BOkLimites");
    EXPECT_TRUE(wait_until_gone(selection));
    HWND precision = harness::find_control(main, "BPrecision");
    // The page shown once the selection has closed.
    harness::wait_until([&] { return pages_shown().size() == 1; }, 5s, "the lens page shown");
    for (const Step& s : steps) {
      SCOPED_TRACE(s.precision);
      const std::size_t pages_before = pages_shown().size();
      PostMessageA(precision, s.down, s.down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(5, 5));
      PostMessageA(precision, s.up, 0, MAKELPARAM(5, 5));
      harness::wait_until([&] { return pages_shown().size() == pages_before + 1; }, 5s, "the page shown again");
      EXPECT_EQ(module->state().search.criteria.Precision, s.precision);
      EXPECT_EQ(module->state().search.HitList, s.hits);
      EXPECT_EQ(precision_glyph(), s.glyph);
    }
  });
  EXPECT_EQ(pages, (std::vector<int>{-8, -8, -8, -8, -8}));
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

}  // namespace
