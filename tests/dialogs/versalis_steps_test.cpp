// The adjustment page of Versalis.dll driven as the optician would: each
// of the ten buttons by mouse clicks (with the limits that refuse a step),
// held down to repeat, and the whole dialog by keyboard; the values then
// read back through the host's pointers and the texts of the edits.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dialogs/versalis_host.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"

namespace {

using namespace std::chrono_literals;
using harness::caption_of;
using harness::visible;
using vhost::back_to_choice;
using vhost::Geometry;
using vhost::HostCall;
using vhost::open_adjustment;
using vhost::read_back;

// Fixture joining gtest with vhost::VersalisTest. The members dll, entry, workspace, call and
// dialog_thread used below come from the VersalisTest side, since ::testing::Test has none of
// them.
class VersalisSteps : public ::testing::Test, public vhost::VersalisTest {
 protected:
  // Each ASSERT ends the test at its first failure. So no row drives the dialog unless the DLL is
  // loaded, its entry point is found and the fixture files are written for the name "Ronde".
  void SetUp() override {
    ASSERT_TRUE(dll.loaded());
    ASSERT_TRUE(entry);
    ASSERT_TRUE(vhost::write_fixture(workspace, {"Ronde"}));
  }

  // Variant 1 alone, at 1 mm per pixel so that the edits show pixels.
  static HostCall one_variant(const Geometry& g) {
    HostCall host;
    host.mm_per_pixel = 1.0f;
    // The Geometry fields go to the host in the order a, x, y, b, c. The tests below read a as the
    // bridge, b as the width and c as the height shown in the edits.
    host.set(1, {g.a, g.x, g.y, g.b, g.c, "Ronde", "Essai"});
    return host;
  }
};

TEST_F(VersalisSteps, EachButtonStepsUntilItsLimitRefuses) {
  struct Row {
    const char* name;
    Geometry start;
    const char* button;
    int clicks;
    Geometry end;
  };
  // Each row starts either from g or from a geometry next to a limit. A move step shifts one
  // pixel. A bridge step changes a by two and shifts x by one the other way to keep the pair
  // centred: from a = 20 and x = 100, three BEcartMoins clicks give 14 and 103.
  const Geometry g{20, 100, 150, 80, 40};
  // From a = 5 the bridge goes to 3, then 1, then stops, with x at 102; from 6 it stops at 2. The
  // bottom rows end where y + c is 496 (456 + 40), and BHauteurPlus there raises y by as much as c
  // grows. For size steps, c follows b at the row's ratio 40/80, truncated: b = 77 gives 38 and b
  // = 83 gives 41.
  const Row rows[] = {
      {"up", g, "BDeplaceHaut", 3, {20, 100, 147, 80, 40}},
      {"up stops at the top 1", {20, 100, 3, 80, 40}, "BDeplaceHaut", 5, {20, 100, 1, 80, 40}},
      {"left", g, "BDeplaceGauche", 3, {20, 97, 150, 80, 40}},
      {"left stops at the left 1", {20, 3, 150, 80, 40}, "BDeplaceGauche", 5, {20, 1, 150, 80, 40}},
      {"right", g, "BDeplaceDroite", 3, {20, 103, 150, 80, 40}},
      {"right ends against the edge", {20, 410, 150, 80, 40}, "BDeplaceDroite", 5, {20, 412, 150, 80, 40}},
      {"down", g, "BDeplaceBas", 3, {20, 100, 153, 80, 40}},
      {"down ends against the edge", {20, 100, 454, 80, 40}, "BDeplaceBas", 5, {20, 100, 456, 80, 40}},
      {"bridge smaller, centred", g, "BEcartMoins", 3, {14, 103, 150, 80, 40}},
      {"bridge smaller stops at 1 from odd", {5, 100, 150, 80, 40}, "BEcartMoins", 5, {1, 102, 150, 80, 40}},
      {"bridge smaller stops at 2 from even", {6, 100, 150, 80, 40}, "BEcartMoins", 5, {2, 102, 150, 80, 40}},
      {"bridge larger, centred", g, "BEcartPlus", 3, {26, 97, 150, 80, 40}},
      {"bridge larger stops at the left 1", {20, 2, 150, 80, 40}, "BEcartPlus", 5, {22, 1, 150, 80, 40}},
      {"height smaller", g, "BHauteurMoins", 3, {20, 100, 150, 80, 37}},
      {"height smaller stops at 10", {20, 100, 150, 80, 12}, "BHauteurMoins", 5, {20, 100, 150, 80, 10}},
      {"height larger: C + D comes back", {20, 100, 150, 80, 100}, "BHauteurPlus", 3, {20, 100, 150, 80, 103}},
      {"height larger at the bottom moves the top up",
       {20, 100, 456, 80, 40},
       "BHauteurPlus",
       3,
       {20, 100, 453, 80, 43}},
      {"height larger never beyond the photo's 496", {20, 100, 0, 80, 496}, "BHauteurPlus", 3, {20, 100, 0, 80, 496}},
      {"size smaller keeps the ratio, centred", g, "BZoomMoins", 3, {20, 103, 150, 77, 38}},
      {"size smaller stops once C is 1", {20, 100, 150, 4, 2}, "BZoomMoins", 5, {20, 101, 150, 3, 1}},
      {"size smaller of a zero width never wraps", {20, 100, 150, 0, 5}, "BZoomMoins", 3, {20, 100, 150, 0, 5}},
      {"size larger keeps the ratio, centred", g, "BZoomPlus", 3, {20, 97, 150, 83, 41}},
      {"size larger stops at the left 1", {20, 2, 150, 80, 40}, "BZoomPlus", 5, {20, 1, 150, 81, 40}},
      {"size larger never taller than the photo", {20, 100, 0, 10, 490}, "BZoomPlus", 3, {20, 100, 0, 10, 490}},
  };
  // Each row gets its own host and its own dialog call, so no row starts from the geometry another
  // row left.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    HostCall host = one_variant(r.start);
    std::string bridge, width, height;
    const int result = call(host, [&](HWND dialog) {
      open_adjustment(dialog);
      for (int i = 0; i < r.clicks; ++i) harness::click_named(dialog, r.button);
      // The edits are read back on the choice page. Btn_Ok then closes the dialog, so call returns
      // the result checked below.
      back_to_choice(dialog);
      bridge = caption_of(dialog, "Edit_EcartNez");
      width = caption_of(dialog, "Edit_Largeur");
      height = caption_of(dialog, "Edit_Hauteur");
      harness::click_named(dialog, "Btn_Ok");
    });
    EXPECT_EQ(result, 1);
    // The stored values and the captions are both checked: read_back gives what the DLL left in
    // variant 1, and the next three checks give what the user was shown.
    EXPECT_EQ(read_back(host, 1), r.end);
    // At 1 mm per pixel the edits show the values as they stand.
    EXPECT_EQ(bridge, std::to_string(static_cast<int>(r.end.a)));
    EXPECT_EQ(width, std::to_string(static_cast<int>(r.end.b)));
    EXPECT_EQ(height, std::to_string(static_cast<int>(r.end.c)));
  }
}

// The user's decimal separator for the time of a test.
class DecimalSeparator {
 public:
  // The current separator is saved in previous_ before the new one is set. set_ records whether
  // SetLocaleInfoA succeeded, so the destructor restores the old separator only when it was
  // changed.
  explicit DecimalSeparator(const char* separator) {
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous_, sizeof previous_);
    set_ = SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator) != FALSE;
  }
  ~DecimalSeparator() {
    if (set_) SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous_);
  }
  bool set() const { return set_; }

 private:
  char previous_[8] = {};
  bool set_ = false;
};

TEST_F(VersalisSteps, TheWidthShowsRoundedToHalfMillimetresWithTheLocalesSeparator) {
  // The test stops here if the separator could not be changed, because the expected widths are
  // spelled with a comma.
  DecimalSeparator comma(",");
  ASSERT_TRUE(comma.set());
  HostCall host;
  host.mm_per_pixel = 0.2f;
  // At 0.2 mm per pixel c/b is 100/250 = 0.4, and each BZoomPlus step moves x one pixel left.
  host.set(1, {20, 30, 100, 250, 100, "Ronde", "Essai"});
  std::vector<std::string> widths, heights;
  // Each pass reads the captions before its click. So the five reads cover b from 250 to 254, and
  // the fifth click leaves 255 for read_back.
  call(host, [&](HWND dialog) {
    // 250 px: 50; then 251 (50.2), 252 (50.4), 253 (50.6), 254 (50.8).
    for (int step = 0; step <= 4; ++step) {
      widths.push_back(caption_of(dialog, "Edit_Largeur"));
      heights.push_back(caption_of(dialog, "Edit_Hauteur"));
      open_adjustment(dialog);
      harness::click_named(dialog, "BZoomPlus");
      back_to_choice(dialog);
    }
    harness::click_named(dialog, "Btn_Ok");
  });
  // Rounding is to the half millimetre: 50.2 gives 50, both 50.4 and 50.6 give 50,5, and 50.8
  // gives 51.
  EXPECT_EQ(widths, (std::vector<std::string>{"50", "50", "50,5", "50,5", "51"}));
  // C follows trunc(B x 0.4): 100, 100, 100, 101, 101 px.
  EXPECT_EQ(heights, (std::vector<std::string>{"20", "20", "20", "20", "20"}));
  // After five steps x is 30 - 5 = 25, b is 255 and c is trunc(255 x 0.4) = 102.
  EXPECT_EQ(read_back(host, 1), (Geometry{20, 25, 100, 255, 102}));
}

// Each row ends a held BHauteurPlus press in a different way. Only a release over the button
// counts as a click, which adds one step after the repeat stops.
TEST_F(VersalisSteps, AHeldButtonStepsEvery50MsUntilReleasedOrTheMouseIsTaken) {
  struct Row {
    const char* name;
    bool release_steps_once_more;
    void (*stop)(VersalisSteps& test, HWND dialog, HWND button);
  };
  const Row rows[] = {
      {"released over the button", true,
       [](VersalisSteps&, HWND, HWND button) { PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5)); }},
      {"the system cancels the press", false,
       [](VersalisSteps&, HWND, HWND button) { SendMessageA(button, WM_CANCELMODE, 0, 0); }},
      {"another window takes the mouse", false,
       [](VersalisSteps& test, HWND dialog, HWND) {
         HWND photo = harness::named_control(dialog, "Photograph");
         // SetCapture acts for windows of the calling thread, so it runs on the thread that owns
         // the dialog.
         test.dialog_thread.call([&] { SetCapture(photo); });
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    HostCall host = one_variant({20, 100, 100, 80, 40});
    int before_stop = 0, after_stop = 0, later = 0, after_release = 0;
    call(host, [&](HWND dialog) {
      open_adjustment(dialog);
      HWND button = harness::named_control(dialog, "BHauteurPlus");
      auto height = [&] { return std::stoi(caption_of(dialog, "Edit_Hauteur")); };
      PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
      // From c = 40, five steps reach 45. wait_until fails the test if they take longer than 5 s.
      harness::wait_until([&] { return height() >= 45; }, 5s, "five steps while held");
      before_stop = height();
      r.stop(*this, dialog, button);
      // The first 200 ms let a pending step or the click of a release land. The next 300 ms then
      // show whether any step still comes.
      harness::pump_for(200ms);
      after_stop = height();
      harness::pump_for(300ms);
      later = height();
      // A release after the press was taken away is no click.
      PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
      // ReleaseCapture runs on the dialog's thread too, so no window keeps the mouse once the row
      // ends, including the photo in the third row.
      dialog_thread.call([] { ReleaseCapture(); });
      back_to_choice(dialog);
      after_release = height();
      harness::click_named(dialog, "Btn_Ok");
    });
    EXPECT_GE(before_stop, 45);
    EXPECT_EQ(later, after_stop) << "still stepping";
    EXPECT_EQ(after_release, later);
    if (r.release_steps_once_more) {
      EXPECT_GT(after_stop, before_stop);
    }
    // At 1 mm per pixel the height edit and the stored c are the same number.
    EXPECT_EQ(read_back(host, 1).c, static_cast<float>(after_release));
  }
}

TEST_F(VersalisSteps, TheWholeDialogWorksFromTheKeyboard) {
  ASSERT_TRUE(vhost::write_cursor(workspace));
  HostCall host = one_variant({20, 100, 150, 80, 40});
  std::vector<std::string> focus_order;
  bool open_after_escape = false, panel_after_replace = true;
  const int result = call(host, [&](HWND dialog) {
    // focused gives the name of the control that vhost::focus_of reports as holding the focus.
    auto focused = [&] { return harness::control_name(vhost::focus_of(dialog)); };
    // Tab to the named control; each stop on the way is recorded.
    auto tab_to = [&](const std::string& name) {
      // The cap of 15 tabs ends the loop if the name is never reached. The lambda then returns
      // false, and the EXPECT around it fails.
      for (int i = 0; i < 15 && focused() != name; ++i) {
        const std::string from = focused();
        vhost::press_on_focus(dialog, VK_TAB);
        // Waiting until the focus has left the previous control before the next tab records each
        // stop exactly once.
        harness::wait_until([&] { return focused() != from; }, 5s, "the focus to move");
        focus_order.push_back(focused());
      }
      return focused() == name;
    };
    // Escape must leave the dialog open; Btn_Ok still being visible 200 ms later is what shows it.
    vhost::press_on_focus(dialog, VK_ESCAPE);
    harness::pump_for(200ms);
    open_after_escape = visible(dialog, "Btn_Ok");
    EXPECT_TRUE(tab_to("Btn_Outils"));
    vhost::press_on_focus(dialog, VK_SPACE);
    harness::wait_until([&] { return focused() == "BDeplaceHaut"; }, 5s, "the first step button");
    // From y = 150 this gives 149, and the BHauteurPlus press below takes c from 40 to 41; both
    // values are read back at the end.
    vhost::press_on_focus(dialog, VK_SPACE);  // up one
    EXPECT_TRUE(tab_to("BHauteurPlus"));
    vhost::press_on_focus(dialog, VK_RETURN);  // one taller
    EXPECT_TRUE(tab_to("BRetourChoix"));
    vhost::press_on_focus(dialog, VK_SPACE);
    harness::wait_until([&] { return focused() == "Btn_Outils"; }, 5s, "back on the choice page");
    EXPECT_TRUE(tab_to("Replace"));
    vhost::press_on_focus(dialog, VK_SPACE);
    // Replace hides Panel1. The wait ends once it is gone, and the flag below records the state.
    harness::wait_until([&] { return !visible(dialog, "Panel1"); }, 5s, "the repositioning mode");
    panel_after_replace = visible(dialog, "Panel1");
    EXPECT_TRUE(tab_to("Btn_Ok"));
    vhost::press_on_focus(dialog, VK_RETURN);
  });
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(open_after_escape);
  EXPECT_FALSE(panel_after_replace);
  // The list joins the five tab_to walks: up to Btn_Outils, from BDeplaceHaut to BHauteurPlus, on
  // to BRetourChoix, from Btn_Outils to Replace, and on to Btn_Ok.
  EXPECT_EQ(focus_order,
            (std::vector<std::string>{"Btn_Ok", "Btn_Outils", "BDeplaceGauche", "BDeplaceDroite", "BDeplaceBas",
                                      "BEcartMoins", "BEcartPlus", "BHauteurMoins", "BHauteurPlus", "BZoomMoins",
                                      "BZoomPlus", "BRetourChoix", "Replace", "Btn_Ok"}));
  EXPECT_EQ(read_back(host, 1), (Geometry{20, 100, 149, 80, 41}));
  // Frame takes x, y, a, b, c in that order; here they are the values read back above.
  const vhost::Frame expected{100, 149, 20, 80, 41};
  const auto confirmed = vhost::read_bmp(workspace, "IMAGES\\Photoct.Bmp");
  ASSERT_TRUE(confirmed);
  // An empty string from compare is the pass: the bitmap read from IMAGES\Photoct.Bmp matches the
  // frame drawn from the expected values.
  EXPECT_EQ(vhost::compare(*confirmed, vhost::drawn(expected), &expected), "");
}

}  // namespace
