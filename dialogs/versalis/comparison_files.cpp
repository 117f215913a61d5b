/*
 * Builds the relative paths of the dialog's pictures and makes sure the photo file left behind
 * belongs to this call.
 */
#include "dialogs/versalis/comparison_files.h"

#include <cstdio>

namespace versalis {

namespace {

std::optional<std::string> frame_picture(std::string_view name, std::string_view suffix) {
  // An empty name gives no path, which callers take as a variant with no pictures.
  if (name.empty()) return std::nullopt;
  std::string path = "..\\Monture\\";
  path += name;
  path += suffix;
  return path;
}

}  // namespace

std::optional<std::string> variant_photo_path(long long variant_number) {
  if (variant_number < 1 || variant_number > 4) return std::nullopt;
  std::string path = "..\\Images\\Photovt";
  // The range check keeps this to one digit, so variant 3 gives "..\Images\Photovt3.Bmp".
  path += static_cast<char>('0' + variant_number);
  path += ".Bmp";
  return path;
}

std::optional<std::string> thumbnail_path(std::string_view name) { return frame_picture(name, ".bmp"); }
std::optional<std::string> right_lens_path(std::string_view name) { return frame_picture(name, "g.bmp"); }
std::optional<std::string> left_lens_path(std::string_view name) { return frame_picture(name, "d.bmp"); }

bool leave_photo(const std::string& path, const std::function<bool(const std::string&)>& write) {
  if (write(path)) return true;
  // remove's result is ignored, so a file that was never there is no extra failure. The write
  // failure is still returned.
  std::remove(path.c_str());
  return false;
}

}  // namespace versalis
