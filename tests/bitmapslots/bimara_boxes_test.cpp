// The icons and owners of the library's message boxes: every box but the
// one of a failed save is owned by the window that has the focus.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "tests/bitmapslots/bimara_fixture.h"
#include "tests/bitmapslots/test_window.h"
#include "tests/winharness/bitmaps.h"
#include "tests/winharness/box_details.h"

namespace bimaratest {
namespace {

using harness::BoxDetailsRecorder;
using harness::BoxIcon;

// Turns the icon into text so that a mismatch prints a readable name instead of the enum's value.
const char* name_of(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::none:
      return "none";
    case BoxIcon::error:
      return "error";
    case BoxIcon::exclamation:
      return "exclamation";
    case BoxIcon::other:
      return "other";
  }
  return "?";
}

struct Expected {
  const char* text;
  BoxIcon icon;
  bool owned_by_focus;  // else no owner
};

// Each test starts with focused in the foreground and holding the focus, so that owned boxes can
// be checked against focused.get().
class BimaraBoxes : public BimaraTest {
 protected:
  BoxDetailsRecorder details;
  TestWindow focused{{0, 0, 200, 150}};

  void SetUp() override {
    BimaraTest::SetUp();
    SetForegroundWindow(focused.get());
    SetFocus(focused.get());
    // ASSERT stops the test here if the desktop refused the focus, because every owner check
    // depends on it.
    ASSERT_EQ(GetFocus(), focused.get());
  }

  void expect_boxes(const std::vector<Expected>& expected) {
    // Boxes are compared in the order they were shown, and the counts must agree before any single
    // box is compared.
    const auto seen = details.take();
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      SCOPED_TRACE(expected[i].text);
      EXPECT_EQ(seen[i].text, expected[i].text);
      EXPECT_STREQ(name_of(seen[i].icon), name_of(expected[i].icon));
      EXPECT_EQ(seen[i].owner, expected[i].owned_by_focus ? focused.get() : nullptr);
    }
    take_boxes();
  }
};

TEST_F(BimaraBoxes, RefusedIndexAndFullTableShowErrorBoxes) {
  // Index 60 is one past the 60 slots 0..59, so it is refused with 0 and an error box.
  EXPECT_EQ(BIMARA_ENTRY(DeletehBmp)(60), 0);
  expect_boxes({{"Handle de Bitmap inexistant", BoxIcon::error, true}});

  // A null window still takes a slot, so 60 captures fill the table in index order, and the 61st
  // answers 60, the refused index, with an error box.
  for (unsigned i = 0; i < 60; ++i) ASSERT_EQ(BIMARA_ENTRY(CaptureBmp)(nullptr), i);
  EXPECT_EQ(BIMARA_ENTRY(CaptureBmp)(nullptr), 60u);
  expect_boxes({{"Trop de Handle existant ! Impossible de charger le bitmap", BoxIcon::error, true}});
}

TEST_F(BimaraBoxes, FailedLoadShowsAPlainBox) {
  BIMARA_ENTRY(LoadBmp)(0, "absent.bmp");
  BIMARA_ENTRY(LoadBitmp)(0, "absent.bmp");
  expect_boxes({{"Echec LoadImage", BoxIcon::none, true}, {"Echec LoadImage", BoxIcon::none, true}});
}

TEST_F(BimaraBoxes, StretchWithoutPictureShowsAPlainBoxThenAnErrorBox) {
  BIMARA_ENTRY(LoadBmp)(0, "absent.bmp");
  // The load's own plain box is dropped, so only the stretch's two boxes are checked.
  details.take();
  HDC dc = GetDC(focused.get());
  EXPECT_EQ(BIMARA_ENTRY(StretchBmp)(focused.get(), dc, 0), 0);
  ReleaseDC(focused.get(), dc);
  expect_boxes({{"Impossible d'allouer l'espace n\xe9"
                 "cessaire pour l'affichage",
                 BoxIcon::none, true},
                {"Impossible d'afficher le Bitmap", BoxIcon::error, true}});
}

TEST_F(BimaraBoxes, FailedSaveShowsAnExclamationBoxWithoutOwner) {
  win::Bitmap own = harness::make_bitmap(testimg::random(3, 3, 1));
  // A path into a folder that does not exist makes the save fail.
  EXPECT_EQ(BIMARA_ENTRY(SaveBitmp)(own.get(), "no such folder\\x.bmp"), 0);
  expect_boxes({{"Could not save bitmap", BoxIcon::exclamation, false}});
}

}  // namespace
}  // namespace bimaratest
