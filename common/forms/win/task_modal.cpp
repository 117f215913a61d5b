#include "common/forms/win/task_modal.h"

#include <algorithm>

namespace forms {
namespace {

struct Search {
  HWND modal;
  std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<Search*>(p);
  if (w != s->modal && IsWindowVisible(w) && IsWindowEnabled(w)) s->found.push_back(w);
  return TRUE;
}

}  // namespace

TaskModalDisabling::TaskModalDisabling(HWND modal, HWND owner) {
  Search search{modal, {}};
  EnumThreadWindows(GetCurrentThreadId(), &collect, reinterpret_cast<LPARAM>(&search));
  // The owner is disabled even when hidden or of another thread, as a
  // modal dialog disables its owner.
  if (owner && owner != modal && IsWindowEnabled(owner) &&
      std::find(search.found.begin(), search.found.end(), owner) == search.found.end()) {
    search.found.push_back(owner);
  }
  for (HWND w : search.found) {
    EnableWindow(w, FALSE);
    disabled_.push_back(w);
  }
}

void TaskModalDisabling::restore() {
  for (HWND w : disabled_) {
    if (IsWindow(w)) EnableWindow(w, TRUE);
  }
  disabled_.clear();
}

}  // namespace forms
