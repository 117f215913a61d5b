// The component name of a window as the window property "Name", holding a
// global atom of the name: what a test or an accessibility tool in another
// process reads with GetPropA and GlobalGetAtomNameA.
#pragma once

#include <windows.h>

#include <string>

namespace forms {

inline constexpr char kNameProperty[] = "Name";

class NameProperty {
 public:
  NameProperty() = default;
  ~NameProperty();
  NameProperty(const NameProperty&) = delete;
  NameProperty& operator=(const NameProperty&) = delete;

  // Adds the atom and sets the property; nothing for an empty name.
  void set(HWND window, const std::string& name);
  // Removes the property and deletes the atom.
  void clear(HWND window);

 private:
  ATOM atom_ = 0;
};

}  // namespace forms
