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
#include "common/win/handles.h"
#include "drilledlens/dialog_seams_win.h"
#include "drilledlens/module_state.h"
#include "drilledlens/module_win.h"
#include "tests/drilledlens/limits_driver.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/support/test_images.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/checks.h"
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
    // Over the decoration: the moves the system makes up when the dialog
    // appears under the pointer then reach no handler.
    SetCursorPos(790, 300);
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

  // Waits until the pointer has been put at (x, y) of the dialog.
  bool pointer_at(HWND dialog, POINT expected) {
    return harness::pump_until([&] { return pointer_on(dialog) == expected; }, 2s);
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

bool is_enabled(HWND dialog, const char* name) { return IsWindowEnabled(harness::named_control(dialog, name)) != 0; }
bool is_visible(HWND dialog, const char* name) { return IsWindowVisible(harness::named_control(dialog, name)) != 0; }

struct Zones {
  bool temp, height, diam;
  bool operator==(const Zones& o) const { return temp == o.temp && height == o.height && diam == o.diam; }
};
std::ostream& operator<<(std::ostream& os, const Zones& z) {
  return os << "{temp " << z.temp << ", height " << z.height << ", diam " << z.diam << "}";
}
Zones zones_of(HWND dialog) {
  return {is_enabled(dialog, "ZoneTemp"), is_enabled(dialog, "ZoneHauteur"), is_enabled(dialog, "ZoneDiam")};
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
    pointer.click(300, 50);
    EXPECT_EQ(zones_of(dialog), (Zones{true, true, false}));
    EXPECT_EQ(pointer_on(dialog), (POINT{790, 300}));  // where the test left it
    place_lines(dialog, pointer);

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
    click_control(dialog, "Technique");
    EXPECT_EQ(type_on_keypad("20").title, "Diam\xe8tres");
    // The middle of the photo's left half, at the pupil's height.
    EXPECT_TRUE(pointer_at(dialog, {148, 240})) << pointer_on(dialog);
    EXPECT_EQ(zones_of(dialog), (Zones{false, false, false}));
    // Radius 40: a circle at x 40 would touch the edge.
    pointer.click(40, 240);
    EXPECT_EQ(pointer_on(dialog), (POINT{148, 240}));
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
    pointer.press(300, 300);
    EXPECT_TRUE(pointer_at(dialog, {41, 240})) << pointer_on(dialog);
    pointer.release(300, 300);
    EXPECT_EQ(zones_of(dialog), (Zones{false, false, false}));
    pointer.click(150, 200);
    EXPECT_EQ(record().limits.lens1X, 41);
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

}  // namespace
