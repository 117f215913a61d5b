// The main form with its behaviour: the layout (MainForm) and one
// controller per feature, each binding its controls' handlers and owning
// its group of the module's state. The creation and the showing run the
// controllers' steps in the order the form's creation and showing take.
//
// A new feature's controller is a member here, made after those it calls
// (they are passed to its constructor), with its steps in create() or
// run() where its creation or showing belongs.
#pragma once

#include "drilledlens/catalogue_controller_win.h"
#include "drilledlens/fitting_controller_win.h"
#include "drilledlens/limits_controller_win.h"
#include "drilledlens/main_form_win.h"
#include "drilledlens/memorisation_controller_win.h"
#include "drilledlens/module_win.h"
#include "drilledlens/search_controller_win.h"
#include "drilledlens/session_controller_win.h"

namespace rudevi {

class MainScreen {
 public:
  explicit MainScreen(Module& module);
  MainScreen(const MainScreen&) = delete;
  MainScreen& operator=(const MainScreen&) = delete;

  // The creation (hourglass meanwhile): window and controls, cursors,
  // libraries, catalogue and brand names, the photo loaded, cleaned and
  // saved back. False when the window itself could not be made.
  bool create();
  // The three captions that depend on the call's language.
  void apply_language();
  // The showing (the chain-shop layout), then modally until it closes.
  void run();
  // The showing's steps before the form is on screen: the chain-shop
  // layout, and the limits dialog opened once the form shows.
  void begin_showing();

  MainForm& form() { return form_; }
  // The controllers that others call (the search calls the catalogue's
  // page display; tests reach the limits' dialog maker).
  CatalogueController& catalogue() { return catalogue_; }
  LimitsController& limits() { return limits_; }

 private:
  Module& module_;
  MainForm form_;
  SessionController session_;
  FittingController fitting_;
  CatalogueController catalogue_;
  MemorisationController memorisation_;
  SearchController search_;
  LimitsController limits_;
};

}  // namespace rudevi
