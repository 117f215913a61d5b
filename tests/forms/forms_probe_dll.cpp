// A DLL with a form of its own, shown modally from an entry on the caller's
// thread, as the dialog modules do.
#include <windows.h>

#include "common/forms/win/module.h"
#include "tests/forms/probe_form.h"

extern "C" int __stdcall ShowProbeForm(HWND owner) {
  probe::ProbeForm form;
  if (!form.build(owner)) return -1;
  return form.show_modal();
}

extern "C" int __stdcall ProbeClassesRegistered() { return forms::classes_registered() ? 1 : 0; }
