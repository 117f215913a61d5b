/*
 * Loads the four libraries into their slots and looks each entry up by name at the moment it is
 * asked for. Tracol's CopyBitmap is wrapped in BitmapCopier, so a missing entry or a failed copy
 * comes back as nullopt rather than a bitmap.
 */
#include "phototools/sorelle/sorelle_libraries_win.h"

#include <iterator>

#include "common/win/library.h"
#include "phototools/sorelle/sorelle_texts.h"

namespace sorelle {

std::optional<win::Bitmap> BitmapCopier::operator()(HBITMAP source) const {
  // Without an entry or a source picture, nothing is called.
  if (!copy_ || !source) return std::nullopt;
  // The returned handle is owned from here on; a null result leaves it empty and becomes nullopt.
  win::Bitmap made(copy_(source));
  if (!made) return std::nullopt;
  return made;
}

std::optional<win::Bitmap> BitmapCopier::operator()(const win::Bitmap& source) const { return (*this)(source.get()); }

LoadedLibraries Libraries::load() {
  // The slots follow kLibraries' order, so index i pairs each file name with its slot; the
  // static_assert keeps both lists the same length.
  win::Library* const slots[] = {&tracol_, &omnexa_, &filter_, &bimara_};
  static_assert(std::size(kLibraries) == std::size(slots));
  for (std::size_t i = 0; i < std::size(slots); ++i) *slots[i] = win::load_library(kLibraries[i]);
  // Each flag tells whether its slot holds a loaded library; a failed load does not stop the
  // others.
  return {static_cast<bool>(tracol_), static_cast<bool>(omnexa_), static_cast<bool>(filter_),
          static_cast<bool>(bimara_)};
}

omnexa::LoadFn Libraries::load_entry() const { return win::find_entry_as<omnexa::LoadFn>(omnexa_.get(), "Load"); }

BitmapFn Libraries::clean_image() const { return win::find_entry_as<BitmapFn>(filter_.get(), "CleanImage"); }

BlackAndWhiteFn Libraries::black_and_white() const {
  return win::find_entry_as<BlackAndWhiteFn>(filter_.get(), "BlackAndWhite");
}

AnalyseImageFn Libraries::analyse_image() const {
  return win::find_entry_as<AnalyseImageFn>(filter_.get(), "analyseImage");
}

TeinteVerreFn Libraries::teinte_verre() const {
  return win::find_entry_as<TeinteVerreFn>(filter_.get(), "teinteVerre");
}

BitmapCopier Libraries::copier() const {
  return BitmapCopier(win::find_entry_as<BitmapFn>(tracol_.get(), "CopyBitmap"));
}

}  // namespace sorelle
