#include "common/forms/win/name_property.h"

namespace forms {

NameProperty::~NameProperty() {
  // The window is gone by now; the atom must not outlive the object.
  if (atom_) GlobalDeleteAtom(atom_);
}

void NameProperty::set(HWND window, const std::string& name) {
  clear(window);
  if (name.empty()) return;
  atom_ = GlobalAddAtomA(name.c_str());
  if (atom_) SetPropA(window, kNameProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom_)));
}

void NameProperty::clear(HWND window) {
  if (!atom_) return;
  if (window) RemovePropA(window, kNameProperty);
  GlobalDeleteAtom(atom_);
  atom_ = 0;
}

}  // namespace forms
