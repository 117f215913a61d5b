// What one VerresRudevi call holds besides its main form: the module's
// variables, its libraries, its cursors, the catalogue file, and the forms
// that a loading makes before the main form (the diagnostics panel and the
// quit confirmation; the comparison form joins them between the two).
// Everything is made at the start of the call and gone when it returns, so
// no work is done while the system loads the library.
#pragma once

#include <windows.h>

#include <optional>

#include "common/ini_file.h"
#include "drilledlens/diagnostics_form_win.h"
#include "drilledlens/exit_form_win.h"
#include "drilledlens/module_libraries_win.h"
#include "drilledlens/module_state.h"

namespace rudevi {

// The module's own cursors (shared resources: never destroyed).
struct ModuleCursors {
  HCURSOR dragPair = nullptr;   // "curs1": over the lens pair while it can be dragged
  HCURSOR comparison = nullptr;  // "curs2": over the comparison pictures
  void load();
};

class Module {
 public:
  explicit Module(ModuleState initial) : state(std::move(initial)), exit(state) {}
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // The forms made before the main form, in this order: diagnostics,
  // comparison, quit confirmation.
  bool create_early_forms();
  // They go in the order quit confirmation, comparison, diagnostics.
  void delete_early_forms();

  ModuleState state;
  ModuleLibraries libraries;
  ModuleCursors cursors;
  std::optional<ini::File> catalogue;
  DiagnosticsForm visu;
  ExitForm exit;
};

}  // namespace rudevi
