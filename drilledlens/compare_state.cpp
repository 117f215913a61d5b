/*
 * Implements the transitions of the comparison state, one function per form event; they change
 * only the state, which the form then mirrors onto its controls.
 */
#include "drilledlens/compare_state.h"

namespace rudevi {
namespace {

void enable_handovers(CompareButtons& b, bool deco) {
  b.BDovodor = true;
  b.BTeinte = true;
  b.BTechnique = true;
  // BDeco is only ever set here, never cleared, so deco false leaves it as it was.
  if (deco) b.BDeco = true;
}

}  // namespace

void compare_created(ComparisonState& s) {
  s.buttons.BTechnique = false;
  s.buttons.BTeinte = false;
  s.buttons.BDeco = false;
}

void compare_shown(ComparisonState& s, const std::array<bool, 4>& present, bool chainShopMode) {
  s.imageEnabled = present;
  if (!chainShopMode) return;
  s.zoomVisible = true;
  s.SelectedSlot = 1;
  enable_handovers(s.buttons, false);
  s.buttons.BTeinteVisible = false;
}

bool image_clicked(ComparisonState& s, int slot) {
  // slot is range-checked before imageEnabled is indexed with slot - 1.
  if (slot < 1 || slot > 4 || !s.imageEnabled[slot - 1]) return false;
  s.zoomVisible = true;
  s.SelectedSlot = slot;
  // Slot 4's image leaves BDeco as it is.
  enable_handovers(s.buttons, slot != 4);
  return true;
}

void zoom_clicked(ComparisonState& s) {
  s.zoomVisible = false;
  s.SelectedSlot = 0;
  s.buttons.BTeinte = false;
  s.buttons.BTechnique = false;
  s.buttons.BDeco = false;
}

void back_clicked(ComparisonState& s) { s.zoomVisible = false; }

void warning_opening(ComparisonState& s) { s.WarnAnswer = 0; }

void warning_answered(ComparisonState& s, bool proceed) { s.WarnAnswer = proceed ? 1 : 0; }

}  // namespace rudevi
