// Runs the drawing plans of the lens fitting and the memorisation
// (overlay_plan.h) on the main form's pictures, in order. An operation
// whose picture is missing draws nothing; the plans size the work pictures
// before they draw into them.
#pragma once

#include <windows.h>

#include "drilledlens/main_form_win.h"
#include "drilledlens/module_libraries_win.h"
#include "drilledlens/overlay_plan.h"

namespace rudevi {

class PlanPainter {
 public:
  explicit PlanPainter(MainForm& form) : form_(form) {}

  // False when a FillPoly operation could not run (no function, or the
  // function gave no picture); the operations after it are not run.
  bool run(const plan::Plan& plan, ModuleLibraries::FillPoly2bFn fill_poly = nullptr);

  forms::Image& image(plan::Surface surface);

 private:
  MainForm& form_;
};

}  // namespace rudevi
