// The modal loop: the owner is disabled while the form is up and active
// again afterwards, the result comes back, a WM_QUIT that arrives meanwhile
// is passed on, and the window is gone when show_modal() returns.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "tests/forms/probe_form.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/message_boxes.h"

namespace {

using namespace std::chrono_literals;

class Modal : public ::testing::Test {
 protected:
  harness::MessageBoxRecorder boxes;
  forms::Form owner;

  void SetUp() override {
    forms::FormOptions o;
    o.name = "Owner";
    o.bounds = {0, 0, 300, 200};
    ASSERT_TRUE(owner.create(o));
    owner.show();
    harness::pump_for(30ms);
  }
};

TEST_F(Modal, DisablesTheOwnerAndReturnsTheButtonsResult) {
  probe::ProbeForm form;
  ASSERT_TRUE(form.build(owner.handle()));
  bool owner_enabled_during = true;
  form.on_shown = [&] {
    owner_enabled_during = IsWindowEnabled(owner.handle()) != FALSE;
    harness::click(harness::find_control(form.handle(), "BOk"));
  };
  EXPECT_EQ(form.show_modal(), 7);
  EXPECT_FALSE(owner_enabled_during);
  EXPECT_TRUE(IsWindowEnabled(owner.handle()));
  EXPECT_EQ(GetActiveWindow(), owner.handle());
  EXPECT_EQ(form.handle(), nullptr);
}

TEST_F(Modal, TheThreadsActiveWindowIsTheDefaultOwner) {
  probe::ProbeForm form;
  ASSERT_TRUE(form.build());
  bool owner_enabled_during = true;
  form.on_shown = [&] {
    owner_enabled_during = IsWindowEnabled(owner.handle()) != FALSE;
    form.close(3);
  };
  EXPECT_EQ(form.show_modal(), 3);
  EXPECT_FALSE(owner_enabled_during);
  EXPECT_TRUE(IsWindowEnabled(owner.handle()));
}

TEST_F(Modal, AQuitMessageEndsTheLoopAndIsPassedOn) {
  probe::ProbeForm form;
  ASSERT_TRUE(form.build(owner.handle()));
  form.on_shown = [] { PostQuitMessage(5); };
  EXPECT_EQ(form.show_modal(), 0);
  EXPECT_EQ(form.handle(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(owner.handle()));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 5u);
}

TEST_F(Modal, CloseQueryCanKeepTheFormOpen) {
  probe::ProbeForm form;
  ASSERT_TRUE(form.build(owner.handle()));
  int queries = 0;
  form.on_close_query = [&] { return ++queries > 1; };
  bool closed = false;
  form.on_close = [&] { closed = true; };
  form.on_shown = [&] {
    form.close(1);
    form.close(2);
  };
  EXPECT_EQ(form.show_modal(), 2);
  EXPECT_EQ(queries, 2);
  EXPECT_TRUE(closed);
}

TEST_F(Modal, AFormDrivenFromAnotherThreadAsAHostWould) {
  probe::ProbeForm form;
  ASSERT_TRUE(form.build(owner.handle()));
  HWND button = harness::find_control(form.handle(), "BOk");
  std::thread driver([button] {
    Sleep(100);
    harness::click(button);
  });
  EXPECT_EQ(form.show_modal(), 7);
  driver.join();
}

TEST(ModelessForm, AMainFormEndsTheMessageLoop) {
  forms::Form main;
  forms::FormOptions o;
  o.main_form = true;
  o.bounds = {0, 0, 200, 100};
  ASSERT_TRUE(main.create(o));
  main.show();
  main.on_shown = [&] { main.close(); };
  EXPECT_EQ(forms::run_message_loop(), 0);
  EXPECT_EQ(main.handle(), nullptr);
}

}  // namespace
