// What one VerresRudevi call holds besides its main form: the module's
// variables, its libraries, its cursors, and the forms that a loading makes
// before the main form (the diagnostics panel and the quit confirmation;
// the comparison form joins them between the two). Everything is made at
// the start of the call and gone when it returns, so no work is done while
// the system loads the library.
//
// The main form's controllers reach the module through this interface:
// each reads and writes its own group of the state (catalogue, lensBox,
// exit...), and the forms made at loading are opened through operations.
#pragma once

#include <windows.h>

#include <memory>

#include "drilledlens/diagnostics_form_win.h"
#include "drilledlens/dialog_seams_win.h"
#include "drilledlens/exit_form_win.h"
#include "drilledlens/module_libraries_win.h"
#include "drilledlens/module_state.h"

namespace rudevi {

// The module's own cursors (shared resources: never destroyed).
struct ModuleCursors {
  HCURSOR dragPair = nullptr;    // "curs1": over the lens pair while it can be dragged
  HCURSOR comparison = nullptr;  // "curs2": over the comparison pictures
  void load();
};

class Module {
 public:
  explicit Module(ModuleState initial) : state_(std::move(initial)), exit_(state_) {}
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  ModuleState& state() { return state_; }
  const ModuleState& state() const { return state_; }
  ModuleLibraries& libraries() { return libraries_; }
  const ModuleLibraries& libraries() const { return libraries_; }
  const ModuleCursors& cursors() const { return cursors_; }

  // The forms made before the main form, in this order: diagnostics,
  // comparison, quit confirmation.
  bool create_early_forms();
  // They go in the order quit confirmation, comparison, diagnostics.
  void delete_early_forms();

  // The main form's creation: the cursors registered, then the libraries
  // loaded (Omnexa, Tracol, filter).
  void load_resources();
  // Once, after every form is gone: filter, Tracol, Omnexa.
  void free_libraries() { libraries_.free(); }

  // The quit confirmation, shown modally; 1 leave, 0 stay (quitConfirmed).
  int confirm_quit() { return exit_.ask(); }
  // The diagnostics panel shown above everything, without waiting.
  void show_diagnostics() { visu_.open(); }
  // Its fields from the catalogue's and the lens pair's values.
  void fill_diagnostics();
  // Label5 of the panel: the name of the fitted lens.
  void set_diagnostics_lens_name(std::string_view name) { visu_.set_lens_name(name); }
  // The comparison form made at loading; null when it could not be made.
  ComparisonForm* comparison() { return comparison_.get(); }
  // Tests put a recording stand-in in place of the comparison form.
  void set_comparison(std::unique_ptr<ComparisonForm> form) { comparison_ = std::move(form); }

 private:
  ModuleState state_;
  ModuleLibraries libraries_;
  ModuleCursors cursors_;
  DiagnosticsForm visu_;
  std::unique_ptr<ComparisonForm> comparison_;
  ExitForm exit_;
};

}  // namespace rudevi
