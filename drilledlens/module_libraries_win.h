// The three libraries the module binds by file name ("Omnexa.dll",
// "Tracol.dll", "filter.dll"), each entry looked up just before its use,
// and the module's bitmap file routines built on them. A missing library
// or entry is reported in a message box ("Omnexa.dll manquante",
// "Save non chargée") and the call through it is not made.
#pragma once

#include <windows.h>

#include <string>

#include "common/win/handles.h"
#include "common/win/omnexa_api.h"

namespace rudevi {

class ModuleLibraries {
 public:
  // LoadLibraryA of Omnexa, Tracol and filter, in this order.
  void load();
  // FreeLibrary of filter, Tracol and Omnexa, in this order; once.
  void free();

  HMODULE omnexa() const { return omnexa_.get(); }
  HMODULE tracol() const { return tracol_.get(); }
  HMODULE filter() const { return filter_.get(); }

  // Omnexa's Load, looked up now; null (with its message) when missing.
  omnexa::LoadFn find_load() const;
  // A BMP file read through Omnexa's Load with the window that has the
  // focus; empty when `load` is null or the file cannot be read.
  static win::Bitmap load_bitmap_file(omnexa::LoadFn load, const std::string& path);

  // filter's CleanImage: a new bitmap without pure black or white; empty
  // when the entry is missing or the cleaning failed. The caller keeps
  // `photo`.
  win::Bitmap clean_image(HBITMAP photo) const;

  // Writes the bitmap as a BMP file through Omnexa's Save, to a temporary
  // file beside the target that then replaces it, so the target is never
  // left half-written and stays as it was when the save fails. Save is
  // looked up (and reported when missing) even for a null bitmap, which is
  // not written. False when nothing was replaced.
  bool save_bitmap_file(HBITMAP bitmap, const std::string& path) const;
  // Whether Omnexa has Save, asked without a message: tells a save that the
  // routine has reported already from one that failed to write.
  bool has_save() const;

  // filter's FillPoly2b, looked up now without a message (its caller
  // reports the absence in its own words); null when missing.
  using FillPoly2bFn = HBITMAP(__cdecl*)(HBITMAP bitmap, int x0, int x1, int y0, int y1);
  FillPoly2bFn find_fill_poly2b() const;

 private:
  // Declared so that the default destruction frees filter, Tracol, Omnexa.
  win::Library omnexa_;
  win::Library tracol_;
  win::Library filter_;
};

}  // namespace rudevi
