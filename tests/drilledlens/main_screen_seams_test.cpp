// The main screen made as the entry makes it, with recording stand-ins in
// place of the limits dialog and the comparison form (which live in source
// pairs of their own), driven on the test's thread: what BLimitesClick
// gives the dialog and does with what it placed, BAfficher, what each
// memorisation gives the comparison form, BVisu and the leaving from
// there, the chain-shop memorisation, and the catalogue's framing of
// search hits, which the search asks for.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/bmp_format.h"
#include "drilledlens/dialog_seams_win.h"
#include "drilledlens/main_screen_win.h"
#include "drilledlens/module_win.h"
#include "tests/drilledlens/lens_fixture.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/support/test_images.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/workspace.h"

namespace {

using namespace std::chrono_literals;
using harness::RecordedBox;
using lensfixture::Pair;

constexpr testimg::Rgb kVerresd = 0xE01010;
constexpr testimg::Rgb kVerresg = 0x1010E0;
const dib::Bgr kBlack{0, 0, 0};

// What the limits dialog stand-in saw and what it places.
struct LimitsScript {
  int runs = 0;
  std::optional<dib::PackedDib> composite;
  std::optional<dib::PackedDib> clean_face;
  rudevi::TechnicalLimits placed;  // written into the module's record
  bool gives_pictures = true;
};

class RecordingLimitsDialog : public rudevi::LimitsDialog {
 public:
  RecordingLimitsDialog(rudevi::Module& module, LimitsScript& script) : module_(module), script_(script) {}
  void run(HBITMAP composite, HBITMAP clean_face, win::Bitmap& verresd, win::Bitmap& verresg) override {
    ++script_.runs;
    script_.composite = harness::read_bitmap(composite);
    script_.clean_face = harness::read_bitmap(clean_face);
    module_.state().technicalLimits = script_.placed;
    if (script_.gives_pictures) {
      verresd = harness::make_bitmap(testimg::filled(257, 257, kVerresd));
      verresg = harness::make_bitmap(testimg::filled(257, 257, kVerresg));
    }
  }

 private:
  rudevi::Module& module_;
  LimitsScript& script_;
};

// What the comparison form stand-in was given and asked.
struct ComparisonRecord {
  std::vector<int> slots;                // set_slot_picture's n, in order
  std::vector<dib::PackedDib> pictures;  // and the pictures
  int shows = 0;
  bool hourglass_at_show = false;
  bool leave_on_show = false;  // sets leaveToHost, as its quit and hand-over paths do
};

class RecordingComparison : public rudevi::ComparisonForm {
 public:
  RecordingComparison(rudevi::Module& module, ComparisonRecord& record) : module_(module), record_(record) {}
  void set_slot_picture(int n, HBITMAP composite) override {
    record_.slots.push_back(n);
    if (auto picture = harness::read_bitmap(composite)) record_.pictures.push_back(std::move(*picture));
  }
  void show() override {
    ++record_.shows;
    record_.hourglass_at_show = GetCursor() == LoadCursorA(nullptr, IDC_WAIT);
    if (record_.leave_on_show) module_.state().exit.leaveToHost = 1;
  }

 private:
  rudevi::Module& module_;
  ComparisonRecord& record_;
};

rudevi::CallArguments arguments(const rudevitest::Call& call) {
  rudevi::CallArguments a;
  a.chainShopFlag = call.chainShopFlag;
  a.pupil1X = call.pupil1X;
  a.pupil1Y = call.pupil1Y;
  a.pupil2X = call.pupil2X;
  a.pupil2YUnused = call.pupil2Y;
  a.spacing = call.spacing;
  a.mmPerPixel = call.mmPerPixel;
  for (std::size_t i = 0; i < 5; ++i) a.madeToMeasureMm[i] = call.madeToMeasure[i];
  a.languageIndex = call.languageIndex;
  a.fitMode = call.fitMode;
  return a;
}

// The pixels of a picture against the expected ones, over the photo area.
std::string difference(const std::optional<dib::PackedDib>& picture,
                       const std::function<dib::Bgr(int x, int y)>& expected) {
  if (!picture) return "no picture";
  if (picture->width() != 592 || picture->height() != 496) return "not 592 x 496";
  return lensfixture::first_difference([&](int x, int y) { return picture->get(x, 495 - y); }, expected);
}

class MainScreenSeams : public ::testing::Test {
 protected:
  void SetUp() override {
    lensfixture::write(workspace);
    ASSERT_FALSE(HasFatalFailure());
    SetCursorPos(790, 300);
  }
  void TearDown() override { close(); }

  // The module and the main screen as the entry makes them, the stand-ins
  // in place; the form shown, without a modal loop.
  void open(const rudevitest::Call& call = lensfixture::fit_call()) {
    module.emplace(rudevi::begin_call(call.chainShopFlag));
    ASSERT_TRUE(module->create_early_forms());
    module->set_comparison(std::make_unique<RecordingComparison>(*module, comparison));
    screen.emplace(*module);
    screen->limits().set_dialog_maker([this](rudevi::Module& m) -> std::unique_ptr<rudevi::LimitsDialog> {
      if (!dialog_available) return nullptr;
      return std::make_unique<RecordingLimitsDialog>(m, limits);
    });
    ASSERT_TRUE(screen->create());
    rudevi::store_arguments(module->state(), arguments(call));
    screen->apply_language();
    screen->begin_showing();
    form().show();
    harness::pump_for(50ms);
  }
  void close() {
    screen.reset();
    if (module) {
      module->delete_early_forms();
      module->free_libraries();
    }
    module.reset();
  }
  rudevi::MainForm& form() { return screen->form(); }
  // Brand 1, its shape `shape`, and the fit of thumbnail `index` (0 to 3).
  void fit(int index = 0, int shape = 0) {
    form().speed_buttons[0].click();
    form().speed_buttons[static_cast<std::size_t>(shape)].click();
    screen->catalogue().ImageClick(index);
  }
  std::optional<dib::PackedDib> photo() { return harness::read_bitmap(form().image_principale.picture()); }

  harness::Workspace workspace;
  harness::MessageBoxRecorder boxes;
  LimitsScript limits;
  ComparisonRecord comparison;
  bool dialog_available = true;
  std::optional<rudevi::Module> module;
  std::optional<rudevi::MainScreen> screen;
};

TEST_F(MainScreenSeams, WithoutALimitsDialogBLimitesDoesNothing) {
  dialog_available = false;
  open();
  fit();
  const auto before = photo();
  form().b_limites.click();
  EXPECT_FALSE(form().b_afficher.enabled());
  EXPECT_EQ(module->state().technicalLimits.temporalRightX, 0);
  EXPECT_EQ(difference(photo(), [&](int x, int y) { return before->get(x, 495 - y); }), "");
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

TEST_F(MainScreenSeams, BLimitesGivesTheDialogThePicturesAndBoundsWhatItPlaced) {
  open();
  fit();
  rudevi::TechnicalLimits& placed = limits.placed;
  placed.temporalLeftX = -10;
  placed.temporalRightX = 700;
  placed.nasalLeftX = -3;
  placed.nasalRightX = 650;
  placed.heightTopY = -5;
  placed.heightBottomY = 600;
  placed.markRadius = 800.0f;
  placed.lensPictureSide = 900.0f;
  placed.lens1X = 400;
  placed.lens1Y = 250;
  placed.lens2X = 150;
  placed.lens2Y = 260;
  form().b_limites.click();

  EXPECT_EQ(limits.runs, 1);
  // The composite with the pair, and the clean face.
  EXPECT_EQ(difference(limits.composite, [](int x, int y) { return lensfixture::composite_pixel(Pair{}, x, y); }), "");
  EXPECT_EQ(difference(limits.clean_face, [](int x, int y) { return lensfixture::face_pixel(x, y); }), "");
  // Its two lens pictures are the form's now.
  const auto verresd = harness::read_bitmap(form().verresd.picture());
  const auto verresg = harness::read_bitmap(form().verresg.picture());
  ASSERT_TRUE(verresd && verresg);
  EXPECT_EQ(verresd->get(100, 100), testimg::bgr(kVerresd));
  EXPECT_EQ(verresg->get(100, 100), testimg::bgr(kVerresg));

  const rudevi::TechnicalLimits& l = module->state().technicalLimits;
  EXPECT_EQ(l.temporalLeftX, 0);
  EXPECT_EQ(l.temporalRightX, 592);
  EXPECT_EQ(l.nasalLeftX, 0);
  EXPECT_EQ(l.nasalRightX, 592);
  EXPECT_EQ(l.heightTopY, 0);
  EXPECT_EQ(l.heightBottomY, 496);
  EXPECT_EQ(l.markRadius, 592.0f);
  EXPECT_EQ(l.lensPictureSide, 592.0f);
  EXPECT_EQ(l.lens1X, 150);
  EXPECT_EQ(l.lens1Y, 250);
  EXPECT_EQ(l.lens2X, 400);
  EXPECT_EQ(l.lens2Y, 260);
  EXPECT_TRUE(form().b_afficher.enabled());
  // The overlay is off: the photo is not drawn again.
  EXPECT_EQ(difference(photo(), [](int x, int y) { return lensfixture::composite_pixel(Pair{}, x, y); }), "");

  // A dialog without pictures leaves the form's as they are.
  limits.gives_pictures = false;
  form().b_limites.click();
  EXPECT_EQ(harness::read_bitmap(form().verresd.picture())->get(5, 5), testimg::bgr(kVerresd));
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

TEST_F(MainScreenSeams, TheOverlayShowsTheLimitsAndTheDialogRefitsTheFittedLens) {
  open();
  fit();
  // The catalogue shows another page now: the refit is still R01's.
  form().b_plus.click();
  EXPECT_EQ(module->state().catalogue.firstThumbStem, "R05");
  rudevi::TechnicalLimits& placed = limits.placed;
  placed.temporalLeftX = 20;
  placed.temporalRightX = 570;
  placed.nasalLeftX = 120;
  placed.nasalRightX = 470;
  placed.heightTopY = 100;
  placed.heightBottomY = 400;
  form().b_limites.click();

  form().b_afficher.click();
  EXPECT_EQ(form().b_afficher.caption(), "Masquer");
  auto with_lines = [](const Pair& pair) {
    return [pair](int x, int y) {
      const bool line = x == 20 || x == 570 || x == 120 || x == 470 || y == 100 || y == 400;
      const dib::Bgr under = line ? kBlack : lensfixture::face_pixel(x, y);
      // The lenses merge over the face and its lines.
      const std::optional<dib::Bgr> lens = lensfixture::lens_pixel(pair, x, y);
      return lens ? lensfixture::merge(under, *lens) : under;
    };
  };
  EXPECT_EQ(difference(photo(), with_lines(Pair{})), "");

  // The lens's own pictures change on disk; the dialog, with the overlay
  // on, fits the fitted lens again: the photo shows R01's new pictures.
  ASSERT_TRUE(workspace.write("Monture\\R01d.bmp", bmp::write(lensfixture::lens_picture(50, true))));
  ASSERT_TRUE(workspace.write("Monture\\R01g.bmp", bmp::write(lensfixture::lens_picture(50, false))));
  form().b_limites.click();
  EXPECT_EQ(limits.runs, 2);
  EXPECT_EQ(module->state().fitting.currentStem, "R01");
  Pair refitted;
  refitted.height = 50;
  const auto after = photo();
  ASSERT_TRUE(after);
  EXPECT_EQ(after->get(refitted.x + lensfixture::kRingLeft, 495 - (refitted.y + 44)), (dib::Bgr{255, 255, 255}));
  EXPECT_EQ(after->get(refitted.x + lensfixture::kRingLeft + 5, 495 - (refitted.y + 54)),
            testimg::bgr(rudevitest::kPhotoColour));

  form().b_afficher.click();
  EXPECT_EQ(form().b_afficher.caption(), "Afficher");
  EXPECT_EQ(after->get(300, 495 - 100), kBlack);
  const auto without = photo();
  ASSERT_TRUE(without);
  EXPECT_EQ(without->get(300, 495 - 100), testimg::bgr(rudevitest::kPhotoColour));
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

TEST_F(MainScreenSeams, TheOverlayCaptionFollowsTheLanguage) {
  struct Row {
    int language;
    const char* on;
    const char* off;
  };
  const Row rows[] = {{0, "Masquer", "Afficher"},
                      {2, "Masquer", "Afficher"},
                      {3, "Nascondere", "Schermo"},
                      {4, "Maskeren", "Afbeelden"},
                      {7, "Afficher", "Afficher"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.language);
    rudevitest::Call call = lensfixture::fit_call();
    call.languageIndex = r.language;
    open(call);
    form().b_limites.click();
    form().b_afficher.click();
    EXPECT_EQ(form().b_afficher.caption(), r.on);
    form().b_afficher.click();
    EXPECT_EQ(form().b_afficher.caption(), r.off);
    close();
  }
}

TEST_F(MainScreenSeams, EachMemorisationGivesTheComparisonItsPictureAndBVisuShowsIt) {
  open();
  fit();
  form().b_mode_modif.click();
  form().pad_buttons[2].click();    // BDeplaceDroite
  form().photo_buttons[2].click();  // BPhoto3
  ASSERT_EQ(comparison.slots, std::vector<int>{3});
  Pair pair;
  pair.x = 151;
  EXPECT_EQ(difference(comparison.pictures[0], [&](int x, int y) { return lensfixture::composite_pixel(pair, x, y); }),
            "");
  EXPECT_EQ(comparison.shows, 0);
  EXPECT_TRUE(form().b_visu.enabled());

  // Back from the comparison without leaving: all stays.
  form().b_visu.click();
  EXPECT_EQ(comparison.shows, 1);
  harness::pump_for(50ms);
  EXPECT_TRUE(IsWindowVisible(form().handle()));
  EXPECT_TRUE(module->libraries().filter() && module->libraries().tracol() && module->libraries().omnexa());

  // Leaving from there: the libraries go, then the form.
  comparison.leave_on_show = true;
  form().b_visu.click();
  EXPECT_EQ(comparison.shows, 2);
  EXPECT_FALSE(module->libraries().filter() || module->libraries().tracol() || module->libraries().omnexa());
  EXPECT_EVENTUALLY(!IsWindow(form().handle()) || !IsWindowVisible(form().handle()), 2s);
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

TEST_F(MainScreenSeams, AFailedMemorisationGivesTheComparisonNothing) {
  ASSERT_TRUE(CreateDirectoryA(workspace.path("IMAGES\\photovt1.bmp").c_str(), nullptr));
  open();
  fit();
  form().b_mode_modif.click();
  form().photo_buttons[0].click();
  EXPECT_TRUE(comparison.slots.empty());
  EXPECT_FALSE(form().b_visu.enabled());
  EXPECT_EQ(module->state().slots[0].present, 0);
  EXPECT_EQ(boxes.boxes(), (std::vector<RecordedBox>{{"Impossible d'enregistrer ..\\images\\photovt1.bmp.", ""}}));
  EXPECT_NE(form().screen_cursor().handle, LoadCursorA(nullptr, IDC_WAIT));
}

TEST_F(MainScreenSeams, InChainShopModeTheOneMemorisationOpensTheComparison) {
  lensfixture::write(workspace, true);
  rudevitest::Call call = lensfixture::fit_call();
  call.chainShopFlag = 1;
  open(call);
  // The limits dialog opens as soon as the form is on screen.
  EXPECT_EVENTUALLY(limits.runs == 1, 2s);
  fit();
  form().b_mode_modif.click();
  EXPECT_TRUE(form().photo_buttons[0].visible());
  EXPECT_EQ(form().photo_buttons[0].bounds(), (forms::Rect{640, 264, 121, 121}));
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(form().photo_buttons[i].visible()) << i;
  EXPECT_FALSE(form().b_visu.visible());
  form().photo_buttons[0].click();
  EXPECT_EQ(comparison.slots, std::vector<int>{1});
  EXPECT_EQ(comparison.shows, 1);
  // The hourglass was gone before the comparison came up.
  EXPECT_FALSE(comparison.hourglass_at_show);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(form().photo_buttons[i].visible()) << i;
  EXPECT_TRUE(workspace.exists("IMAGES\\photovt1.bmp"));
  EXPECT_TRUE(workspace.exists("IMAGES\\masquete1.bmp"));
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

TEST_F(MainScreenSeams, SearchHitsAreFramedInRedWhileTheSearchHighlightsThem) {
  open();
  rudevi::SearchState& search = module->state().search;
  search.HitList = {"C02", "r01", " C01 "};
  search.highlightHits = 1;
  form().speed_buttons[0].click();
  form().speed_buttons[1].click();  // shape 2: C01, c02, a refused stem, C04
  auto framed = [&](std::size_t j, testimg::Rgb inside) {
    const auto picture = harness::read_bitmap(form().thumbnails[j].picture());
    if (!picture) return std::string("no picture");
    const dib::Bgr red{0, 0, 255};
    auto at = [&](int x, int y) { return picture->get(x, picture->height() - 1 - y); };
    for (int i = 0; i < 3; ++i) {
      for (auto [x, y] : {std::pair{i, 36}, std::pair{152 - i, 36}, std::pair{70, i}, std::pair{70, 72 - i}}) {
        if (at(x, y) != red) return "no red at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
    if (at(3, 36) != testimg::bgr(inside) || at(70, 3) != testimg::bgr(inside)) return std::string("frame too wide");
    return std::string();
  };
  EXPECT_EQ(framed(0, lensfixture::kC01Colour), "");  // " C01 " trimmed
  EXPECT_EQ(framed(1, lensfixture::kC02Colour), "");  // c02 upper-cased
  EXPECT_FALSE(form().thumbnails[2].picture());       // refused: no picture, no frame

  // The search's page display: R01's thumbnail, not framed by "r01".
  screen->catalogue().ShowLensPage(1);
  const auto r01 = harness::read_bitmap(form().thumbnails[0].picture());
  ASSERT_TRUE(r01);
  EXPECT_EQ(r01->get(0, 72), testimg::bgr(lensfixture::thumbnail_colour(1)));
  EXPECT_TRUE(form().thumbnails[3].visible());

  // Not highlighted: no frame.
  search.highlightHits = 0;
  screen->catalogue().ShowLensPage(2);
  const auto c02 = harness::read_bitmap(form().thumbnails[1].picture());
  ASSERT_TRUE(c02);
  EXPECT_EQ(c02->get(0, 36), testimg::bgr(lensfixture::kC02Colour));

  // A shape outside 1 to 8 hides the four thumbnails.
  screen->catalogue().ShowLensPage(9);
  for (const forms::Image& t : form().thumbnails) {
    EXPECT_FALSE(t.visible());
    EXPECT_FALSE(t.enabled());
  }
}

TEST_F(MainScreenSeams, TheDragCursorShowsOverThePairAndWhileItIsDragged) {
  open();
  fit();
  HWND photo = form().image_principale.handle();
  auto send = [&](UINT msg, WPARAM wp, int x, int y) { SendMessageA(photo, msg, wp, MAKELPARAM(x, y)); };
  send(WM_MOUSEMOVE, 0, 100, 100);
  EXPECT_EQ(form().image_principale.cursor(), nullptr);
  send(WM_MOUSEMOVE, 0, 265, 260);  // in the gap between the boxes
  const HCURSOR drag = form().image_principale.cursor();
  EXPECT_NE(drag, nullptr);
  send(WM_LBUTTONDOWN, MK_LBUTTON, 265, 260);
  EXPECT_TRUE(form().screen_cursor().active);
  EXPECT_EQ(form().screen_cursor().handle, drag);
  EXPECT_FALSE(form().label_zuveva.visible());
  send(WM_LBUTTONUP, 0, 265, 260);
  EXPECT_FALSE(form().screen_cursor().active);
  EXPECT_TRUE(form().label_zuveva.visible());
  send(WM_MOUSEMOVE, 0, 390, 260);  // right of the pair
  EXPECT_EQ(form().image_principale.cursor(), nullptr);
}

TEST_F(MainScreenSeams, ThePadIsHiddenAndItsRepeatStoppedByTheChoiceMode) {
  open();
  fit();
  form().b_mode_modif.click();
  forms::Button& left = form().pad_buttons[1];  // BDeplaceGauche
  SendMessageA(left.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_TRUE(form().timer1.enabled());
  EXPECT_EVENTUALLY(module->state().lensBox.x <= 148, 2s);
  form().b_retour_choix.click();
  EXPECT_FALSE(form().timer1.enabled());
  const int x = module->state().lensBox.x;
  harness::pump_for(300ms);
  EXPECT_EQ(module->state().lensBox.x, x);
  ReleaseCapture();
}

}  // namespace
