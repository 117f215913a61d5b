#include "phototools/sorelle/startup.h"

namespace sorelle {

Abilities abilities(const StartupReport& r) {
  Abilities a;
  // The pictures cannot be there without the libraries that made them; the
  // libraries are tested too so that a report is judged on its own.
  a.painting = r.tracol && r.omnexa && r.filter && r.working && r.undo && r.reset && r.cleaned && r.copied;
  a.preview = a.painting && r.photo;
  return a;
}

bool Startup::begin() {
  if (begun_) return false;
  begun_ = true;
  return true;
}

void Startup::finish(const StartupReport& report) {
  finished_ = true;
  abilities_ = sorelle::abilities(report);
}

forms::Point zoom_centre(const forms::Rect& zoom_window) {
  return {zoom_window.left + zoom_window.width / 2, zoom_window.top + zoom_window.height / 2};
}

}  // namespace sorelle
