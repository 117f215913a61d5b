#include "drilledlens/module_win.h"

#include "common/forms/win/module.h"

namespace rudevi {

void ModuleCursors::load() {
  const HINSTANCE module = forms::this_module();
  dragPair = LoadCursorA(module, "curs1");
  comparison = LoadCursorA(module, "curs2");
}

bool Module::create_early_forms() {
  if (!visu.create_controls()) return false;
  exit.load_glyphs();
  return true;
}

void Module::delete_early_forms() {
  exit.release();
  visu.destroy();
}

}  // namespace rudevi
