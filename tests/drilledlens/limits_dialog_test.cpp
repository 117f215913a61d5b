// The technical limits dialog driven as the optician drives it, from a
// second thread while it runs modally on the test's thread as the main form
// runs it: widths typed on the keypads, releases and zone presses on the
// photo, the pointer where the dialog puts it, the previews on the screen,
// the outside programs through their stand-ins, and the record and the lens
// pictures it leaves when it closes.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/bmp_format.h"
#include "common/win/clipboard.h"
#include "common/win/handles.h"
#include "drilledlens/dialog_seams_win.h"
#include "drilledlens/module_state.h"
#include "drilledlens/module_win.h"
#include "tests/drilledlens/limits_driver.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/support/test_images.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/clipboard_holder.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/screenshot.h"
#include "tests/winharness/workspace.h"

// Points of the screen, compared and shown by the checks.
inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
inline std::ostream& operator<<(std::ostream& os, const POINT& p) { return os << "(" << p.x << "," << p.y << ")"; }

namespace {

using namespace std::chrono_literals;
using harness::RecordedBox;
using limitstest::DialogThread;
using limitstest::Pointer;
using limitstest::pointer_on;
using limitstest::type_on_keypad;
using rudevitest::click_control;

constexpr testimg::Rgb kComposite = 0x406080;  // the main form's picture
constexpr testimg::Rgb kClean = 0x608040;      // the clean face
const dib::Bgr kCompositeBgr = testimg::bgr(kComposite);
const dib::Bgr kCleanBgr = testimg::bgr(kClean);
constexpr dib::Bgr kWhite{255, 255, 255};

constexpr char kNoAnswer[] = "Impossible de charger les centres optiques...";
constexpr char kClipboardFailed[] =
    "Impossible d'\xe9"
    "crire dans le presse-papiers";
const RecordedBox kSelectLens{"Vous devez s\xe9lectionner un verre progressif ou multifocal", "Orvane Marlotte"};

// The screen under the dialog, rows from the top.
struct Screen {
  dib::PackedDib shot = testimg::filled(1, 1, 0);
  dib::Bgr at(int x, int y) const { return shot.get(x, shot.height() - 1 - y); }
};

struct Record {
  rudevi::TechnicalLimits limits;
  rudevi::LimitsPlacement placement;
  std::array<float, 5> madeToMeasure{};
};

struct ProgramLog {
  std::string command_line;
  std::string request;
  std::string folder;
};

class LimitsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    args.pupil1X = 200;
    args.pupil1Y = 240;
    args.pupil2X = 390;
    args.pupil2YUnused = 240;
    args.spacing = 30;
    args.mmPerPixel = 0.25f;
    args.madeToMeasureMm = {1, 20, 3, 16, 50};
    // Under Wine the pointer's moves by an earlier test can come back late
    // from the display and put it back where that test's dialog put it:
    // they are taken here, before this test's dialog moves it.
    harness::pump_for(300ms);
  }

  // A fresh loading of the module with the call's arguments.
  void load() {
    module.reset();
    module.emplace(rudevi::begin_call(args.chainShopFlag));
    rudevi::store_arguments(module->state(), args);
  }

  void install(const char* program, const std::string& scenario) {
    ASSERT_TRUE(
        CopyFileA((harness::bin_dir() + "\\" + program).c_str(), (workspace.work() + "\\" + program).c_str(), FALSE))
        << program;
    const std::string name = std::string(program) == "BORNADEX.EXE" ? "bornadex" : "zephalon";
    ASSERT_TRUE(workspace.write("work\\" + name + ".scenario", scenario));
  }

  // Circles placed, the height lines being placed, a crossed pair.
  void place_circles_and_lines() {
    auto& l = module->state().technicalLimits;
    l.markRadius = 40;
    l.lens1X = 150;
    l.lens1Y = 240;
    l.lens2X = 442;
    l.lens2Y = 240;
    l.lensMarksPlaced = true;
    l.temporalLeftX = 420;
    l.temporalRightX = 180;
    auto& p = module->state().limitsPlacement;
    p.placementMode = rudevi::kPlaceHeight;
    p.placementArmed = true;
    p.pairJustPlaced = true;
  }

  // Opens the dialog as the main form does, over the composite picture and
  // the clean face; `drive` gets its window (and must see it closed).
  void open(const std::function<void(HWND dialog, Pointer& pointer)>& drive) {
    std::thread driver([&] {
      HWND dialog = rudevitest::wait_for_window("Limites");
      if (!dialog) {
        ADD_FAILURE() << "no limits dialog";
        return;
      }
      Pointer pointer(dialog, dialog_thread);
      drive(dialog, pointer);
      if (!rudevitest::wait_until_gone(dialog)) {
        ADD_FAILURE() << "the limits dialog is still open";
        PostMessageA(dialog, WM_CLOSE, 0, 0);
      }
    });
    auto dialog = rudevi::make_limits_dialog(*module);
    if (dialog) {
      const win::Bitmap composite = harness::make_bitmap(testimg::filled(592, 496, kComposite));
      const win::Bitmap clean = harness::make_bitmap(testimg::filled(592, 496, kClean));
      dialog->run(composite.get(), clean.get(), verresd, verresg);
    } else {
      ADD_FAILURE() << "no dialog made";
    }
    driver.join();
  }

  // From the driver: the module's values, read on the dialog's thread.
  Record record() {
    Record r;
    dialog_thread.call([&] {
      r.limits = module->state().technicalLimits;
      r.placement = module->state().limitsPlacement;
      r.madeToMeasure = module->state().call.madeToMeasureValues;
    });
    return r;
  }
  const rudevi::TechnicalLimits& limits() const { return module->state().technicalLimits; }
  const rudevi::LimitsPlacement& placement() const { return module->state().limitsPlacement; }

  Screen screen(HWND dialog) {
    Screen s;
    dialog_thread.call([&] {
      GdiFlush();
      if (auto shot = harness::capture_window(dialog)) s.shot = std::move(*shot);
    });
    return s;
  }
  void screenshot(HWND dialog, const char* name) {
    dialog_thread.call([&] { EXPECT_TRUE(harness::save_screenshot(dialog, name)); });
  }

  // Waits until the pointer is at (x, y) of the dialog. Under Wine the
  // position can read for a moment as an older one that the display
  // reports late, until the system asks the display again.
  bool pointer_at(HWND dialog, POINT expected) {
    return harness::pump_until([&] { return pointer_on(dialog) == expected; }, 2s);
  }

  // Waits until `log` records `count` runs, then until the dialog has done
  // with the last answer; false when either wait is in vain.
  bool ran(const char* log, std::size_t count) {
    const bool logged = harness::pump_until([&] { return runs(log).size() == count; }, 10s);
    const bool settled = dialog_thread.settle();
    return logged && settled;
  }

  // ZEPHALON ran `count` times, asked "new" each time (no run before had
  // answered), and its answer placed the height of 28 mm; nothing was
  // reported.
  void expect_answered_after_new_runs(std::size_t count, harness::Where where = harness::Where::here()) {
    HARNESS_TRACE(where);
    EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
    const auto logged = runs("zephalon.log");
    ASSERT_EQ(logged.size(), count);
    for (const ProgramLog& run : logged) EXPECT_EQ(run.request, "new");
    EXPECT_EQ(limits().heightPx, 112);
    EXPECT_FALSE(placement().madeToMeasureFirstRun);
  }

  std::vector<ProgramLog> runs(const char* log) const {
    std::vector<ProgramLog> out;
    const std::string text = workspace.read_text(std::string("work\\") + log).value_or("");
    std::size_t pos = 0;
    while (pos < text.size()) {
      std::size_t end = text.find("\r\n", pos);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(pos, end - pos);
      pos = end + 2;
      auto field = [&](const char* key, std::string& into) {
        const std::string prefix = std::string(key) + ": ";
        if (line.rfind(prefix, 0) == 0) into = line.substr(prefix.size());
      };
      if (line == "run") {
        out.emplace_back();
      } else if (!out.empty()) {
        field("command line", out.back().command_line);
        field("request", out.back().request);
        field("folder", out.back().folder);
      }
    }
    return out;
  }

  harness::Workspace workspace;
  harness::MessageBoxRecorder boxes;  // the dialog's thread: this one
  DialogThread dialog_thread;
  rudevi::CallArguments args;
  std::optional<rudevi::Module> module;
  win::Bitmap verresd;
  win::Bitmap verresg;
};

using harness::enabled;
using harness::visible;

struct Zones {
  bool temp, height, diam;
  bool operator==(const Zones& o) const { return temp == o.temp && height == o.height && diam == o.diam; }
};
std::ostream& operator<<(std::ostream& os, const Zones& z) {
  return os << "{temp " << z.temp << ", height " << z.height << ", diam " << z.diam << "}";
}
Zones zones_of(HWND dialog) {
  return {enabled(dialog, "ZoneTemp"), enabled(dialog, "ZoneHauteur"), enabled(dialog, "ZoneDiam")};
}

TEST_F(LimitsDialog, LiesOverTheScreenWithItsControlsInPlace) {
  load();
  open([&](HWND dialog, Pointer&) {
    RECT client{};
    GetClientRect(dialog, &client);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    EXPECT_EQ(origin, (POINT{0, 0}));
    EXPECT_EQ(client.right, 800);
    EXPECT_EQ(client.bottom, 600);
    struct Row {
      const char* name;
      RECT place;
      bool visible;
    };
    const Row rows[] = {
        {"IP", {0, 0, 592, 496}, true},
        {"ZoneTemp", {176, 8, 449, 113}, true},
        {"ZoneHauteur", {8, 144, 113, 417}, true},
        {"ZoneDiam", {176, 144, 449, 417}, true},
        {"Panel1", {600, 16, 785, 177}, true},
        {"TempNasal", {608, 28, 778, 93}, true},
        {"BHauteur", {608, 101, 778, 166}, true},
        {"Panel2", {600, 216, 785, 369}, true},
        {"Technique", {608, 224, 778, 289}, true},
        {"DiamTech", {608, 295, 778, 360}, true},
        {"Btn_Zephalon", {608, 409, 778, 474}, false},
        {"BExitLimites", {720, 528, 793, 593}, true},
        {"Verresd", {0, 0, 257, 257}, false},
        {"Verresg", {0, 0, 257, 257}, false},
        {"ITempLimites", {0, 0, 592, 496}, false},
        {"Copyfd1", {0, 0, 592, 496}, false},
    };
    for (const Row& r : rows) {
      SCOPED_TRACE(r.name);
      HWND control = harness::named_control(dialog, r.name);
      RECT place{};
      GetWindowRect(control, &place);
      MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
      EXPECT_EQ(place.left, r.place.left);
      EXPECT_EQ(place.top, r.place.top);
      EXPECT_EQ(place.right, r.place.right);
      EXPECT_EQ(place.bottom, r.place.bottom);
      EXPECT_EQ(IsWindowVisible(control) != 0, r.visible);
    }
    EXPECT_EQ(zones_of(dialog), (Zones{true, true, false}));
    // The main form's picture, seen through the zones too; the form's colour
    // and the decoration around it.
    const Screen s = screen(dialog);
    for (POINT p : {POINT{10, 10}, POINT{300, 50}, POINT{50, 300}, POINT{300, 300}, POINT{591, 495}}) {
      EXPECT_EQ(s.at(p.x, p.y), kCompositeBgr) << p;
    }
    EXPECT_NE(s.at(700, 10), kCompositeBgr);
    screenshot(dialog, "rudevi_limits_opened");
    click_control(dialog, "BExitLimites");
  });
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
  // No lens pictures: the main form's stay as they were.
  EXPECT_FALSE(verresd);
  EXPECT_FALSE(verresg);
}

TEST_F(LimitsDialog, TemporalAndNasalWidthsTypedOnTheKeypadsArePlacedAroundTheRelease) {
  struct Row {
    const char* name;
    float scale;
    const char* temporal;
    const char* nasal;
    int releaseX;
    int temporalMm, temporalPx, nasalMm, nasalPx;
    int temporalLeft, temporalRight, nasalLeft, nasalRight;
  };
  const Row rows[] = {
      {"quarter millimetre", 0.25f, "60", "20", 300, 60, 240, 20, 80, 180, 420, 260, 340},
      // 0.2 is stored as 0.200000003: 60 mm are 299 pixels.
      {"a fifth", 0.2f, "60", "20", 300, 60, 299, 20, 99, 151, 449, 251, 349},
      {"fractions kept in pixels", 0.25f, "7.9", "0.6", 130, 7, 31, 0, 2, 115, 145, 129, 131},
      {"odd and even widths", 1.0f, "7", "8", 300, 7, 7, 8, 8, 297, 303, 296, 304},
      {"empty entries", 0.25f, "C", "C", 300, 0, 0, 0, 0, 300, 300, 300, 300},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    args.mmPerPixel = r.scale;
    load();
    open([&](HWND dialog, Pointer& pointer) {
      // The first opening sets the temporal placement but does not arm it.
      pointer.click(r.releaseX, 250);
      EXPECT_EQ(record().limits.temporalRightX, 0);
      pointer.park();
      click_control(dialog, "TempNasal");
      const auto temporal = type_on_keypad(r.temporal);
      const auto nasal = type_on_keypad(r.nasal);
      EXPECT_EQ(temporal.title, "Temporales");
      EXPECT_EQ(temporal.opened, "0");
      EXPECT_EQ(nasal.title, "Ecart nez");
      // Between the pupils, at the first pupil's height.
      EXPECT_TRUE(pointer_at(dialog, {295, 240})) << pointer_on(dialog);
      pointer.click(r.releaseX, 250);
      click_control(dialog, "BExitLimites");
    });
    const auto& l = limits();
    EXPECT_EQ(l.temporalMm, r.temporalMm);
    EXPECT_EQ(l.temporalPx, r.temporalPx);
    EXPECT_EQ(l.nasalMm, r.nasalMm);
    EXPECT_EQ(l.nasalPx, r.nasalPx);
    EXPECT_EQ(l.temporalLeftX, r.temporalLeft);
    EXPECT_EQ(l.temporalRightX, r.temporalRight);
    EXPECT_EQ(l.nasalLeftX, r.nasalLeft);
    EXPECT_EQ(l.nasalRightX, r.nasalRight);
    EXPECT_TRUE(l.temporalPlaced);
    EXPECT_FALSE(placement().placementArmed);
  }
}

TEST_F(LimitsDialog, KeypadTitlesFollowTheLanguageAndKeepTheLastForOthers) {
  struct Row {
    int language;
    const char* temporal;
    const char* nasal;
    const char* height;
    const char* diameter;
  };
  const Row rows[] = {
      {0, "Temporales", "Ecart nez", "Hauteur", "Diam\xe8tres"},
      {1, "Temporales", "Ecart nez", "Hauteur", "Diam\xe8tres"},
      {2, "Temporales", "Ecart nez", "Hauteur", "Diam\xe8tres"},
      {3, "Templale", "Nasale", "Altezza", "Diametro"},
      {4, "Temporaal", "Nasaal", "Hoogte", "Diameter"},
      // Another index: the keypad keeps the title it had last.
      {7, "Vorig", "Vorig", "Vorig", "Vorig"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.language);
    args.languageIndex = r.language;
    load();
    module->state().keypad.title = "Vorig";
    open([&](HWND dialog, Pointer&) {
      click_control(dialog, "TempNasal");
      EXPECT_EQ(type_on_keypad("1").title, r.temporal);
      EXPECT_EQ(type_on_keypad("2").title, r.nasal);
      click_control(dialog, "BHauteur");
      EXPECT_EQ(type_on_keypad("3").title, r.height);
      click_control(dialog, "Technique");
      EXPECT_EQ(type_on_keypad("4").title, r.diameter);
      click_control(dialog, "BExitLimites");
    });
  }
}

TEST_F(LimitsDialog, TheKeypadsOpenWithTheWidthsLastTypedAndTheDiameterWithTheLastValue) {
  load();
  open([&](HWND dialog, Pointer&) {
    click_control(dialog, "TempNasal");
    type_on_keypad("60.5");
    type_on_keypad("20");
    click_control(dialog, "BHauteur");
    EXPECT_EQ(type_on_keypad("33").opened, "0");
    click_control(dialog, "TempNasal");
    EXPECT_EQ(type_on_keypad("").opened, "60");
    EXPECT_EQ(type_on_keypad("").opened, "20");
    click_control(dialog, "BHauteur");
    EXPECT_EQ(type_on_keypad("").opened, "33");
    // No preset: the value last typed on any keypad.
    click_control(dialog, "Technique");
    EXPECT_EQ(type_on_keypad("").opened, "33");
    click_control(dialog, "BExitLimites");
  });
  EXPECT_EQ(limits().temporalMm, 60);
  EXPECT_EQ(limits().temporalPx, 240);  // 60.5 first, then 60 as preset
  EXPECT_EQ(limits().heightMm, 33);
  EXPECT_EQ(limits().markRadius, 66.0f);
}

// Temporal lines 180-420 and nasal lines 260-340 around x 300, height lines
// 200-320 around y 260 (scale 0.25, pupils at 200 and 390, y 240).
void place_lines(HWND dialog, Pointer& pointer) {
  click_control(dialog, "TempNasal");
  type_on_keypad("60");
  type_on_keypad("20");
  pointer.click(300, 250);
  click_control(dialog, "BHauteur");
  type_on_keypad("30");
  pointer.click(320, 260);
}

TEST_F(LimitsDialog, HeightLinesArePlacedAroundTheReleaseAndReleasesOverAZonePlaceNothing) {
  load();
  open([&](HWND dialog, Pointer& pointer) {
    click_control(dialog, "TempNasal");
    type_on_keypad("60");
    type_on_keypad("20");
    // Over the enabled height zone: nothing is placed.
    EXPECT_EQ(pointer.target(50, 300), harness::named_control(dialog, "ZoneHauteur"));
    pointer.click(50, 300);
    EXPECT_EQ(record().limits.temporalRightX, 0);
    pointer.click(300, 250);
    pointer.park();
    click_control(dialog, "BHauteur");
    EXPECT_EQ(type_on_keypad("30").title, "Hauteur");
    // Half the temporal width right of the first pupil, half the height
    // below it.
    EXPECT_TRUE(pointer_at(dialog, {320, 300})) << pointer_on(dialog);
    pointer.click(320, 260);
    EXPECT_EQ(zones_of(dialog), (Zones{true, true, false}));
    click_control(dialog, "BExitLimites");
  });
  const auto& l = limits();
  EXPECT_EQ(l.heightMm, 30);
  EXPECT_EQ(l.heightPx, 120);
  EXPECT_EQ(l.heightTopY, 200);
  EXPECT_EQ(l.heightBottomY, 320);
  EXPECT_TRUE(l.heightPlaced);
  EXPECT_EQ(l.temporalLeftX, 180);
  EXPECT_EQ(l.temporalRightX, 420);
}

TEST_F(LimitsDialog, APressOnAZoneTakesItsLinesUpAgainAndALaterReleaseOnThePhotoPlacesThem) {
  load();
  open([&](HWND dialog, Pointer& pointer) {
    // Not placed yet: the press does nothing.
    pointer.park();
    pointer.click(300, 50);
    EXPECT_EQ(zones_of(dialog), (Zones{true, true, false}));
    EXPECT_TRUE(pointer_at(dialog, limitstest::kParked)) << pointer_on(dialog);
    place_lines(dialog, pointer);

    pointer.park();
    pointer.press(250, 50);
    // The middle of the temporal lines, at the first pupil's height.
    EXPECT_TRUE(pointer_at(dialog, {300, 240})) << pointer_on(dialog);
    // While held, the zone previews the lines at the pointer on the clean
    // face, with the stored height lines.
    pointer.move(350, 60);
    Screen s = screen(dialog);
    EXPECT_EQ(s.at(230, 400), kWhite);
    EXPECT_EQ(s.at(470, 400), kWhite);
    EXPECT_EQ(s.at(310, 400), kWhite);
    EXPECT_EQ(s.at(390, 400), kWhite);
    EXPECT_EQ(s.at(180, 400), kCleanBgr);  // the lines left where they were
    EXPECT_EQ(s.at(10, 200), kWhite);      // height lines
    EXPECT_EQ(s.at(10, 320), kWhite);
    EXPECT_EQ(s.at(10, 10), kCleanBgr);
    screenshot(dialog, "rudevi_limits_lines_taken_up");
    // Its release places nothing, and leaves every zone disabled.
    pointer.release(350, 60);
    EXPECT_EQ(record().limits.temporalLeftX, 180);
    EXPECT_EQ(zones_of(dialog), (Zones{false, false, false}));
    // The next release, through the disabled zone, places the lines.
    EXPECT_EQ(pointer.target(350, 60), harness::named_control(dialog, "IP"));
    pointer.click(350, 60);
    EXPECT_EQ(zones_of(dialog), (Zones{true, true, false}));

    pointer.park();
    pointer.press(50, 300);
    // Between the pupils, at the middle of the height lines.
    EXPECT_TRUE(pointer_at(dialog, {295, 260})) << pointer_on(dialog);
    pointer.release(50, 300);
    pointer.click(60, 400);
    click_control(dialog, "BExitLimites");
  });
  const auto& l = limits();
  EXPECT_EQ(l.temporalLeftX, 230);
  EXPECT_EQ(l.temporalRightX, 470);
  EXPECT_EQ(l.nasalLeftX, 310);
  EXPECT_EQ(l.nasalRightX, 390);
  EXPECT_EQ(l.heightTopY, 340);
  EXPECT_EQ(l.heightBottomY, 460);
  EXPECT_TRUE(l.temporalPlaced);
  EXPECT_TRUE(l.heightPlaced);
  EXPECT_FALSE(placement().dragTemporal);
  EXPECT_FALSE(placement().dragHeight);
}

TEST_F(LimitsDialog, CirclesArePlacedOneReleaseEachOnlyInsideThePhoto) {
  load();
  open([&](HWND dialog, Pointer& pointer) {
    pointer.park();
    click_control(dialog, "Technique");
    EXPECT_EQ(type_on_keypad("20").title, "Diam\xe8tres");
    // The middle of the photo's left half, at the pupil's height.
    EXPECT_TRUE(pointer_at(dialog, {148, 240})) << pointer_on(dialog);
    EXPECT_EQ(zones_of(dialog), (Zones{false, false, false}));
    // Radius 40: a circle at x 40 would touch the edge.
    pointer.park();
    pointer.click(40, 240);
    EXPECT_TRUE(pointer_at(dialog, limitstest::kParked)) << pointer_on(dialog);
    EXPECT_EQ(record().placement.placementStep, 1);
    pointer.park();
    pointer.click(41, 240);
    // The mirror place for the other eye.
    EXPECT_TRUE(pointer_at(dialog, {551, 240})) << pointer_on(dialog);
    pointer.click(560, 240);  // 560 + 40 is past the edge
    EXPECT_EQ(record().limits.lens2X, 0);
    pointer.click(540, 250);
    EXPECT_EQ(zones_of(dialog), (Zones{true, true, true}));
    const Record r = record();
    EXPECT_EQ(r.limits.lens1X, 41);
    EXPECT_EQ(r.limits.lens1Y, 240);
    EXPECT_EQ(r.limits.lens2X, 540);
    EXPECT_EQ(r.limits.lens2Y, 250);
    EXPECT_TRUE(r.limits.lensMarksPlaced);

    // Taken up again: the first release after it only shows the work copy,
    // the next two place the circles.
    pointer.park();
    pointer.press(300, 300);
    EXPECT_TRUE(pointer_at(dialog, {41, 240})) << pointer_on(dialog);
    pointer.release(300, 300);
    EXPECT_EQ(zones_of(dialog), (Zones{false, false, false}));
    pointer.click(150, 200);
    EXPECT_EQ(record().limits.lens1X, 41);
    pointer.park();
    pointer.click(150, 200);
    EXPECT_TRUE(pointer_at(dialog, {442, 200})) << pointer_on(dialog);
    pointer.click(450, 210);
    click_control(dialog, "BExitLimites");
  });
  const auto& l = limits();
  EXPECT_EQ(l.markRadius, 40.0f);
  EXPECT_EQ(l.lens1X, 150);
  EXPECT_EQ(l.lens1Y, 200);
  EXPECT_EQ(l.lens2X, 450);
  EXPECT_EQ(l.lens2Y, 210);
  EXPECT_TRUE(l.lensMarksPlaced);
  EXPECT_FALSE(placement().placementArmed);
}

TEST_F(LimitsDialog, TheCirclePreviewFollowsThePointerClampedInsideThePhoto) {
  load();
  open([&](HWND dialog, Pointer& pointer) {
    click_control(dialog, "Technique");
    type_on_keypad("20");  // radius 40
    // Near the left edge: the circle is drawn centred at x 41.
    pointer.move(20, 100);
    Screen s = screen(dialog);
    EXPECT_EQ(s.at(1, 100), kWhite);   // the circle's left end
    EXPECT_EQ(s.at(80, 100), kWhite);  // and its right one
    EXPECT_EQ(s.at(41, 60), kWhite);   // its top
    EXPECT_EQ(s.at(41, 59), kCleanBgr);
    EXPECT_EQ(s.at(31, 100), kWhite);     // the ring of 10
    EXPECT_EQ(s.at(36, 100), kWhite);     // the ring of 5
    EXPECT_EQ(s.at(41, 100), kCleanBgr);  // the centre itself
    EXPECT_EQ(s.at(20, 100), kCleanBgr);
    EXPECT_EQ(s.at(300, 300), kCleanBgr);  // the composite is gone
    screenshot(dialog, "rudevi_limits_circle_preview");
    // On the edge itself the move draws nothing: the last preview stays.
    pointer.move(0, 300);
    s = screen(dialog);
    EXPECT_EQ(s.at(1, 100), kWhite);
    // The next move erases the last circle.
    pointer.move(300, 300);
    s = screen(dialog);
    EXPECT_EQ(s.at(1, 100), kCleanBgr);
    EXPECT_EQ(s.at(260, 300), kWhite);
    // The second circle's preview keeps the first one.
    pointer.click(300, 300);
    pointer.move(200, 200);
    s = screen(dialog);
    EXPECT_EQ(s.at(260, 300), kWhite);
    EXPECT_EQ(s.at(160, 200), kWhite);
    click_control(dialog, "BExitLimites");
  });
}

TEST_F(LimitsDialog, LeavingOrdersEachPairAndKeepsAnArmedPlacement) {
  struct Row {
    const char* way;
    std::function<void(HWND)> leave;
  };
  const Row rows[] = {
      {"exit button", [](HWND dialog) { click_control(dialog, "BExitLimites"); }},
      {"Alt+F4", [](HWND dialog) { PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.way);
    load();
    auto& l = module->state().technicalLimits;
    l.temporalLeftX = 420;
    l.temporalRightX = 180;
    l.nasalLeftX = 340;
    l.nasalRightX = 260;
    l.heightTopY = 320;
    l.heightBottomY = 200;
    module->state().limitsPlacement.pairJustPlaced = true;
    open([&](HWND dialog, Pointer&) {
      click_control(dialog, "BHauteur");
      type_on_keypad("30");
      r.leave(dialog);
    });
    EXPECT_EQ(l.temporalLeftX, 180);
    EXPECT_EQ(l.temporalRightX, 420);
    EXPECT_EQ(l.nasalLeftX, 260);
    EXPECT_EQ(l.nasalRightX, 340);
    EXPECT_EQ(l.heightTopY, 200);
    EXPECT_EQ(l.heightBottomY, 320);
    EXPECT_FALSE(placement().pairJustPlaced);
    EXPECT_TRUE(placement().placementArmed);
    EXPECT_EQ(placement().placementMode, rudevi::kPlaceHeight);
  }
}

TEST_F(LimitsDialog, AnotherOpeningDrawsTheStoredLinesOnThePhotoAndWaitsForAButton) {
  load();
  open([&](HWND dialog, Pointer& pointer) {
    place_lines(dialog, pointer);
    click_control(dialog, "BExitLimites");
  });
  open([&](HWND dialog, Pointer& pointer) {
    Screen s = screen(dialog);
    for (int x : {180, 420, 260, 340}) EXPECT_EQ(s.at(x, 450), kWhite) << x;
    for (int y : {200, 320}) EXPECT_EQ(s.at(550, y), kWhite) << y;
    EXPECT_EQ(s.at(181, 450), kCompositeBgr);
    EXPECT_EQ(s.at(550, 201), kCompositeBgr);
    screenshot(dialog, "rudevi_limits_reopened");
    // Nothing is armed: moves and releases change nothing.
    pointer.move(500, 450);
    pointer.click(500, 450);
    s = screen(dialog);
    EXPECT_EQ(s.at(181, 450), kCompositeBgr);
    EXPECT_EQ(record().limits.temporalLeftX, 180);
    // Over an enabled zone the stored limits are drawn again on the clean
    // face, without the main form's lens pair.
    pointer.move(300, 50);
    s = screen(dialog);
    EXPECT_EQ(s.at(181, 450), kCleanBgr);
    EXPECT_EQ(s.at(180, 450), kWhite);
    EXPECT_EQ(s.at(550, 320), kWhite);
    click_control(dialog, "BExitLimites");
  });
}

// Where the program was started from, as it records it.
std::string current_folder() {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  return folder;
}

// The empty command line: Wine hands the program its quoted name instead.
bool empty_command_line(const std::string& recorded, const char* program) {
  return recorded.empty() || recorded == std::string("\"") + program + "\"";
}

bool is_black(const dib::PackedDib& p, int x, int y) { return p.get(x, y) == dib::Bgr{0, 0, 0}; }

TEST_F(LimitsDialog, BornadexIsRunAgainAfterEachEmptyAnswerAndItsPicturesArePlacedOneReleaseEach) {
  load();
  install("BORNADEX.EXE", "answer \r\nanswer\r\npictures answer 40\r\n");
  std::chrono::milliseconds three_runs{};
  open([&](HWND dialog, Pointer& pointer) {
    pointer.park();
    const auto start = std::chrono::steady_clock::now();
    click_control(dialog, "DiamTech");
    ASSERT_TRUE(harness::pump_until([&] { return runs("bornadex.log").size() == 3; }, 30s));
    ASSERT_TRUE(dialog_thread.settle());
    // 40 mm at 0.25: pictures of 160 pixels; the pointer at the middle of
    // the photo's left half.
    EXPECT_TRUE(pointer_at(dialog, {148, 240})) << pointer_on(dialog);
    three_runs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Record r = record();
    EXPECT_EQ(r.limits.markRadius, -1.0f);
    EXPECT_EQ(r.limits.lensPictureSide, 160.0f);
    EXPECT_EQ(r.placement.placementMode, rudevi::kPlacePictures);
    EXPECT_EQ(r.placement.placementStep, 1);
    EXPECT_TRUE(r.placement.placementArmed);
    EXPECT_EQ(zones_of(dialog), (Zones{false, false, false}));
    // The photo shows the clean face.
    Screen s = screen(dialog);
    EXPECT_EQ(s.at(300, 300), kCleanBgr);

    // Near the bottom-right corner: the square clamped to end at 591, 495,
    // its corner at 431, 335; the black disc shows white.
    pointer.move(580, 480);
    s = screen(dialog);
    EXPECT_EQ(s.at(511, 415), kWhite);
    EXPECT_EQ(s.at(433, 337), kCleanBgr);  // the picture's white leaves the photo
    screenshot(dialog, "rudevi_limits_picture_preview");
    // The next move puts the square under it back.
    pointer.move(300, 300);
    s = screen(dialog);
    EXPECT_EQ(s.at(511, 415), kCleanBgr);
    EXPECT_EQ(s.at(300, 300), kWhite);

    pointer.park();
    pointer.click(200, 240);
    EXPECT_TRUE(pointer_at(dialog, {376, 160})) << pointer_on(dialog);
    // The second picture (a ring) moves, the first stays at its place.
    pointer.move(400, 240);
    s = screen(dialog);
    EXPECT_EQ(s.at(200, 240), kWhite);
    EXPECT_EQ(s.at(400, 240), kCleanBgr);
    bool ring = false;
    for (int x = 335; x <= 345; ++x) ring |= s.at(x, 240) == kWhite;
    EXPECT_TRUE(ring);
    screenshot(dialog, "rudevi_limits_second_picture_preview");
    pointer.click(400, 240);
    EXPECT_EQ(zones_of(dialog), (Zones{true, true, true}));
    click_control(dialog, "BExitLimites");
  });
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{kSelectLens, kSelectLens}));
  // Each run stops neither on the clipboard nor on the dialog.
  EXPECT_LT(three_runs.count(), 10000);  // a wait deaf to the clipboard takes some 5 s a run
  const auto& l = limits();
  EXPECT_EQ(l.lens1X, 120);
  EXPECT_EQ(l.lens1Y, 160);
  EXPECT_EQ(l.lens2X, 320);
  EXPECT_EQ(l.lens2Y, 160);
  EXPECT_TRUE(l.lensMarksPlaced);
  EXPECT_FALSE(placement().placementArmed);

  const auto logged = runs("bornadex.log");
  ASSERT_EQ(logged.size(), 3u);
  for (const ProgramLog& run : logged) {
    EXPECT_TRUE(empty_command_line(run.command_line, "BORNADEX.EXE")) << run.command_line;
    EXPECT_EQ(run.request, "FRANCAIS");
    EXPECT_EQ(run.folder, current_folder());
  }
  // The main form gets the two pictures.
  ASSERT_TRUE(verresd && verresg);
  const auto right = harness::read_bitmap(verresd.get());
  const auto left = harness::read_bitmap(verresg.get());
  ASSERT_TRUE(right && left);
  EXPECT_EQ(right->width(), 257);
  EXPECT_TRUE(is_black(*right, 128, 128));
  EXPECT_FALSE(is_black(*left, 128, 128));
  EXPECT_TRUE(is_black(*left, 128 + 97, 128));
}

TEST_F(LimitsDialog, BornadexGetsTheLanguageNameAndInChainShopModeTheArgumentVR) {
  struct Row {
    int chainShop;
    int language;
    const char* request;
    bool vr;
  };
  const Row rows[] = {{0, 0, "FRANCAIS", false},
                      {1, 1, "ANGLAIS", true},
                      {0, 2, "ALLEMAND", false},
                      {0, 3, "ITALIEN", false},
                      {1, 4, "NEERLANDAIS", true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.request);
    args.chainShopFlag = r.chainShop;
    args.languageIndex = r.language;
    load();
    install("BORNADEX.EXE", "answer annule\r\n");
    open([&](HWND dialog, Pointer&) {
      click_control(dialog, "DiamTech");
      EXPECT_TRUE(ran("bornadex.log", 1));
      click_control(dialog, "BExitLimites");
    });
    const auto logged = runs("bornadex.log");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].request, r.request);
    if (r.vr) {
      EXPECT_EQ(logged[0].command_line, "BORNADEX.EXE VR");
    } else {
      EXPECT_TRUE(empty_command_line(logged[0].command_line, "BORNADEX.EXE")) << logged[0].command_line;
    }
    ASSERT_TRUE(DeleteFileA((workspace.work() + "\\bornadex.log").c_str()));
  }
}

TEST_F(LimitsDialog, EachOtherBornadexOutcomeDropsTheEarlierMarks) {
  struct Row {
    const char* name;
    const char* scenario;  // null: no BORNADEX.EXE in the working folder
    std::vector<RecordedBox> boxes;
    bool closes;    // by itself, as it stands
    bool pictures;  // placed next, with this side
    float side;
  };
  const Row rows[] = {
      {"abandon", "answer annule\r\n", {}, false, false, 0},
      {"negative side", "pictures answer -3\r\n", {}, false, false, 0},
      {"broken pictures",
       "broken-pictures answer 45.5\r\n",
       {{"Image du verre illisible : ..\\IMAGES\\Verresd.bmp", ""}},
       false,
       false,
       0},
      {"no answer", "untouched\r\n", {{kNoAnswer, ""}}, true, false, 0},
      {"not there", nullptr, {}, false, false, 0},
      {"decimal point", "pictures answer 45.5\r\n", {}, false, true, 182},
      {"decimal comma", "pictures answer 45,5\r\n", {}, false, true, 180},
      {"no number", "pictures answer x\r\n", {}, false, true, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    load();
    for (const char* file :
         {"work\\BORNADEX.EXE", "work\\bornadex.log", "IMAGES\\Verresd.bmp", "IMAGES\\Verresg.bmp"}) {
      DeleteFileA(workspace.path(file).c_str());
    }
    if (r.scenario) install("BORNADEX.EXE", r.scenario);
    place_circles_and_lines();
    auto& l = module->state().technicalLimits;
    auto& p = module->state().limitsPlacement;
    boxes.clear();
    open([&](HWND dialog, Pointer&) {
      EXPECT_TRUE(enabled(dialog, "ZoneDiam"));
      click_control(dialog, "DiamTech");
      if (r.closes) return;
      if (r.scenario) {
        EXPECT_TRUE(harness::pump_until([&] { return runs("bornadex.log").size() == 1; }, 10s));
      }
      EXPECT_TRUE(harness::pump_until([&] { return boxes.boxes().size() >= r.boxes.size(); }, 5s));
      EXPECT_TRUE(dialog_thread.settle());
      EXPECT_TRUE(IsWindowVisible(dialog));
      click_control(dialog, "BExitLimites");
    });
    EXPECT_EQ(boxes.boxes(), r.boxes) << harness::describe(boxes.boxes());
    if (r.pictures) {
      EXPECT_EQ(l.markRadius, -1.0f);
      EXPECT_EQ(l.lensPictureSide, r.side);
      EXPECT_EQ(p.placementMode, rudevi::kPlacePictures);
    } else {
      EXPECT_EQ(l.markRadius, 0.0f);
      EXPECT_EQ(p.placementMode, rudevi::kPlaceHeight);
    }
    EXPECT_TRUE(p.placementArmed);
    // Only the exit orders the pairs; a dialog closed for want of an answer
    // leaves the rest as it was.
    EXPECT_EQ(l.temporalLeftX, r.closes ? 420 : 180);
    EXPECT_EQ(p.pairJustPlaced, false);
  }
}

TEST_F(LimitsDialog, LensPicturesAreReadAgainWhenTheDialogOpensOrDroppedWhenTheyCannotBe) {
  load();
  auto& l = module->state().technicalLimits;
  l.markRadius = -1;
  l.lensPictureSide = 100;
  l.lens1X = 100;
  l.lens1Y = 150;
  l.lens2X = 350;
  l.lens2Y = 150;
  l.lensMarksPlaced = true;
  dib::PackedDib black = testimg::filled(257, 257, 0xFFFFFF);
  for (int y = 100; y < 157; ++y) {
    for (int x = 100; x < 157; ++x) black.set(x, y, {0, 0, 0});
  }
  ASSERT_TRUE(workspace.write("IMAGES\\Verresd.bmp", bmp::write(black)));
  ASSERT_TRUE(workspace.write("IMAGES\\Verresg.bmp", bmp::write(black)));
  open([&](HWND dialog, Pointer& pointer) {
    EXPECT_TRUE(enabled(dialog, "ZoneDiam"));
    // The stored marks drawn again over a zone: the black square of each
    // picture shows white at the middle of its square.
    pointer.move(300, 50);
    const Screen s = screen(dialog);
    EXPECT_EQ(s.at(150, 200), kWhite);
    EXPECT_EQ(s.at(400, 200), kWhite);
    EXPECT_EQ(s.at(105, 155), kCleanBgr);
    click_control(dialog, "BExitLimites");
  });
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
  ASSERT_TRUE(verresd);
  EXPECT_EQ(harness::bitmap_size(verresd.get()).cx, 257);

  ASSERT_TRUE(DeleteFileA(workspace.path("IMAGES\\Verresg.bmp").c_str()));
  open([&](HWND dialog, Pointer&) {
    EXPECT_FALSE(enabled(dialog, "ZoneDiam"));
    click_control(dialog, "BExitLimites");
  });
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{{"Image du verre illisible : ..\\IMAGES\\Verresg.bmp", ""}}));
  EXPECT_EQ(l.markRadius, 0.0f);
}

TEST_F(LimitsDialog, InChainShopModeZephalonRunsAtTheFirstOpeningAndItsWidthsArePlacedInTwoReleases) {
  args.chainShopFlag = 1;
  load();
  install("ZEPHALON.EXE", "answer 62,28,0,18,70\r\nanswer 0,0,0,0,0\r\n");
  open([&](HWND dialog, Pointer& pointer) {
    EXPECT_TRUE(harness::pump_until([&] { return runs("zephalon.log").size() == 1; }, 10s));
    // Between the pupils, half the height below them.
    EXPECT_TRUE(pointer_at(dialog, {295, 296})) << pointer_on(dialog);
    EXPECT_TRUE(dialog_thread.settle());
    EXPECT_FALSE(visible(dialog, "TempNasal"));
    EXPECT_FALSE(visible(dialog, "BHauteur"));
    EXPECT_FALSE(visible(dialog, "Panel1"));
    EXPECT_TRUE(visible(dialog, "Btn_Zephalon"));
    Record r = record();
    EXPECT_EQ(r.limits.heightPx, 112);
    EXPECT_EQ(r.limits.nasalPx, 72);
    EXPECT_EQ(r.limits.temporalPx, 240);
    EXPECT_EQ(r.placement.placementMode, rudevi::kPlaceMadeToMeasure);
    EXPECT_EQ(r.placement.placementStep, 1);
    EXPECT_TRUE(r.placement.placementArmed);
    EXPECT_FALSE(r.placement.madeToMeasureFirstRun);
    EXPECT_EQ(r.madeToMeasure, (std::array<float, 5>{62, 28, 0, 18, 70}));
    // The temporal and nasal lines follow the pointer first.
    pointer.move(300, 250);
    Screen s = screen(dialog);
    for (int x : {180, 420, 264, 336}) EXPECT_EQ(s.at(x, 450), kWhite) << x;
    screenshot(dialog, "rudevi_limits_chain_shop");
    pointer.click(300, 250);
    EXPECT_EQ(record().placement.placementStep, 2);
    pointer.click(300, 260);
    EXPECT_EQ(zones_of(dialog), (Zones{true, true, false}));
    click_control(dialog, "BExitLimites");
  });
  const auto& l = limits();
  EXPECT_EQ(l.temporalLeftX, 180);
  EXPECT_EQ(l.temporalRightX, 420);
  EXPECT_EQ(l.nasalLeftX, 264);
  EXPECT_EQ(l.nasalRightX, 336);
  EXPECT_EQ(l.heightTopY, 204);
  EXPECT_EQ(l.heightBottomY, 316);
  EXPECT_TRUE(l.temporalPlaced);
  EXPECT_TRUE(l.heightPlaced);
  // The widths typed in millimetres are not the program's.
  EXPECT_EQ(l.temporalMm, 0);
  EXPECT_FALSE(placement().placementArmed);

  // The second opening does not run it by itself; the button asks "old".
  open([&](HWND dialog, Pointer&) {
    harness::pump_for(500ms);
    EXPECT_EQ(runs("zephalon.log").size(), 1u);
    EXPECT_FALSE(visible(dialog, "Panel1"));
    click_control(dialog, "Btn_Zephalon");
    EXPECT_TRUE(ran("zephalon.log", 2));
    click_control(dialog, "BExitLimites");
  });
  // All values 0: nothing reset, nothing armed.
  EXPECT_EQ(l.temporalLeftX, 180);
  EXPECT_EQ(l.heightPx, 112);
  EXPECT_EQ(placement().placementMode, rudevi::kPlaceMadeToMeasure);
  EXPECT_FALSE(placement().placementArmed);
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());

  const auto logged = runs("zephalon.log");
  ASSERT_EQ(logged.size(), 2u);
  const char* requests[] = {"new", "old"};
  for (std::size_t i = 0; i < logged.size(); ++i) {
    EXPECT_EQ(logged[i].request, requests[i]);
    EXPECT_TRUE(empty_command_line(logged[i].command_line, "ZEPHALON.EXE")) << logged[i].command_line;
    EXPECT_EQ(logged[i].folder, current_folder());
  }
}

TEST_F(LimitsDialog, ZephalonsAnswerIsReadOnlyWhenItHasItsFiveFields) {
  // The host's values: height 80 pixels, nasal 64, temporal (50 - 10) / 0.25.
  const std::array<float, 5> host{1, 20, 3, 16, 50};
  struct Row {
    const char* name;
    const char* answer;
    std::array<float, 5> values;
    int heightPx, nasalPx, temporalPx;
    int step;
    bool armed;
    // The lines of each pair set back to 0: temporal, height, nasal.
    bool temporalReset, heightReset, nasalReset;
  };
  const Row rows[] = {
      {"five fields", "62,28,0,18,70", {62, 28, 0, 18, 70}, 112, 72, 240, 1, true, true, true, true},
      {"fields with blanks and decimals",
       " 62.5, 28.9 ,0,18,70",
       {62.5f, 28.9f, 0, 18, 70},
       115,
       72,
       240,
       1,
       true,
       true,
       true,
       true},
      {"three commas", "5,40,5,30", host, 80, 64, 160, 1, true, true, true, true},
      {"a field of 20 characters", "1,2,3,4,12345678901234567890", host, 80, 64, 160, 1, true, true, true, true},
      {"one character", "x", host, 80, 64, 160, 1, true, true, true, true},
      {"empty", "", host, 80, 64, 160, 1, true, true, true, true},
      {"all zero", "0,0,0,0,0", {0, 0, 0, 0, 0}, 50, 30, 100, 1, false, false, false, false},
      {"height only", "0,28,0,0,0", {0, 28, 0, 0, 0}, 112, 30, 100, 2, true, false, true, false},
      {"nasal only", "0,0,0,18,0", {0, 0, 0, 18, 0}, 50, 72, 100, 3, true, false, false, true},
      {"temporal below 10 mm", "0,0,0,0,6", {0, 0, 0, 0, 6}, 50, 30, -16, 1, true, true, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    args.chainShopFlag = 1;
    args.madeToMeasureMm = {1, 20, 3, 16, 50};
    load();
    DeleteFileA(workspace.path("work\\zephalon.log").c_str());
    install("ZEPHALON.EXE", std::string("answer ") + r.answer + "\r\n");
    auto& l = module->state().technicalLimits;
    l.temporalPx = 100;
    l.heightPx = 50;
    l.nasalPx = 30;
    l.temporalLeftX = 180;
    l.temporalRightX = 420;
    l.heightTopY = 200;
    l.heightBottomY = 320;
    l.nasalLeftX = 260;
    l.nasalRightX = 340;
    open([&](HWND dialog, Pointer&) {
      EXPECT_TRUE(ran("zephalon.log", 1));
      click_control(dialog, "BExitLimites");
    });
    EXPECT_EQ(module->state().call.madeToMeasureValues, r.values);
    EXPECT_EQ(l.heightPx, r.heightPx);
    EXPECT_EQ(l.nasalPx, r.nasalPx);
    EXPECT_EQ(l.temporalPx, r.temporalPx);
    EXPECT_EQ(placement().placementMode, rudevi::kPlaceMadeToMeasure);
    EXPECT_EQ(placement().placementStep, r.step);
    EXPECT_EQ(placement().placementArmed, r.armed);
    EXPECT_EQ(l.temporalRightX, r.temporalReset ? 0 : 420);
    EXPECT_EQ(l.heightBottomY, r.heightReset ? 0 : 320);
    EXPECT_EQ(l.nasalRightX, r.nasalReset ? 0 : 340);
    EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
  }
}

TEST_F(LimitsDialog, ATemporalWidthBelowTenMillimetresIsPlacedCrossedAndOrderedOnLeaving) {
  args.chainShopFlag = 1;
  load();
  install("ZEPHALON.EXE", "answer 0,0,0,0,6\r\n");
  open([&](HWND dialog, Pointer& pointer) {
    EXPECT_TRUE(ran("zephalon.log", 1));
    pointer.click(300, 250);
    EXPECT_EQ(record().limits.temporalLeftX, 308);
    EXPECT_EQ(record().limits.temporalRightX, 292);
    pointer.click(300, 260);
    click_control(dialog, "BExitLimites");
  });
  EXPECT_EQ(limits().temporalLeftX, 292);
  EXPECT_EQ(limits().temporalRightX, 308);
}

TEST_F(LimitsDialog, AZephalonThatLeavesNoAnswerClosesTheDialogAndTheNextRunStillAsksNew) {
  args.chainShopFlag = 1;
  load();
  install("ZEPHALON.EXE", "untouched\r\nanswer 62,28,0,18,70\r\n");
  open([&](HWND dialog, Pointer&) {
    // The dialog closes by itself.
    EXPECT_TRUE(rudevitest::wait_until_gone(dialog));
  });
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{{kNoAnswer, ""}}));
  EXPECT_EQ(module->state().call.madeToMeasureValues, (std::array<float, 5>{1, 20, 3, 16, 50}));
  EXPECT_TRUE(placement().madeToMeasureFirstRun);
  EXPECT_TRUE(placement().autoRunDone);
  EXPECT_EQ(limits().heightPx, 0);

  boxes.clear();
  open([&](HWND dialog, Pointer&) {
    harness::pump_for(300ms);
    click_control(dialog, "Btn_Zephalon");
    EXPECT_TRUE(ran("zephalon.log", 2));
    click_control(dialog, "BExitLimites");
  });
  expect_answered_after_new_runs(2);
}

TEST_F(LimitsDialog, AZephalonThatIsNotThereChangesNothing) {
  args.chainShopFlag = 1;
  load();
  open([&](HWND dialog, Pointer&) {
    harness::pump_for(300ms);
    EXPECT_TRUE(dialog_thread.settle());
    EXPECT_TRUE(IsWindowVisible(dialog));
    click_control(dialog, "BExitLimites");
  });
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
  EXPECT_TRUE(placement().madeToMeasureFirstRun);
  EXPECT_TRUE(placement().autoRunDone);
  EXPECT_EQ(placement().placementMode, rudevi::kPlaceTemporalNasal);
  EXPECT_FALSE(placement().placementArmed);
}

// Another program holds the clipboard when the button is clicked: the
// request cannot be written, so nothing is started (the program would
// answer from the clipboard's earlier text) and nothing changes; with the
// clipboard free again the same click works.
TEST_F(LimitsDialog, ABornadexRequestThatCannotBeWrittenStartsNothingAndChangesNothing) {
  load();
  install("BORNADEX.EXE", "pictures answer 40\r\n");
  ASSERT_TRUE(clip::write_text(nullptr, "avant"));
  place_circles_and_lines();
  open([&](HWND dialog, Pointer&) {
    const Record before = record();
    {
      harness::ClipboardHolder holder;
      ASSERT_TRUE(holder.held());
      click_control(dialog, "DiamTech");
      EXPECT_TRUE(harness::pump_until([&] { return !boxes.boxes().empty(); }, 10s));
      EXPECT_TRUE(dialog_thread.settle());
    }
    harness::pump_for(300ms);  // time to start a program or close, were it to
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{{kClipboardFailed, ""}})) << harness::describe(boxes.boxes());
    EXPECT_TRUE(runs("bornadex.log").empty());
    EXPECT_FALSE(workspace.exists("IMAGES\\Verresd.bmp"));
    EXPECT_EQ(clip::read_text(nullptr), "avant");
    // The earlier marks stay, no pictures are taken, the placement goes on.
    const Record after = record();
    EXPECT_EQ(after.limits.markRadius, 40.0f);
    EXPECT_EQ(after.limits.lensPictureSide, before.limits.lensPictureSide);
    EXPECT_TRUE(after.limits.lensMarksPlaced);
    EXPECT_EQ(after.placement.placementMode, before.placement.placementMode);
    EXPECT_EQ(after.placement.placementStep, before.placement.placementStep);
    EXPECT_TRUE(after.placement.placementArmed);
    EXPECT_TRUE(after.placement.pairJustPlaced);
    EXPECT_TRUE(enabled(dialog, "ZoneDiam"));

    boxes.clear();
    click_control(dialog, "DiamTech");
    EXPECT_TRUE(ran("bornadex.log", 1));
    EXPECT_EQ(record().limits.markRadius, -1.0f);
    EXPECT_EQ(record().placement.placementMode, rudevi::kPlacePictures);
    click_control(dialog, "BExitLimites");
  });
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
  const auto logged = runs("bornadex.log");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].request, "FRANCAIS");
  EXPECT_EQ(limits().lensPictureSide, 160.0f);
}

TEST_F(LimitsDialog, AZephalonRequestThatCannotBeWrittenStartsNothingAndTheNextRunStillAsksNew) {
  args.chainShopFlag = 1;
  load();
  install("ZEPHALON.EXE", "answer 62,28,0,18,70\r\n");
  ASSERT_TRUE(clip::write_text(nullptr, "avant"));
  // Held from before the opening, so that the run the dialog makes by
  // itself finds it held.
  std::optional<harness::ClipboardHolder> holder(std::in_place);
  ASSERT_TRUE(holder->held());
  open([&](HWND dialog, Pointer&) {
    EXPECT_TRUE(harness::pump_until([&] { return !boxes.boxes().empty(); }, 10s));
    EXPECT_TRUE(dialog_thread.settle());
    holder.reset();
    harness::pump_for(300ms);  // time to start a program or close, were it to
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{{kClipboardFailed, ""}})) << harness::describe(boxes.boxes());
    EXPECT_TRUE(runs("zephalon.log").empty());
    EXPECT_EQ(clip::read_text(nullptr), "avant");
    const Record r = record();
    EXPECT_TRUE(r.placement.madeToMeasureFirstRun);
    EXPECT_EQ(r.madeToMeasure, (std::array<float, 5>{1, 20, 3, 16, 50}));
    EXPECT_EQ(r.placement.placementMode, rudevi::kPlaceTemporalNasal);
    EXPECT_FALSE(r.placement.placementArmed);
    EXPECT_EQ(r.limits.heightPx, 0);

    boxes.clear();
    click_control(dialog, "Btn_Zephalon");
    EXPECT_TRUE(ran("zephalon.log", 1));
    click_control(dialog, "BExitLimites");
  });
  expect_answered_after_new_runs(1);
}

TEST_F(LimitsDialog, TabGoesOverTheButtonsShownAndEnterOnTheExitLeaves) {
  for (int chainShop : {0, 1}) {
    SCOPED_TRACE(chainShop);
    args.chainShopFlag = chainShop;
    load();
    std::vector<std::string> order;
    open([&](HWND dialog, Pointer&) {
      EXPECT_TRUE(dialog_thread.settle());
      for (int i = 0; i < 5; ++i) {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(dialog_thread.id(), &info);
        harness::press_key(info.hwndFocus ? info.hwndFocus : dialog, VK_TAB);
        EXPECT_TRUE(dialog_thread.settle());
        GetGUIThreadInfo(dialog_thread.id(), &info);
        order.push_back(harness::control_name(info.hwndFocus));
        if (order.back() == "BExitLimites") {
          harness::press_key(info.hwndFocus, VK_RETURN);
          break;
        }
      }
    });
    const std::vector<std::string> expected =
        chainShop ? std::vector<std::string>{"Technique", "DiamTech", "Btn_Zephalon", "BExitLimites"}
                  : std::vector<std::string>{"TempNasal", "BHauteur", "Technique", "DiamTech", "BExitLimites"};
    EXPECT_EQ(order, expected);
  }
}

}  // namespace
