// The four libraries Sorelle loads at start-up (Tracol, Omnexa, filter and
// Bimara, by file name) and keeps until the program ends, and the entries
// it calls, each looked up by name just before its use: a missing library
// or entry is reported ("filter.dll manquante", "CleanImage non chargée")
// and the entry is then not called.
#pragma once

#include <windows.h>

#include <optional>

#include "common/win/handles.h"
#include "common/win/omnexa_api.h"

namespace sorelle {

using BitmapFn = HBITMAP(__cdecl*)(HBITMAP);
using BlackAndWhiteFn = HBITMAP(__cdecl*)(HBITMAP, int);
using AnalyseImageFn = void(__cdecl*)(HBITMAP, int*, int*, int*, int*);
using TeinteVerreFn = HBITMAP(__cdecl*)(HBITMAP, short, short, COLORREF, short);

// Tracol's CopyBitmap as the eye pictures take it: a new copy of a picture,
// or nullopt when the entry is missing (reported when it was looked up) or
// made no copy.
class BitmapCopier {
 public:
  explicit BitmapCopier(BitmapFn copy) : copy_(copy) {}
  explicit operator bool() const { return copy_ != nullptr; }
  std::optional<win::Bitmap> operator()(const win::Bitmap& source) const;
  std::optional<win::Bitmap> operator()(HBITMAP source) const;

 private:
  BitmapFn copy_;
};

struct LoadedLibraries {
  bool tracol = false;
  bool omnexa = false;
  bool filter = false;
  bool bimara = false;
};

class Libraries {
 public:
  // LoadLibraryA of the four, in order; each missing one is reported and
  // the others are still loaded.
  LoadedLibraries load();

  // The entries, looked up now; null, after the message, when missing.
  omnexa::LoadFn load_entry() const;
  BitmapFn clean_image() const;
  BlackAndWhiteFn black_and_white() const;
  AnalyseImageFn analyse_image() const;
  TeinteVerreFn teinte_verre() const;
  BitmapCopier copier() const;

 private:
  win::Library tracol_;
  win::Library omnexa_;
  win::Library filter_;
  win::Library bimara_;  // loaded and never called
};

}  // namespace sorelle
