/*
 * Registers the layer's two window classes under names built from this module's address, and
 * counts the window objects that use them under one mutex. The first acquire registers both
 * classes and the last release unregisters them. this_module() finds the module from the address
 * of its own function, so each loaded copy of the layer gets its own class names and object
 * property.
 */
#include "common/forms/win/module.h"

#include <commctrl.h>

#include <mutex>

#include "common/number_text.h"

namespace forms {
namespace {

// Guards g_uses and the register and unregister steps together, so one thread cannot unregister
// while another acquires.
std::mutex g_mutex;
int g_uses = 0;  // window objects of this module that hold the classes

bool register_class(detail::WindowClass kind, WNDPROC procedure) {
  const std::string name = detail::class_name(kind);
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  // Both classes take double clicks; only control windows repaint whole when resized.
  wc.style = CS_DBLCLKS | (kind == detail::WindowClass::Control ? CS_HREDRAW | CS_VREDRAW : 0);
  wc.lpfnWndProc = procedure;
  wc.hInstance = this_module();
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.lpszClassName = name.c_str();
  if (RegisterClassExA(&wc)) return true;
  // A class left behind by an earlier copy of this module that was freed
  // with windows still open: replace it.
  if (GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  UnregisterClassA(name.c_str(), this_module());
  return RegisterClassExA(&wc) != 0;
}

void unregister_classes() {
  for (auto kind : {detail::WindowClass::Form, detail::WindowClass::Control}) {
    UnregisterClassA(detail::class_name(kind).c_str(), this_module());
  }
}

}  // namespace

HINSTANCE this_module() {
  HMODULE module = nullptr;
  // The handle is looked up without adding a reference, so asking for it never keeps a DLL loaded.
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&this_module), &module);
  return module;
}

std::string module_unique_name(const std::string& prefix) {
  return prefix + numtext::format_int(static_cast<long long>(reinterpret_cast<UINT_PTR>(this_module())));
}

bool classes_registered() {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  // Only the form class is looked up.
  return GetClassInfoExA(this_module(), detail::class_name(detail::WindowClass::Form).c_str(), &wc) != 0;
}

namespace detail {

std::string class_name(WindowClass kind) {
  return module_unique_name(kind == WindowClass::Form ? "FsForm." : "FsControl.");
}

const char* object_property() {
  // Built once per module copy on the first call; the returned pointer stays valid for the rest of
  // the program.
  static const std::string name = module_unique_name("FsObject.");
  return name.c_str();
}

bool acquire_classes(WNDPROC procedure) {
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_uses == 0) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    // When either registration fails, both classes are removed and g_uses stays 0, so the next
    // acquire tries again from the start.
    if (!register_class(WindowClass::Form, procedure) || !register_class(WindowClass::Control, procedure)) {
      unregister_classes();
      return false;
    }
  }
  ++g_uses;
  return true;
}

void release_classes() {
  std::lock_guard<std::mutex> lock(g_mutex);
  // The g_uses > 0 test keeps an unmatched release from driving the count below zero.
  if (g_uses > 0 && --g_uses == 0) unregister_classes();
}

}  // namespace detail
}  // namespace forms
