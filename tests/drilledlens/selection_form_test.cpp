// The selection form as the optician drives it: the eyebrow code placed on
// the photo with the mouse (guides, three marks, the snap and the code),
// the pointer hidden over the photo only, the sex boxes reached with Tab,
// OK running the search over the selection table, and every way of
// leaving without OK restoring the criteria.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drilledlens/selection_form_win.h"
#include "tests/drilledlens/module_forms.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/support/test_images.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/screenshot.h"
#include "tests/winharness/workspace.h"

namespace {

using namespace rudevitest;
using harness::RecordedBox;

constexpr testimg::Rgb kComposite = 0x806040;  // the photo with the lenses
constexpr testimg::Rgb kCleanFace = 0x405080;
constexpr dib::Bgr kWhite{255, 255, 255};

HCURSOR arrow() { return LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)); }

bool checked(HWND root, const char* name) {
  return SendMessageA(harness::find_control(root, name), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

class Selection : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(workspace.write("fichier\\select.dbf", search_fixture_table()));
    rudevi::CallArguments args;
    args.mmPerPixel = 0.25f;
    module = make_module(args);
    // 2 mm as 10 pixels, as in the worked examples.
    set_scale(10, 100);
    module->state().search.HitList = {"OLD"};
    SetCursorPos(790, 590);
  }
  void set_scale(int two, int twenty) {
    module->state().call.twoMmPx = two;
    module->state().call.twentyMmPx = twenty;
    module->state().call.fortyMmPx = 2 * twenty;
  }
  rudevi::SearchState& search() { return module->state().search; }

  // Makes the form over the two pictures and shows it on this thread while
  // `drive` gets it on another.
  void run(const std::function<void(HWND selection)>& drive) {
    win::Bitmap composite = harness::make_bitmap(testimg::filled(592, 496, kComposite));
    win::Bitmap clean = harness::make_bitmap(testimg::filled(592, 496, kCleanFace));
    auto form = std::make_unique<rudevi::SelectionForm>(*module, composite.get(), clean.get());
    ASSERT_TRUE(form->create_controls());
    drive_while([&] { form->show_modal(); },
                [&] {
                  HWND selection = wait_for_window("Selection");
                  if (!selection) {
                    ADD_FAILURE() << "no selection form";
                    return;
                  }
                  drive(selection);
                  if (!wait_until_gone(selection)) {
                    ADD_FAILURE() << "the selection form is still open";
                    PostMessageA(selection, WM_CLOSE, 0, 0);
                  }
                });
    form.reset();
    cursor_after_close = GetCursor();
  }

  // The screen under the form once the pixel at (x, y) has the colour;
  // `again` is done before each look (a move that a late move of the real
  // pointer may have overtaken).
  dib::PackedDib shot_when(HWND form, int x, int y, dib::Bgr colour, const std::function<void()>& again = {}) {
    std::optional<dib::PackedDib> shot;
    harness::pump_until(
        [&] {
          if (again) again();
          dialog_thread.call([&] { shot = harness::capture_window(form); });
          return shot && shot->get(x, shot->height() - 1 - y) == colour;
        },
        5s);
    return shot.value_or(testimg::filled(1, 1, 0));
  }
  static dib::Bgr at(const dib::PackedDib& shot, int x, int y) {
    return x < shot.width() && y < shot.height() ? shot.get(x, shot.height() - 1 - y) : dib::Bgr{1, 2, 3};
  }

  // The pointer over the photo at (x, y): the moves the system makes of the
  // real pointer (which the form itself moves) and the posted ones then
  // agree, whichever comes last.
  static void point_at(HWND ip, int x, int y, WPARAM buttons = 0) {
    POINT at{x, y};
    ClientToScreen(ip, &at);
    SetCursorPos(at.x, at.y);
    PostMessageA(ip, WM_MOUSEMOVE, buttons, MAKELPARAM(x, y));
  }
  // A release of the button over the photo, with the move that leads there.
  static void mark(HWND ip, int x, int y) {
    point_at(ip, x, y);
    harness::click_at(ip, x, y);
  }
  void wait_for_code(HWND form, const std::string& code, harness::Where where = harness::Where::here()) {
    harness::wait_until([&] { return caption_of(form, "Label1") == code; }, 5s, "Label1 " + code, where);
  }

  harness::Workspace workspace;
  harness::ThreadCall dialog_thread;
  harness::MessageBoxRecorder boxes;
  std::unique_ptr<rudevi::Module> module;
  HCURSOR cursor_after_close = nullptr;
};

TEST_F(Selection, TheMarksPlacedOnThePhotoGiveTheCodeThatOkSearchesWith) {
  POINT pointer{};
  HCURSOR hidden_over_photo = arrow(), beside_photo = nullptr, outside_drag = nullptr, after_code = nullptr;
  dib::PackedDib guides = testimg::filled(1, 1, 0), marks = testimg::filled(1, 1, 0);
  dib::PackedDib tick = testimg::filled(1, 1, 0);
  std::string code_before;
  run([&](HWND form) {
    HWND ip = harness::find_control(form, "IP");
    ASSERT_TRUE(ip);
    code_before = caption_of(form, "Label1");
    click_control(form, "BSourcils");
    // The pointer goes to the middle of the photo.
    harness::wait_until([&] { return GetCursorPos(&pointer) && pointer.x == 296 && pointer.y == 248; }, 5s,
                        "the pointer in the middle of the photo");

    // The guides follow the pointer over the clean face.
    guides = shot_when(form, 300, 100, kWhite, [&] { point_at(ip, 300, 250); });
    hidden_over_photo = cursor_over(dialog_thread, ip);
    beside_photo = cursor_over(dialog_thread, harness::find_control(form, "Label2"));

    harness::click_at(ip, 300, 250);  // the guides at 200, 300, 400
    mark(ip, 200, 300);               // left mark
    // The middle mark's tick follows the pointer, snapped: 286 shows at 290.
    tick = shot_when(form, 305, 290, kWhite, [&] { point_at(ip, 355, 286); });
    // A drag that leaves the photo shows the pointer again.
    PostMessageA(ip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(355, 286));
    point_at(ip, 700, 286, MK_LBUTTON);
    harness::pump_until([&] { return (outside_drag = cursor_over(dialog_thread, ip)) == arrow(); }, 5s);
    point_at(ip, 300, 286, MK_LBUTTON);
    PostMessageA(ip, WM_LBUTTONUP, 0, MAKELPARAM(300, 286));  // middle mark: 290
    mark(ip, 400, 312);                                       // right mark: 310
    wait_for_code(form, "102");
    after_code = cursor_over(dialog_thread, ip);
    marks = shot_when(form, 405, 310, kWhite);
    screenshot(dialog_thread, form, "rudevi_selection_placed");
    click_control(form, "BOkLimites");
  });
  EXPECT_EQ(code_before, "999");
  EXPECT_EQ(hidden_over_photo, nullptr);
  EXPECT_EQ(beside_photo, arrow());
  EXPECT_EQ(outside_drag, arrow());
  EXPECT_EQ(after_code, arrow());
  EXPECT_NE(cursor_after_close, nullptr);

  // Moving guides: three white lines from y 50 to 449 over the clean face.
  EXPECT_EQ(at(guides, 200, 100), kWhite);
  EXPECT_EQ(at(guides, 400, 449), kWhite);
  EXPECT_NE(at(guides, 400, 451), kWhite);
  EXPECT_EQ(at(guides, 250, 100), testimg::bgr(kCleanFace));
  EXPECT_EQ(at(tick, 295, 290), kWhite);
  EXPECT_NE(at(tick, 295, 286), kWhite);
  // The placed guides and ticks stay in the photo.
  EXPECT_EQ(at(marks, 300, 60), kWhite);
  EXPECT_EQ(at(marks, 195, 300), kWhite);
  EXPECT_EQ(at(marks, 305, 290), kWhite);
  EXPECT_EQ(at(marks, 395, 310), kWhite);
  EXPECT_NE(at(marks, 395, 312), kWhite);

  EXPECT_EQ(search().criteria.EyebrowCode, 102);
  EXPECT_EQ(module->state().placement.step, 4);
  // Precision 2: each digit within one of 1, 0, 2; the chain's brand, the
  // deleted record and the code that is no number do not count.
  EXPECT_EQ(search().HitList, (std::vector<std::string>{"LENSA", "LENSB", "LENSG"}));
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

TEST_F(Selection, APhotoOfMoreThanTwoMillimetresPerPixelStillGivesACode) {
  set_scale(0, 9);
  run([&](HWND form) {
    HWND ip = harness::find_control(form, "IP");
    click_control(form, "BSourcils");
    mark(ip, 300, 250);
    mark(ip, 291, 300);
    mark(ip, 300, 290);
    mark(ip, 309, 310);
    // One-pixel steps: the left mark lies 10 below the middle one, the right
    // 20; each digit stops at 9.
    wait_for_code(form, "909");
    click_control(form, "BOkLimites");
  });
  EXPECT_EQ(search().criteria.EyebrowCode, 909);
}

TEST_F(Selection, AnUnfinishedPlacementGoesOnInTheNextFormAndThePointerComesBack) {
  HCURSOR hidden = arrow();
  run([&](HWND form) {
    HWND ip = harness::find_control(form, "IP");
    click_control(form, "BSourcils");
    mark(ip, 300, 250);  // the guides
    mark(ip, 200, 300);  // the left mark
    point_at(ip, 300, 295);
    harness::wait_until(
        [&] {
          int step = 0;
          dialog_thread.call([&] { step = module->state().placement.step; });
          return step == 2;
        },
        5s, "two marks placed");
    hidden = cursor_over(dialog_thread, ip);
    // OK before the code: the code shown (999) is committed.
    click_control(form, "BOkLimites");
  });
  EXPECT_EQ(hidden, nullptr);
  EXPECT_NE(cursor_after_close, nullptr);
  EXPECT_EQ(search().criteria.EyebrowCode, 999);
  EXPECT_EQ(module->state().placement.step, 2);

  // The next form goes on with the middle and right marks.
  run([&](HWND form) {
    HWND ip = harness::find_control(form, "IP");
    mark(ip, 300, 286);  // 290
    mark(ip, 400, 312);  // 310
    wait_for_code(form, "102");
    click_control(form, "BOkLimites");
  });
  EXPECT_EQ(search().criteria.EyebrowCode, 102);
}

TEST_F(Selection, TheSexBoxesAreReachedWithTabAndOkCommitsTheirWords) {
  search().criteria.SexCode = 1;
  search().criteria.SexText = "FEMME";
  bool femme = false, homme = true;
  std::string code;
  run([&](HWND form) {
    femme = checked(form, "cbFemme");
    homme = checked(form, "cbHomme");
    ASSERT_TRUE(focus_by_tab(form, "cbHomme"));
    harness::press_key(focused_on_thread_of(form), VK_SPACE);
    harness::wait_until([&] { return checked(form, "cbHomme"); }, 5s, "cbHomme ticked");
    screenshot(dialog_thread, form, "rudevi_selection_form");
    code = caption_of(form, "Label1");
    click_control(form, "BOkLimites");
  });
  EXPECT_TRUE(femme);
  EXPECT_FALSE(homme);
  EXPECT_EQ(code, "999");
  EXPECT_EQ(search().criteria.SexCode, 6);
  EXPECT_EQ(search().criteria.SexText, "HOMMEFEMME");
  EXPECT_EQ(search().criteria.EyebrowCode, 999);
  // No code: the sex alone selects, whatever the code text.
  EXPECT_EQ(search().HitList, (std::vector<std::string>{"LENSA", "LENSB", "LENSE", "LENSG"}));
}

TEST_F(Selection, AConfirmedCancelRestoresTheCriteria) {
  search().criteria.SexCode = 1;
  search().criteria.SexText = "FEMME";
  search().criteria.EyebrowCode = 230;
  run([&](HWND form) {
    ASSERT_TRUE(focus_by_tab(form, "cbHomme"));
    harness::press_key(focused_on_thread_of(form), VK_SPACE);
    harness::wait_until([&] { return checked(form, "cbHomme"); }, 5s, "cbHomme ticked");
    click_control(form, "BExitLimites");
    HWND exit = wait_for_window("Exit");
    ASSERT_TRUE(exit);
    click_control(exit, "BitBtn2");  // stay
    EXPECT_TRUE(wait_until_gone(exit));
    harness::pump_for(200ms);
    EXPECT_TRUE(IsWindowVisible(form));
    EXPECT_EQ(module->state().search.criteria.SexCode, 6);
    // Escape is the cancel button too.
    harness::press_key(form, VK_ESCAPE);
    exit = wait_for_window("Exit");
    ASSERT_TRUE(exit);
    click_control(exit, "BitBtn1");  // leave
  });
  EXPECT_EQ(search().criteria.SexCode, 1);
  EXPECT_EQ(search().criteria.SexText, "FEMME");
  EXPECT_EQ(search().criteria.EyebrowCode, 230);
  EXPECT_EQ(search().HitList, (std::vector<std::string>{"OLD"}));
}

TEST_F(Selection, ClosedWithAltF4TheFormCommitsNothing) {
  search().criteria.SexCode = 2;
  search().criteria.SexText = "HOMME";
  run([&](HWND form) {
    ASSERT_TRUE(focus_by_tab(form, "cbMixte"));
    harness::press_key(focused_on_thread_of(form), VK_SPACE);
    harness::wait_until([&] { return checked(form, "cbMixte"); }, 5s, "cbMixte ticked");
    PostMessageA(form, WM_SYSKEYDOWN, VK_F4, 0x20000001);
  });
  EXPECT_EQ(search().criteria.SexCode, 2);
  EXPECT_EQ(search().criteria.SexText, "HOMME");
  EXPECT_EQ(search().HitList, (std::vector<std::string>{"OLD"}));
}

TEST_F(Selection, AnAltRightPressOnThePhotoShowsSelection) {
  run([&](HWND form) {
    HWND ip = harness::find_control(form, "IP");
    // A plain right press does nothing.
    PostMessageA(ip, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 50));
    PostMessageA(ip, WM_RBUTTONUP, 0, MAKELPARAM(50, 50));
    harness::pump_for(300ms);
    EXPECT_TRUE(boxes.boxes().empty());
    dialog_thread.call([] {
      BYTE keys[256] = {};
      GetKeyboardState(keys);
      keys[VK_MENU] = 0x80;
      SetKeyboardState(keys);
    });
    PostMessageA(ip, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 50));
    PostMessageA(ip, WM_RBUTTONUP, 0, MAKELPARAM(50, 50));
    harness::wait_until([&] { return !boxes.boxes().empty(); }, 5s, "the box");
    dialog_thread.call([] {
      BYTE keys[256] = {};
      GetKeyboardState(keys);
      keys[VK_MENU] = 0;
      SetKeyboardState(keys);
    });
    click_control(form, "BOkLimites");
  });
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{{"SELECTION", ""}}));
}

TEST_F(Selection, AMissingTableIsReportedOnceAndFindsNothing) {
  ASSERT_TRUE(DeleteFileA(workspace.path("fichier\\select.dbf").c_str()));
  search().criteria.SexCode = 1;
  run([&](HWND form) { click_control(form, "BOkLimites"); });
  EXPECT_EQ(boxes.boxes(),
            (std::vector<RecordedBox>{{"Table de s\xe9lection introuvable : ..\\fichier\\select.dbf", ""}}));
  EXPECT_TRUE(search().HitList.empty());
}

TEST_F(Selection, TheCaptionsFollowTheLanguage) {
  struct Row {
    int language;
    const char* sourcils;
    const char* femme;
    const char* homme;
    const char* mixte;
    const char* box;
    const char* placement;
  };
  const Row rows[] = {
      {0, "Sourcils", "Femme", "Homme", "Mixte", "Forme Sourcils", "PLacement du curseur"},
      {3, "Sopraciglia", "Signora", "Signore", "Mixte", "Forme di sopraciglia", "Plazzare il cursore"},
      {4, "Wenkbrauw", "Vrouw", "Man", "Unisex", "Wenkbrauw form", "Cursorplaats"},
      {7, "Sourcils", "Femme", "Homme", "Mixte", "Forme de sourcils", "Placement du curseur"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.language);
    module->state().call.languageIndex = r.language;
    win::Bitmap picture = harness::make_bitmap(testimg::filled(592, 496, kComposite));
    rudevi::SelectionForm form(*module, picture.get(), picture.get());
    ASSERT_TRUE(form.create_controls());
    EXPECT_EQ(form.b_sourcils.caption(), r.sourcils);
    EXPECT_EQ(form.cb_femme.caption(), r.femme);
    EXPECT_EQ(form.cb_homme.caption(), r.homme);
    EXPECT_EQ(form.cb_mixte.caption(), r.mixte);
    EXPECT_EQ(form.gb_forme_sourcils.caption(), r.box);
    EXPECT_EQ(form.bit_btn2.caption(), r.placement);
    EXPECT_EQ(form.b_visage.caption(), "Visage");
  }
}

}  // namespace
