/*
 * Helpers that look up a control by its component name and report a missing one at the caller's
 * Where, so the failure points at the test's line; visible, enabled and caption_of build on
 * named_control and fall back to false or empty.
 */
#include "tests/winharness/checks.h"

namespace harness {

HWND named_control(HWND root, const std::string& name, Where where) {
  HWND control = find_control(root, name);
  if (!control) ADD_FAILURE_AT(where.file, where.line) << "no control named " << name;
  return control;
}

void click_named(HWND root, const std::string& name, Where where) {
  if (HWND control = named_control(root, name, where)) click(control);
}

bool visible(HWND root, const std::string& name, Where where) {
  HWND control = named_control(root, name, where);
  return control && IsWindowVisible(control);
}

bool enabled(HWND root, const std::string& name, Where where) {
  HWND control = named_control(root, name, where);
  return control && IsWindowEnabled(control);
}

std::string caption_of(HWND root, const std::string& name, Where where) {
  HWND control = named_control(root, name, where);
  return control ? window_text(control) : std::string();
}

bool wait_until(const std::function<bool()>& pred, std::chrono::milliseconds timeout, const std::string& what,
                Where where) {
  if (pump_until(pred, timeout)) return true;
  // With a 500 ms timeout and what set to "dialog", the message reads "waited 500 ms in vain for
  // dialog".
  ADD_FAILURE_AT(where.file, where.line) << "waited " << timeout.count() << " ms in vain for " << what;
  return false;
}

}  // namespace harness
