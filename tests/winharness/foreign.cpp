/*
 * Polls another process's top-level windows from the test thread. Each round forgets boxes that
 * are gone, answers each new dialog once by posting a button press, and then looks for the wanted
 * window or for the process's end.
 */
#include "tests/winharness/foreign.h"

#include <iterator>
#include <set>

#include "tests/winharness/desktop.h"

namespace harness {
namespace {

// Boxes already answered, so that one still closing is not counted twice.
std::set<HWND>& answered() {
  static std::set<HWND> s;
  return s;
}

}  // namespace

HWND find_named_window(DWORD process_id, const std::string& name) {
  for (HWND w : top_level_windows(process_id)) {
    if (control_name(w) == name) return w;
  }
  return nullptr;
}

void answer_open_boxes(DWORD process_id, std::vector<RecordedBox>* boxes) {
  // Forget boxes that are gone, so that a new one with a reused handle
  // counts.
  for (auto it = answered().begin(); it != answered().end();) {
    it = IsWindow(*it) ? std::next(it) : answered().erase(it);
  }
  for (const ForeignBox& box : message_boxes_of(process_id)) {
    // A box already pressed may still be open for a round; it is skipped rather than recorded
    // again.
    if (!answered().insert(box.window).second) continue;
    if (boxes) boxes->push_back(box.box);
    int button = IDOK;
    // Takes the first of OK, Yes and Cancel that the box has, and IDOK when it has none of them.
    for (int id : {IDOK, IDYES, IDCANCEL}) {
      if (GetDlgItem(box.window, id)) {
        button = id;
        break;
      }
    }
    press(box.window, button);
  }
}

HWND wait_for_named_window(DWORD process_id, const std::string& name, std::chrono::milliseconds timeout,
                           std::vector<RecordedBox>* boxes) {
  HWND found = nullptr;
  pump_until(
      [&] {
        // Boxes are answered before each look, since an open box would block the process from
        // going on.
        answer_open_boxes(process_id, boxes);
        found = find_named_window(process_id, name);
        return found != nullptr;
      },
      timeout);
  return found;
}

bool answer_boxes_until_exit(Process& process, std::chrono::milliseconds timeout, std::vector<RecordedBox>* boxes) {
  return pump_until(
      [&] {
        answer_open_boxes(process.id(), boxes);
        return !process.running();
      },
      timeout);
}

}  // namespace harness
