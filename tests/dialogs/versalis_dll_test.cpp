// Versalis.dll as the host uses it: Versalis found by name and called on
// the test's thread, where its dialog runs modally, while another thread
// drives the dialog by its controls' names; then the values read back
// through the pointers, the result and the pictures left on disk.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/bmp_format.h"
#include "tests/dialogs/versalis_host.h"
#include "tests/support/test_images.h"
#include "tests/winharness/box_details.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"

namespace {

using namespace std::chrono_literals;
using harness::caption_of;
using harness::visible;
using vhost::back_to_choice;
using vhost::Frame;
using vhost::HostCall;
using vhost::open_adjustment;

// Variant 1 in the middle; variant 2 without a name; variant 3 passed
// partly outside the photo (pulled to 362,436 when shown); variant 4 wide.
const vhost::Variant kVariant1{20.0f, 100.0f, 150.0f, 80.0f, 40.0f, "Ronde", "Essai 1"};
// Each variant is given as bridge, left, top, width and height in pixels, then the lens name and
// the caption's label. At 0.2 mm per pixel, 20, 80 and 40 pixels show as 4, 16 and 8 mm.
const vhost::Variant kVariant2{12.9f, 7.5f, 8.25f, 30.0f, 20.0f, "", "Essai 2"};
const vhost::Variant kVariant3{30.0f, 500.0f, 480.0f, 100.0f, 60.0f, "Carree", "Essai 3"};
const vhost::Variant kVariant4{20.0f, 40.0f, 100.0f, 250.0f, 100.0f, "Ovale", "Essai 4"};
// Frames list left, top, bridge, width and height: the places where the lenses are expected to be
// drawn on the pictures.
const Frame kFrame1{100, 150, 20, 80, 40};
const Frame kFrame3{362, 436, 30, 100, 60};
const Frame kFrame4{40, 100, 20, 250, 100};

// initial is the variant shown at set-up, and it is what the call returns when Ok is pressed at
// once.
HostCall four_variants(int initial = 1) {
  HostCall host;
  host.initial = initial;
  host.set(1, kVariant1);
  host.set(2, kVariant2);
  host.set(3, kVariant3);
  host.set(4, kVariant4);
  return host;
}

// What the host reads back for one variant.
void expect_values(const HostCall& host, int number, const vhost::Geometry& want,
                   harness::Where where = harness::Where::here()) {
  // where defaults to the caller's place, so a failure reports the test's line rather than this
  // helper's.
  HARNESS_TRACE(where);
  SCOPED_TRACE(testing::Message() << "variant " << number);
  EXPECT_EQ(vhost::read_back(host, number), want);
}

// The files the dialog left in IMAGES besides the photo.
std::set<std::string> pictures_left(const harness::Workspace& ws) {
  // The photo itself is left out, so the set names only what the dialog wrote. A folder that
  // cannot be listed gives an empty set, and a folder made inside IMAGES is listed like a file.
  std::set<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((ws.images() + "\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = data.cFileName;
    if (name != "." && name != ".." && name != "PHOTOT.BMP") names.insert(name);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return names;
}

// compare returns an empty string on a match and a description otherwise. Passing a null frame is
// how the tests expect the plain photo with no lenses on it.
void expect_picture(const harness::Workspace& ws, const std::string& file, const dib::PackedDib& want,
                    const Frame* frame, harness::Where where = harness::Where::here()) {
  HARNESS_TRACE(where);
  SCOPED_TRACE(file);
  const auto got = vhost::read_bmp(ws, "IMAGES\\" + file);
  ASSERT_TRUE(got) << "not written or not a BMP file";
  EXPECT_EQ(vhost::compare(*got, want, frame), "");
}

// The photo with the frame's lenses drawn on it.
void expect_drawn(const harness::Workspace& ws, const std::string& file, const Frame& frame,
                  harness::Where where = harness::Where::here()) {
  HARNESS_TRACE(where);
  expect_picture(ws, file, vhost::drawn(frame), &frame);
}

// Clicks the thumbnail and waits until its variant is shown.
void pick(HWND dialog, const char* thumbnail, const std::string& caption,
          harness::Where where = harness::Where::here()) {
  harness::click_named(dialog, thumbnail, where);
  // Waiting on the caption keeps the next action from racing the dialog's handling of the click.
  harness::wait_until([&] { return harness::caption_of(dialog, "Label_NomDuVerre", where) == caption; }, 5s, caption,
                      where);
}

// The fixture mixes in vhost::VersalisTest, which supplies the library, its entry, the workspace,
// the box recorder and call as used below. SetUp writes lens files for the four names, the second
// of them empty, and a cursor file.
class Versalis : public ::testing::Test, public vhost::VersalisTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dll.loaded());
    ASSERT_TRUE(entry);
    ASSERT_TRUE(vhost::write_fixture(workspace, {"Ronde", "", "Carree", "Ovale"}));
    ASSERT_TRUE(vhost::write_cursor(workspace));
  }

  // The named control's text as the dialog opens, then Btn_Ok; the call's
  // result.
  int read_and_confirm(HostCall& host, const char* name, std::string& text) {
    return call(host, [&](HWND dialog) {
      text = caption_of(dialog, name);
      harness::click_named(dialog, "Btn_Ok");
    });
  }
};

// At set-up the undrawn photo is saved as Photovt1 before variant 1 is drawn. Ok then saves the
// drawn photo both as Photoct and over Photovt1, and writes all four variants back.
TEST_F(Versalis, OkAtOnceLeavesThePhotoWithTheInitialVariantAndWritesEveryValueBack) {
  HostCall host = four_variants(1);
  std::optional<dib::PackedDib> saved_at_set_up;
  std::string caption, width, height, bridge;
  RECT name_place{};
  bool name_shown = false;
  dib::PackedDib shot = testimg::filled(1, 1, 0);
  const int result = call(host, [&](HWND dialog) {
    // The set-up's selection saved the photo before drawing on it.
    saved_at_set_up = vhost::read_bmp(workspace, "IMAGES\\Photovt1.Bmp");
    caption = caption_of(dialog, "Label_NomDuVerre");
    name_shown = visible(dialog, "Label_NomDuVerre");
    GetWindowRect(harness::named_control(dialog, "Label_NomDuVerre"), &name_place);
    width = caption_of(dialog, "Edit_Largeur");
    height = caption_of(dialog, "Edit_Hauteur");
    bridge = caption_of(dialog, "Edit_EcartNez");
    // The right lens's top half on the photo (at 6,6 on the screen).
    const dib::PackedDib want = vhost::drawn(kFrame1);
    EXPECT_TRUE(wait_for_screen(
        dialog,
        [&](const dib::PackedDib& s) {
          // Pictures are stored bottom up, so screen row 155 of the photo is row 495 - 155 of the
          // 496-row picture. The second pixel checks variant 1's thumbnail colour inside Image1.
          return vhost::screen_pixel(s, 6 + 210, 6 + 155) == want.get(210, 495 - 155) &&
                 vhost::screen_pixel(s, 624 + 5, 95 + 5) == testimg::bgr(vhost::thumbnail_colour(1));
        },
        &shot));
    screenshot(dialog, "versalis_choice");
    harness::click_named(dialog, "Btn_Ok");
  });
  EXPECT_EQ(result, 1);
  ASSERT_TRUE(saved_at_set_up);
  EXPECT_EQ(vhost::compare(*saved_at_set_up, vhost::photo()), "");
  EXPECT_EQ(caption, "Essai 1 Ronde");
  EXPECT_TRUE(name_shown);
  // A right edge at 593 and a top at 480 place the name label in the photo's lower right, since
  // the photo ends at 598,502.
  EXPECT_EQ(name_place.right, 593);
  EXPECT_EQ(name_place.top, 480);
  // 80, 40 and 20 pixels at 0.2 mm.
  EXPECT_EQ(width, "16");
  EXPECT_EQ(height, "8");
  EXPECT_EQ(bridge, "4");
  const dib::PackedDib want = vhost::drawn(kFrame1);
  expect_picture(workspace, "Photoct.Bmp", want, &kFrame1);
  expect_picture(workspace, "Photovt1.Bmp", want, &kFrame1);
  // No picture is saved for variants that were never shown.
  EXPECT_EQ(pictures_left(workspace), (std::set<std::string>{"Photoct.Bmp", "Photovt1.Bmp"}));
  // Every variant, shown or not, truncated; variant 3 never shown stays
  // where it was passed.
  expect_values(host, 1, {20, 100, 150, 80, 40});
  expect_values(host, 2, {12, 7, 8, 30, 20});
  expect_values(host, 3, {30, 500, 480, 100, 60});
  expect_values(host, 4, {20, 40, 100, 250, 100});
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
  // The thumbnails: variant 3's picture in Image3, none in Image2.
  ASSERT_EQ(shot.width(), 800);
  EXPECT_EQ(vhost::screen_pixel(shot, 624 + 5, 276 + 5), testimg::bgr(vhost::thumbnail_colour(3)));
  // Around the pictures, and in Image2 which has none, the common background
  // (red 150, green 150, blue 210 at the top to 96, 96, 160 at the bottom).
  for (auto [x, y] : {std::pair{624 + 80, 95 + 50}, std::pair{624 + 80, 185 + 39}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    const double t = y / 600.0;
    const dib::Bgr got = vhost::screen_pixel(shot, x, y);
    EXPECT_NEAR(got.b, 210 - 50 * t, 1.5);
    EXPECT_NEAR(got.g, 150 - 54 * t, 1.5);
    EXPECT_NEAR(got.r, 150 - 54 * t, 1.5);
  }
}

// Five steps right and three up move variant 1 one pixel at a time, from 100,150 to 105,147.
// Leaving a variant saves its picture, and Ok returns the number of the variant shown.
TEST_F(Versalis, AVariantMovedLeftAndComeBackToIsShownWhereItWasLeftWithoutTraces) {
  HostCall host = four_variants(1);
  const int result = call(host, [&](HWND dialog) {
    open_adjustment(dialog);
    for (int i = 0; i < 5; ++i) harness::click_named(dialog, "BDeplaceDroite");
    for (int i = 0; i < 3; ++i) harness::click_named(dialog, "BDeplaceHaut");
    back_to_choice(dialog);
    harness::click_named(dialog, "Image4");
    harness::click_named(dialog, "Image1");
    pick(dialog, "Image3", "Essai 3 Carree");
    EXPECT_EQ(caption_of(dialog, "Edit_Largeur"), "20");  // 100 px
    // At 0.2 mm per pixel, 60 px give 12, and variant 3's bridge of 30 px gives 6.
    EXPECT_EQ(caption_of(dialog, "Edit_Hauteur"), "12");
    EXPECT_EQ(caption_of(dialog, "Edit_EcartNez"), "6");
    harness::click_named(dialog, "Btn_Ok");
  });
  EXPECT_EQ(result, 3);
  const Frame moved{105, 147, 20, 80, 40};
  expect_drawn(workspace, "Photovt1.Bmp", moved);
  expect_drawn(workspace, "Photovt4.Bmp", kFrame4);
  expect_drawn(workspace, "Photovt3.Bmp", kFrame3);
  expect_drawn(workspace, "Photoct.Bmp", kFrame3);
  expect_values(host, 1, {20, 105, 147, 80, 40});
  // Pulled inside the photo at its first drawing.
  expect_values(host, 3, {30, 362, 436, 100, 60});
  expect_values(host, 4, {20, 40, 100, 250, 100});
}

// Choosing variant 2, whose name is empty, clears the lenses from the photo. Every adjustment
// button then leaves its values unchanged, and the caption and edits still show variant 1.
TEST_F(Versalis, AVariantWithoutNameRemovesTheLensesKeepsTheTextsAndTakesNoStep) {
  HostCall host = four_variants(1);
  std::string caption, width;
  const int result = call(host, [&](HWND dialog) {
    harness::click_named(dialog, "Image2");
    open_adjustment(dialog);
    const char* buttons[] = {"BDeplaceHaut", "BDeplaceGauche", "BDeplaceDroite", "BDeplaceBas", "BEcartMoins",
                             "BEcartPlus",   "BHauteurMoins",  "BHauteurPlus",   "BZoomMoins",  "BZoomPlus"};
    for (const char* b : buttons) harness::click_named(dialog, b);
    back_to_choice(dialog);
    caption = caption_of(dialog, "Label_NomDuVerre");
    width = caption_of(dialog, "Edit_Largeur");
    harness::click_named(dialog, "Btn_Ok");
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(caption, "Essai 1 Ronde");
  EXPECT_EQ(width, "16");
  expect_drawn(workspace, "Photovt1.Bmp", kFrame1);
  expect_picture(workspace, "Photovt2.Bmp", vhost::photo(), nullptr);
  expect_picture(workspace, "Photoct.Bmp", vhost::photo(), nullptr);
  expect_values(host, 1, {20, 100, 150, 80, 40});
  expect_values(host, 2, {12, 7, 8, 30, 20});
}

// A number outside 1 to 4 selects nothing: the name label stays hidden, the adjustments change no
// variant, and Ok returns the number as given after saving only the plain photo.
TEST_F(Versalis, AnInitialVariantOutside1To4DrawsNothingAndIsReturnedUnchanged) {
  for (int initial : {0, 5, -3}) {
    SCOPED_TRACE(initial);
    // Removed each round so that the check below sees this round's file.
    DeleteFileA(workspace.path("IMAGES\\Photoct.Bmp").c_str());
    HostCall host = four_variants(initial);
    bool name_shown = true;
    const int result = call(host, [&](HWND dialog) {
      name_shown = visible(dialog, "Label_NomDuVerre");
      open_adjustment(dialog);
      for (int i = 0; i < 3; ++i) harness::click_named(dialog, "BDeplaceHaut");
      harness::click_named(dialog, "BHauteurPlus");
      back_to_choice(dialog);
      harness::click_named(dialog, "Btn_Ok");
    });
    EXPECT_EQ(result, initial);
    EXPECT_FALSE(name_shown);
    expect_picture(workspace, "Photoct.Bmp", vhost::photo(), nullptr);
    EXPECT_EQ(pictures_left(workspace), (std::set<std::string>{"Photoct.Bmp"}));
    expect_values(host, 1, {20, 100, 150, 80, 40});
  }
}

// With nothing shown first, picking variant 3 saves no picture for a previous variant. Ok writes
// variant 3's picture and the confirmed one.
TEST_F(Versalis, AFirstThumbnailClickAfterNoInitialVariantSavesNothingForIt) {
  HostCall host = four_variants(0);
  const int result = call(host, [&](HWND dialog) {
    harness::click_named(dialog, "Image3");
    harness::click_named(dialog, "Btn_Ok");
  });
  EXPECT_EQ(result, 3);
  EXPECT_EQ(pictures_left(workspace), (std::set<std::string>{"Photoct.Bmp", "Photovt3.Bmp"}));
  expect_drawn(workspace, "Photoct.Bmp", kFrame3);
}

// A folder under a picture's name makes that save fail. Each failure gives one box naming the
// path, and the dialog goes on. Ok still returns 1 and writes the height back, raised from 40 to
// 41.
TEST_F(Versalis, AFailedSaveIsReportedAndOkStillClosesWithTheAnswer) {
  struct Row {
    const char* name;
    const char* blocked;  // a folder in place of this picture
    std::vector<harness::RecordedBox> boxes;
    std::set<std::string> left;
  };
  const Row rows[] = {
      {"the confirmed picture",
       "Photoct.Bmp",
       {{"Impossible d'enregistrer ..\\Images\\Photoct.Bmp.", "Contavel.dll"}},
       {"Photoct.Bmp", "Photovt1.Bmp"}},
      {"the variant's picture, at the set-up and at Ok",
       "Photovt1.Bmp",
       {{"Impossible d'enregistrer ..\\Images\\Photovt1.Bmp.", "Contavel.dll"},
        {"Impossible d'enregistrer ..\\Images\\Photovt1.Bmp.", "Contavel.dll"}},
       {"Photoct.Bmp", "Photovt1.Bmp"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    boxes.clear();
    // Both pictures are removed so that the set below reflects only this round. The blocking
    // folder is listed too, which is why left always names both files.
    for (const char* f : {"Photoct.Bmp", "Photovt1.Bmp"})
      DeleteFileA(workspace.path(std::string("IMAGES\\") + f).c_str());
    ASSERT_TRUE(CreateDirectoryA(workspace.path(std::string("IMAGES\\") + r.blocked).c_str(), nullptr));
    HostCall host = four_variants(1);
    const int result = call(host, [&](HWND dialog) {
      open_adjustment(dialog);
      harness::click_named(dialog, "BHauteurPlus");
      back_to_choice(dialog);
      harness::click_named(dialog, "Btn_Ok");
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(boxes.boxes(), r.boxes);
    expect_values(host, 1, {20, 100, 150, 80, 41});
    // No temporary file stays behind.
    EXPECT_EQ(pictures_left(workspace), r.left);
    const Frame taller{100, 150, 20, 80, 41};
    // The picture that was not blocked must still hold the frame made taller by one pixel.
    const std::string other = std::string(r.blocked) == "Photoct.Bmp" ? "Photovt1.Bmp" : "Photoct.Bmp";
    expect_drawn(workspace, other, taller);
    // Removed so that the next row can block the other name.
    RemoveDirectoryA(workspace.path(std::string("IMAGES\\") + r.blocked).c_str());
  }
}

TEST_F(Versalis, APictureLeftByAnEarlierCallIsReplaced) {
  ASSERT_TRUE(workspace.write("IMAGES\\Photoct.Bmp", std::string("old")));
  ASSERT_TRUE(workspace.write("IMAGES\\Photovt4.Bmp", std::string("old")));
  HostCall host = four_variants(4);
  EXPECT_EQ(call(host, [](HWND dialog) { harness::click_named(dialog, "Btn_Ok"); }), 4);
  expect_drawn(workspace, "Photoct.Bmp", kFrame4);
  expect_drawn(workspace, "Photovt4.Bmp", kFrame4);
  EXPECT_EQ(pictures_left(workspace), (std::set<std::string>{"Photoct.Bmp", "Photovt4.Bmp"}));
}

// Each deleted file takes away one lens picture. The other lens is still drawn, and no box is
// shown.
TEST_F(Versalis, APictureThatCannotBeReadDrawsNothing) {
  // Variant 4 without its right lens picture, variant 1 without its left one.
  ASSERT_TRUE(DeleteFileA(workspace.path("Monture\\Ovaleg.bmp").c_str()));
  ASSERT_TRUE(DeleteFileA(workspace.path("Monture\\Ronded.bmp").c_str()));
  HostCall host = four_variants(4);
  const int result = call(host, [&](HWND dialog) {
    harness::click_named(dialog, "Image1");
    harness::click_named(dialog, "Btn_Ok");
  });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
  // Only the left lens of variant 4, only the right one of variant 1.
  dib::PackedDib left_only = vhost::drawn(kFrame4);
  dib::PackedDib right_only = vhost::drawn(kFrame1);
  const dib::PackedDib plain = vhost::photo();
  // The expected pictures start from the fully drawn ones and copy plain photo pixels back over
  // the missing lens. For variant 4 that is every column from x + b on, and for variant 1 every
  // column before x + b.
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (x >= kFrame4.x + kFrame4.b) left_only.set(x, y, plain.get(x, y));
      if (x < kFrame1.x + kFrame1.b) right_only.set(x, y, plain.get(x, y));
    }
  }
  expect_picture(workspace, "Photovt4.Bmp", left_only, &kFrame4);
  expect_picture(workspace, "Photoct.Bmp", right_only, &kFrame1);
}

// With the photo missing or cut in half, every save fails and is reported. The pictures left by
// the earlier call are removed rather than kept, and the values are still written back: one step
// down takes the top from 150 to 151.
TEST_F(Versalis, WithoutAReadablePhotoNoPictureOfAnEarlierCallIsLeftAndEachOneMissingIsReported) {
  struct Row {
    const char* name;
    bool (*spoil)(const harness::Workspace& ws);
  };
  const Row rows[] = {
      {"missing",
       [](const harness::Workspace& ws) { return DeleteFileA(ws.path("IMAGES\\PHOTOT.BMP").c_str()) != FALSE; }},
      {"cut short",
       [](const harness::Workspace& ws) {
         // Half the bytes of a BMP file that was otherwise written correctly.
         std::vector<std::uint8_t> bytes = bmp::write(vhost::photo());
         bytes.resize(bytes.size() / 2);
         return ws.write("IMAGES\\PHOTOT.BMP", bytes);
       }},
  };
  auto not_saved = [](const char* file) {
    return harness::RecordedBox{std::string("Impossible d'enregistrer ..\\Images\\") + file + ".", "Contavel.dll"};
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // An earlier customer's call leaves its pictures of variants 1 and 3.
    ASSERT_TRUE(vhost::write_fixture(workspace, {"Ronde", "", "Carree", "Ovale"}));
    HostCall earlier = four_variants(1);
    ASSERT_EQ(call(earlier,
                   [&](HWND dialog) {
                     pick(dialog, "Image3", "Essai 3 Carree");
                     harness::click_named(dialog, "Btn_Ok");
                   }),
              3);
    ASSERT_EQ(pictures_left(workspace), (std::set<std::string>{"Photoct.Bmp", "Photovt1.Bmp", "Photovt3.Bmp"}));
    ASSERT_TRUE(r.spoil(workspace));
    boxes.clear();

    HostCall host = four_variants(1);
    std::string caption;
    const int result = call(host, [&](HWND dialog) {
      caption = caption_of(dialog, "Label_NomDuVerre");
      open_adjustment(dialog);
      harness::click_named(dialog, "BDeplaceBas");
      back_to_choice(dialog);
      pick(dialog, "Image3", "Essai 3 Carree");
      harness::click_named(dialog, "Btn_Ok");
    });
    EXPECT_EQ(result, 3);
    EXPECT_EQ(caption, "Essai 1 Ronde");
    // Variant 1's picture at the set-up and when variant 3 is picked, then
    // variant 3's and the confirmed one at Ok.
    const std::vector<harness::RecordedBox> told{not_saved("Photovt1.Bmp"), not_saved("Photovt1.Bmp"),
                                                 not_saved("Photovt3.Bmp"), not_saved("Photoct.Bmp")};
    // Compared through describe, so that a mismatch prints both lists in readable form.
    EXPECT_EQ(harness::describe(boxes.boxes()), harness::describe(told));
    EXPECT_TRUE(pictures_left(workspace).empty());
    expect_values(host, 1, {20, 100, 151, 80, 40});
    expect_values(host, 3, {30, 362, 436, 100, 60});
  }
}

// Only exact upper-case names translate; lower case and a null language keep French. English keeps
// the French bridge label.
TEST_F(Versalis, TheLabelsFollowTheExactLanguageName) {
  struct Row {
    const char* language;
    const char* width;
    const char* height;
    const char* bridge;
  };
  const Row rows[] = {
      {"NEERLANDAIS", "Breedte (mm) :", "Hoogte (mm) :", "Neusbreedte (mm) :"},
      {"ITALIEN", "Larghezza (mm) :", "Altezza (mm) :", "Ponte (mm) :"},
      {"ALLEMAND", "Breite (mm) :", "H\xf6he (mm) :", "Nasenbreite (mm) :"},
      {"ANGLAIS", "Width (mm) :", "Height (mm) :", "Ecart Nez (mm) :"},
      {"FRANCAIS", "Largeur (mm) :", "Hauteur (mm) :", "Ecart Nez (mm) :"},
      {"anglais", "Largeur (mm) :", "Hauteur (mm) :", "Ecart Nez (mm) :"},
      {nullptr, "Largeur (mm) :", "Hauteur (mm) :", "Ecart Nez (mm) :"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.language ? r.language : "(null)");
    HostCall host = four_variants(1);
    host.language = r.language;
    std::string width, height, bridge;
    EXPECT_EQ(call(host,
                   [&](HWND dialog) {
                     width = caption_of(dialog, "label_Largeur");
                     height = caption_of(dialog, "Label_Hauteur");
                     bridge = caption_of(dialog, "Label_EcartNez");
                     // The screenshot is taken only for the Dutch row, once the photo's first
                     // pixel is on screen.
                     if (r.language && std::string(r.language) == "NEERLANDAIS") {
                       EXPECT_TRUE(wait_for_screen(dialog, [](const dib::PackedDib& s) {
                         return vhost::screen_pixel(s, 6 + 1, 6 + 1) == vhost::photo_pixel(1, 1);
                       }));
                       screenshot(dialog, "versalis_dutch");
                     }
                     harness::click_named(dialog, "Btn_Ok");
                   }),
              1);
    EXPECT_EQ(width, r.width);
    EXPECT_EQ(height, r.height);
    EXPECT_EQ(bridge, r.bridge);
  }
}

// Alt+F4, SC_CLOSE, WM_CLOSE and WM_QUIT each end the dialog with result 1 and write the raised
// height back. Only Photovt1 is saved, and Photoct, deleted before each row, stays absent.
TEST_F(Versalis, EveryWayOfClosingWritesTheValuesBackButOnlyOkLeavesTheConfirmedPicture) {
  struct Row {
    const char* name;
    void (*close)(HWND dialog);
  };
  const Row rows[] = {
      {"Alt+F4",
       [](HWND dialog) {
         // lParam carries a repeat count of 1 with bit 29 set, meaning Alt is held. The key-up
         // also sets bits 30 and 31, the previous key state and the transition.
         PostMessageA(dialog, WM_SYSKEYDOWN, VK_F4, 1 | (1 << 29));
         PostMessageA(dialog, WM_SYSKEYUP, VK_F4, 1 | (1 << 29) | (3u << 30));
       }},
      {"closed by the system", [](HWND dialog) { PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"WM_CLOSE from the host", [](HWND dialog) { PostMessageA(dialog, WM_CLOSE, 0, 0); }},
      {"the host's message loop ends",
       [](HWND dialog) { PostThreadMessageA(GetWindowThreadProcessId(dialog, nullptr), WM_QUIT, 7, 0); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DeleteFileA(workspace.path("IMAGES\\Photoct.Bmp").c_str());
    HostCall host = four_variants(1);
    const int result = call(host, [&](HWND dialog) {
      open_adjustment(dialog);
      harness::click_named(dialog, "BHauteurPlus");
      back_to_choice(dialog);
      r.close(dialog);
    });
    EXPECT_EQ(result, 1);
    expect_values(host, 1, {20, 100, 150, 80, 41});
    EXPECT_EQ(pictures_left(workspace), (std::set<std::string>{"Photovt1.Bmp"}));
    MSG quit{};
    // Only WM_QUIT is looked for, so that other messages left in the queue do not count.
    const bool quit_again = PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
    // Only the host's own quit is handed back to its loop.
    EXPECT_EQ(quit_again, std::string(r.name) == "the host's message loop ends");
    if (quit_again) {
      EXPECT_EQ(quit.wParam, 7u);
    }
  }
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

// Null labels and names show as empty text. A null pointer in host.null leaves its value neither
// read nor written. Variant 1's null top is therefore taken as 0, and the 1234 behind it stays as
// the host set it.
TEST_F(Versalis, NullPointersAreNeitherReadNorWrittenAndNullTextsAreEmpty) {
  HostCall host = four_variants(1);
  host.labels[0] = nullptr;
  host.names[1] = nullptr;
  host.language = nullptr;
  host.null[vhost::kY][0] = true;                 // variant 1's top edge reads as 0
  for (auto& field : host.null) field[1] = true;  // all of variant 2
  host.null[vhost::kC][3] = true;
  host.values[vhost::kY][0] = 1234.0f;
  std::string caption;
  EXPECT_EQ(read_and_confirm(host, "Label_NomDuVerre", caption), 1);
  // The null label becomes empty text, so the caption is the single space followed by the name.
  EXPECT_EQ(caption, " Ronde");
  const Frame at_top{100, 0, 20, 80, 40};
  expect_drawn(workspace, "Photoct.Bmp", at_top);
  // What the host keeps behind a null pointer is its own.
  expect_values(host, 1, {20, 100, 1234, 80, 40});
  expect_values(host, 2, {12.9f, 7.5f, 8.25f, 30, 20});
  expect_values(host, 4, {20, 40, 100, 250, 100});
}

// Values outside the 592 by 496 photo are clamped. A shown variant is pulled in so the whole frame
// fits: a top of 1e30 becomes 496 - 40 = 456. Variants that are not shown only have each value
// clamped to 0 through 592 across or 0 through 496 down, and NaN becomes 0.
TEST_F(Versalis, ValuesOutsideThePhotoAreBroughtInsideAndNeverComeBackWrapped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  HostCall host = four_variants(1);
  host.set(1, {nan, -50.0f, 1e30f, 80.0f, 40.0f, "Ronde", "Essai 1"});
  host.set(2, {-inf, inf, -1.0f, nan, -0.5f, "", ""});
  host.set(3, {4e9f, 3e9f, 5e9f, 1e9f, 6e9f, "Carree", "Essai 3"});
  host.mm_per_pixel = nan;
  std::string width;
  EXPECT_EQ(read_and_confirm(host, "Edit_Largeur", width), 1);
  // A scale that is not a number shows 0 millimetres.
  EXPECT_EQ(width, "0");
  const Frame pulled{0, 456, 0, 80, 40};
  expect_drawn(workspace, "Photoct.Bmp", pulled);
  expect_values(host, 1, {0, 0, 456, 80, 40});
  expect_values(host, 2, {0, 592, 0, 0, 0});
  expect_values(host, 3, {592, 592, 496, 592, 496});
}

// The Replace switch hides Panel1, shows Label_Message and sets a cross cursor whose hot spot is
// 16,16. Switching it off brings the panel back but keeps the cursor. Ending the dialog destroys
// the cross.
TEST_F(Versalis, TheReplaceSwitchShowsTheCrossWhichIsDestroyedWhenTheDialogEnds) {
  HostCall host = four_variants(1);
  HCURSOR cross = nullptr;
  POINT hot_spot{-1, -1};
  bool panel_while_on = true, message_while_on = false, panel_after = false, message_after = true;
  HCURSOR cursor_after_off = nullptr;
  const int result = call(host, [&](HWND dialog) {
    harness::click_named(dialog, "Replace");
    harness::wait_until([&] { return !visible(dialog, "Panel1"); }, 5s, "Panel1 hidden");
    // Read on the dialog's thread, once the click's handler has ended: it
    // hides the panel before it shows the message.
    dialog_thread.call([&] {
      panel_while_on = visible(dialog, "Panel1");
      message_while_on = visible(dialog, "Label_Message");
      cross = GetCursor();
      // GetIconInfo hands back its own mask and colour bitmaps, which the caller has to delete.
      ICONINFO info{};
      if (cross && GetIconInfo(cross, &info)) {
        hot_spot = {static_cast<LONG>(info.xHotspot), static_cast<LONG>(info.yHotspot)};
        if (info.hbmMask) DeleteObject(info.hbmMask);
        if (info.hbmColor) DeleteObject(info.hbmColor);
      }
    });
    harness::click_named(dialog, "Replace");
    harness::wait_until([&] { return visible(dialog, "Panel1"); }, 5s, "Panel1 shown again");
    dialog_thread.call([&] {
      panel_after = visible(dialog, "Panel1");
      message_after = visible(dialog, "Label_Message");
      cursor_after_off = GetCursor();
    });
    harness::click_named(dialog, "Btn_Ok");
  });
  EXPECT_EQ(result, 1);
  EXPECT_FALSE(panel_while_on);
  EXPECT_TRUE(message_while_on);
  EXPECT_EQ(hot_spot.x, 16);
  EXPECT_EQ(hot_spot.y, 16);
  EXPECT_TRUE(panel_after);
  EXPECT_FALSE(message_after);
  // Turning the mode off leaves the cross.
  EXPECT_EQ(cursor_after_off, cross);
  // Once the dialog has gone, the cross is neither shown nor alive.
  ASSERT_TRUE(cross);
  EXPECT_NE(GetCursor(), cross);
  ICONINFO info{};
  // The call failing shows that the handle no longer names a cursor.
  EXPECT_FALSE(GetIconInfo(cross, &info));
}

// With the cursor file deleted, the switch falls back to the system arrow. Loading a system cursor
// returns a shared handle, so the two handles compare equal.
TEST_F(Versalis, WithoutCroixCurTheReplaceSwitchShowsTheArrowRatherThanNoPointer) {
  ASSERT_TRUE(DeleteFileA(workspace.path("work\\Croix.cur").c_str()));
  HostCall host = four_variants(1);
  HCURSOR shown_cursor = nullptr;
  call(host, [&](HWND dialog) {
    harness::click_named(dialog, "Replace");
    harness::wait_until([&] { return !visible(dialog, "Panel1"); }, 5s, "Panel1 hidden");
    dialog_thread.call([&] { shown_cursor = GetCursor(); });
    harness::click_named(dialog, "Btn_Ok");
  });
  EXPECT_EQ(shown_cursor, LoadCursorA(nullptr, IDC_ARROW));
}

// Each row gives a screen rectangle and whether the control is visible on the choice page and on
// the adjustment page. Replace counts as visible on the choice page although it lies beyond the
// client's right edge at 800.
TEST_F(Versalis, TheDialogAndItsControlsLieWhereTheHostExpectsThem) {
  struct Row {
    const char* name;
    RECT at;  // on the screen
    bool on_choice;
    bool on_adjustment;
  };
  const Row rows[] = {
      {"Image5", {0, 0, 800, 600}, true, true},
      {"Photograph", {6, 6, 598, 502}, true, true},
      {"Image1", {624, 95, 787, 173}, true, false},
      {"Image2", {624, 185, 787, 263}, true, false},
      {"Image3", {624, 276, 787, 354}, true, false},
      {"Image4", {624, 365, 787, 443}, true, false},
      {"Panel1", {6, 508, 366, 585}, true, true},
      {"Btn_Ok", {672, 521, 745, 576}, true, true},
      {"Btn_Outils", {631, 18, 781, 67}, true, false},
      {"BDeplaceHaut", {672, 24, 729, 57}, false, true},
      {"BDeplaceGauche", {616, 64, 673, 97}, false, true},
      {"BDeplaceDroite", {728, 64, 785, 97}, false, true},
      {"BDeplaceBas", {672, 104, 729, 137}, false, true},
      {"BEcartMoins", {616, 194, 673, 227}, false, true},
      {"BEcartPlus", {728, 194, 785, 227}, false, true},
      {"BHauteurMoins", {616, 234, 673, 267}, false, true},
      {"BHauteurPlus", {728, 234, 785, 267}, false, true},
      {"BZoomMoins", {616, 274, 673, 307}, false, true},
      {"BZoomPlus", {728, 274, 785, 307}, false, true},
      {"ImageEcart", {672, 194, 729, 227}, false, true},
      {"ImageHauteur", {672, 234, 729, 267}, false, true},
      {"ImageZoom", {672, 274, 729, 307}, false, true},
      {"ImageDialogue", {605, 0, 801, 497}, false, true},
      {"BRetourChoix", {640, 414, 761, 463}, false, true},
      {"BReset", {680, 65, 721, 96}, false, false},
      {"Image6", {368, 512, 673, 593}, false, false},
      {"Replace", {832, 488, 1225, 609}, true, false},
      {"Label_Message", {1048, 296, 1265, 392}, false, false},
  };
  // One entry per row, filled on the dialog's thread and checked only after the call returns.
  struct Seen {
    RECT at{};
    bool on_choice = false, on_adjustment = false;
  };
  std::vector<Seen> seen(std::size(rows));
  RECT client{};
  POINT origin{0, 0};
  bool ok_enabled_on_adjustment = true;
  HostCall host = four_variants(1);
  const int result = call(host, [&](HWND dialog) {
    GetClientRect(dialog, &client);
    ClientToScreen(dialog, &origin);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
      HWND w = harness::named_control(dialog, rows[i].name);
      GetWindowRect(w, &seen[i].at);
      seen[i].on_choice = IsWindowVisible(w) != FALSE;
    }
    open_adjustment(dialog);
    for (std::size_t i = 0; i < std::size(rows); ++i) seen[i].on_adjustment = visible(dialog, rows[i].name);
    ok_enabled_on_adjustment = IsWindowEnabled(harness::named_control(dialog, "Btn_Ok")) != FALSE;
    EXPECT_TRUE(wait_for_screen(dialog, [](const dib::PackedDib& s) {
      return vhost::screen_pixel(s, 6 + 1, 6 + 1) == vhost::photo_pixel(1, 1);
    }));
    screenshot(dialog, "versalis_adjustment");
    // Btn_Ok cannot be clicked from this page.
    harness::click_named(dialog, "Btn_Ok");
    back_to_choice(dialog);
    harness::click_named(dialog, "Btn_Ok");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
  EXPECT_EQ(client.right, 800);
  EXPECT_EQ(client.bottom, 600);
  EXPECT_FALSE(ok_enabled_on_adjustment);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(seen[i].at.left, rows[i].at.left);
    EXPECT_EQ(seen[i].at.top, rows[i].at.top);
    EXPECT_EQ(seen[i].at.right, rows[i].at.right);
    EXPECT_EQ(seen[i].at.bottom, rows[i].at.bottom);
    EXPECT_EQ(seen[i].on_choice, rows[i].on_choice);
    EXPECT_EQ(seen[i].on_adjustment, rows[i].on_adjustment);
  }
}

// The host window is made active before the call. It must be disabled while the dialog is up and
// enabled again after the call returns.
TEST_F(Versalis, TheHostsWindowIsDisabledWhileTheDialogIsUp) {
  HWND host_window = CreateWindowExA(0, "STATIC", "h\xf4te", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                     nullptr, nullptr);
  ASSERT_TRUE(host_window);
  SetActiveWindow(host_window);
  bool enabled_during = true;
  HostCall host = four_variants(1);
  call(host, [&](HWND dialog) {
    enabled_during = IsWindowEnabled(host_window) != FALSE;
    harness::click_named(dialog, "Btn_Ok");
  });
  EXPECT_FALSE(enabled_during);
  EXPECT_TRUE(IsWindowEnabled(host_window));
  DestroyWindow(host_window);
}

// Two rounds each load, call and free the library, with only variant 1 set and its single lens
// name in the fixture.
TEST(VersalisLoading, LoadedCalledFreedAndLoadedAgain) {
  harness::Workspace workspace;
  ASSERT_TRUE(vhost::write_fixture(workspace, {"Ronde"}));
  harness::MessageBoxRecorder boxes;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    harness::LibraryUnderTest dll("Versalis.dll");
    ASSERT_TRUE(dll.loaded());
    auto entry = dll.entry<vhost::VersalisFn>("Versalis");
    ASSERT_TRUE(entry);
    std::thread driver([] {
      if (HWND dialog = vhost::wait_for_dialog()) {
        harness::click_named(dialog, "Btn_Ok");
        // Waits for the window to be destroyed, not just hidden, so the dialog is gone before the
        // round ends and the library is freed.
        harness::pump_until([&] { return !IsWindow(dialog); }, 10s);
      }
    });
    HostCall host;
    host.set(1, kVariant1);
    EXPECT_EQ(vhost::call_versalis(entry, host), 1);
    driver.join();
  }
  EXPECT_TRUE(boxes.boxes().empty()) << harness::describe(boxes.boxes());
}

}  // namespace
