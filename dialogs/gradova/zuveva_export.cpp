// Gradova.dll's one entry: the scale dialog, shown modally on the caller's
// thread. Its libraries are loaded for the call and freed before it returns.
#include <windows.h>

#include "common/guard.h"
#include "common/win/clipboard.h"
#include "common/win/library.h"
#include "common/win/omnexa_api.h"
#include "dialogs/gradova/echelle_form_win.h"
#include "include/Gradova.h"

extern "C" int __stdcall Zuveva(const char* language_name) {
  guard::guarded_void([&] {
    gradova::EchelleForm form;
    if (!form.create_controls()) return;
    win::Library omnexa = win::load_library(omnexa::kLibrary);
    win::Library filter = win::load_library("filter.dll");
    // Only looked up, so that an Omnexa without it is reported.
    win::find_entry(omnexa.get(), "Load");
    if (!form.load_photo()) {
      // No answer: nothing earlier may be read as this call's.
      clip::clear(form.handle());
      return;
    }
    form.set_language(language_name ? language_name : "");
    form.show_modal();
  });
  return 1;
}
