// The window classes of the forms layer, registered against the module that
// holds this code (a DLL's own instance when the layer is built into a DLL)
// under names unique to that module, and unregistered once the last window
// object of the module is gone, so a DLL can be loaded, used, freed and
// loaded again.
#pragma once

#include <windows.h>

#include <string>

namespace forms {

// The module (EXE or DLL) that contains the forms layer's code.
HINSTANCE this_module();

// `prefix` followed by this module's address: the module's copy of the layer
// never meets another module's copy (a program's and a dialog DLL's) on a
// name of this kind.
std::string module_unique_name(const std::string& prefix);

// Whether this module's classes are registered right now.
bool classes_registered();

namespace detail {

enum class WindowClass { Form, Control };

std::string class_name(WindowClass kind);

// The window property that holds a window's object; its name is unique to
// this module, so a window of another module's copy of the layer is never
// taken for one of ours.
const char* object_property();

// Every window object holds one use while it lives; the first use registers
// the classes (and initialises the common controls), the last one
// unregisters them. acquire_classes() is false when registration failed.
bool acquire_classes(WNDPROC procedure);
void release_classes();

}  // namespace detail
}  // namespace forms
