// Rudevi.dll as the host calls it, across the module's features: simulations
// memorised with the main form's slot buttons are compared and handed over
// (to the Quelmo stand-in, to the host, or back to the menu) through BVisu,
// and a search run through BSelect and BPrecision over a selection table
// frames the hits among the catalogue's thumbnails. Everything goes through
// the named controls, the files, the clipboard and the pixels on screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/bmp_format.h"
#include "common/packed_dib.h"
#include "common/win/clipboard.h"
#include "standins/programs/launch_record.h"
#include "tests/drilledlens/dbf_fixture.h"
#include "tests/drilledlens/form_driving.h"
#include "tests/drilledlens/lens_fixture.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/support/test_images.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/screenshot.h"
#include "tests/winharness/thread_call.h"

namespace {

using namespace rudevitest;
using harness::Where;
using lensfixture::Pair;

// The test photo's colour (kPhotoColour) as the screen shows it.
constexpr COLORREF kPhotoRef = RGB(0x40, 0x60, 0x80);

std::string lines(std::initializer_list<std::string> each) {
  std::string text;
  for (const std::string& line : each) text += line + "\r\n";
  return text;
}

// The seven lines of a slot never memorised.
std::string empty_block(int n) {
  const std::string d = std::to_string(n);
  return lines({"FOURNISSE" + d + "=", "DESIGNPER" + d + "= ", "LARGEUR" + d + "=0", "HAUTEUR" + d + "=0",
                "ECART" + d + "=0", "ORGX" + d + "=0", "ORGY" + d + "=0"});
}

// The main form and the forms it opens, driven from the test's second
// thread while the dialog runs on this one.
class RudeviAcross : public ::testing::Test {
 protected:
  void SetUp() override {
    // Away from the photo, so the moves sent when a window appears under
    // the pointer reach no handler of the photo.
    SetCursorPos(790, 300);
  }

  // A click on the named control, handled before returning; only for
  // controls that open no form of their own.
  void click(HWND root, const std::string& name, Where where = Where::here()) {
    click_handled(dialog_thread, root, name, where);
  }
  // A mouse press and release on a control, handled before returning.
  void press(HWND control, UINT down, UINT up, WPARAM held) {
    dialog_thread.call([&] {
      PostMessageA(control, down, held, MAKELPARAM(5, 5));
      PostMessageA(control, up, 0, MAKELPARAM(5, 5));
      drain_queue();
    });
  }
  std::optional<dib::PackedDib> shot(HWND window) {
    std::optional<dib::PackedDib> s;
    dialog_thread.call([&] {
      drain_queue();
      s = harness::capture_window(window);
    });
    return s;
  }
  // Brand 1, its shape 1 and the thumbnail `image` of page 1, then the
  // adjustment mode.
  void fit_and_adjust(HWND form, const char* image = "Image1") {
    click(form, "SpeedButton1");
    click(form, "SpeedButton1");
    click(form, image);
    click(form, "BModeModif");
  }

  // BVisu (or a memorisation that opens the comparison by itself): the
  // comparison form once it is on screen.
  HWND open_comparison(HWND form, const char* button = "BVisu", Where where = Where::here()) {
    HARNESS_TRACE(where);
    click_control(form, button, where);
    HWND compare = wait_for_window("Compare");
    EXPECT_TRUE(compare) << "no comparison form";
    return compare;
  }
  // Zooms slot n by clicking its picture.
  void zoom(HWND compare, int n, Where where = Where::here()) {
    HARNESS_TRACE(where);
    click_control(compare, "Image" + std::to_string(n), where);
    harness::wait_until([&] { return visible(compare, "ImageZoom") && enabled(compare, "BTechnique"); }, 5s,
                        "slot " + std::to_string(n) + " zoomed", where);
  }

  std::optional<standin::LaunchRecord> record(const char* program) const {
    const auto text = workspace.read_text(std::string("work\\") + program + ".record");
    if (!text) return std::nullopt;
    return standin::parse_record(*text);
  }
  std::optional<std::string> parameter_file() const { return workspace.read_text("work\\rudevi.dat"); }
  std::vector<std::uint8_t> file(const std::string& relative) const {
    return workspace.read(relative).value_or(std::vector<std::uint8_t>());
  }

  harness::Workspace workspace;
  harness::ThreadCall dialog_thread;  // the test's thread, where the dialog runs
};

class RudeviComparison : public RudeviAcross {
 protected:
  void SetUp() override {
    RudeviAcross::SetUp();
    lensfixture::write(workspace);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(install_program("Quelmo.exe", workspace.work()));
    ASSERT_TRUE(clip::write_text(nullptr, "avant"));
  }
};

// Slot 1 at the first fit of lens R01: x 150, y 230, width 100, height 60,
// spacing 30, so middle 150 + 100 + 15 = 265 and offset 280. Slot 3 with
// lens R02 (50 high, fitted later: place and width kept), moved right and
// down and spaced by 2 (x 151 - 1, y 231, spacing 32): middle 150 + 100 +
// 16 = 266, offset 282. Slot 3 is the last present one, so the current
// values are its own, while the copies are of the chosen slot 1.
TEST_F(RudeviComparison, TheTintPathHandsAMemorisedSlotToQuelmoAndTheModuleStaysOpen) {
  Call call = lensfixture::fit_call();
  call.languageIndex = 2;
  std::optional<standin::LaunchRecord> quelmo;
  bool compare_open_after = false, main_open_after = false;
  bool image1 = false, image2 = true, image3 = false, image4 = true, teinte_before = true;
  std::optional<dib::PackedDib> slots_shown;
  RECT image1_place{}, image2_place{};
  const Outcome out = call_rudevi(call, [&](HWND form) {
    fit_and_adjust(form);
    click(form, "BPhoto1");
    click(form, "BRetourChoix");
    click(form, "Image2");
    click(form, "BModeModif");
    click(form, "BDeplaceDroite");
    click(form, "BDeplaceBas");
    click(form, "BEcartPlus");
    click(form, "BPhoto3");
    ASSERT_TRUE(enabled(form, "BVisu"));

    HWND compare = open_comparison(form);
    ASSERT_TRUE(compare);
    image1 = enabled(compare, "Image1");
    image2 = enabled(compare, "Image2");
    image3 = enabled(compare, "Image3");
    image4 = enabled(compare, "Image4");
    teinte_before = enabled(compare, "BTeinte");
    // The memorised composites, not the background, in slots 1 and 3.
    image1_place = place_of(compare, "Image1");
    image2_place = place_of(compare, "Image2");
    EXPECT_TRUE(wait_for_pixel(dialog_thread, compare, 30, 30, kPhotoRef)) << "slot 1's picture not shown";
    slots_shown = shot(compare);
    screenshot(dialog_thread, compare, "rudevi_compare_from_memorised_slots");
    zoom(compare, 1);
    click_control(compare, "BTeinte");
    harness::wait_until([&] { return (quelmo = record("Quelmo")).has_value(); }, 20s, "Quelmo's record");
    harness::pump_for(300ms);  // time to close, were it to
    compare_open_after = IsWindowVisible(compare) != FALSE;
    click_control(compare, "BRetour");
    EXPECT_TRUE(wait_until_gone(compare));
    main_open_after = harness::pump_until([&] { return IsWindowVisible(form) && IsWindowEnabled(form); }, 10s);
    quit_and_confirm(form);
  });
  ASSERT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  EXPECT_TRUE(image1);
  EXPECT_FALSE(image2);
  EXPECT_TRUE(image3);
  EXPECT_FALSE(image4);
  EXPECT_FALSE(teinte_before);
  ASSERT_TRUE(slots_shown);
  const auto at = [&](const RECT& r) {
    return slots_shown->get(r.left + 30, slots_shown->height() - 1 - (r.top + 30));
  };
  EXPECT_EQ(at(image1_place), testimg::bgr(rudevitest::kPhotoColour));
  EXPECT_NE(at(image2_place), testimg::bgr(rudevitest::kPhotoColour));
  EXPECT_TRUE(compare_open_after);
  EXPECT_TRUE(main_open_after);

  const std::string expected =
      lines({"Quelmo", "1012", "decalageCourant=282", "milieuCourant=266", "milieu1=265", "milieu2=0", "milieu3=266",
             "milieu4=0", "FOURNISSE1=Lunor", "DESIGNPER1=Lunor R01", "LARGEUR1=100", "HAUTEUR1=60", "ECART1=30",
             "ORGX1=150", "ORGY1=230"}) +
      empty_block(2) +
      lines({"FOURNISSE3=Lunor", "DESIGNPER3=Lunor R02", "LARGEUR3=100", "HAUTEUR3=50", "ECART3=32", "ORGX3=150",
             "ORGY3=231"}) +
      empty_block(4);
  EXPECT_EQ(split_lines(parameter_file().value_or("")), split_lines(expected));
  EXPECT_EQ(parameter_file(), expected);

  // The copies are slot 1's files, which hold slot 1's simulation.
  const std::vector<std::uint8_t> photo_copy = file("IMAGES\\photovt.bmp");
  const std::vector<std::uint8_t> mask_copy = file("IMAGES\\masquete.bmp");
  EXPECT_EQ(photo_copy, file("IMAGES\\photovt1.bmp"));
  EXPECT_EQ(mask_copy, file("IMAGES\\masquete1.bmp"));
  const auto photo = bmp::read(photo_copy);
  const auto mask = bmp::read(mask_copy);
  ASSERT_TRUE(photo && mask);
  ASSERT_EQ(photo->width(), 592);
  ASSERT_EQ(photo->height(), 496);
  ASSERT_EQ(mask->width(), 592);
  ASSERT_EQ(mask->height(), 496);
  EXPECT_EQ(lensfixture::first_difference([&](int x, int y) { return photo->get(x, 495 - y); },
                                          [](int x, int y) { return lensfixture::composite_pixel(Pair{}, x, y); }),
            "");
  EXPECT_EQ(lensfixture::first_difference([&](int x, int y) { return mask->get(x, 495 - y); },
                                          [](int x, int y) { return lensfixture::mask_pixel(Pair{}, x, y); }),
            "");

  // The German letter; the quit leaves "annule" afterwards.
  ASSERT_TRUE(quelmo);
  EXPECT_EQ(quelmo->clipboard, "282,266,b");
  EXPECT_EQ(quelmo->commandLine, ".\\Quelmo.exe");
  EXPECT_TRUE(same_path(quelmo->workingFolder, workspace.work())) << quelmo->workingFolder;
  ASSERT_EQ(quelmo->files.size(), 3u);
  EXPECT_TRUE(quelmo->files[0].exists && quelmo->files[1].exists && quelmo->files[2].exists);
  EXPECT_EQ(quelmo->files[0].size, expected.size());
  EXPECT_EQ(quelmo->files[1].size, photo_copy.size());
  EXPECT_EQ(quelmo->files[2].size, mask_copy.size());
  EXPECT_EQ(clip::read_text(nullptr), "annule");
}

// An odd spacing: the call's 31 gives the first fit width 130 - 31 = 99,
// x 200 - 49 = 151, height trunc(99 x 0.6) = 59, y 240 - 10 = 230; slot 2
// there: middle 151 + 99 + 15 = 265, offset 280. Slot 4 a pixel higher
// and spaced 2 less (x 152, y 229, spacing 29): middle 152 + 99 + 14 = 265,
// offset 279.
TEST_F(RudeviComparison, TheTechniquePathAfterTheWarningLeavesTheModuleWithTheHostsFileAndText) {
  Call call = lensfixture::fit_call();
  call.spacing = 31;
  bool open_after_cancel = false;
  std::string warning1;
  const Outcome out = call_rudevi(call, [&](HWND form) {
    fit_and_adjust(form);
    click(form, "BPhoto2");
    click(form, "BDeplaceHaut");
    click(form, "BEcartMoins");
    click(form, "BPhoto4");
    HWND compare = open_comparison(form);
    ASSERT_TRUE(compare);
    zoom(compare, 2);

    // Cancelled first: nothing is handed over and the comparison stays.
    click_control(compare, "BTechnique");
    HWND warn = wait_for_window("Warn");
    ASSERT_TRUE(warn);
    warning1 = caption_of(warn, "Label1");
    click_control(warn, "BitBtn1");
    EXPECT_TRUE(wait_until_gone(warn));
    open_after_cancel = harness::pump_until([&] { return IsWindowVisible(compare) && IsWindowEnabled(compare); }, 10s);
    EXPECT_FALSE(workspace.exists("work\\rudevi.dat"));
    EXPECT_EQ(clip::read_text(nullptr), "avant");

    click_control(compare, "BTechnique");
    warn = wait_for_window("Warn");
    ASSERT_TRUE(warn);
    click_control(warn, "BitBtn2");
    // The comparison closes, then the main form: the entry returns.
  });
  ASSERT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  EXPECT_TRUE(open_after_cancel);
  EXPECT_EQ(warning1,
            "Attention ! Vous allez ex\xe9"
            "cuter le module TECHNIQUE.");
  EXPECT_TRUE(out.librariesFreedOnReturn);

  const std::string expected = lines({"techniqueQuelmo2", "0101", "2", "decalageCourant=279", "milieuCourant=265",
                                      "milieu1=0", "milieu2=265", "milieu3=0", "milieu4=265"}) +
                               empty_block(1) +
                               lines({"FOURNISSE2=Lunor", "DESIGNPER2=Lunor R01", "LARGEUR2=99", "HAUTEUR2=59",
                                      "ECART2=31", "ORGX2=151", "ORGY2=230"}) +
                               empty_block(3) +
                               lines({"FOURNISSE4=Lunor", "DESIGNPER4=Lunor R01", "LARGEUR4=99", "HAUTEUR4=59",
                                      "ECART4=29", "ORGX4=152", "ORGY4=229"});
  EXPECT_EQ(split_lines(parameter_file().value_or("")), split_lines(expected));
  EXPECT_EQ(parameter_file(), expected);
  // Slot 4 is present: the comma after its second field stays.
  EXPECT_EQ(clip::read_text(nullptr), "technique,0,0,0,0,0,0,0,0,");
  EXPECT_EQ(file("IMAGES\\photovt.bmp"), file("IMAGES\\photovt2.bmp"));
  EXPECT_EQ(file("IMAGES\\masquete.bmp"), file("IMAGES\\masquete2.bmp"));
  EXPECT_FALSE(file("IMAGES\\photovt.bmp").empty());
  // No program is started.
  EXPECT_FALSE(workspace.exists("work\\Quelmo.record"));
}

// Slot 1's photo gone since it was memorised, an earlier hand-over's copies
// in the way: each hand-over of slot 1 is reported once and leaves neither
// copy, so that no earlier mask is taken for slot 1's.
TEST_F(RudeviComparison, AHandOverWhosePhotoCannotBeCopiedLeavesNeitherCopy) {
  std::vector<std::string> left_after;
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    fit_and_adjust(form);
    click(form, "BPhoto1");
    ASSERT_TRUE(DeleteFileA(workspace.path("IMAGES\\photovt1.bmp").c_str()));
    HWND compare = open_comparison(form);
    ASSERT_TRUE(compare);
    zoom(compare, 1);
    for (const char* button : {"BTeinte", "BTechnique"}) {
      SCOPED_TRACE(button);
      ASSERT_TRUE(workspace.write("IMAGES\\photovt.bmp", std::string("earlier photo")));
      ASSERT_TRUE(workspace.write("IMAGES\\masquete.bmp", std::string("earlier mask")));
      click_control(compare, button);
      if (std::string(button) == "BTechnique") {
        HWND warn = wait_for_window("Warn");
        ASSERT_TRUE(warn);
        click_control(warn, "BitBtn2");
      }
      harness::wait_until(
          [&] { return !workspace.exists("IMAGES\\photovt.bmp") && !workspace.exists("IMAGES\\masquete.bmp"); }, 5s,
          "neither copy left");
      // Once the report is answered the comparison is usable again.
      dialog_thread.call([] {});
      harness::wait_until(
          [&] { return harness::message_boxes_of(GetCurrentProcessId()).empty() && IsWindowEnabled(compare); }, 5s,
          "the report answered");
      harness::pump_for(300ms);  // time to go on, were it to
      EXPECT_TRUE(IsWindowVisible(compare));
      EXPECT_FALSE(workspace.exists("work\\rudevi.dat"));
      EXPECT_EQ(clip::read_text(nullptr), "avant");
      for (const char* copy : {"IMAGES\\photovt.bmp", "IMAGES\\masquete.bmp"}) {
        if (workspace.exists(copy)) left_after.push_back(std::string(button) + ": " + copy);
      }
    }
    click_control(compare, "BRetour");
    EXPECT_TRUE(wait_until_gone(compare));
    quit_and_confirm(form);
  });
  ASSERT_TRUE(out.formShown);
  const harness::RecordedBox report{"Impossible de copier ..\\images\\photovt1.bmp vers ..\\images\\photovt.bmp", ""};
  EXPECT_EQ(out.boxes, (std::vector<harness::RecordedBox>{report, report})) << harness::describe(out.boxes);
  EXPECT_EQ(left_after, std::vector<std::string>{});
  EXPECT_FALSE(workspace.exists("work\\Quelmo.record"));
  EXPECT_EQ(clip::read_text(nullptr), "annule");
}

TEST_F(RudeviComparison, BackFromTheComparisonKeepsTheMainFormAndBAnnuleLeavesToTheMenu) {
  bool main_open_after_back = false, libraries_after_back = false, compare_open_after_stay = false;
  bool image2 = false, image4 = false, image1 = true, zoom_kept = true;
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    fit_and_adjust(form);
    click(form, "BPhoto4");
    HWND compare = open_comparison(form);
    ASSERT_TRUE(compare);
    zoom(compare, 4);
    click_control(compare, "BRetour");
    EXPECT_TRUE(wait_until_gone(compare));
    main_open_after_back = harness::pump_until([&] { return IsWindowVisible(form) && IsWindowEnabled(form); }, 10s);
    libraries_after_back = libraries_loaded();
    EXPECT_EQ(clip::read_text(nullptr), "avant");

    // The optician goes on: another slot, and the comparison again.
    click(form, "BDeplaceGauche");
    click(form, "BPhoto2");
    compare = open_comparison(form);
    ASSERT_TRUE(compare);
    harness::wait_until([&] { return enabled(compare, "Image2"); }, 5s, "slot 2 offered");
    image1 = enabled(compare, "Image1");
    image2 = enabled(compare, "Image2");
    image4 = enabled(compare, "Image4");
    zoom_kept = visible(compare, "ImageZoom");

    click_control(compare, "BAnnule");
    HWND exit = wait_for_window("Exit");
    ASSERT_TRUE(exit);
    click_control(exit, "BitBtn2");  // stay
    EXPECT_TRUE(wait_until_gone(exit));
    harness::pump_for(300ms);  // time to close, were it to
    compare_open_after_stay = IsWindowVisible(compare) != FALSE;
    EXPECT_EQ(clip::read_text(nullptr), "avant");
    click_control(compare, "BAnnule");
    exit = wait_for_window("Exit");
    ASSERT_TRUE(exit);
    click_control(exit, "BitBtn1");  // leave: the comparison, then the main form, close
  });
  ASSERT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  EXPECT_TRUE(main_open_after_back);
  EXPECT_TRUE(libraries_after_back);
  EXPECT_FALSE(image1);
  EXPECT_TRUE(image2);
  EXPECT_TRUE(image4);
  EXPECT_FALSE(zoom_kept);
  EXPECT_TRUE(compare_open_after_stay);
  EXPECT_TRUE(out.librariesFreedOnReturn);
  EXPECT_EQ(clip::read_text(nullptr), "menu");
  EXPECT_FALSE(workspace.exists("work\\rudevi.dat"));
  EXPECT_FALSE(workspace.exists("IMAGES\\photovt.bmp"));
}

// Chain-shop mode: the single memorisation opens the comparison at once,
// slot 1 enlarged and the tint path hidden; the technique hand-over leaves.
TEST_F(RudeviComparison, InChainShopModeMemorisingSlot1OpensTheComparisonAtOnce) {
  lensfixture::write(workspace, true);
  ASSERT_FALSE(HasFatalFailure());
  Call call = lensfixture::fit_call();
  call.chainShopFlag = 1;
  bool zoomed = false, teinte_visible = true, technique = false, others_hidden = false;
  std::optional<dib::PackedDib> zoom_shot;
  const Outcome out = call_rudevi(call, [&](HWND form) {
    leave_limits_dialog();
    fit_and_adjust(form);
    HWND compare = open_comparison(form, "BPhoto1");
    ASSERT_TRUE(compare);
    others_hidden = !visible(form, "BPhoto2") && !visible(form, "BPhoto3") && !visible(form, "BPhoto4");
    wait_for_pixel(dialog_thread, compare, 50, 50, kPhotoRef);
    zoom_shot = shot(compare);
    zoomed = visible(compare, "ImageZoom");
    teinte_visible = visible(compare, "BTeinte");
    technique = enabled(compare, "BTechnique");
    screenshot(dialog_thread, compare, "rudevi_compare_chain_shop_from_the_entry");
    click_control(compare, "BTechnique");
    HWND warn = wait_for_window("Warn");
    ASSERT_TRUE(warn);
    click_control(warn, "BitBtn2");
  });
  ASSERT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  EXPECT_TRUE(others_hidden);
  EXPECT_TRUE(zoomed);
  ASSERT_TRUE(zoom_shot);
  EXPECT_EQ(zoom_shot->get(50, zoom_shot->height() - 1 - 50), testimg::bgr(rudevitest::kPhotoColour));
  EXPECT_FALSE(teinte_visible);
  EXPECT_TRUE(technique);
  const std::string expected =
      lines({"techniqueQuelmo1", "1002", "1", "decalageCourant=280", "milieuCourant=265", "milieu1=265", "milieu2=0",
             "milieu3=0", "milieu4=0", "FOURNISSE1=Lunor", "DESIGNPER1=Lunor R01", "LARGEUR1=100", "HAUTEUR1=60",
             "ECART1=30", "ORGX1=150", "ORGY1=230"}) +
      empty_block(2) + empty_block(3) + empty_block(4);
  EXPECT_EQ(split_lines(parameter_file().value_or("")), split_lines(expected));
  EXPECT_EQ(parameter_file(), expected);
  EXPECT_EQ(clip::read_text(nullptr), "technique,0,0,0,0,0,0,0,0");
  EXPECT_EQ(file("IMAGES\\photovt.bmp"), file("IMAGES\\photovt1.bmp"));
  EXPECT_EQ(file("IMAGES\\masquete.bmp"), file("IMAGES\\masquete1.bmp"));
  EXPECT_FALSE(file("IMAGES\\masquete.bmp").empty());
  EXPECT_TRUE(out.librariesFreedOnReturn);
}

// The search over a selection table whose stems are the fixture catalogue's
// (brand "Lunor" in the catalogue, whatever the table names; only the chain's
// own brand is skipped). With the code 102 each digit may differ by
// Precision - 1:
//   R01   112  hit from precision 2
//   R02   102  hit at every precision
//   R03   102  the chain's brand: never
//   R04   302  hit at precision 3
//   R05   213  hit from precision 2
//   R06   102  deleted: never
//   r07   102  a hit, stored in lower case: frames nothing
//   " R08" 002 hit from precision 2, framed (the entry is trimmed)
//   R09   abc  not a number: no hit, the walk goes on
//   C02   103  hit from precision 2; framed on the catalogue's " c02 "
std::vector<std::uint8_t> frames_table() {
  dbftest::TableSpec spec;
  spec.fields = dbftest::selection_fields();
  spec.records = {
      dbftest::selection_record("R01", "ACME", "FEMME", "112"),
      dbftest::selection_record("R02", "ACME", "HOMME", "102"),
      dbftest::selection_record("R03", "VERRIER ROYAL", "FEMME", "102"),
      dbftest::selection_record("R04", "ACME", "MIXTE", "302"),
      dbftest::selection_record("R05", "ACME", "FEMME", "213"),
      dbftest::selection_record("R06", "ACME", "FEMME", "102", true),
      dbftest::selection_record("r07", "ACME", "FEMME", "102"),
      dbftest::selection_record(" R08", "ACME", "FEMME", "002"),
      dbftest::selection_record("R09", "ACME", "FEMME", "abc"),
      dbftest::selection_record("C02", "ACME", "FEMME", "103"),
  };
  return dbftest::write_dbf(spec);
}

// Which thumbnails are framed: R01 to R09 of shape 1, and c02 of shape 2.
struct Hits {
  std::vector<bool> r;
  bool c02;
};
const Hits kNoHits{{false, false, false, false, false, false, false, false, false}, false};
const Hits kPrecision1Hits{{false, true, false, false, false, false, false, false, false}, false};
const Hits kPrecision2Hits{{true, true, false, false, true, false, false, true, false}, true};
const Hits kPrecision3Hits{{true, true, false, true, true, false, false, true, false}, true};

const dib::Bgr kRed{0, 0, 255};

class RudeviSearchFrames : public RudeviAcross {
 protected:
  void SetUp() override {
    RudeviAcross::SetUp();
    lensfixture::write(workspace);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(workspace.write("fichier\\select.dbf", frames_table()));
  }

  // The thumbnails on screen against what they should show: each one its
  // picture's colour, with a red border three pixels wide when `framed`
  // says so. `colours` gives the colour of Image1 to Image4 (0 for a
  // thumbnail whose picture is not checked: only its border is).
  struct Thumb {
    testimg::Rgb colour;
    bool framed;
  };
  std::string thumbnail_difference_now(HWND form, const std::vector<Thumb>& thumbs) {
    const std::optional<dib::PackedDib> s = shot(form);
    if (!s) return "no capture";
    for (std::size_t j = 0; j < thumbs.size(); ++j) {
      const std::string name = "Image" + std::to_string(j + 1);
      if (!visible(form, name)) return name + " hidden";
      const RECT r = place_of(form, name);
      if (r.right - r.left != 153 || r.bottom - r.top != 73) return name + " not 153 x 73";
      for (int y = 0; y < 73; ++y) {
        for (int x = 0; x < 153; ++x) {
          const bool border = x < 3 || x >= 150 || y < 3 || y >= 70;
          const dib::Bgr got = s->get(r.left + x, s->height() - 1 - (r.top + y));
          const bool red = got == kRed;
          bool wrong = false;
          if (border) {
            wrong = red != thumbs[j].framed || (!red && thumbs[j].colour && got != testimg::bgr(thumbs[j].colour));
          } else {
            wrong = thumbs[j].colour ? got != testimg::bgr(thumbs[j].colour) : red;
          }
          if (wrong) {
            return name + " at (" + std::to_string(x) + "," + std::to_string(y) + ") " +
                   (thumbs[j].framed ? "framed" : "not framed") + ": r" + std::to_string(got.r) + " g" +
                   std::to_string(got.g) + " b" + std::to_string(got.b);
          }
        }
      }
    }
    return {};
  }
  // The same once painting has caught up with the click (it may trail it).
  std::string thumbnail_difference(HWND form, const std::vector<Thumb>& thumbs) {
    std::string difference;
    harness::pump_until(
        [&] {
          difference = thumbnail_difference_now(form, thumbs);
          return difference.empty();
        },
        3s);
    return difference;
  }
  static Thumb r(int i, bool framed) { return {lensfixture::thumbnail_colour(i), framed}; }

  // Shape 1's three pages and shape 2's page, against the hits expected.
  void expect_frames(HWND form, const Hits& hits, Where where = Where::here()) {
    HARNESS_TRACE(where);
    const std::vector<bool>& r_hits = hits.r;
    click(form, "SpeedButton1");
    EXPECT_EQ(caption_of(form, "LPage"), "Page 1");
    EXPECT_EQ(thumbnail_difference(form, {r(1, r_hits[0]), r(2, r_hits[1]), r(3, r_hits[2]), r(4, r_hits[3])}), "");
    click(form, "BPlus");
    EXPECT_EQ(thumbnail_difference(form, {r(5, r_hits[4]), r(6, r_hits[5]), r(7, r_hits[6]), r(8, r_hits[7])}), "");
    click(form, "BPlus");
    EXPECT_EQ(thumbnail_difference(form, {r(9, r_hits[8])}), "");
    EXPECT_FALSE(visible(form, "Image2"));
    click(form, "SpeedButton2");
    EXPECT_EQ(
        thumbnail_difference(
            form, {{lensfixture::kC01Colour, false}, {lensfixture::kC02Colour, hits.c02}, {0, false}, {0, false}}),
        "");
  }

  // Tab to BSelect (right of the visible area) and Space.
  HWND open_selection(HWND form, Where where = Where::here()) {
    HARNESS_TRACE(where);
    if (!focus_by_tab(form, "BSelect", where)) return nullptr;
    harness::press_key(focused_on_thread_of(form), VK_SPACE);
    HWND selection = wait_for_window("Selection");
    EXPECT_TRUE(selection) << "no selection form";
    return selection;
  }
  // The selection's screen pixel at (x, y) once it shows `colour`; what it
  // shows after the timeout otherwise.
  dib::Bgr selection_pixel(HWND selection, int x, int y, dib::Bgr colour) {
    dib::Bgr got{};
    harness::pump_until(
        [&] {
          const std::optional<dib::PackedDib> s = shot(selection);
          if (!s) return false;
          got = s->get(x, s->height() - 1 - y);
          return got == colour;
        },
        5s);
    return got;
  }

  // The code 102 with 8-pixel steps (0.25 mm a pixel): guides at x 220,
  // 300 and 380; the left mark at y 300, the middle one a step above (292),
  // the right one a step below (308). Heights 196, 204, 188: the middle
  // one is the highest, the left one a step and the right one two below.
  // The first move shows the guides over the clean face: the lens pair's
  // ring at (160, 260) gives way to the face.
  void place_code_102(HWND selection, dib::Bgr& ring_while_guides_move, Where where = Where::here()) {
    HARNESS_TRACE(where);
    HWND ip = harness::named_control(selection, "IP", where);
    click_control(selection, "BSourcils", where);
    const POINT points[] = {{300, 250}, {220, 300}, {300, 292}, {380, 308}};
    harness::move_to(ip, points[0].x, points[0].y);
    ring_while_guides_move = selection_pixel(selection, 160, 260, lensfixture::face_pixel(160, 260));
    for (POINT p : points) {
      harness::move_to(ip, p.x, p.y);
      harness::click_at(ip, p.x, p.y);
    }
    harness::wait_until([&] { return caption_of(selection, "Label1") == "102"; }, 5s, "the code 102", where);
  }
};

TEST_F(RudeviSearchFrames, TheHitsOfASelectionAreFramedOnTheShapePagesAndFollowThePrecision) {
  bool precision_before = true, precision_after = false;
  bool hidden_after_search = false;
  // The selection's photo at a point of the fitted pair's left ring: the
  // composite first, then the clean face under the moving guides.
  dib::Bgr ring_at_opening{}, ring_while_guides_move{};
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    // Before any search nothing is framed.
    click(form, "SpeedButton1");
    expect_frames(form, kNoHits);
    precision_before = enabled(form, "BPrecision");
    click(form, "SpeedButton1");  // back to shape 1's first page
    click(form, "Image1");        // R01 fitted on the face

    HWND selection = open_selection(form);
    ASSERT_TRUE(selection);
    ring_at_opening = selection_pixel(selection, 160, 260, lensfixture::composite_pixel(Pair{}, 160, 260));
    place_code_102(selection, ring_while_guides_move);
    click_control(selection, "BOkLimites");
    EXPECT_TRUE(wait_until_gone(selection));
    harness::wait_until([&] { return enabled(form, "BPrecision"); }, 5s, "BPrecision enabled");
    precision_after = enabled(form, "BPrecision");
    // The search's page display names no shape: the thumbnails go until a
    // shape is clicked.
    hidden_after_search = harness::pump_until(
        [&] { return !visible(form, "Image1") && !visible(form, "Image2") && !visible(form, "Image4"); }, 5s);

    // Precision 2 at first.
    expect_frames(form, kPrecision2Hits);
    click(form, "SpeedButton1");
    EXPECT_EQ(thumbnail_difference(form, {r(1, true), r(2, true), r(3, false), r(4, false)}), "");
    screenshot(dialog_thread, form, "rudevi_search_hits_framed");

    // Each press searches again and hides the thumbnails until a shape is
    // clicked; then the frames follow the new precision.
    struct PrecisionPresses {
      const char* what;
      std::vector<bool> left;  // one entry a press: left button or right
      const Hits& hits;
    };
    const PrecisionPresses rows[] = {
        {"a right press from 2 gives 1: only R02 and r07 (which frames nothing)", {false}, kPrecision1Hits},
        {"two left presses give 2, then 3, which adds R04", {true, true}, kPrecision3Hits},
        {"a left press from 3 wraps to 1", {true}, kPrecision1Hits},
    };
    HWND precision = harness::named_control(form, "BPrecision");
    ASSERT_TRUE(precision);
    for (const PrecisionPresses& row : rows) {
      SCOPED_TRACE(row.what);
      for (bool left : row.left) {
        if (left) {
          press(precision, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
        } else {
          press(precision, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
        }
        EXPECT_FALSE(visible(form, "Image1") || visible(form, "Image2"));
      }
      expect_frames(form, row.hits);
    }
    quit_and_confirm(form);
  });
  ASSERT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  EXPECT_FALSE(precision_before);
  EXPECT_TRUE(precision_after);
  EXPECT_TRUE(hidden_after_search);
  EXPECT_EQ(lensfixture::composite_pixel(Pair{}, 160, 260), (dib::Bgr{255, 255, 255}));
  EXPECT_EQ(ring_at_opening, (dib::Bgr{255, 255, 255}));
  EXPECT_EQ(ring_while_guides_move, lensfixture::face_pixel(160, 260));
}

}  // namespace
