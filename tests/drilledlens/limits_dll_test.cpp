// The technical limits as the host reaches them through Rudevi.dll: in
// chain-shop mode the main form opens the limits dialog as soon as it
// shows, the dialog runs ZEPHALON once in the loading, and the limits placed
// there are drawn on the main form's photo when its overlay is on.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/bmp_format.h"
#include "tests/drilledlens/limits_driver.h"
#include "tests/drilledlens/rudevi_host.h"
#include "tests/support/test_images.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/screenshot.h"
#include "tests/winharness/workspace.h"

namespace {

using namespace rudevitest;
using limitstest::DialogThread;
using limitstest::Pointer;

const dib::Bgr kPhotoBgr = testimg::bgr(kPhotoColour);
constexpr dib::Bgr kWhite{255, 255, 255};
constexpr dib::Bgr kBlack{0, 0, 0};

struct Screen {
  dib::PackedDib shot = testimg::filled(1, 1, 0);
  dib::Bgr at(int x, int y) const { return shot.get(x, shot.height() - 1 - y); }
};

class LimitsThroughTheModule : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(workspace.write("work\\verres.ini", catalogue_text({1, 2, 3, 4, 5, 6, 7, 8}, "Chaine ")));
    ASSERT_TRUE(workspace.write("IMAGES\\PHOTO.BMP", bmp::write(marked_photo())));
    ASSERT_TRUE(CopyFileA((harness::bin_dir() + "\\ZEPHALON.EXE").c_str(),
                          (workspace.work() + "\\ZEPHALON.EXE").c_str(), FALSE));
  }

  // The screen under a window, read on the dialogs' own thread.
  Screen screen(HWND window) {
    Screen s;
    dialog_thread.call([&] {
      GdiFlush();
      if (auto shot = harness::capture_window(window)) s.shot = std::move(*shot);
    });
    return s;
  }

  std::vector<std::string> requests() const {
    std::vector<std::string> out;
    const std::string text = workspace.read_text("work\\zephalon.log").value_or("");
    for (std::size_t pos = text.find("request: "); pos != std::string::npos; pos = text.find("request: ", pos + 1)) {
      out.push_back(text.substr(pos + 9, text.find("\r\n", pos) - pos - 9));
    }
    return out;
  }

  harness::Workspace workspace;
  DialogThread dialog_thread;  // the host's thread, where the module's forms run
};

TEST_F(LimitsThroughTheModule, InChainShopModeTheLimitsOpenAtOnceAskZephalonOnceAndShowOnThePhotoAfterwards) {
  ASSERT_TRUE(workspace.write("work\\zephalon.scenario", std::string("answer 62,28,0,18,70\r\nanswer 0,0,0,0,0\r\n")));
  Call call;
  call.chainShopFlag = 1;
  const Outcome out = call_rudevi(call, [&](HWND form) {
    HWND limits = wait_for_window("Limites");
    ASSERT_TRUE(limits) << "the limits dialog did not open";
    EXPECT_TRUE(harness::pump_until([&] { return requests().size() == 1; }, 10s));
    EXPECT_TRUE(dialog_thread.settle());
    EXPECT_FALSE(harness::visible(limits, "Panel1"));
    EXPECT_TRUE(harness::visible(limits, "Btn_Zephalon"));
    // The main form's photo, in the dialog.
    EXPECT_EQ(screen(limits).at(100, 100), kPhotoBgr);
    dialog_thread.call([&] { harness::save_screenshot(limits, "rudevi_limits_from_the_module"); });
    {
      // Temporal 240 and nasal 72 pixels around x 300, then the height
      // 112 pixels around y 260.
      Pointer pointer(limits, dialog_thread);
      pointer.click(300, 250);
      pointer.click(300, 260);
    }
    click_control(limits, "BExitLimites");
    EXPECT_TRUE(wait_until_gone(limits));

    // The overlay can now be shown; until then the photo has no lines.
    EXPECT_EVENTUALLY(IsWindowEnabled(harness::named_control(form, "BAfficher")), 2s);
    EXPECT_EQ(screen(form).at(180, 450), kPhotoBgr);

    // A second opening: no run of its own, the stored lines on its photo.
    click_control(form, "BLimites");
    limits = wait_for_window("Limites");
    ASSERT_TRUE(limits);
    EXPECT_TRUE(dialog_thread.settle());
    const Screen again = screen(limits);
    EXPECT_EQ(again.at(180, 450), kWhite);
    EXPECT_EQ(again.at(181, 450), kPhotoBgr);
    EXPECT_EQ(again.at(550, 204), kWhite);
    harness::pump_for(300ms);
    EXPECT_EQ(requests().size(), 1u);
    click_control(limits, "BExitLimites");
    EXPECT_TRUE(wait_until_gone(limits));

    // The overlay draws the record on the face.
    click_control(form, "BAfficher");
    EXPECT_TRUE(dialog_thread.settle());
    const Screen photo = screen(form);
    for (int x : {180, 420, 264, 336}) EXPECT_EQ(photo.at(x, 450), kBlack) << x;
    for (int y : {204, 316}) EXPECT_EQ(photo.at(550, y), kBlack) << y;
    EXPECT_EQ(photo.at(181, 450), kPhotoBgr);
    dialog_thread.call([&] { harness::save_screenshot(form, "rudevi_limits_overlay"); });
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.formShown);
  EXPECT_TRUE(out.boxes.empty()) << harness::describe(out.boxes);
  EXPECT_EQ(requests(), (std::vector<std::string>{"new"}));
}

TEST_F(LimitsThroughTheModule, AZephalonThatLeavesNoAnswerClosesTheLimitsAndLeavesTheFormUsable) {
  ASSERT_TRUE(workspace.write("work\\zephalon.scenario", std::string("untouched\r\n")));
  Call call;
  call.chainShopFlag = 1;
  const Outcome out = call_rudevi(call, [&](HWND form) {
    HWND limits = wait_for_window("Limites");
    ASSERT_TRUE(limits) << "the limits dialog did not open";
    EXPECT_TRUE(wait_until_gone(limits));
    EXPECT_EVENTUALLY(IsWindowEnabled(form), 2s);
    quit_and_confirm(form);
  });
  EXPECT_TRUE(out.formShown);
  EXPECT_EQ(out.boxes, (std::vector<harness::RecordedBox>{{"Impossible de charger les centres optiques...", ""}}));
  EXPECT_EQ(requests(), (std::vector<std::string>{"new"}));
}

}  // namespace
