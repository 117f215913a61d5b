// Checks for the Windows-side tests that report the test's own line: a
// helper takes a Where as its last argument, defaulted to its caller's
// place, and a failure inside it names that place (HARNESS_TRACE). The
// waits pump this thread's messages until the condition holds or the time
// is up, never sleep.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "tests/winharness/desktop.h"

namespace harness {

// Where a helper was called from.
struct Where {
  const char* file;
  int line;
  // As a default argument: the place of the call that uses it.
  static Where here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) { return {file, line}; }
};

// Failures inside the scope name `where` as well as their own line.
#define HARNESS_TRACE(where) const ::testing::ScopedTrace harness_trace_((where).file, (where).line, "called from here")

// The control of that component name under root; a failure at the caller's
// line when there is none.
HWND named_control(HWND root, const std::string& name, Where where = Where::here());

// Clicks the named control through the message queue; a failure at the
// caller's line when there is none.
void click_named(HWND root, const std::string& name, Where where = Where::here());

// Whether the named control under root is visible, or enabled, and its
// window text (its caption); false or empty, with a failure at the caller's
// line, when there is none.
bool visible(HWND root, const std::string& name, Where where = Where::here());
bool enabled(HWND root, const std::string& name, Where where = Where::here());
std::string caption_of(HWND root, const std::string& name, Where where = Where::here());

// Pumps messages until pred() holds; false, with a failure at the caller's
// line naming `what`, when the time is up first.
bool wait_until(const std::function<bool()>& pred, std::chrono::milliseconds timeout, const std::string& what,
                Where where = Where::here());

}  // namespace harness

// The condition is checked while this thread's messages are handled, until
// it holds or the time is up.
#define EXPECT_EVENTUALLY(condition, timeout)                                                            \
  EXPECT_TRUE(::harness::pump_until([&] { return static_cast<bool>(condition); }, timeout)) << "waited " \
                                                                                               "for: " #condition
#define ASSERT_EVENTUALLY(condition, timeout)                                                            \
  ASSERT_TRUE(::harness::pump_until([&] { return static_cast<bool>(condition); }, timeout)) << "waited " \
                                                                                               "for: " #condition
