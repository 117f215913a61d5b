/*
 * Helpers for tests that show a form modally on the test's thread while a second thread drives it.
 * Work that must happen on the form's own thread goes through a harness::ThreadCall: handling a
 * click's messages, asking for the cursor, and capturing the window. Focus and control lookups are
 * done from the driving thread.
 */
#include "tests/drilledlens/form_driving.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "tests/drilledlens/dbf_fixture.h"
#include "tests/winharness/desktop.h"
#include "tests/winharness/screenshot.h"

namespace rudevitest {

using namespace std::chrono_literals;

void drive_while(const std::function<void()>& modal, const std::function<void()>& drive) {
  // The driver starts before modal() blocks. The join keeps the std::thread from being destroyed
  // while still joinable, which would end the process.
  std::thread driver(drive);
  modal();
  driver.join();
}

HWND focused_on_thread_of(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // GetGUIThreadInfo reads the focus of another thread's queue, which GetFocus cannot; the result
  // is nullptr when the call fails.
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

bool focus_by_tab(HWND form, const std::string& name, harness::Where where) {
  HARNESS_TRACE(where);
  HWND target = harness::named_control(form, name, where);
  if (!target) return false;
  // At most 60 presses. Each press goes to the focused control, or to the form when nothing has
  // focus, then waits up to 2 s for the focus to move. The loop carries on even if the focus did
  // not move.
  for (int presses = 0; presses < 60; ++presses) {
    if (focused_on_thread_of(form) == target) return true;
    HWND focused = focused_on_thread_of(form);
    harness::press_key(focused ? focused : form, VK_TAB);
    harness::pump_until([&] { return focused_on_thread_of(form) != focused; }, 2s);
  }
  ADD_FAILURE() << "Tab never reaches " << name;
  return false;
}

RECT place_of(HWND form, const std::string& name, harness::Where where) {
  RECT r{};
  if (HWND control = harness::named_control(form, name, where)) {
    GetWindowRect(control, &r);
    // The RECT's two corners are mapped as two POINTs from screen to form client coordinates. The
    // rect stays all zero when the control is missing.
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
  }
  return r;
}

void drain_queue() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_INPUT)) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
}

void click_handled(const harness::ThreadCall& dialog_thread, HWND root, const std::string& name, harness::Where where) {
  HWND control = harness::named_control(root, name, where);
  if (!control) return;
  dialog_thread.call([&] {
    harness::click(control);
    // Draining on the dialog's thread gets the click's posted messages handled before call()
    // returns.
    drain_queue();
  });
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // Example: "a\r\nb" gives "a" and "b<no CR LF>". A text ending in CR LF adds no empty last line.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    out.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) out.push_back(text.substr(start) + "<no CR LF>");
  return out;
}

HCURSOR cursor_over(const harness::ThreadCall& dialog_thread, HWND window) {
  HCURSOR shown = reinterpret_cast<HCURSOR>(-1);
  dialog_thread.call([&] {
    // Setting the cross first means a window that leaves the cursor alone reports the cross.
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_CROSS)));
    SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    shown = GetCursor();
  });
  return shown;
}

bool wait_for_pixel(const harness::ThreadCall& dialog_thread, HWND window, int x, int y, COLORREF colour) {
  const dib::Bgr wanted = harness::bgr(colour);
  return harness::pump_until(
      [&] {
        std::optional<dib::PackedDib> shot;
        dialog_thread.call([&] { shot = harness::capture_window(window); });
        // DIB rows run bottom to top, so with height 100, window row 0 is DIB row 99.
        return shot && x < shot->width() && y < shot->height() && shot->get(x, shot->height() - 1 - y) == wanted;
      },
      5s);
}

void screenshot(const harness::ThreadCall& dialog_thread, HWND window, const std::string& name) {
  dialog_thread.call([&] { EXPECT_TRUE(harness::save_screenshot(window, name)) << name; });
}

std::vector<std::uint8_t> search_fixture_table() {
  dbftest::TableSpec spec;
  spec.fields = dbftest::selection_fields();
  spec.records = {
      dbftest::selection_record("LENSA", "ACME", "FEMME", "102"),
      dbftest::selection_record("LENSB", "ACME", "HOMME", "213"),
      dbftest::selection_record("LENSC", "VERRIER ROYAL", "FEMME", "102"),
      dbftest::selection_record("LENSD", "ACME", "MIXTE", "302"),
      dbftest::selection_record("LENSE", "ACME", "FEMME", "abc"),
      dbftest::selection_record("LENSF", "ACME", "FEMME", "102", true),
      dbftest::selection_record("LENSG", "ACME", "FEMME", "103"),
  };
  return dbftest::write_dbf(spec);
}

bool install_program(const std::string& program, const std::string& folder) {
  // FALSE lets the copy replace a file already in the folder.
  return CopyFileA((harness::bin_dir() + "\\" + program).c_str(), (folder + "\\" + program).c_str(), FALSE) != 0;
}

}  // namespace rudevitest
