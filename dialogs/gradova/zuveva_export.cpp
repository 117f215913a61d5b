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
    if (form.create_controls()) {
      win::Library omnexa = win::load_library(omnexa::kLibrary);
      win::Library filter = win::load_library("filter.dll");
      // Only looked up, so that an Omnexa without it is reported.
      win::find_entry(omnexa.get(), "Load");
      if (form.load_photo()) {
        form.set_language(language_name ? language_name : "");
        form.show_modal();
      }
    }
    // Left without its answer on the clipboard, however (no photo, Escape,
    // closed by the system, the thread's message loop ended, the answer not
    // written): nothing earlier may be read as this call's.
    if (!form.answered()) clip::clear(nullptr);
  });
  return 1;
}
