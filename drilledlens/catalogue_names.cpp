/*
 * Turns names read from the catalogue into relative picture paths, refusing any name that could
 * lead outside the picture folders. It also strips a stem down to the name the diagnostics show.
 */
#include "drilledlens/catalogue_names.h"

namespace rudevi {

bool is_safe_catalogue_name(std::string_view name) {
  if (name.empty() || name.size() > kMaxCatalogueNameLength) return false;
  // Refusing "..", both separators and ':' keeps the path inside its fixed folder. Control
  // characters and DEL are refused as well.
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F || c == '\\' || c == '/' || c == ':') return false;
  }
  return true;
}

std::optional<std::string> glyph_path(std::string_view name) {
  if (!is_safe_catalogue_name(name)) return std::nullopt;
  return "..\\IMAGES\\" + std::string(name);
}

std::optional<std::string> thumbnail_path(std::string_view stem) {
  if (!is_safe_catalogue_name(stem)) return std::nullopt;
  return "..\\Monture\\" + std::string(stem) + ".bmp";
}

std::optional<LensPicturePaths> lens_picture_paths(std::string_view stem) {
  if (!is_safe_catalogue_name(stem)) return std::nullopt;
  const std::string base = "..\\MONTURE\\" + std::string(stem);
  // The suffixes are appended to the stem directly: stem AB12 gives ..\MONTURE\AB12d.bmp and
  // ..\MONTURE\AB12g.bmp.
  return LensPicturePaths{base + "d.bmp", base + "g.bmp"};
}

std::string lens_display_name(std::string_view stem) {
  const std::size_t folder_end = stem.find_last_of("\\/:");
  std::string_view name = folder_end == std::string_view::npos ? stem : stem.substr(folder_end + 1);
  // Only the last dot counts: "x\a.b.bmp" gives "a.b", and a name without a dot stays whole.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

}  // namespace rudevi
