// The comparison form as the optician drives it, over memorised slots laid
// out as the memorisation leaves them (records, photovtN and masqueteN
// files, pictures): the tint hand-over to the Quelmo stand-in, the
// technique and decoration hand-overs to the host after the warning, the
// warning cancelled every way, leaving through the quit confirmation,
// dovodor, and the buttons' states from one showing to the next.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/bmp_format.h"
#include "common/forms/win/common_background.h"
#include "common/win/clipboard.h"
#include "drilledlens/module_win.h"
#include "standins/programs/launch_record.h"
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

// The composite colour of each slot's picture, and of its photo file.
constexpr testimg::Rgb kSlotColour[4] = {0xC03020, 0x20A040, 0x3050D0, 0xD0C020};

// Records as the memorisation leaves them.
rudevi::PhotoSlot slot_record(int n) {
  // The record's second to eighth numbers reappear as ORGXn, ORGYn, milieun, the current decalage,
  // LARGEURn, HAUTEURn and ECARTn; for slot 1, 200 is ORGY1, 180 is milieu1 and 190 is the
  // decalage in its clipboard text 190,180,b. The two strings form FOURNISSEn and, joined by a
  // space, DESIGNPERn.
  switch (n) {
    case 1:
      return {1, 30, 200, 180, 190, 140, 60, 20, "BRAND A", "LENSA"};
    case 2:
      return {1, -5, 210, 200, 210, 150, 70, 21, "BRAND B", "LENSB"};
    case 3:
      return {1, 12, 190, 230, 241, 160, 65, 22, "BRAND C", "LENSC"};
    default:
      return {1, 14, 180, 260, 272, 170, 66, 24, "BRAND D", "LENSD"};
  }
}

// Ends every line with CRLF, the last one included, so the result matches the parameter file byte
// for byte.
std::string lines(std::initializer_list<const char*> each) {
  std::string text;
  for (const char* line : each) text += std::string(line) + "\r\n";
  return text;
}

// The four slot blocks of slots 1 and 2 present, 3 and 4 never memorised.
const char* const kBlocksOfSlots1And2[] = {"FOURNISSE1=BRAND A",
                                           "DESIGNPER1=BRAND A LENSA",
                                           "LARGEUR1=140",
                                           "HAUTEUR1=60",
                                           "ECART1=20",
                                           "ORGX1=30",
                                           "ORGY1=200",
                                           "FOURNISSE2=BRAND B",
                                           "DESIGNPER2=BRAND B LENSB",
                                           "LARGEUR2=150",
                                           "HAUTEUR2=70",
                                           "ECART2=21",
                                           "ORGX2=-5",
                                           "ORGY2=210",
                                           "FOURNISSE3=",
                                           "DESIGNPER3= ",
                                           "LARGEUR3=0",
                                           "HAUTEUR3=0",
                                           "ECART3=0",
                                           "ORGX3=0",
                                           "ORGY3=0",
                                           "FOURNISSE4=",
                                           "DESIGNPER4= ",
                                           "LARGEUR4=0",
                                           "HAUTEUR4=0",
                                           "ECART4=0",
                                           "ORGX4=0",
                                           "ORGY4=0"};

// Seven lines per slot in a fixed order; a slot never memorised keeps an empty FOURNISSE, a
// DESIGNPER of a single space (empty brand and lens name around the joining space) and zeros.
std::string blocks_of_slots_1_and_2() {
  std::string text;
  for (const char* line : kBlocksOfSlots1And2) text += std::string(line) + "\r\n";
  return text;
}

// The common background's colour at a point of the form.
COLORREF background_at(int x, int y) {
  // Builds the same background that the form paints, so the expected colour follows any change
  // made to it.
  const win::Bitmap background = forms::make_common_background();
  const auto picture = harness::read_bitmap(background.get());
  // CLR_INVALID is returned when the bitmap cannot be read; no RGB colour equals it.
  if (!picture) return CLR_INVALID;
  // Rows are addressed from the bottom, so y counted from the top becomes height − 1 − y; the same
  // flip recurs in every pixel read below.
  const dib::Bgr c = picture->get(x, picture->height() - 1 - y);
  return RGB(c.r, c.g, c.b);
}

bool enabled(HWND root, const char* name) {
  // A control that cannot be found counts as disabled here, and as hidden in visible().
  HWND c = harness::find_control(root, name);
  return c && IsWindowEnabled(c);
}
bool visible(HWND root, const char* name) {
  HWND c = harness::find_control(root, name);
  return c && IsWindowVisible(c);
}

class Comparison : public ::testing::Test {
 protected:
  void SetUp() override {
    // The installed programs write a .record file in the work folder when started, and record()
    // reads that file back.
    ASSERT_TRUE(install_program("Quelmo.exe", workspace.work()));
    ASSERT_TRUE(install_program("dovodor.exe", workspace.work()));
    rudevi::CallArguments args;
    args.mmPerPixel = 0.25f;
    // Language index 2 is what puts the b after the two numbers in the tint path's clipboard text.
    args.languageIndex = 2;
    module = make_module(args);
    // The cursors, as the main form's creation registers them.
    module->load_resources();
    ASSERT_TRUE(module->create_early_forms());
    ASSERT_TRUE(module->comparison());
    // The clipboard starts as avant, so a test can tell a path that wrote nothing from one that
    // did.
    ASSERT_TRUE(clip::write_text(nullptr, "avant"));
    SetCursorPos(790, 590);
  }
  void TearDown() override {
    // The forms are deleted before the libraries are freed.
    module->delete_early_forms();
    module->free_libraries();
  }

  // Slot n memorised: its record, its two files and its picture.
  void memorise(int n) {
    // Slots are numbered 1 to 4 in the tests but stored from index 0.
    module->state().slots[static_cast<std::size_t>(n - 1)] = slot_record(n);
    ASSERT_TRUE(workspace.write("IMAGES\\photovt" + std::to_string(n) + ".bmp", photo_file(n)));
    ASSERT_TRUE(workspace.write("IMAGES\\masquete" + std::to_string(n) + ".bmp", mask_file(n)));
    // A 592 by 496 picture filled with the slot's colour, so any pixel of the zoom tells which
    // slot it shows.
    win::Bitmap composite = harness::make_bitmap(testimg::filled(592, 496, kSlotColour[n - 1]));
    module->comparison()->set_slot_picture(n, composite.get());
  }
  // Files of a size of their own, so a copy tells which slot it came from.
  static std::vector<std::uint8_t> photo_file(int n) {
    // Slot 2's photo is 22 by 10 and its mask 32 by 8, so the file sizes alone identify the slot
    // in Quelmo's record.
    return bmp::write(testimg::filled(20 + n, 10, kSlotColour[n - 1]));
  }
  static std::vector<std::uint8_t> mask_file(int n) { return bmp::write(testimg::filled(30 + n, 8, 0xFFFFFF)); }

  // Shows the form on this thread while `drive` gets it on another.
  void show(const std::function<void(HWND compare)>& drive) {
    // If drive returns with the form still open, a WM_CLOSE is posted so that show() returns and
    // the test cannot hang.
    drive_while([&] { module->comparison()->show(); },
                [&] {
                  HWND compare = wait_for_window("Compare");
                  if (!compare) {
                    ADD_FAILURE() << "no comparison form";
                    return;
                  }
                  drive(compare);
                  if (!wait_until_gone(compare)) {
                    ADD_FAILURE() << "the comparison form is still open";
                    PostMessageA(compare, WM_CLOSE, 0, 0);
                  }
                });
  }

  // Zooms slot n by clicking its picture, as the optician does.
  void zoom(HWND compare, int n, harness::Where where = harness::Where::here()) {
    HARNESS_TRACE(where);
    click_control(compare, "Image" + std::to_string(n), where);
    // The zoom counts as done only once the zoom picture is visible and BTechnique is enabled,
    // within five seconds.
    harness::wait_until([&] { return visible(compare, "ImageZoom") && enabled(compare, "BTechnique"); }, 5s,
                        "slot zoomed", where);
  }

  std::optional<standin::LaunchRecord> record(const char* program) const {
    // No record means the program was never started; a record carries the command line, working
    // folder, clipboard and files it found.
    const auto text = workspace.read_text(std::string("work\\") + program + ".record");
    if (!text) return std::nullopt;
    return standin::parse_record(*text);
  }
  // rudevi.dat in the work folder is the parameter file that each hand-over writes.
  std::optional<std::string> parameter_file() const { return workspace.read_text("work\\rudevi.dat"); }

  harness::Workspace workspace;
  harness::ThreadCall dialog_thread;
  harness::MessageBoxRecorder boxes;
  std::unique_ptr<rudevi::Module> module;
};

TEST_F(Comparison, TheTintPathHandsTheChosenSlotToQuelmoAndStaysOpen) {
  memorise(1);
  memorise(2);
  bool open_after = false;
  std::optional<standin::LaunchRecord> quelmo;
  show([&](HWND compare) {
    // Absent slots cannot be chosen; nothing is handed over before a choice.
    EXPECT_TRUE(enabled(compare, "Image1"));
    EXPECT_TRUE(enabled(compare, "Image2"));
    EXPECT_FALSE(enabled(compare, "Image3"));
    EXPECT_FALSE(enabled(compare, "Image4"));
    EXPECT_FALSE(enabled(compare, "BTeinte"));
    EXPECT_TRUE(enabled(compare, "BDovodor"));
    // Painted once the background shows beside the buttons, and in place of
    // the slots never memorised.
    EXPECT_TRUE(wait_for_pixel(dialog_thread, compare, 760, 450, background_at(760, 450)));
    EXPECT_TRUE(wait_for_pixel(dialog_thread, compare, 500, 500, background_at(500, 500)));
    screenshot(dialog_thread, compare, "rudevi_compare_slots");

    zoom(compare, 2);
    // The zoom shows slot 2's picture.
    std::optional<dib::PackedDib> shot;
    // The zoom is painted after the click, so the window is captured again until the point at
    // 300,300 shows slot 2's colour or five seconds pass.
    harness::pump_until(
        [&] {
          dialog_thread.call([&] { shot = harness::capture_window(compare); });
          return shot && shot->get(300, shot->height() - 1 - 300) == testimg::bgr(kSlotColour[1]);
        },
        5s);
    ASSERT_TRUE(shot);
    EXPECT_EQ(testimg::rgb(shot->get(300, shot->height() - 1 - 300)), kSlotColour[1]);
    screenshot(dialog_thread, compare, "rudevi_compare_zoomed");

    click_control(compare, "BTeinte");
    // The record appearing, within 20 seconds, is what shows that Quelmo ran.
    harness::wait_until([&] { return (quelmo = record("Quelmo")).has_value(); }, 20s, "Quelmo's record");
    // The pause gives the form time to close if the tint path were to close it, before checking
    // that it is still open.
    harness::pump_for(300ms);
    open_after = IsWindowVisible(compare) != FALSE;
    click_control(compare, "BRetour");
  });
  EXPECT_TRUE(open_after);
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());

  // Slot 2 is the chosen and the last present slot.
  const std::string expected = lines({"Quelmo", "1102", "decalageCourant=210", "milieuCourant=200", "milieu1=180",
                                      "milieu2=200", "milieu3=0", "milieu4=0"}) +
                               blocks_of_slots_1_and_2();
  // Comparing split lines first gives a line-by-line diff on failure; the whole-text comparison
  // then also checks the line endings.
  EXPECT_EQ(split_lines(parameter_file().value_or("")), split_lines(expected));
  EXPECT_EQ(parameter_file(), expected);
  // The chosen slot's photovt2 and masquete2 are copied to the unnumbered names.
  EXPECT_EQ(workspace.read("IMAGES\\photovt.bmp"), photo_file(2));
  EXPECT_EQ(workspace.read("IMAGES\\masquete.bmp"), mask_file(2));
  // The two numbers are slot 2's decalage and milieu, followed by the language letter.
  EXPECT_EQ(clip::read_text(nullptr), "210,200,b");
  // The tint path leaves the module running, unlike the technique and decoration paths.
  EXPECT_EQ(module->state().exit.leaveToHost, 0);
  EXPECT_FALSE(module->state().exit.answerLeft);

  // Quelmo found everything in place when it started.
  ASSERT_TRUE(quelmo);
  // Quelmo is started by a relative command line, with the work folder as its working folder.
  EXPECT_EQ(quelmo->commandLine, ".\\Quelmo.exe");
  EXPECT_TRUE(same_path(quelmo->workingFolder, workspace.work())) << quelmo->workingFolder;
  EXPECT_EQ(quelmo->clipboard, "210,200,b");
  // The three files, the parameter file first, already had their final sizes when Quelmo started,
  // so all of them were written before the launch.
  ASSERT_EQ(quelmo->files.size(), 3u);
  EXPECT_EQ(quelmo->files[0].size, expected.size());
  EXPECT_EQ(quelmo->files[1].size, photo_file(2).size());
  EXPECT_EQ(quelmo->files[2].size, mask_file(2).size());
}

TEST_F(Comparison, TheCurrentValuesComeFromTheLastPresentSlotWhicheverIsChosen) {
  struct Row {
    const char* name;
    std::vector<int> memorised;
    int chosen;
    int language;
    const char* presence;
    const char* clipboard;
  };
  // Slots stay memorised from one row to the next, so each row's set includes the previous row's.
  // The row's language index picks the letter: 0 and 1 give a, 4 gives d. Row 1 chooses slot 1,
  // yet its clipboard carries slot 3's 241 and 230.
  const Row rows[] = {
      {"slots 1 and 3, slot 1 chosen", {1, 3}, 1, 0, "1012", "241,230,a"},
      {"slots 1 to 3, slot 3 chosen", {1, 2, 3}, 3, 4, "1112", "241,230,d"},
      {"all four, slot 4 chosen", {1, 2, 3, 4}, 4, 1, "1111", "272,260,a"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    module->state().call.languageIndex = r.language;
    for (int n : r.memorised) memorise(n);
    // The previous row's record is deleted so that the wait below sees only this row's launch.
    DeleteFileA(workspace.path("work\\Quelmo.record").c_str());
    show([&](HWND compare) {
      zoom(compare, r.chosen);
      click_control(compare, "BTeinte");
      harness::wait_until([&] { return record("Quelmo").has_value(); }, 20s, "Quelmo's record");
      click_control(compare, "BRetour");
    });
    const std::vector<std::string> file = split_lines(parameter_file().value_or(""));
    // Eight header lines plus seven block lines for each of the four slots make 36.
    ASSERT_EQ(file.size(), 36u);
    EXPECT_EQ(file[1], r.presence);
    // The last present slot is 3 in the first two rows and 4 in the last; its values, not the
    // chosen slot's, become the current ones.
    const std::string last = r.memorised.back() == 3 ? "3" : "4";
    EXPECT_EQ(file[2], std::string("decalageCourant=") + (last == "3" ? "241" : "272"));
    EXPECT_EQ(file[3], std::string("milieuCourant=") + (last == "3" ? "230" : "260"));
    EXPECT_EQ(clip::read_text(nullptr), r.clipboard);
    // The copied files are the chosen slot's, while the current values are the last present
    // slot's.
    EXPECT_EQ(workspace.read("IMAGES\\photovt.bmp"), photo_file(r.chosen));
    EXPECT_EQ(workspace.read("IMAGES\\masquete.bmp"), mask_file(r.chosen));
    const auto quelmo = record("Quelmo");
    ASSERT_TRUE(quelmo);
    EXPECT_EQ(quelmo->clipboard, r.clipboard);
  }
}

TEST_F(Comparison, TheTechniquePathWarnsThenLeavesTheHostItsFileAndText) {
  memorise(1);
  memorise(2);
  std::string warning1, warning2;
  show([&](HWND compare) {
    zoom(compare, 1);
    // The technique button does not hand over at once; it first opens the Warn form.
    click_control(compare, "BTechnique");
    HWND warn = wait_for_window("Warn");
    ASSERT_TRUE(warn);
    warning1 = caption_of(warn, "Label1");
    warning2 = caption_of(warn, "Label2");
    // Painted once the first line's background shows.
    EXPECT_TRUE(wait_for_pixel(dialog_thread, warn, 10, 34, GetSysColor(COLOR_MENU)));
    screenshot(dialog_thread, warn, "rudevi_warning");
    // BitBtn2 is the continue answer, and the hand-over happens only after it.
    click_control(warn, "BitBtn2");
  });
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
  EXPECT_EQ(warning1,
            "Attention ! Vous allez ex\xe9"
            "cuter le module TECHNIQUE.");
  EXPECT_EQ(warning2, "Si vous continuez vous ne pourrez plus changer de forme !");

  // Unlike the tint file, the first line names the technique path with the chosen slot appended,
  // and the chosen slot number follows the presence line, which makes 37 lines.
  const std::string expected = lines({"techniqueQuelmo1", "1102", "1", "decalageCourant=210", "milieuCourant=200",
                                      "milieu1=180", "milieu2=200", "milieu3=0", "milieu4=0"}) +
                               blocks_of_slots_1_and_2();
  EXPECT_EQ(split_lines(parameter_file().value_or("")), split_lines(expected));
  EXPECT_EQ(parameter_file(), expected);
  // Slot 4 is absent: no comma after its second field.
  EXPECT_EQ(clip::read_text(nullptr), "technique,0,0,0,0,0,0,0,0");
  EXPECT_EQ(workspace.read("IMAGES\\photovt.bmp"), photo_file(1));
  EXPECT_EQ(workspace.read("IMAGES\\masquete.bmp"), mask_file(1));
  EXPECT_EQ(module->state().exit.leaveToHost, 1);
  EXPECT_TRUE(module->state().exit.answerLeft);
  EXPECT_EQ(module->state().comparison.WarnAnswer, 1);
  // No program is started.
  EXPECT_FALSE(workspace.exists("work\\Quelmo.record"));
  EXPECT_FALSE(workspace.exists("work\\dovodor.record"));
}

TEST_F(Comparison, TheDecorationPathDiffersOnlyInItsFirstLine) {
  for (int n = 1; n <= 4; ++n) memorise(n);
  show([&](HWND compare) {
    zoom(compare, 3);
    click_control(compare, "BDeco");
    HWND warn = wait_for_window("Warn");
    ASSERT_TRUE(warn);
    click_control(warn, "BitBtn2");
  });
  const std::vector<std::string> file = split_lines(parameter_file().value_or(""));
  // Choosing slot 3 of four puts a 3 in both the first and the third line, while decalageCourant
  // 272 and milieuCourant 260 still come from slot 4, the last present slot.
  ASSERT_EQ(file.size(), 37u);
  EXPECT_EQ(file[0], "techniquedeco3");
  EXPECT_EQ(file[1], "1111");
  EXPECT_EQ(file[2], "3");
  EXPECT_EQ(file[3], "decalageCourant=272");
  EXPECT_EQ(file[4], "milieuCourant=260");
  // The last line is slot 4's ORGY, the third number of its record.
  EXPECT_EQ(file[36], "ORGY4=180");
  // With slot 4 memorised, the clipboard text gains the trailing comma that the two-slot technique
  // case lacks.
  EXPECT_EQ(clip::read_text(nullptr), "technique,0,0,0,0,0,0,0,0,");
  EXPECT_EQ(workspace.read("IMAGES\\photovt.bmp"), photo_file(3));
  EXPECT_EQ(workspace.read("IMAGES\\masquete.bmp"), mask_file(3));
  EXPECT_EQ(module->state().exit.leaveToHost, 1);
}

TEST_F(Comparison, AWarningClosedAnyOtherWayHandsNothingOver) {
  struct Row {
    const char* name;
    std::function<void(HWND warn)> close;
  };
  // Each row closes the warning by some means other than the continue button.
  const Row rows[] = {
      {"cancel button", [](HWND warn) { click_control(warn, "BitBtn1"); }},
      {"Escape", [](HWND warn) { harness::press_key(warn, VK_ESCAPE); }},
      {"Alt+F4", [](HWND warn) { PostMessageA(warn, WM_SYSKEYDOWN, VK_F4, 0x20000001); }},
  };
  memorise(1);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // An earlier warning was answered "continue".
    module->state().comparison.WarnAnswer = 1;
    bool open_after = false;
    HCURSOR cursor_after = nullptr;
    show([&](HWND compare) {
      zoom(compare, 1);
      click_control(compare, "BTechnique");
      HWND warn = wait_for_window("Warn");
      ASSERT_TRUE(warn);
      r.close(warn);
      // Once the warning is gone, the form must be visible and enabled again, and the pointer over
      // BRetour must be the standard arrow.
      EXPECT_TRUE(wait_until_gone(warn));
      harness::pump_for(300ms);
      open_after = IsWindowVisible(compare) && IsWindowEnabled(compare);
      cursor_after = cursor_over(dialog_thread, harness::find_control(compare, "BRetour"));
      click_control(compare, "BRetour");
    });
    EXPECT_TRUE(open_after);
    EXPECT_EQ(cursor_after, LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    // The stale answer of 1 is replaced by 0.
    EXPECT_EQ(module->state().comparison.WarnAnswer, 0);
    // None of the hand-over took place: no parameter file, no copies, and the clipboard is
    // unchanged.
    EXPECT_FALSE(workspace.exists("work\\rudevi.dat"));
    EXPECT_FALSE(workspace.exists("IMAGES\\photovt.bmp"));
    EXPECT_FALSE(workspace.exists("IMAGES\\masquete.bmp"));
    EXPECT_EQ(clip::read_text(nullptr), "avant");
    EXPECT_EQ(module->state().exit.leaveToHost, 0);
    EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
  }
}

TEST_F(Comparison, AFailedCopyIsReportedAndNothingIsHandedOver) {
  memorise(1);
  memorise(2);
  struct Row {
    const char* name;
    const char* button;
    const char* missing;  // slot 2's file that is gone
    const char* report;
  };
  // The report gives the source and target in lower case under ..\images, whichever button was
  // used.
  const Row rows[] = {
      {"tint, no mask", "BTeinte", "IMAGES\\masquete2.bmp",
       "Impossible de copier ..\\images\\masquete2.bmp vers ..\\images\\masquete.bmp"},
      {"technique, no mask", "BTechnique", "IMAGES\\masquete2.bmp",
       "Impossible de copier ..\\images\\masquete2.bmp vers ..\\images\\masquete.bmp"},
      {"tint, no photo", "BTeinte", "IMAGES\\photovt2.bmp",
       "Impossible de copier ..\\images\\photovt2.bmp vers ..\\images\\photovt.bmp"},
      {"technique, no photo", "BTechnique", "IMAGES\\photovt2.bmp",
       "Impossible de copier ..\\images\\photovt2.bmp vers ..\\images\\photovt.bmp"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Memorising slot 2 again rewrites the file the previous row deleted, so each row lacks only
    // its own file.
    memorise(2);
    ASSERT_TRUE(DeleteFileA(workspace.path(r.missing).c_str()));
    // An older hand-over's copies lie in the way.
    ASSERT_TRUE(workspace.write("IMAGES\\photovt.bmp", photo_file(1)));
    ASSERT_TRUE(workspace.write("IMAGES\\masquete.bmp", mask_file(1)));
    // Cleared so that each row's check sees only its own report.
    boxes.clear();
    show([&](HWND compare) {
      zoom(compare, 2);
      click_control(compare, r.button);
      // The technique path copies only after the warning is continued.
      if (std::string(r.button) == "BTechnique") {
        HWND warn = wait_for_window("Warn");
        ASSERT_TRUE(warn);
        click_control(warn, "BitBtn2");
      }
      harness::wait_until([&] { return !boxes.boxes().empty(); }, 5s, "the report");
      harness::pump_for(200ms);
      EXPECT_TRUE(IsWindowVisible(compare));
      click_control(compare, "BRetour");
    });
    // Exactly one box, with the report as its text and an empty second string.
    EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{{r.report, ""}}));
    // Neither copy is left, so no earlier one is taken for slot 2's.
    EXPECT_FALSE(workspace.exists("IMAGES\\photovt.bmp"));
    EXPECT_FALSE(workspace.exists("IMAGES\\masquete.bmp"));
    EXPECT_FALSE(workspace.exists("work\\rudevi.dat"));
    EXPECT_EQ(clip::read_text(nullptr), "avant");
    EXPECT_FALSE(workspace.exists("work\\Quelmo.record"));
    EXPECT_EQ(module->state().exit.leaveToHost, 0);
  }
}

TEST_F(Comparison, AQuelmoThatCannotBeStartedIsReported) {
  memorise(1);
  // Removing the program from the work folder makes the launch fail.
  ASSERT_TRUE(DeleteFileA(workspace.path("work\\Quelmo.exe").c_str()));
  show([&](HWND compare) {
    zoom(compare, 1);
    click_control(compare, "BTeinte");
    harness::wait_until([&] { return !boxes.boxes().empty(); }, 5s, "the report");
    click_control(compare, "BRetour");
  });
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{{"Impossible de lancer .\\Quelmo.exe", ""}}));
  // Everything else is in place.
  EXPECT_EQ(split_lines(parameter_file().value_or("")).size(), 36u);
  EXPECT_EQ(clip::read_text(nullptr), "190,180,b");
}

TEST_F(Comparison, BAnnuleLeavesMenuOnceTheQuitIsConfirmed) {
  memorise(1);
  bool open_after_stay = false;
  show([&](HWND compare) {
    // BAnnule asks first through the Exit form, where BitBtn2 stays and BitBtn1 leaves.
    click_control(compare, "BAnnule");
    HWND exit = wait_for_window("Exit");
    ASSERT_TRUE(exit);
    click_control(exit, "BitBtn2");  // stay
    EXPECT_TRUE(wait_until_gone(exit));
    harness::pump_for(200ms);
    open_after_stay = IsWindowVisible(compare) != FALSE;
    EXPECT_EQ(clip::read_text(nullptr), "avant");
    click_control(compare, "BAnnule");
    exit = wait_for_window("Exit");
    ASSERT_TRUE(exit);
    click_control(exit, "BitBtn1");  // leave
  });
  EXPECT_TRUE(open_after_stay);
  // Leaving writes menu to the clipboard and sets the exit to the host, without writing a
  // parameter file.
  EXPECT_EQ(clip::read_text(nullptr), "menu");
  EXPECT_EQ(module->state().exit.leaveToHost, 1);
  EXPECT_TRUE(module->state().exit.answerLeft);
  EXPECT_FALSE(workspace.exists("work\\rudevi.dat"));
}

TEST_F(Comparison, BDovodorStartsDovodorFromTheWorkingFolderWhateverTheSelection) {
  std::optional<standin::LaunchRecord> dovodor;
  show([&](HWND compare) {
    // No slot is memorised, yet BDovodor still starts dovodor.
    click_control(compare, "BDovodor");
    harness::wait_until([&] { return (dovodor = record("dovodor")).has_value(); }, 20s, "dovodor's record");
    click_control(compare, "BRetour");
  });
  ASSERT_TRUE(dovodor);
  // Unlike Quelmo's relative command line, dovodor's is the quoted full path into the work folder.
  EXPECT_EQ(dovodor->commandLine, "\"" + full_path(workspace.work()) + "\\dovodor.exe\"");
  EXPECT_TRUE(same_path(dovodor->workingFolder, workspace.work())) << dovodor->workingFolder;
  // Starting dovodor writes nothing to the clipboard.
  EXPECT_EQ(clip::read_text(nullptr), "avant");
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

TEST_F(Comparison, TheButtonsKeepTheirStatesFromOneShowingToTheNext) {
  for (int n = 1; n <= 4; ++n) memorise(n);
  // Image1, the zoom clicked away, then Image4: BDeco stays disabled.
  show([&](HWND compare) {
    // BDeco is disabled before any slot is zoomed.
    EXPECT_FALSE(enabled(compare, "BDeco"));
    zoom(compare, 1);
    EXPECT_TRUE(enabled(compare, "BDeco"));
    // Clicking the zoom hides it and disables all three hand-over buttons, while BDovodor stays
    // enabled.
    click_control(compare, "ImageZoom");
    harness::wait_until([&] { return !visible(compare, "ImageZoom") && !enabled(compare, "BDeco"); }, 5s,
                        "the zoom hidden");
    EXPECT_FALSE(enabled(compare, "BTeinte"));
    EXPECT_FALSE(enabled(compare, "BTechnique"));
    EXPECT_FALSE(enabled(compare, "BDeco"));
    EXPECT_TRUE(enabled(compare, "BDovodor"));
    // Zooming slot 4 leaves BDeco in whatever state it finds it instead of setting it.
    zoom(compare, 4);
    EXPECT_FALSE(enabled(compare, "BDeco"));
    // Image1, then back.
    zoom(compare, 1);
    click_control(compare, "BRetour");
  });
  // The slot zoomed last, 1, is the one kept.
  EXPECT_EQ(module->state().comparison.SelectedSlot, 1);
  // Shown again: the zoom hidden, the buttons as they were; Image4 leaves
  // BDeco enabled, and it hands slot 4 over.
  show([&](HWND compare) {
    // A new showing hides the zoom, but the buttons keep the states that the last zoom of slot 1
    // gave them.
    EXPECT_FALSE(visible(compare, "ImageZoom"));
    EXPECT_TRUE(enabled(compare, "BTeinte"));
    EXPECT_TRUE(enabled(compare, "BDeco"));
    zoom(compare, 4);
    EXPECT_TRUE(enabled(compare, "BDeco"));
    click_control(compare, "BDeco");
    HWND warn = wait_for_window("Warn");
    ASSERT_TRUE(warn);
    click_control(warn, "BitBtn2");
  });
  const std::vector<std::string> file = split_lines(parameter_file().value_or(""));
  ASSERT_EQ(file.size(), 37u);
  // The 4 shows the hand-over took slot 4, the slot zoomed last, and not the kept selection of
  // slot 1.
  EXPECT_EQ(file[0], "techniquedeco4");
  EXPECT_EQ(workspace.read("IMAGES\\photovt.bmp"), photo_file(4));
}

TEST_F(Comparison, BRetourKeepsTheSelectionForTheNextShowing) {
  memorise(1);
  memorise(3);
  show([&](HWND compare) {
    zoom(compare, 3);
    click_control(compare, "BRetour");
  });
  bool zoom_visible = true, teinte_enabled = false;
  show([&](HWND compare) {
    // A short pause lets the showing finish setting its controls before they are read.
    harness::pump_for(100ms);
    zoom_visible = visible(compare, "ImageZoom");
    teinte_enabled = enabled(compare, "BTeinte");
    click_control(compare, "BRetour");
  });
  // A hidden zoom together with an enabled BTeinte and SelectedSlot 3 means the selection survives
  // BRetour without the zoom being shown again.
  EXPECT_FALSE(zoom_visible);
  EXPECT_TRUE(teinte_enabled);
  EXPECT_EQ(module->state().comparison.SelectedSlot, 3);
}

TEST_F(Comparison, InChainShopModeSlot1IsZoomedAtOnceAndTheTintPathHidden) {
  module->state().call.chainShopMode = true;
  memorise(1);
  bool zoomed = false, teinte_visible = true, technique = false;
  std::optional<dib::PackedDib> shot;
  show([&](HWND compare) {
    // No click is made; the polling waits for slot 1's colour to appear in the zoom on its own.
    harness::pump_until(
        [&] {
          dialog_thread.call([&] { shot = harness::capture_window(compare); });
          return shot && shot->get(300, shot->height() - 1 - 300) == testimg::bgr(kSlotColour[0]);
        },
        5s);
    zoomed = visible(compare, "ImageZoom");
    teinte_visible = visible(compare, "BTeinte");
    technique = enabled(compare, "BTechnique");
    screenshot(dialog_thread, compare, "rudevi_compare_chain_shop");
    click_control(compare, "BRetour");
  });
  EXPECT_TRUE(zoomed);
  ASSERT_TRUE(shot);
  EXPECT_EQ(testimg::rgb(shot->get(300, shot->height() - 1 - 300)), kSlotColour[0]);
  // The tint button is hidden, not merely disabled, while the technique path stays available.
  EXPECT_FALSE(teinte_visible);
  EXPECT_TRUE(technique);
  EXPECT_EQ(module->state().comparison.SelectedSlot, 1);
}

TEST_F(Comparison, ThePicturesShowTheModulesComparisonCursor) {
  memorise(1);
  // The comparison cursor is one of those registered by load_resources in SetUp.
  const HCURSOR curs2 = module->cursors().comparison;
  ASSERT_TRUE(curs2);
  HCURSOR over_image = nullptr, over_zoom = nullptr, over_button = nullptr;
  show([&](HWND compare) {
    over_image = cursor_over(dialog_thread, harness::find_control(compare, "Image1"));
    zoom(compare, 1);
    over_zoom = cursor_over(dialog_thread, harness::find_control(compare, "ImageZoom"));
    over_button = cursor_over(dialog_thread, harness::find_control(compare, "BRetour"));
    click_control(compare, "BRetour");
  });
  EXPECT_EQ(over_image, curs2);
  EXPECT_EQ(over_zoom, curs2);
  // Buttons keep the system arrow rather than the comparison cursor.
  EXPECT_EQ(over_button, LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
}

}  // namespace
