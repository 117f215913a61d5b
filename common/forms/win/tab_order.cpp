/*
 * Walks a form's child windows, keeps those with a layer object, sorts each level by creation
 * order and goes into containers that are not stops. next_tab_stop builds this list again on every
 * call.
 */
#include "common/forms/win/tab_order.h"

#include <algorithm>

#include "common/forms/win/window.h"

namespace forms {
namespace {

// The children that belong to the layer, in their order of creation.
std::vector<Window*> children_of(HWND parent) {
  std::vector<Window*> children;
  for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (Window* child = Window::from_handle(w)) children.push_back(child);
  }
  // GetWindow returns the z-order, so this sort sets the layout order.
  std::sort(children.begin(), children.end(),
            [](const Window* a, const Window* b) { return a->creation_order() < b->creation_order(); });
  return children;
}

void collect(HWND parent, std::vector<HWND>& stops) {
  for (Window* child : children_of(parent)) {
    HWND w = child->handle();
    // Skipping a hidden or disabled container drops its whole subtree.
    if (!IsWindowVisible(w) || !IsWindowEnabled(w)) continue;
    // A stop's own children are never collected, so a control made of several windows counts as
    // one stop.
    if (child->is_tab_stop()) {
      stops.push_back(w);
    } else if (GetWindow(w, GW_CHILD)) {
      collect(w, stops);
    }
  }
}

}  // namespace

std::vector<HWND> tab_stops(HWND form) {
  std::vector<HWND> stops;
  if (form) collect(form, stops);
  return stops;
}

HWND next_tab_stop(HWND form, HWND current, bool backwards) {
  const std::vector<HWND> stops = tab_stops(form);
  if (stops.empty()) return nullptr;
  const auto n = static_cast<std::ptrdiff_t>(stops.size());
  std::ptrdiff_t at = -1;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    // IsChild also matches when the focus is in a window inside the stop.
    if (stops[static_cast<std::size_t>(i)] == current || IsChild(stops[static_cast<std::size_t>(i)], current)) {
      at = i;
      break;
    }
  }
  if (at < 0) return backwards ? stops.back() : stops.front();
  // With n = 3, at = 0 going backwards gives (0 + 3 - 1) % 3 = 2, the last stop; at = 2 going
  // forwards gives 0.
  const std::ptrdiff_t next = backwards ? (at + n - 1) % n : (at + 1) % n;
  return stops[static_cast<std::size_t>(next)];
}

}  // namespace forms
