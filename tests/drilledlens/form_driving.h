// Driving the drilled-lens module's forms as the optician does: a form
// shown modally on the test's thread while another thread drives it by
// its controls' names and keys, what only the dialog's own thread can read
// (the cursor it shows, the screen), and the files the forms read.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/winharness/checks.h"
#include "tests/winharness/thread_call.h"
#include "tests/winharness/workspace.h"

namespace rudevitest {

// Runs `modal` on this thread (a form shown modally) while `drive` runs on
// another; returns once both are done.
void drive_while(const std::function<void()>& modal, const std::function<void()>& drive);

// Presses Tab in the form until the named control has the keyboard focus of
// the form's thread; false, with a failure at the caller's line, when Tab
// never reaches it.
bool focus_by_tab(HWND form, const std::string& name, harness::Where where = harness::Where::here());

// The control that has the keyboard focus on the window's thread.
HWND focused_on_thread_of(HWND window);

using harness::enabled;
using harness::visible;
// The named control's place in the form's client area.
RECT place_of(HWND form, const std::string& name, harness::Where where = harness::Where::here());

// Handles everything this thread has waiting: posted messages and input.
void drain_queue();
// A click posted to the named control and handled on the dialog's thread
// before returning; for controls that open no modal form of their own.
void click_handled(const harness::ThreadCall& dialog_thread, HWND root, const std::string& name,
                   harness::Where where = harness::Where::here());

// A text file's lines without their CR LF; a last line without one is
// marked "<no CR LF>".
std::vector<std::string> split_lines(const std::string& text);
using harness::full_path;
using harness::same_path;

// The cursor that the window shows when the system asks it (the pointer
// over its client area), read on the dialog's thread.
HCURSOR cursor_over(const harness::ThreadCall& dialog_thread, HWND window);

// Waits until the screen under the window shows `colour` at (x, y) of the
// window (read on the dialog's thread); false after the timeout.
bool wait_for_pixel(const harness::ThreadCall& dialog_thread, HWND window, int x, int y, COLORREF colour);

// Saves a screenshot of the window, taken on the dialog's thread.
void screenshot(const harness::ThreadCall& dialog_thread, HWND window, const std::string& name);

// The selection table of the search tests, by record: stem, brand, sex,
// eyebrow code.
//   LENSA  ACME           FEMME  102
//   LENSB  ACME           HOMME  213
//   LENSC  VERRIER ROYAL  FEMME  102   (the chain's own brand)
//   LENSD  ACME           MIXTE  302
//   LENSE  ACME           FEMME  abc   (no number)
//   LENSF  ACME           FEMME  102   (deleted)
//   LENSG  ACME           FEMME  103
std::vector<std::uint8_t> search_fixture_table();

// A copy of the stand-in program from the build's bin folder into `folder`.
bool install_program(const std::string& program, const std::string& folder);

}  // namespace rudevitest
