// Names read from the lens catalogue (lens stems, glyph file names) become
// file paths under ..\Monture and ..\IMAGES. A name that could lead
// anywhere else is refused: it opens nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rudevi {

inline constexpr std::size_t kMaxCatalogueNameLength = 127;

// Not empty, at most 127 characters, and no '\', '/', ':', "..", or
// control character.
bool is_safe_catalogue_name(std::string_view name);

// "..\IMAGES\" + name: the glyph of a shape button; nullopt for a refused
// name.
std::optional<std::string> glyph_path(std::string_view name);

// "..\Monture\" + stem + ".bmp": a lens's thumbnail.
std::optional<std::string> thumbnail_path(std::string_view stem);

// The two pictures drawn on the photo: stem + "d.bmp" in the left box,
// stem + "g.bmp" in the right one.
struct LensPicturePaths {
  std::string left;
  std::string right;
};
std::optional<LensPicturePaths> lens_picture_paths(std::string_view stem);

// The stem as the diagnostics panel names the fitted lens: without folder
// and without extension.
std::string lens_display_name(std::string_view stem);

}  // namespace rudevi
