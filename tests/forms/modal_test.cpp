// The modal loop: the owner and the thread's other windows are disabled
// while the form is up and enabled again afterwards, the owner active, the result comes back, a WM_QUIT that arrives
// meanwhile is passed on, and the window is gone when show_modal() returns.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "tests/forms/probe_form.h"
#include "tests/winharness/checks.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/message_boxes.h"

namespace {

using namespace std::chrono_literals;

// The owner is created and shown in SetUp, then pumped, so it is the thread's active window when
// each test starts.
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

// on_shown runs while show_modal's loop is up. Clicking BOk, whose modal_result is 7 in
// ProbeForm::build, ends the loop with that value.
TEST_F(Modal, DisablesTheOwnerAndReturnsTheButtonsResult) {
  probe::ProbeForm form;
  ASSERT_TRUE(form.build(owner.handle()));
  bool owner_enabled_during = true;
  form.on_shown = [&] {
    // Read inside on_shown, so it records the state during the modal loop rather than before or
    // after it.
    owner_enabled_during = IsWindowEnabled(owner.handle()) != FALSE;
    harness::click(harness::find_control(form.handle(), "BOk"));
  };
  EXPECT_EQ(form.show_modal(), 7);
  EXPECT_FALSE(owner_enabled_during);
  EXPECT_TRUE(IsWindowEnabled(owner.handle()));
  EXPECT_EQ(GetActiveWindow(), owner.handle());
  // The window is destroyed before show_modal returns, and the wrapper's handle is cleared.
  EXPECT_EQ(form.handle(), nullptr);
}

// build() is given no owner, yet the owner from SetUp is active when show_modal starts and is
// disabled anyway.
TEST_F(Modal, TheThreadsActiveWindowIsTheDefaultOwner) {
  probe::ProbeForm form;
  ASSERT_TRUE(form.build());
  bool owner_enabled_during = true;
  form.on_shown = [&] {
    owner_enabled_during = IsWindowEnabled(owner.handle()) != FALSE;
    // The argument to close() becomes the return value of show_modal.
    form.close(3);
  };
  EXPECT_EQ(form.show_modal(), 3);
  EXPECT_FALSE(owner_enabled_during);
  EXPECT_TRUE(IsWindowEnabled(owner.handle()));
}

// PostQuitMessage(5) makes the modal loop end with 0 rather than a button result. The WM_QUIT must
// still be in the queue afterwards, carrying exit code 5 in wParam.
TEST_F(Modal, AQuitMessageEndsTheLoopAndIsPassedOn) {
  probe::ProbeForm form;
  ASSERT_TRUE(form.build(owner.handle()));
  form.on_shown = [] { PostQuitMessage(5); };
  EXPECT_EQ(form.show_modal(), 0);
  EXPECT_EQ(form.handle(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(owner.handle()));
  MSG msg;
  // PM_REMOVE takes the quit message out of the queue, so it cannot end a later message loop on
  // this thread.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 5u);
}

// The first query makes queries 1, and 1 > 1 is false, so close(1) is refused. The second makes it
// 2 and is accepted, so the result is 2 and on_close runs.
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
  HWND self = form.handle();
  HWND button = harness::find_control(self, "BOk");
  // The lambda captures only the handles by value, which it reads from the other thread. The join
  // comes after show_modal so that call returns first.
  std::thread driver([self, button] {
    // The click counts once the form is up and the owner disabled.
    harness::wait_until([self] { return IsWindowVisible(self) != FALSE; }, 5s, "the form on screen");
    harness::click(button);
  });
  EXPECT_EQ(form.show_modal(), 7);
  driver.join();
}

// A host with two windows on the dialog's thread: both are disabled while
// the form runs, so neither can start the module again; a hidden window
// and one the host had disabled are left alone.
TEST(TaskModal, EveryWindowOfTheThreadIsDisabledWhileAModalFormRuns) {
  // Top-level STATIC popups with no owner, created on this thread and held by win::Window for the
  // length of the test.
  struct Host {
    win::Window window;
    explicit Host(DWORD style)
        : window(CreateWindowExA(0, "STATIC", "h\xf4te", WS_POPUP | style, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                                 nullptr)) {}
    HWND get() const { return window.get(); }
    bool enabled() const { return IsWindowEnabled(window.get()) != FALSE; }
  };
  // Two visible windows, a hidden one, and a visible one that starts out disabled.
  Host first(WS_VISIBLE), second(WS_VISIBLE), hidden(0), host_disabled(WS_VISIBLE | WS_DISABLED);
  ASSERT_TRUE(first.get() && second.get() && hidden.get() && host_disabled.get());
  // second is activated and then first, so first is the active window that must be active again
  // after the form closes.
  SetActiveWindow(second.get());
  SetActiveWindow(first.get());

  probe::ProbeForm form;
  ASSERT_TRUE(form.build());
  // Every default is the opposite of the value expected, so if on_shown never ran, every check
  // below fails.
  struct During {
    bool first = true, second = true, hidden = false, host_disabled = true, form = false;
  } during;
  form.on_shown = [&] {
    during = {first.enabled(), second.enabled(), hidden.enabled(), host_disabled.enabled(),
              IsWindowEnabled(form.handle()) != FALSE};
    form.close(4);
  };
  EXPECT_EQ(form.show_modal(), 4);
  EXPECT_FALSE(during.first);
  EXPECT_FALSE(during.second);
  EXPECT_TRUE(during.hidden);
  EXPECT_FALSE(during.host_disabled);
  EXPECT_TRUE(during.form);
  // Exactly those it disabled come back, and the active one is active again.
  EXPECT_TRUE(first.enabled());
  EXPECT_TRUE(second.enabled());
  EXPECT_TRUE(hidden.enabled());
  // Still disabled: the form re-enables only the windows it disabled itself.
  EXPECT_FALSE(host_disabled.enabled());
  EXPECT_EQ(GetActiveWindow(), first.get());
}

// The inner modal runs inside the outer one's on_shown. It disables the outer form, then
// re-enables it when it returns, while the outer loop is still running.
TEST(TaskModal, NestedModalFormsGiveBackTheirWindowsInTurn) {
  probe::ProbeForm outer;
  ASSERT_TRUE(outer.build());
  bool outer_enabled_during_inner = true, outer_enabled_after_inner = false;
  outer.on_shown = [&] {
    probe::ProbeForm inner;
    ASSERT_TRUE(inner.build());
    inner.on_shown = [&] {
      outer_enabled_during_inner = IsWindowEnabled(outer.handle()) != FALSE;
      inner.close(1);
    };
    inner.show_modal();
    outer_enabled_after_inner = IsWindowEnabled(outer.handle()) != FALSE;
    outer.close(2);
  };
  EXPECT_EQ(outer.show_modal(), 2);
  EXPECT_FALSE(outer_enabled_during_inner);
  EXPECT_TRUE(outer_enabled_after_inner);
}

TEST(OwnedForm, AFormWithAParentStaysAboveIt) {
  forms::Form parent;
  forms::FormOptions p;
  p.bounds = {0, 0, 300, 200};
  ASSERT_TRUE(parent.create(p));
  forms::Form owned;
  forms::FormOptions o;
  o.bounds = {50, 50, 100, 80};
  o.parent = &parent;
  ASSERT_TRUE(owned.create(o));
  EXPECT_EQ(GetWindow(owned.handle(), GW_OWNER), parent.handle());
  // The parent option gives an owner relation, and the owned form stays a top-level window without
  // WS_CHILD.
  EXPECT_FALSE(GetWindowLongPtrA(owned.handle(), GWL_STYLE) & WS_CHILD);
}

// Closing a form created with main_form set ends run_message_loop, which returns 0, and the window
// is destroyed by then.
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
