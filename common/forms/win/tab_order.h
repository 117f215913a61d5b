// The Tab order of a form: its controls depth first in the order they were
// created (the order of the form's layout), going into panels and group
// boxes; the visible, enabled controls that take the focus (WS_TABSTOP)
// are the stops. Hidden or disabled containers are skipped whole.
#pragma once

#include <windows.h>

#include <vector>

namespace forms {

std::vector<HWND> tab_stops(HWND form);

// The stop after (before) the one that holds `current`, round from the last
// to the first; the first (last) when `current` is none of them; null when
// the form has no stop.
HWND next_tab_stop(HWND form, HWND current, bool backwards);

}  // namespace forms
