// Rudevi.dll as the host sees it while the optician picks a lens: the
// catalogue browsed by its buttons, the lens pair fitted on the photo and
// adjusted with the pad and the mouse, and the simulations memorised into
// the photo slots' files, all through clicks on named controls, captions,
// states, the pixels on screen and the files written.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "common/bmp_format.h"
#include "common/packed_dib.h"
#include "tests/drilledlens/form_driving.h"
#include "tests/drilledlens/lens_fixture.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/support/test_images.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/foreign.h"
#include "tests/winharness/process.h"
#include "tests/winharness/screenshot.h"
#include "tests/winharness/thread_call.h"

namespace {

using namespace rudevitest;
using harness::RecordedBox;
using harness::Where;
using lensfixture::Pair;

const dib::Bgr kWhite{255, 255, 255};
constexpr int kLabelTop = 476;

std::string not_placed_name() { return "Nom de verre incorrect dans le catalogue : le verre n'est pas plac\xe9."; }
std::string not_placed_pictures() { return "Images du verre illisibles : le verre n'est pas plac\xe9."; }

// The screen under the main form (rows from the top; the form fills the
// screen from its top-left corner).
struct Shot {
  std::optional<dib::PackedDib> picture;
  dib::Bgr at(int x, int y) const { return picture->get(x, picture->height() - 1 - y); }
  explicit operator bool() const { return picture.has_value(); }
};

// Whether the colour shows somewhere in the control's rectangle.
bool shows_colour(const Shot& shot, const RECT& r, testimg::Rgb colour) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (shot.at(x, y) == testimg::bgr(colour)) return true;
  return false;
}

dib::Bgr centre_of(const Shot& shot, const RECT& r) { return shot.at((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

class RudeviLens : public ::testing::Test {
 protected:
  void SetUp() override {
    lensfixture::write(workspace);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(workspace.write("work\\omnexa.log", std::string()));
    // Away from the photo: the moves the system sends when a window appears
    // under the pointer then reach no handler of the photo.
    SetCursorPos(790, 300);
  }

  // Posts a message to a control and lets the dialog handle it before
  // returning, so what follows sees its effect.
  void post(HWND control, UINT msg, WPARAM wp, int x, int y) {
    dialog_thread.call([&] {
      PostMessageA(control, msg, wp, MAKELPARAM(x, y));
      drain_queue();
    });
  }
  // A click on the named control through the dialog's queue, handled before
  // returning (a message box it shows is answered meanwhile).
  void click(HWND form, const std::string& name, Where where = Where::here()) {
    click_handled(dialog_thread, form, name, where);
  }
  Shot shot(HWND form) {
    Shot s;
    dialog_thread.call([&] {
      drain_queue();
      s.picture = harness::capture_window(form);
    });
    return s;
  }
  // The photo area on screen against the expected pixels, above LabelZuveva
  // (which lies over the photo's bottom-right corner).
  std::string photo_difference(HWND form, const std::function<dib::Bgr(int, int)>& expected) {
    std::string difference = "no capture";
    // Painting may trail the click by a message or two.
    harness::pump_until(
        [&] {
          const Shot s = shot(form);
          if (!s) return false;
          difference =
              lensfixture::first_difference([&](int x, int y) { return s.at(x, y); }, expected, 592, kLabelTop);
          return difference.empty();
        },
        3s);
    return difference;
  }
  void screenshot(HWND form, const char* name) {
    harness::pump_for(100ms);
    dialog_thread.call([&] {
      drain_queue();
      EXPECT_TRUE(harness::save_screenshot(form, name));
    });
  }
  // Brand 1, its shape 1 and the thumbnail `image` (1 to 4) of page 1.
  void fit(HWND form, const std::string& image = "Image1") {
    click(form, "SpeedButton1");
    click(form, "SpeedButton1");
    click(form, image);
  }
  // The diagnostics panel's values, Edit1 to Edit7 and Label5.
  std::vector<std::string> diagnostics(HWND form) {
    std::vector<std::string> values;
    click(form, "Button1");
    HWND visu = wait_for_window("Visu");
    EXPECT_TRUE(visu);
    if (!visu) return values;
    for (int i = 1; i <= 7; ++i) values.push_back(caption_of(visu, "Edit" + std::to_string(i)));
    values.push_back(caption_of(visu, "Label5"));
    click_control(visu, "Button1");
    EXPECT_TRUE(wait_until_gone(visu));
    return values;
  }
  // x of the left box, from the left edge of its ring on the row through
  // the ring's middle.
  int pair_x(HWND form, int row) {
    const Shot s = shot(form);
    if (!s) return -1;
    for (int x = 0; x < 592; ++x) {
      if (s.at(x, row) == kWhite) return x - lensfixture::kRingLeft;
    }
    return -1;
  }

  harness::Workspace workspace;
  harness::ThreadCall dialog_thread;  // the test's thread, where the dialog runs
};

TEST_F(RudeviLens, TheBrowserWalksBrandsShapesAndPagesOfThumbnails) {
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    const char* brands[] = {"Lunor", "Silhouette", "Sans formes", "Marque 4", "Marque 5", "", "Marque 7", ""};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(caption_of(form, "SpeedButton" + std::to_string(i + 1)), brands[i]) << i;

    // The second brand page holds no brand outside chain-shop mode.
    click(form, "BDecalDroite");
    EXPECT_EQ(caption_of(form, "SpeedButton1"), "");
    EXPECT_FALSE(enabled(form, "BDecalDroite"));
    EXPECT_TRUE(enabled(form, "BDecalGauche"));
    click(form, "SpeedButton1");  // no caption: ignored
    EXPECT_FALSE(enabled(form, "BZuveva"));
    click(form, "BDecalGauche");
    EXPECT_EQ(caption_of(form, "SpeedButton1"), "Lunor");
    EXPECT_TRUE(enabled(form, "BDecalDroite"));
    EXPECT_FALSE(enabled(form, "BDecalGauche"));

    // Brand 1: its two shapes, with their lens counts and glyphs.
    click(form, "SpeedButton1");
    EXPECT_EQ(caption_of(form, "SpeedButton1"), "[9]");
    EXPECT_EQ(caption_of(form, "SpeedButton2"), "[4]");
    for (int i = 3; i <= 8; ++i) EXPECT_EQ(caption_of(form, "SpeedButton" + std::to_string(i)), "") << i;
    EXPECT_TRUE(enabled(form, "BZuveva"));
    EXPECT_FALSE(enabled(form, "BDecalDroite"));
    EXPECT_FALSE(enabled(form, "BDecalGauche"));
    {
      const Shot s = shot(form);
      ASSERT_TRUE(s);
      EXPECT_TRUE(shows_colour(s, place_of(form, "SpeedButton1"), lensfixture::kShape1Glyph));
      EXPECT_TRUE(shows_colour(s, place_of(form, "SpeedButton2"), lensfixture::kShape2Glyph));
      EXPECT_TRUE(shows_colour(s, place_of(form, "SpeedButton3"), lensfixture::kEmptyGlyph));
      EXPECT_FALSE(shows_colour(s, place_of(form, "SpeedButton3"), lensfixture::kShape1Glyph));
    }

    // Shape 1: nine lenses, three pages.
    struct Page {
      const char* label;
      int first;  // lens shown by Image1
      int shown;
      bool plus, moins;
    };
    auto expect_page = [&](const Page& p, Where where = Where::here()) {
      HARNESS_TRACE(where);
      EXPECT_EQ(caption_of(form, "LPage"), p.label);
      EXPECT_EQ(enabled(form, "BPlus"), p.plus);
      EXPECT_EQ(enabled(form, "BMoins"), p.moins);
      const Shot s = shot(form);
      ASSERT_TRUE(s);
      for (int j = 1; j <= 4; ++j) {
        const std::string image = "Image" + std::to_string(j);
        EXPECT_EQ(visible(form, image), j <= p.shown) << image;
        EXPECT_EQ(enabled(form, image), j <= p.shown) << image;
        if (j <= p.shown) {
          EXPECT_EQ(centre_of(s, place_of(form, image)), testimg::bgr(lensfixture::thumbnail_colour(p.first + j - 1)))
              << image;
        }
      }
    };
    click(form, "SpeedButton1");
    expect_page({"Page 1", 1, 4, true, false});
    screenshot(form, "rudevi_browser");
    click(form, "BPlus");
    expect_page({"Page 2", 5, 4, true, true});
    click(form, "BPlus");
    expect_page({"Page 3", 9, 1, false, true});
    EXPECT_EQ(diagnostics(form), (std::vector<std::string>{"3", "9", "1", "3", "0", "0", "0", ""}));
    click(form, "BMoins");
    expect_page({"Page 2", 5, 4, true, true});
    click(form, "BMoins");
    expect_page({"Page 1", 1, 4, true, false});

    // Shape 2: one page; a stem that leaves the lens folder and a lens
    // without pictures show no thumbnail and cannot be fitted.
    click(form, "SpeedButton2");
    EXPECT_EQ(caption_of(form, "LPage"), "Page 1");
    EXPECT_FALSE(enabled(form, "BPlus"));
    {
      const Shot s = shot(form);
      ASSERT_TRUE(s);
      EXPECT_EQ(centre_of(s, place_of(form, "Image1")), testimg::bgr(lensfixture::kC01Colour));
      EXPECT_EQ(centre_of(s, place_of(form, "Image2")), testimg::bgr(lensfixture::kC02Colour));
      EXPECT_NE(centre_of(s, place_of(form, "Image3")), testimg::bgr(lensfixture::thumbnail_colour(3)));
      EXPECT_NE(centre_of(s, place_of(form, "Image4")), testimg::bgr(lensfixture::thumbnail_colour(4)));
    }
    EXPECT_TRUE(enabled(form, "Image3"));
    click(form, "Image3");
    click(form, "Image4");
    EXPECT_FALSE(visible(form, "LabelZuveva"));

    // Back to the brands: the page buttons as they were at the brand click,
    // the thumbnails as they are.
    click(form, "BZuveva");
    EXPECT_EQ(caption_of(form, "SpeedButton1"), "Lunor");
    EXPECT_EQ(caption_of(form, "SpeedButton2"), "Silhouette");
    EXPECT_FALSE(enabled(form, "BZuveva"));
    EXPECT_TRUE(enabled(form, "BDecalDroite"));
    EXPECT_TRUE(visible(form, "Image1"));

    // A brand without shapes keeps the brand captions.
    click(form, "SpeedButton3");
    EXPECT_EQ(caption_of(form, "SpeedButton1"), "Lunor");
    EXPECT_TRUE(enabled(form, "BZuveva"));
    click(form, "BZuveva");

    // A lens count that is not a number counts as 0, reported once.
    click(form, "SpeedButton2");
    EXPECT_EQ(caption_of(form, "SpeedButton1"), "[0]");
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.formShown);
  EXPECT_EQ(out.boxes, (std::vector<RecordedBox>{{not_placed_name(), ""},
                                                 {not_placed_pictures(), ""},
                                                 {"Valeur incorrecte dans le catalogue : [ZUVEVA 2] nombre de "
                                                  "verres forme 1 = 'abc', compt\xe9"
                                                  "e comme 0.",
                                                  ""}}))
      << harness::describe(out.boxes);
}

TEST_F(RudeviLens, AThumbnailClickFitsThePairOnTheFace) {
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    EXPECT_TRUE(enabled(form, "BModeModif"));
    fit(form);
    EXPECT_TRUE(visible(form, "LabelZuveva"));
    EXPECT_EQ(caption_of(form, "LabelZuveva"), " LUNOR R01 ");
    const RECT label = place_of(form, "LabelZuveva");
    EXPECT_EQ(label.right, 592);
    EXPECT_EQ(label.top, 476);
    EXPECT_GT(label.right - label.left, 40);
    EXPECT_EQ(photo_difference(form, [](int x, int y) { return lensfixture::composite_pixel(Pair{}, x, y); }), "");
    screenshot(form, "rudevi_fitted_pair");
    EXPECT_EQ(diagnostics(form),
              (std::vector<std::string>{"1", "9", "4", "3", "0,600000023841858", "100", "60", "R01"}));

    // A later fit keeps the place and the width; the height follows the
    // new lens.
    click(form, "Image2");
    EXPECT_EQ(caption_of(form, "LabelZuveva"), " LUNOR R02 ");
    Pair pair;
    pair.height = 50;
    EXPECT_EQ(photo_difference(form, [&](int x, int y) { return lensfixture::composite_pixel(pair, x, y, 50); }), "");
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
}

TEST_F(RudeviLens, TheAdjustmentModeShowsThePadAndItsStepsMoveThePair) {
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    fit(form);
    click(form, "BModeModif");
    struct Row {
      const char* name;
      bool visible, enabled;
    };
    const Row layout[] = {
        {"BModeModif", false, true},   {"BReset", true, true},         {"BRetourChoix", true, true},
        {"BDeplaceHaut", true, true},  {"BDeplaceGauche", true, true}, {"BDeplaceDroite", true, true},
        {"BDeplaceBas", true, true},   {"BEcartMoins", true, true},    {"BEcartPlus", true, true},
        {"BHauteurMoins", true, true}, {"BHauteurPlus", true, true},   {"BZoomMoins", true, true},
        {"BZoomPlus", true, true},     {"ImageEcart", true, true},     {"ImageHauteur", true, true},
        {"ImageZoom", true, true},     {"ImageDialogue", true, true},  {"BPhoto1", true, true},
        {"BPhoto2", true, true},       {"BPhoto3", true, true},        {"BPhoto4", true, true},
        {"SpeedButton1", true, false}, {"SpeedButton8", true, false},  {"Image1", false, true},
        {"Image4", false, true},       {"GBPlusMoins", false, true},   {"BZuveva", true, false},
        {"LabelZuveva", true, true},
    };
    for (const Row& r : layout) {
      EXPECT_EQ(visible(form, r.name), r.visible) << r.name;
      EXPECT_EQ(enabled(form, r.name), r.enabled) << r.name;
    }
    screenshot(form, "rudevi_adjustment_mode");

    struct Step {
      const char* button;
      Pair after;
    };
    auto pair = [](int x, int y, int spacing) {
      Pair p;
      p.x = x;
      p.y = y;
      p.spacing = spacing;
      return p;
    };
    const Step steps[] = {
        {"BDeplaceDroite", pair(151, 230, 30)}, {"BDeplaceBas", pair(151, 231, 30)},
        {"BDeplaceHaut", pair(151, 230, 30)},   {"BDeplaceGauche", pair(150, 230, 30)},
        {"BEcartPlus", pair(149, 230, 32)},     {"BEcartMoins", pair(150, 230, 30)},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(s.button);
      click(form, s.button);
      EXPECT_EQ(photo_difference(form, [&](int x, int y) { return lensfixture::composite_pixel(s.after, x, y); }), "");
    }
    // Taller by one (the height's clicks refresh the diagnostics), smaller
    // by one, then back to the first fit's width and the lens's own height
    // around the inner edge of the left box.
    click(form, "BHauteurPlus");
    EXPECT_EQ(diagnostics(form)[6], "61");
    click(form, "BZoomMoins");
    click(form, "BReset");
    EXPECT_EQ(photo_difference(form, [](int x, int y) { return lensfixture::composite_pixel(Pair{}, x, y); }), "");

    // Back to the catalogue: the page as it was.
    click(form, "BRetourChoix");
    EXPECT_TRUE(visible(form, "BModeModif"));
    EXPECT_FALSE(visible(form, "BDeplaceHaut"));
    EXPECT_FALSE(visible(form, "BPhoto1"));
    EXPECT_FALSE(visible(form, "ImageDialogue"));
    EXPECT_TRUE(visible(form, "Image4"));
    EXPECT_TRUE(visible(form, "GBPlusMoins"));
    EXPECT_TRUE(enabled(form, "SpeedButton1"));
    EXPECT_TRUE(enabled(form, "BZuveva"));
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
}

TEST_F(RudeviLens, ThePairFollowsADragWithinThePhoto) {
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    fit(form);
    HWND photo = harness::named_control(form, "ImagePrincipale");
    ASSERT_TRUE(photo);
    // A press outside the pair starts nothing.
    post(photo, WM_LBUTTONDOWN, MK_LBUTTON, 500, 100);
    post(photo, WM_MOUSEMOVE, MK_LBUTTON, 450, 120);
    post(photo, WM_LBUTTONUP, 0, 450, 120);
    EXPECT_EQ(photo_difference(form, [](int x, int y) { return lensfixture::composite_pixel(Pair{}, x, y); }), "");

    // Inside the pair (in the gap between the boxes too).
    post(photo, WM_LBUTTONDOWN, MK_LBUTTON, 265, 260);
    EXPECT_FALSE(visible(form, "LabelZuveva"));
    post(photo, WM_MOUSEMOVE, MK_LBUTTON, 255, 280);
    Pair moved;
    moved.x = 140;
    moved.y = 250;
    EXPECT_EQ(photo_difference(form, [&](int x, int y) { return lensfixture::composite_pixel(moved, x, y); }), "");
    // Stopped at 0 on the left; a move that would bring the right edge to
    // the photo's edge is refused.
    post(photo, WM_MOUSEMOVE, MK_LBUTTON, 66, 280);
    moved.x = 0;
    EXPECT_EQ(photo_difference(form, [&](int x, int y) { return lensfixture::composite_pixel(moved, x, y); }), "");
    post(photo, WM_MOUSEMOVE, MK_LBUTTON, 500, 280);
    EXPECT_EQ(photo_difference(form, [&](int x, int y) { return lensfixture::composite_pixel(moved, x, y); }), "");
    post(photo, WM_MOUSEMOVE, MK_LBUTTON, 400, 275);
    moved.y = 245;
    EXPECT_EQ(photo_difference(form, [&](int x, int y) { return lensfixture::composite_pixel(moved, x, y); }), "");
    post(photo, WM_LBUTTONUP, 0, 400, 275);
    EXPECT_TRUE(visible(form, "LabelZuveva"));
    // Moves after the release drag nothing.
    post(photo, WM_MOUSEMOVE, 0, 300, 300);
    EXPECT_EQ(photo_difference(form, [&](int x, int y) { return lensfixture::composite_pixel(moved, x, y); }), "");
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
}

TEST_F(RudeviLens, AHeldPadButtonRepeatsUntilItsReleaseOrTheLossOfTheMouse) {
  // Moves to the left, one pixel a step: the pair's x on the screen counts
  // the steps.
  constexpr int kRow = 230 + 30;
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    fit(form);
    click(form, "BModeModif");
    HWND left = harness::named_control(form, "BDeplaceGauche");
    ASSERT_TRUE(left);
    ASSERT_EQ(pair_x(form, kRow), 150);

    struct Row {
      const char* name;
      UINT down;
      WPARAM held;
      // Ends the hold on the dialog's thread; the steps counted by then.
      std::function<void(HWND button, HWND form)> end;
      int after_end;  // steps the end itself gives
    };
    const Row rows[] = {
        {"left release over the button", WM_LBUTTONDOWN, MK_LBUTTON,
         [](HWND b, HWND) { PostMessageA(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5)); }, 1},
        {"right release", WM_RBUTTONDOWN, MK_RBUTTON,
         [](HWND b, HWND) { PostMessageA(b, WM_RBUTTONUP, 0, MAKELPARAM(5, 5)); }, 0},
        {"left release away from the button", WM_LBUTTONDOWN, MK_LBUTTON,
         [](HWND b, HWND) { PostMessageA(b, WM_LBUTTONUP, 0, MAKELPARAM(-300, 5)); }, 0},
        {"cancel mode", WM_LBUTTONDOWN, MK_LBUTTON,
         [](HWND b, HWND) {
           SendMessageA(b, WM_CANCELMODE, 0, 0);
           PostMessageA(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
         },
         0},
        {"capture taken", WM_LBUTTONDOWN, MK_LBUTTON,
         [](HWND b, HWND f) {
           SetCapture(f);
           ReleaseCapture();
           PostMessageA(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
         },
         0},
    };
    for (const Row& r : rows) {
      SCOPED_TRACE(r.name);
      const int start = pair_x(form, kRow);
      PostMessageA(left, r.down, r.held, MAKELPARAM(5, 5));
      // Every 100 ms a step while held.
      ASSERT_TRUE(harness::pump_until([&] { return pair_x(form, kRow) <= start - 3; }, 3s));
      int held = -1;
      dialog_thread.call([&] {
        drain_queue();
        const std::optional<dib::PackedDib> s = harness::capture_window(form);
        for (int x = 0; s && x < 592; ++x) {
          if (s->get(x, s->height() - 1 - kRow) == kWhite) {
            held = x - lensfixture::kRingLeft;
            break;
          }
        }
        // Before any other timer message: a timer message only comes when
        // nothing else waits.
        r.end(left, form);
        drain_queue();
      });
      EXPECT_EQ(pair_x(form, kRow), held - r.after_end);
      harness::pump_for(350ms);
      EXPECT_EQ(pair_x(form, kRow), held - r.after_end);
    }
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
}

TEST_F(RudeviLens, MemorisingWritesTheSlotsPhotoAndMaskAndOffersTheComparison) {
  Pair second;
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    fit(form);
    click(form, "BModeModif");
    click(form, "BDeplaceDroite");
    EXPECT_FALSE(enabled(form, "BVisu"));
    click(form, "BPhoto2");
    EXPECT_TRUE(enabled(form, "BVisu"));
    harness::pump_for(100ms);
    {
      const Shot s = shot(form);
      ASSERT_TRUE(s);
      EXPECT_TRUE(shows_colour(s, place_of(form, "BPhoto2"), lensfixture::kMemorisedGlyph));
      EXPECT_FALSE(shows_colour(s, place_of(form, "BPhoto1"), lensfixture::kMemorisedGlyph));
    }
    screenshot(form, "rudevi_memorised");

    Pair first;
    first.x = 151;
    auto photo = bmp::read(workspace.read("IMAGES\\photovt2.bmp").value_or(std::vector<std::uint8_t>()));
    ASSERT_TRUE(photo);
    ASSERT_EQ(photo->width(), 592);
    ASSERT_EQ(photo->height(), 496);
    EXPECT_EQ(lensfixture::first_difference([&](int x, int y) { return photo->get(x, 495 - y); },
                                            [&](int x, int y) { return lensfixture::composite_pixel(first, x, y); }),
              "");
    auto mask = bmp::read(workspace.read("IMAGES\\masquete2.bmp").value_or(std::vector<std::uint8_t>()));
    ASSERT_TRUE(mask);
    ASSERT_EQ(mask->width(), 592);
    ASSERT_EQ(mask->height(), 496);
    EXPECT_EQ(lensfixture::first_difference([&](int x, int y) { return mask->get(x, 495 - y); },
                                            [&](int x, int y) { return lensfixture::mask_pixel(first, x, y); }),
              "");

    // Again, elsewhere: both files replaced.
    click(form, "BDeplaceBas");
    click(form, "BEcartPlus");
    click(form, "BPhoto2");
    second.x = 150;
    second.y = 231;
    second.spacing = 32;
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  auto photo = bmp::read(workspace.read("IMAGES\\photovt2.bmp").value_or(std::vector<std::uint8_t>()));
  auto mask = bmp::read(workspace.read("IMAGES\\masquete2.bmp").value_or(std::vector<std::uint8_t>()));
  ASSERT_TRUE(photo && mask);
  EXPECT_EQ(lensfixture::first_difference([&](int x, int y) { return photo->get(x, 495 - y); },
                                          [&](int x, int y) { return lensfixture::composite_pixel(second, x, y); }),
            "");
  EXPECT_EQ(lensfixture::first_difference([&](int x, int y) { return mask->get(x, 495 - y); },
                                          [&](int x, int y) { return lensfixture::mask_pixel(second, x, y); }),
            "");
  for (const char* other : {"photovt1.bmp", "masquete1.bmp", "photovt3.bmp", "masquete4.bmp"}) {
    EXPECT_FALSE(workspace.exists(std::string("IMAGES\\") + other)) << other;
  }
  const std::string log = workspace.read_text("work\\omnexa.log").value_or("");
  EXPECT_NE(log.find("Save ..\\images\\photovt2.bmp.~"), std::string::npos) << log;
  EXPECT_NE(log.find("Save ..\\IMAGES\\masquete2.bmp.~"), std::string::npos) << log;
}

TEST_F(RudeviLens, AMissingButtonPictureDoesNotStopTheMemorisation) {
  ASSERT_TRUE(DeleteFileA(workspace.path("IMAGES\\compara4.BMP").c_str()));
  bool hourglass_left = true;
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    fit(form);
    click(form, "BModeModif");
    click(form, "BPhoto1");
    EXPECT_TRUE(enabled(form, "BVisu"));
    dialog_thread.call([&] { hourglass_left = GetCursor() == LoadCursorA(nullptr, IDC_WAIT); });
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  EXPECT_FALSE(hourglass_left);
  EXPECT_TRUE(workspace.exists("IMAGES\\photovt1.bmp"));
  EXPECT_TRUE(workspace.exists("IMAGES\\masquete1.bmp"));
}

TEST_F(RudeviLens, AMaskThatCannotBeWrittenLeavesNoFileOfTheSlot) {
  // A folder where the mask goes, and an earlier customer's photo.
  ASSERT_TRUE(CreateDirectoryA(workspace.path("IMAGES\\masquete3.bmp").c_str(), nullptr));
  ASSERT_TRUE(workspace.write("IMAGES\\photovt3.bmp", bmp::write(testimg::filled(592, 496, 0x123456))));
  bool visu_after_failure = true;
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    fit(form);
    click(form, "BModeModif");
    click(form, "BPhoto3");
    visu_after_failure = enabled(form, "BVisu");
    click(form, "BPhoto4");
    EXPECT_TRUE(enabled(form, "BVisu"));
    quit_and_confirm(form);
  });
  EXPECT_FALSE(visu_after_failure);
  EXPECT_EQ(out.boxes, (std::vector<RecordedBox>{{"Impossible d'enregistrer ..\\IMAGES\\masquete3.bmp.", ""}}))
      << harness::describe(out.boxes);
  EXPECT_FALSE(workspace.exists("IMAGES\\photovt3.bmp"));
  EXPECT_TRUE(workspace.exists("IMAGES\\photovt4.bmp"));
  EXPECT_TRUE(workspace.exists("IMAGES\\masquete4.bmp"));
}

TEST_F(RudeviLens, MemorisingWithoutAFittedLensSaysSo) {
  const Outcome out = call_rudevi(lensfixture::fit_call(), [&](HWND form) {
    click(form, "SpeedButton1");
    click(form, "SpeedButton2");
    click(form, "Image4");  // no pictures: not fitted, but the slots are offered
    click(form, "BModeModif");
    EXPECT_TRUE(visible(form, "BPhoto1"));
    click(form, "BPhoto1");
    EXPECT_FALSE(enabled(form, "BVisu"));
    quit_and_confirm(form);
  });
  EXPECT_EQ(out.boxes,
            (std::vector<RecordedBox>{{not_placed_pictures(), ""},
                                      {"Aucun verre n'est plac\xe9 sur la photo : rien \xe0 m\xe9moriser.", ""}}))
      << harness::describe(out.boxes);
  EXPECT_FALSE(workspace.exists("IMAGES\\photovt1.bmp"));
}

// Rudevi.dll in a host program whose folder holds the filter.dll of an old
// installation, without FillPoly2b (nor CleanImage): the memorisation
// reports it and leaves no file of the slot, not even an earlier one.
TEST(RudeviWithAnOldFilter, AMissingFillPoly2bIsReportedAndLeavesNoFileOfTheSlot) {
  harness::Workspace workspace;
  lensfixture::write(workspace);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_TRUE(workspace.write("IMAGES\\photovt1.bmp", bmp::write(testimg::filled(592, 496, 0x123456))));
  ASSERT_TRUE(workspace.write("IMAGES\\masquete1.bmp", bmp::write(testimg::filled(592, 496, 0xFFFFFF))));
  const std::string app = workspace.path("app");
  CreateDirectoryA(app.c_str(), nullptr);
  const std::pair<const char*, const char*> files[] = {{"rudevi_host.exe", "rudevi_host.exe"},
                                                       {"Rudevi.dll", "Rudevi.dll"},
                                                       {"Omnexa.dll", "Omnexa.dll"},
                                                       {"Tracol.dll", "Tracol.dll"},
                                                       {"filter.dll", "rudevi-standins\\old-filter\\filter.dll"}};
  for (const auto& [file, source] : files) {
    ASSERT_TRUE(CopyFileA((harness::bin_dir() + "\\" + source).c_str(), (app + "\\" + file).c_str(), FALSE)) << source;
  }
  harness::Process host(app + "\\rudevi_host.exe", workspace.work(), "0 0");
  ASSERT_TRUE(host.started());
  std::vector<RecordedBox> boxes;
  HWND form = harness::wait_for_named_window(host.id(), "FormeRudevi", 20s, &boxes);
  ASSERT_TRUE(form);
  auto step = [&](const char* name, const std::function<bool()>& done, Where where = Where::here()) {
    HARNESS_TRACE(where);
    harness::click_named(form, name, where);
    EXPECT_TRUE(harness::pump_until(
        [&] {
          harness::answer_open_boxes(host.id(), &boxes);
          return done();
        },
        10s))
        << name;
  };
  auto text = [&](const char* name) { return harness::window_text(harness::find_control(form, name)); };
  step("SpeedButton1", [&] { return text("SpeedButton1") == "[9]"; });
  step("SpeedButton1", [&] { return text("LPage") == "Page 1"; });
  step("Image1", [&] { return IsWindowVisible(harness::find_control(form, "LabelZuveva")) != FALSE; });
  step("BModeModif", [&] { return IsWindowVisible(harness::find_control(form, "BPhoto1")) != FALSE; });
  step("BPhoto1", [&] { return boxes.size() == 2; });
  harness::pump_for(200ms);
  EXPECT_FALSE(IsWindowEnabled(harness::find_control(form, "BVisu")));
  EXPECT_FALSE(workspace.exists("IMAGES\\photovt1.bmp"));
  EXPECT_FALSE(workspace.exists("IMAGES\\masquete1.bmp"));
  harness::press_key(form, VK_ESCAPE);
  ASSERT_TRUE(harness::answer_boxes_until_exit(host, 20s, &boxes));
  EXPECT_EQ(boxes, (std::vector<RecordedBox>{{"CleanImage non charg\xe9"
                                              "e",
                                              ""},
                                             {"FillPoly2b non charg\xe9"
                                              "e",
                                              ""}}))
      << harness::describe(boxes);
}

}  // namespace
