// Bimara.dll loaded as a host loads it, with the message boxes of the test
// thread recorded and answered, a working folder, and helpers that read a
// slot's picture back through the library's own exports.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/packed_dib.h"
#include "include/Bimara.h"
#include "tests/support/test_images.h"
#include "tests/winharness/library_under_test.h"
#include "tests/winharness/message_boxes.h"
#include "tests/winharness/workspace.h"

// An export found by name, typed by its declaration in the public header.
#define BIMARA_ENTRY(name) (dll.entry<decltype(&::name)>(#name))

namespace bimaratest {

using Boxes = std::vector<harness::RecordedBox>;

inline constexpr char kMultifoName[] = "_Z19MultifoStretchXYBmpP6HWND__P5HDC__tjjjj";

inline const harness::RecordedBox kNoSuchSlot{"Handle de Bitmap inexistant", "Error"};
inline const harness::RecordedBox kNoFreeSlot{"Trop de Handle existant ! Impossible de charger le bitmap", "Error"};
inline const harness::RecordedBox kLoadFailed{"Echec LoadImage", "Class Bitmap"};
inline const harness::RecordedBox kCouldNotSave{"Could not save bitmap", "SaveDIB error"};
inline const harness::RecordedBox kNoMemoryToDisplay{
    "Impossible d'allouer l'espace n\xe9"
    "cessaire pour l'affichage",
    "Erreur DLL Pelorin"};
inline const harness::RecordedBox kCannotDisplay{"Impossible d'afficher le Bitmap", "Error"};

inline constexpr testimg::Rgb kBackground = 0x8080C0;  // red 128, green 128, blue 192

class BimaraTest : public ::testing::Test {
 protected:
  // Declared first so that it outlives the library.
  harness::MessageBoxRecorder boxes;
  harness::Workspace workspace;
  harness::LibraryUnderTest dll{"Bimara.dll"};

  void SetUp() override { ASSERT_TRUE(dll.loaded()); }

  // A file in the working folder.
  std::string path(const std::string& name) const { return workspace.work() + "\\" + name; }
  std::string write_picture(const std::string& name, const dib::PackedDib& picture) const;

  // Loads a picture into the next free slot through its file.
  unsigned load(const dib::PackedDib& picture);
  // The slot's picture as SaveBmp writes it; nullopt when it holds none.
  std::optional<dib::PackedDib> slot_picture(unsigned index);

  // The boxes recorded since the last call.
  std::vector<harness::RecordedBox> take_boxes();

 private:
  int files_ = 0;
};

// Whether a device context from GetDC is still the caller's: releasing it
// fails once the library has released it.
inline bool still_held(HWND window, HDC dc) { return ReleaseDC(window, dc) == 1; }

// The pixel at (x, y) counted from the top-left corner.
testimg::Rgb top_down(const dib::PackedDib& picture, int x, int y);
// The rectangle (left, top)-(right, bottom), counted from the top.
dib::PackedDib crop(const dib::PackedDib& picture, int left, int top, int right, int bottom);

}  // namespace bimaratest
