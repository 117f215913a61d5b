// Rudevi.dll as the host sees it: the main form's start-up (catalogue,
// photo), its controls, the quit confirmation in each language, and the
// answer on the clipboard whichever way the optician leaves.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "common/bmp_format.h"
#include "common/win/clipboard.h"
#include "common/win/handles.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/support/test_images.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/foreign.h"
#include "tests/winharness/library_under_test.h"
#include "tests/winharness/screenshot.h"
#include "tests/winharness/thread_call.h"

namespace {

using namespace rudevitest;
using harness::find_control;
using harness::RecordedBox;

// The photo's fill colour as a pixel; the tests expect it to be unchanged by the cleaning, both on
// screen and in the saved file.
constexpr dib::Bgr kPhotoBgr{0x80, 0x60, 0x40};

// A control's place in its form's client area.
RECT place_in(HWND form, const std::string& name, harness::Where where) {
  // Stays all zero when the control is not found, so expect_place then fails on every edge unless
  // the expected place is also zero.
  RECT r{};
  HWND control = harness::named_control(form, name, where);
  if (!control) return r;
  GetWindowRect(control, &r);
  // The RECT is read as two POINTs, top-left and bottom-right, and both are turned from screen
  // coordinates into the form's client coordinates.
  MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Checks each edge on its own line so that a failure shows which edge is wrong, tagged with the
// control's name.
void expect_place(HWND form, const std::string& name, const RECT& expected,
                  harness::Where where = harness::Where::here()) {
  HARNESS_TRACE(where);
  const RECT p = place_in(form, name, where);
  EXPECT_EQ(p.left, expected.left) << name;
  EXPECT_EQ(p.top, expected.top) << name;
  EXPECT_EQ(p.right, expected.right) << name;
  EXPECT_EQ(p.bottom, expected.bottom) << name;
}

// A control that cannot be found counts as hidden, so a misspelt name passes any row that expects
// false.
bool is_visible(HWND form, const std::string& name, harness::Where where = harness::Where::here()) {
  HWND control = harness::named_control(form, name, where);
  return control && IsWindowVisible(control);
}

// As with is_visible, a control that cannot be found counts as disabled.
bool is_enabled(HWND form, const std::string& name, harness::Where where = harness::Where::here()) {
  HWND control = harness::named_control(form, name, where);
  return control && IsWindowEnabled(control);
}

// The screen under a window; rows from the top.
struct Shot {
  dib::PackedDib picture = testimg::filled(1, 1, 0);
  // Packed DIB rows are stored bottom-up, so y is flipped: in the 496-row photo, y 20 reads stored
  // row 475. This is the 495 - 20 used when the saved file is checked.
  dib::Bgr at(int x, int y) const { return picture.get(x, picture.height() - 1 - y); }
};

// Returns the plain file names in dir, skipping folders such as . and .., or an empty list when
// the folder cannot be opened.
std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((dir + "\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return names;
}

class Rudevi : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ten brands, more than the eight brand buttons of page 1.
    ASSERT_TRUE(workspace.write("work\\verresqmx.ini", catalogue_text({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
    ASSERT_TRUE(workspace.write("IMAGES\\PHOTO.BMP", bmp::write(marked_photo())));
    // The Omnexa stand-in records its calls when this file exists.
    ASSERT_TRUE(workspace.write("work\\omnexa.log", std::string()));
    // Away from the photo: the moves the system sends when a window appears
    // under the pointer then reach no handler of the photo.
    SetCursorPos(790, 300);
  }

  // The screen under the window once `ready` holds for it (or after 5 s).
  // Read on the dialog's own thread, between its messages: two threads of
  // one process reading the screen and painting can deadlock under Wine.
  Shot shot_when(HWND window, const std::function<bool(const Shot&)>& ready) {
    // If `ready` never holds within 5 s, this last capture is still returned, and the caller's
    // checks on it then fail.
    Shot shot;
    harness::pump_until(
        [&] {
          std::optional<dib::PackedDib> picture;
          // A capture can fail while the window is not yet drawable; pump_until then simply tries
          // again.
          dialog_thread.call([&] { picture = harness::capture_window(window); });
          if (!picture) return false;
          shot.picture = std::move(*picture);
          return ready(shot);
        },
        5s);
    return shot;
  }
  void screenshot(HWND window, const char* name) {
    // Saved on the dialog's thread for the same reason as the captures in shot_when.
    dialog_thread.call([&] { EXPECT_TRUE(harness::save_screenshot(window, name)); });
  }

  // "?" when the log cannot be read, so an equality check with "" fails instead of passing on a
  // missing log.
  std::string omnexa_log() const { return workspace.read_text("work\\omnexa.log").value_or("?"); }
  std::vector<std::uint8_t> photo_file() const {
    return workspace.read("IMAGES\\PHOTO.BMP").value_or(std::vector<std::uint8_t>());
  }

  harness::Workspace workspace;
  harness::ThreadCall dialog_thread;  // the test's thread, where the dialog runs
};

TEST_F(Rudevi, StartsWithTheBrandsAndTheCleanedPhotoAndLeavesAnnule) {
  // A different text is placed on the clipboard first, so the final "annule" can only come from
  // the module.
  ASSERT_TRUE(clip::write_text(nullptr, "ancien"));
  bool libraries_loaded_during = false;
  std::string quit_message;
  const Outcome out = call_rudevi({}, [&](HWND form) {
    // Checked while the form is open, so that out.librariesFreedOnReturn later shows the module
    // unloaded them itself.
    libraries_loaded_during =
        GetModuleHandleA("Omnexa.dll") && GetModuleHandleA("filter.dll") && GetModuleHandleA("Tracol.dll");
    // Brands 1 to 5 and 7 on page 1; 6 and 8 are never read.
    const char* brands[] = {"Marque 1", "Marque 2", "Marque 3", "Marque 4", "Marque 5", "", "Marque 7", ""};
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(caption_of(form, "SpeedButton" + std::to_string(i + 1)), brands[i]) << i;
    }
    // The cleaned photo on screen: black became 5,5,5.
    const Shot shot = shot_when(form, [](const Shot& s) { return s.at(100, 100) == kPhotoBgr; });
    EXPECT_EQ(shot.at(100, 100), kPhotoBgr);
    // The marked photo's black pixel at 10, 495 - 20 in storage is row 20 counted from the top on
    // screen.
    EXPECT_EQ(shot.at(10, 20), (dib::Bgr{5, 5, 5}));
    screenshot(form, "rudevi_main_form");

    click_control(form, "BQuitter");
    HWND exit = wait_for_window("Exit");
    ASSERT_TRUE(exit);
    quit_message = caption_of(exit, "Label1");
    // Painted once the message's background shows.
    const dib::Bgr menu_bgr = harness::bgr(GetSysColor(COLOR_MENU));
    shot_when(exit, [&](const Shot& s) { return s.at(12, 7) == menu_bgr; });
    screenshot(exit, "rudevi_quit_confirmation");
    // BitBtn1 is the leave button, the same one quit_and_confirm clicks.
    click_control(exit, "BitBtn1");
  });
  ASSERT_TRUE(out.libraryLoaded);
  EXPECT_TRUE(out.formShown);
  EXPECT_TRUE(libraries_loaded_during);
  EXPECT_TRUE(out.librariesFreedOnReturn);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  EXPECT_EQ(quit_message, "Si vous quittez maintenant, vous perdrez toutes les informations.");
  EXPECT_EQ(clip::read_text(nullptr), "annule");

  // The photo file was replaced by its cleaned copy, through a temporary
  // file that is gone.
  auto saved = bmp::read(photo_file());
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->width(), 592);
  // Rows are stored bottom-up, so 495 - 20 is the black pixel drawn at row 20; after cleaning it
  // is 5,5,5.
  EXPECT_EQ(saved->get(10, 495 - 20), (dib::Bgr{5, 5, 5}));
  // The white marked pixel at row 40 comes back as 247,254,254 after cleaning.
  EXPECT_EQ(saved->get(30, 495 - 40), (dib::Bgr{247, 254, 254}));
  EXPECT_EQ(saved->get(300, 200), kPhotoBgr);
  // Only PHOTO.BMP is left in IMAGES, so the temporary copy was removed after it replaced the
  // photo.
  EXPECT_EQ(files_in(workspace.images()).size(), 1u);
  const std::string log = omnexa_log();
  EXPECT_NE(log.find("Load ..\\IMAGES\\nez.bmp\r\nLoad ..\\IMAGES\\PHOTO.BMP\r\nSave ..\\images\\photo.bmp.~"),
            std::string::npos)
      << log;
}

TEST_F(Rudevi, EveryControlIsAtItsPlaceInItsStartingState) {
  struct Row {
    const char* name;
    RECT place;
    bool visible;
    bool enabled;
  };
  // Places are in the form's client coordinates. BSelect, BPrecision and Button1 lie right of the
  // 800-wide client area, and BDecalDroite and BDecalGauche lie below its 600-pixel height.
  const Row rows[] = {
      {"ImagePrincipale", {0, 0, 592, 496}, true, true},
      {"ImageDialogue", {605, 0, 795, 457}, false, true},
      {"SpeedButton1", {6, 504, 127, 545}, true, true},
      {"SpeedButton2", {6, 552, 127, 593}, true, true},
      {"SpeedButton3", {134, 504, 255, 545}, true, true},
      {"SpeedButton4", {134, 552, 255, 593}, true, true},
      {"SpeedButton5", {262, 504, 383, 545}, true, true},
      {"SpeedButton6", {262, 552, 383, 593}, true, true},
      {"SpeedButton7", {390, 504, 511, 545}, true, true},
      {"SpeedButton8", {390, 552, 511, 593}, true, true},
      {"BZuveva", {537, 504, 601, 593}, true, false},
      {"BDecalDroite", {571, 608, 588, 649}, true, true},
      {"BDecalGauche", {595, 608, 612, 649}, true, false},
      {"Image1", {624, 52, 777, 125}, true, false},
      {"Image2", {624, 132, 777, 205}, true, false},
      {"Image3", {624, 212, 777, 285}, true, false},
      {"Image4", {624, 292, 777, 365}, true, false},
      {"GBPlusMoins", {617, 366, 786, 455}, true, true},
      {"LPage", {626, 379, 778, 407}, true, true},
      {"BMoins", {625, 414, 698, 449}, true, false},
      {"BPlus", {705, 414, 778, 449}, true, false},
      {"BModeModif", {624, 3, 777, 48}, true, true},
      {"BDeplaceHaut", {672, 15, 729, 48}, false, true},
      {"BDeplaceGauche", {616, 55, 673, 88}, false, true},
      {"BDeplaceDroite", {728, 55, 785, 88}, false, true},
      {"BDeplaceBas", {672, 95, 729, 128}, false, true},
      {"BEcartMoins", {616, 140, 673, 173}, false, true},
      {"ImageEcart", {672, 140, 729, 173}, false, true},
      {"BEcartPlus", {728, 140, 785, 173}, false, true},
      {"BHauteurMoins", {616, 180, 673, 213}, false, true},
      {"ImageHauteur", {672, 180, 729, 213}, false, true},
      {"BHauteurPlus", {728, 180, 785, 213}, false, true},
      {"BZoomMoins", {616, 220, 673, 253}, false, true},
      {"ImageZoom", {672, 220, 729, 253}, false, true},
      {"BZoomPlus", {728, 220, 785, 253}, false, true},
      {"BReset", {680, 56, 721, 87}, false, true},
      {"BRetourChoix", {640, 394, 761, 443}, false, true},
      {"LabelZuveva", {594, 476, 792, 496}, false, true},
      {"PLim", {612, 475, 789, 517}, true, true},
      {"BLimites", {616, 479, 697, 512}, true, true},
      {"BAfficher", {704, 479, 785, 512}, true, false},
      {"BPhoto1", {640, 264, 697, 321}, false, true},
      {"BPhoto2", {704, 264, 761, 321}, false, true},
      {"BPhoto3", {640, 328, 697, 385}, false, true},
      {"BPhoto4", {704, 328, 761, 385}, false, true},
      {"BVisu", {704, 534, 775, 589}, true, false},
      {"BQuitter", {624, 534, 695, 589}, true, true},
      {"BSelect", {880, 262, 961, 295}, true, true},
      {"BPrecision", {880, 297, 961, 330}, true, false},
      {"Button1", {840, 563, 857, 580}, false, true},
      {"ImageTempVisage", {0, 0, 592, 496}, false, true},
      {"ImageVerreGaucheStretche", {0, 0, 500, 500}, false, true},
      {"ImageVerreDroitStretche", {0, 0, 500, 500}, false, true},
  };
  const Outcome out = call_rudevi({}, [&](HWND form) {
    RECT client{};
    GetClientRect(form, &client);
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 600);
    for (const Row& r : rows) {
      SCOPED_TRACE(r.name);
      expect_place(form, r.name, r.place);
      EXPECT_EQ(is_visible(form, r.name), r.visible);
      EXPECT_EQ(is_enabled(form, r.name), r.enabled);
    }
    // Working images that must stay hidden whatever the layout.
    for (const char* work : {"ImageVerreGauche", "ImageVerreDroit", "Verresd", "Verresg", "IGaucheMasque",
                             "IDroiteMasque", "ImageMasque", "ImageNez", "Vide"}) {
      EXPECT_FALSE(is_visible(form, work)) << work;
    }
    EXPECT_EQ(caption_of(form, "LPage"), "");
    // The page label is white, inside the group box's own colour.
    const dib::Bgr white{255, 255, 255};
    // Pixel 700,393 lies inside LPage (626..778, 379..407); the empty label paints it white.
    const Shot shot = shot_when(form, [&](const Shot& s) { return s.at(700, 393) == white; });
    EXPECT_EQ(shot.at(700, 393), white);
    EXPECT_EQ(caption_of(form, "Button1"), "V");
    EXPECT_EQ(caption_of(form, "BPrecision"), "");
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.formShown);
}

TEST_F(Rudevi, TabReachesTheUsableButtonsAndTheBrandPageButtonBelowTheVisibleArea) {
  std::set<std::string> reached;
  call_rudevi({}, [&](HWND form) {
    HWND focus = nullptr;
    // GetFocus answers only for the calling thread's input state, so it is asked on the dialog's
    // thread and not on the driver thread.
    auto focused = [&] {
      HWND f = nullptr;
      dialog_thread.call([&] { f = GetFocus(); });
      return f;
    };
    for (int i = 0; i < 40; ++i) {
      const HWND before = focused();
      // Tab goes to the focused control, or to the form when nothing has focus yet.
      harness::press_key(before ? before : form, VK_TAB);
      // Waits up to 2 s for the focus to move. If it does not move, the same name is inserted
      // again, which the set ignores.
      harness::pump_until([&] { return (focus = focused()) != before; }, 2s);
      if (focus) reached.insert(harness::control_name(focus));
    }
    quit_and_confirm(form);
  });
  // BDecalDroite is reached although it lies below the client area, and BSelect although it lies
  // to its right.
  for (const char* usable : {"BDecalDroite", "BModeModif", "BLimites", "BQuitter", "BSelect"}) {
    EXPECT_EQ(reached.count(usable), 1u) << usable;
  }
  // Disabled or hidden: never focused.
  for (const char* other : {"BDecalGauche", "BZuveva", "BAfficher", "BMoins", "BVisu", "Button1", "BPhoto1",
                            "BDeplaceHaut", "BRetourChoix"}) {
    EXPECT_EQ(reached.count(other), 0u) << other;
  }
}

TEST_F(Rudevi, TheLanguageSetsThreeCaptionsAndTheQuitMessage) {
  struct Row {
    int index;
    const char* select;
    const char* limits;
    const char* show;
    const char* message;
  };
  const char* kEnglish = "Quit now and lose all the informations.";
  // Index 0 gives the French message and index 1 the English one, both with French captions.
  // Indexes 5 and -1 give unaccented captions and the English message.
  const Row rows[] = {
      {0, "S\xe9lection", "Limites", "Afficher", "Si vous quittez maintenant, vous perdrez toutes les informations."},
      {1, "S\xe9lection", "Limites", "Afficher", kEnglish},
      {2, "S\xe9lection", "Limites", "Afficher", "Wenn Sie jetzt verlassen gehen alle Infos verloren"},
      {3, "Selezionare", "Delimitare", "Schermo", "Se chiudete ora, perderete tutte le informazioni"},
      {4, "Keuze", "Limieten", "Afbeelden", "Als u nu afsluit, verliest u alle gegevens"},
      {5, "Selection", "Limites", "Afficher", kEnglish},
      {-1, "Selection", "Limites", "Afficher", kEnglish},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    // Only the language changes; every other field keeps Call's default.
    Call call;
    call.languageIndex = r.index;
    std::string select, limits, show, message;
    const Outcome out = call_rudevi(call, [&](HWND form) {
      select = caption_of(form, "BSelect");
      limits = caption_of(form, "BLimites");
      show = caption_of(form, "BAfficher");
      message = quit_and_confirm(form);
    });
    EXPECT_TRUE(out.formShown);
    EXPECT_EQ(select, r.select);
    EXPECT_EQ(limits, r.limits);
    EXPECT_EQ(show, r.show);
    EXPECT_EQ(message, r.message);
    EXPECT_EQ(clip::read_text(nullptr), "annule");
  }
}

TEST_F(Rudevi, StayingKeepsTheClipboardAndTheLibraries) {
  ASSERT_TRUE(clip::write_text(nullptr, "technique,0,0,"));
  std::optional<std::string> during;
  bool form_still_there = false;
  bool libraries_still_loaded = false;
  const Outcome out = call_rudevi({}, [&](HWND form) {
    click_control(form, "BQuitter");
    HWND exit = wait_for_window("Exit");
    ASSERT_TRUE(exit);
    // BitBtn2 is the stay button.
    click_control(exit, "BitBtn2");
    ASSERT_TRUE(wait_until_gone(exit));
    // Gives the module time to act on the stay before the form, clipboard and libraries are
    // checked.
    harness::pump_for(200ms);
    form_still_there = IsWindowVisible(form) && IsWindowEnabled(form);
    during = clip::read_text(nullptr);
    // Only Omnexa.dll and filter.dll are checked here.
    libraries_still_loaded = GetModuleHandleA("Omnexa.dll") && GetModuleHandleA("filter.dll");
    // A second quit, confirmed this time.
    quit_and_confirm(form);
  });
  EXPECT_TRUE(form_still_there);
  EXPECT_EQ(during, "technique,0,0,");
  EXPECT_TRUE(libraries_still_loaded);
  EXPECT_TRUE(out.librariesFreedOnReturn);
  EXPECT_EQ(clip::read_text(nullptr), "annule");
}

TEST_F(Rudevi, EveryOtherWayOfClosingAlsoLeavesAnnule) {
  struct Row {
    const char* name;
    std::function<void(HWND form)> close;
  };
  const Row rows[] = {
      {"Escape", [](HWND form) { harness::press_key(form, VK_ESCAPE); }},
      {"Escape with a button focused",
       [](HWND form) {
         HWND quit = find_control(form, "BQuitter");
         // A press gives the button the focus; the release outside it is
         // no click.
         PostMessageA(quit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
         PostMessageA(quit, WM_LBUTTONUP, 0, MAKELPARAM(500, 500));
         harness::press_key(quit, VK_ESCAPE);
       }},
      {"Alt+F4", [](HWND form) { PostMessageA(form, WM_SYSKEYDOWN, VK_F4, 0x20000001); }},
      {"closing message", [](HWND form) { PostMessageA(form, WM_CLOSE, 0, 0); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(clip::write_text(nullptr, "menu"));
    // The row's close function is the whole drive, and no confirmation is clicked. call_entry then
    // needs the form gone, so each of these ways must close it directly.
    const Outcome out = call_rudevi({}, r.close);
    EXPECT_TRUE(out.formShown);
    EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
    EXPECT_TRUE(out.librariesFreedOnReturn);
    EXPECT_EQ(clip::read_text(nullptr), "annule");
  }
}

TEST_F(Rudevi, AScaleThatIsNotAPositiveNumberShowsAMessageAndLeavesAnnule) {
  const auto photo_before = photo_file();
  const float kInf = std::numeric_limits<float>::infinity();
  // Zero, negative, infinite, NaN, and a positive value too small to use must all be refused.
  const float scales[] = {0.0f, -0.25f, kInf, std::numeric_limits<float>::quiet_NaN(), 1e-9f};
  for (float scale : scales) {
    SCOPED_TRACE(scale);
    ASSERT_TRUE(clip::write_text(nullptr, "menu"));
    Call call;
    call.mmPerPixel = scale;
    // Runs only if the form appears, which should never happen here; the test then fails and
    // closes it.
    const Outcome out = call_rudevi(call, [](HWND form) {
      ADD_FAILURE() << "the dialog opened";
      PostMessageA(form, WM_CLOSE, 0, 0);
    });
    EXPECT_FALSE(out.formShown);
    // Exactly one message box is expected, with this text and an empty title.
    EXPECT_EQ(out.boxes,
              (std::vector<RecordedBox>{{"Echelle de la photo incorrecte : le module ne peut pas s'ouvrir.", ""}}));
    EXPECT_TRUE(out.librariesFreedOnReturn);
    EXPECT_EQ(clip::read_text(nullptr), "annule");
  }
  EXPECT_EQ(photo_file(), photo_before);
  EXPECT_EQ(omnexa_log(), "");
}

TEST_F(Rudevi, APhotoThatCannotBeReadIsLeftAsItIs) {
  struct Row {
    const char* name;
    std::optional<std::string> bytes;  // none: no file
  };
  const Row rows[] = {{"missing", std::nullopt}, {"not a picture", std::string("BM not really a bitmap")}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each round starts without a photo, and then writes the broken bytes if the row has any.
    DeleteFileA(workspace.path("IMAGES\\PHOTO.BMP").c_str());
    if (r.bytes) {
      ASSERT_TRUE(workspace.write("IMAGES\\PHOTO.BMP", *r.bytes));
    }
    // The log is emptied each round so that the Save check sees only this round.
    ASSERT_TRUE(workspace.write("work\\omnexa.log", std::string()));
    const Outcome out = call_rudevi({}, [](HWND form) { quit_and_confirm(form); });
    EXPECT_TRUE(out.formShown);
    EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
    // read_text gives nullopt for a missing file, matching the "missing" row's bytes.
    EXPECT_EQ(workspace.read_text("IMAGES\\PHOTO.BMP"), r.bytes);
    EXPECT_EQ(files_in(workspace.images()).size(), r.bytes ? 1u : 0u);
    EXPECT_EQ(omnexa_log().find("Save"), std::string::npos) << omnexa_log();
    EXPECT_EQ(clip::read_text(nullptr), "annule");
  }
}

TEST_F(Rudevi, TheChainShopFlagChoosesTheCatalogueAndTheMemorisations) {
  // Chain-shop mode reads verres.ini with "Chaine" names; the fixture's verresqmx.ini has "Marque"
  // names.
  ASSERT_TRUE(workspace.write("work\\verres.ini", catalogue_text({1, 2, 3, 4, 5, 6, 7, 8}, "Chaine ")));
  struct Row {
    int flag;
    const char* first_brand;
    RECT photo1;
    bool others_visible;  // BPhoto2 to 4 are hidden at the start anyway
    bool visu_visible;
  };
  // Flag 257 & 0xFF is 1, which selects chain-shop mode; 256 & 0xFF is 0, which selects the normal
  // mode.
  const Row rows[] = {
      {1, "Chaine 1", {640, 264, 761, 385}, false, false},
      {257, "Chaine 1", {640, 264, 761, 385}, false, false},
      {256, "Marque 1", {640, 264, 697, 321}, false, true},  // only the low byte counts
      {0, "Marque 1", {640, 264, 697, 321}, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.flag);
    Call call;
    call.chainShopFlag = r.flag;
    const Outcome out = call_rudevi(call, [&](HWND form) {
      // The limits dialog must be closed first, or the form's controls cannot be checked.
      if (r.flag & 0xFF) {
        // In chain-shop mode the limits dialog opens over the form at once.
        leave_limits_dialog();
      }
      EXPECT_EQ(caption_of(form, "SpeedButton1"), r.first_brand);
      // In chain-shop mode BPhoto1 grows to 640..761 by 264..385, the area that BPhoto1 to 4 cover
      // together.
      expect_place(form, "BPhoto1", r.photo1);
      EXPECT_EQ(is_visible(form, "BPhoto2"), r.others_visible);
      EXPECT_EQ(is_visible(form, "BVisu"), r.visu_visible);
      quit_and_confirm(form);
    });
    EXPECT_TRUE(out.formShown);
    EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  }
}

TEST_F(Rudevi, ASecondCallInOneLoadingBehavesLikeTheFirst) {
  // Rudevi.dll stays loaded across both rounds; each round goes through call_entry, so only the
  // libraries the module loads itself come and go.
  harness::LibraryUnderTest dll("Rudevi.dll");
  ASSERT_TRUE(dll.loaded());
  auto entry = dll.entry<VerresRudeviFn>("VerresRudevi");
  ASSERT_TRUE(entry);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(clip::write_text(nullptr, "menu"));
    std::string brand7, message;
    const Outcome out = call_entry(entry, {}, [&](HWND form) {
      brand7 = caption_of(form, "SpeedButton7");
      message = quit_and_confirm(form);
    });
    EXPECT_TRUE(out.formShown);
    EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
    EXPECT_EQ(brand7, "Marque 7");
    EXPECT_EQ(message, "Si vous quittez maintenant, vous perdrez toutes les informations.");
    EXPECT_TRUE(out.librariesFreedOnReturn);
    EXPECT_EQ(clip::read_text(nullptr), "annule");
  }
}

TEST_F(Rudevi, TheHiddenButtonVShowsTheDiagnosticsPanelAndQHidesIt) {
  const Outcome out = call_rudevi({}, [&](HWND form) {
    // The panel must not exist before the hidden button is clicked.
    EXPECT_FALSE(harness::find_named_window(GetCurrentProcessId(), "Visu"));
    click_control(form, "Button1");
    HWND visu = wait_for_window("Visu");
    ASSERT_TRUE(visu);
    RECT r{};
    GetWindowRect(visu, &r);
    EXPECT_EQ(r.left, -4);
    EXPECT_EQ(r.top, -4);
    EXPECT_EQ(r.right - r.left, 1028);
    EXPECT_EQ(r.bottom - r.top, 753);
    EXPECT_TRUE(GetWindowLongA(visu, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(caption_of(visu, "Label7"), "rapport");
    EXPECT_EQ(caption_of(visu, "Label6"), "Largeur");
    EXPECT_EQ(caption_of(visu, "Label8"), "Hauteur");
    EXPECT_EQ(caption_of(visu, "Button1"), "Q");
    // The seven edit fields Edit1 to Edit7 must all exist.
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(find_control(visu, "Edit" + std::to_string(i))) << i;
    click_control(visu, "Button1");
    EXPECT_TRUE(wait_until_gone(visu));
    EXPECT_TRUE(IsWindowVisible(form));
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
}

TEST_F(Rudevi, OptionalPicturesThatCannotBeReadDoNotStopTheStartUp) {
  for (const char* broken : {"IMAGES\\OKK.bmp", "IMAGES\\precede5.bmp", "IMAGES\\lunvide.bmp", "IMAGES\\nez.bmp"}) {
    ASSERT_TRUE(workspace.write(broken, std::string("not a picture")));
  }
  // Starts true, so a failing GetCursorInfo also fails the test.
  bool hourglass_left = true;
  const Outcome out = call_rudevi({}, [&](HWND form) {
    CURSORINFO info{};
    info.cbSize = sizeof info;
    // LoadCursorA with a null instance returns the shared system wait cursor, so handles can be
    // compared directly.
    if (GetCursorInfo(&info)) hourglass_left = info.hCursor == LoadCursorA(nullptr, IDC_WAIT);
    EXPECT_EQ(caption_of(form, "SpeedButton1"), "Marque 1");
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.formShown);
  EXPECT_FALSE(hourglass_left);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  EXPECT_EQ(clip::read_text(nullptr), "annule");
}

TEST_F(Rudevi, TheConfirmationShowsTheGlyphFilesOfTheWorkingFolder) {
  // 40 x 30, green with a magenta lower-left pixel (the transparent colour).
  dib::PackedDib ok = testimg::filled(40, 30, 0x00FF00);
  // With bottom-up rows, pixel 0,0 is the lower-left one.
  ok.set(0, 0, testimg::bgr(0xFF00FF));
  ASSERT_TRUE(workspace.write("IMAGES\\OKK.bmp", bmp::write(ok)));
  dib::PackedDib back = testimg::filled(40, 30, 0x0000FF);
  back.set(0, 0, testimg::bgr(0xFF00FF));
  ASSERT_TRUE(workspace.write("IMAGES\\precede5.bmp", bmp::write(back)));
  dib::Bgr leave_centre{}, stay_centre{};
  call_rudevi({}, [&](HWND form) {
    click_control(form, "BQuitter");
    HWND exit = wait_for_window("Exit");
    ASSERT_TRUE(exit);
    // Buttons at 294,40 and 191,40, 81 x 41: their centres.
    const Shot shot = shot_when(exit, [](const Shot& s) {
      return s.at(334, 60) == testimg::bgr(0x00FF00) && s.at(231, 60) == testimg::bgr(0x0000FF);
    });
    leave_centre = shot.at(334, 60);
    stay_centre = shot.at(231, 60);
    click_control(exit, "BitBtn1");
  });
  EXPECT_EQ(leave_centre, testimg::bgr(0x00FF00));
  EXPECT_EQ(stay_centre, testimg::bgr(0x0000FF));
}

TEST_F(Rudevi, EveryWindowOfTheHostsThreadIsDisabledWhileTheDialogIsUp) {
  // The host's main window and a second window of its thread: the module
  // cannot be entered again from either while it runs.
  auto make_host = [] {
    // A visible 100 x 100 popup created on the test's thread, which is the thread that calls the
    // module.
    return win::Window(CreateWindowExA(0, "STATIC", "h\xf4te", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                       nullptr, nullptr));
  };
  win::Window host = make_host(), other = make_host();
  ASSERT_TRUE(host && other);
  // Activation must come back to this window once the module returns.
  SetActiveWindow(host.get());
  bool host_enabled_during = true, other_enabled_during = true;
  call_rudevi({}, [&](HWND form) {
    host_enabled_during = IsWindowEnabled(host.get()) != FALSE;
    other_enabled_during = IsWindowEnabled(other.get()) != FALSE;
    quit_and_confirm(form);
  });
  EXPECT_FALSE(host_enabled_during);
  EXPECT_FALSE(other_enabled_during);
  // Both windows are enabled again after the module returns.
  EXPECT_TRUE(IsWindowEnabled(host.get()));
  EXPECT_TRUE(IsWindowEnabled(other.get()));
  EXPECT_EQ(GetActiveWindow(), host.get());
}

}  // namespace
