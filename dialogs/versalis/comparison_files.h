// The files the comparison dialog reads and writes, relative to the working
// folder. The variants' pictures are in ..\Monture: name + ".bmp" is the
// thumbnail, name + "g.bmp" is drawn in the right lens zone and
// name + "d.bmp" in the left one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace versalis {

inline constexpr char kPhotoPath[] = "..\\Images\\PHOTOT.BMP";  // shown, and loaded again as the pristine copy
inline constexpr char kConfirmedPhotoPath[] = "..\\Images\\Photoct.Bmp";
inline constexpr char kCursorPath[] = "Croix.cur";
inline constexpr int kCrossCursorNumber = 20;  // the screen cursor it is registered as

// "..\Images\Photovt1.Bmp" to "..\Images\Photovt4.Bmp": the photo as last
// drawn for variant 1 to 4; nothing for another number.
std::optional<std::string> variant_photo_path(long long variant_number);

// Nothing for an empty name (a variant that does not exist).
std::optional<std::string> thumbnail_path(std::string_view name);
std::optional<std::string> right_lens_path(std::string_view name);  // "g.bmp"
std::optional<std::string> left_lens_path(std::string_view name);   // "d.bmp"

// Leaves at `path` the photo as this call drew it, or no file at all: the
// host reads whatever is there as this call's picture, so one left by an
// earlier call must not stay. `write` writes the picture there, false when
// there is none or it could not be written (the file then as it was); the
// file is then removed (one that is not there is no failure). False when
// the picture was not left, which the optician is to be told.
bool leave_photo(const std::string& path, const std::function<bool(const std::string&)>& write);

}  // namespace versalis
