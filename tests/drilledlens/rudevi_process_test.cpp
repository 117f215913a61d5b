// Rudevi.dll in a host program started from a folder of its own that holds
// only the libraries a test gives it, as on a station where one is missing
// or is an old copy: each missing library and entry is reported, the
// start-up goes on, and the photo is left as it was when it cannot be
// cleaned.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bmp_format.h"
#include "common/win/clipboard.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/foreign.h"
#include "tests/winharness/process.h"
#include "tests/winharness/workspace.h"

namespace {

using harness::RecordedBox;
using namespace std::chrono_literals;

// One library placed in the app folder: `file` is the name it gets there and `source` the copy
// taken from the bin folder, so an old copy can stand under the usual name.
struct Library {
  std::string file;
  std::string source;  // path under bin/
};

// One start-up case: the libraries given to the host, the boxes expected in their order, and
// whether the photo file must change.
struct Row {
  const char* name;
  std::vector<Library> libraries;
  std::vector<RecordedBox> boxes;
  bool photo_cleaned;
};

TEST(RudeviInAFolderOfItsOwn, MissingLibrariesAndEntriesAreReportedAndTheStartUpGoesOn) {
  const Library omnexa{"Omnexa.dll", "Omnexa.dll"};
  const Library filter{"filter.dll", "filter.dll"};
  const Library tracol{"Tracol.dll", "Tracol.dll"};
  // An older filter.dll under the usual name: the library loads, so only its missing CleanImage
  // entry is reported.
  const Library filter_without_clean{"filter.dll", "rudevi-standins\\old-filter\\filter.dll"};
  const Row rows[] = {
      {"all there", {omnexa, tracol, filter}, {}, true},
      {"no Tracol", {omnexa, filter}, {{"Tracol.dll manquante", ""}}, true},
      {"filter without CleanImage",
       {omnexa, tracol, filter_without_clean},
       {{"CleanImage non charg\xe9"
         "e",
         ""}},
       false},
      {"no Omnexa",
       {tracol, filter},
       {{"Omnexa.dll manquante", ""},
        {"Load non charg\xe9"
         "e",
         ""},
        {"Save non charg\xe9"
         "e",
         ""}},
       false},
      {"nothing",
       {},
       {{"Omnexa.dll manquante", ""},
        {"Tracol.dll manquante", ""},
        {"filter.dll manquante", ""},
        {"Load non charg\xe9"
         "e",
         ""},
        {"CleanImage non charg\xe9"
         "e",
         ""},
        {"Save non charg\xe9"
         "e",
         ""}},
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A fresh workspace for each row, so no library copied for an earlier row is left in the
    // folder.
    harness::Workspace workspace;
    const std::string app = workspace.path("app");
    CreateDirectoryA(app.c_str(), nullptr);
    // The host and Rudevi.dll are copied for every row; only the libraries around them vary.
    for (const char* own : {"rudevi_host.exe", "Rudevi.dll"}) {
      ASSERT_TRUE(CopyFileA((harness::bin_dir() + "\\" + own).c_str(), (app + "\\" + own).c_str(), FALSE));
    }
    for (const Library& lib : r.libraries) {
      ASSERT_TRUE(CopyFileA((harness::bin_dir() + "\\" + lib.source).c_str(), (app + "\\" + lib.file).c_str(), FALSE))
          << lib.source;
    }
    const auto photo = bmp::write(rudevitest::marked_photo());
    ASSERT_TRUE(workspace.write("IMAGES\\PHOTO.BMP", photo));
    ASSERT_TRUE(workspace.write("work\\verresqmx.ini", rudevitest::catalogue_text({1})));
    // The clipboard starts as "menu", so reading "annule" after exit shows that this run wrote it.
    ASSERT_TRUE(clip::write_text(nullptr, "menu"));

    harness::Process host(app + "\\rudevi_host.exe", workspace.work(), "0 0");
    ASSERT_TRUE(host.started());
    std::vector<RecordedBox> boxes;
    // Boxes shown before the form appears are answered and recorded here, and the boxes after
    // Escape are added to the same vector, so the comparison covers the whole run.
    HWND form = harness::wait_for_named_window(host.id(), "FormeRudevi", 20s, &boxes);
    ASSERT_TRUE(form);
    // The button caption comes through in every row, even when libraries or entries are missing.
    EXPECT_EQ(harness::window_text(harness::find_control(form, "SpeedButton1")), "Marque 1");
    harness::press_key(form, VK_ESCAPE);
    ASSERT_TRUE(harness::answer_boxes_until_exit(host, 20s, &boxes));
    EXPECT_EQ(host.exit_code(), 0u);
    EXPECT_EQ(boxes, r.boxes) << harness::describe(boxes);
    EXPECT_EQ(clip::read_text(nullptr), "annule");
    const auto after = workspace.read("IMAGES\\PHOTO.BMP");
    ASSERT_TRUE(after);
    // The bytes differ only if the photo was cleaned; rows lacking CleanImage, Load or Save expect
    // the file unchanged.
    EXPECT_EQ(*after != photo, r.photo_cleaned);
  }
}

}  // namespace
