/*
 * Implements the module's loading steps around the main form. The early forms are made in this
 * order: diagnostics panel, comparison form, then the quit confirmation's glyphs. They are
 * released in reverse order. A diagnostics panel whose controls fail stops creation before the
 * others.
 */
#include "drilledlens/module_win.h"

#include "common/forms/win/module.h"
#include "drilledlens/diagnostics.h"

namespace rudevi {

void ModuleCursors::load() {
  const HINSTANCE module = forms::this_module();
  // Both cursors are loaded by name from this module's own resources.
  dragPair = LoadCursorA(module, "curs1");
  comparison = LoadCursorA(module, "curs2");
}

bool Module::create_early_forms() {
  // Returning false here leaves the comparison form and the exit glyphs unmade.
  if (!visu_.create_controls()) return false;
  comparison_ = make_comparison_form(*this);
  exit_.load_glyphs();
  return true;
}

void Module::delete_early_forms() {
  exit_.release();
  comparison_.reset();
  visu_.destroy();
}

void Module::load_resources() {
  cursors_.load();
  libraries_.load();
}

void Module::fill_diagnostics() { visu_.fill(diagnostics_texts(state_.catalogue, state_.lensBox)); }

}  // namespace rudevi
