#include "thickness/checks.h"

#include <cstring>
#include <string>
#include <string_view>

#include "common/ansi_text.h"

namespace galbex {
namespace {

// CON, PRN, AUX, NUL, COM0 to COM9 and LPT0 to LPT9 (and their superscript
// forms) name devices on Windows whatever extension follows and whatever
// blanks end them: "COM1.GBV" would open a serial port, whose read can wait
// forever.
bool names_a_device(const char* name) {
  std::string_view trimmed(name);
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
  const std::string base = ansi::to_upper(trimmed);
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  if (base.size() != 4 || (base.compare(0, 3, "COM") != 0 && base.compare(0, 3, "LPT") != 0)) return false;
  const char n = base[3];
  return (n >= '0' && n <= '9') || n == '\xb9' || n == '\xb2' || n == '\xb3';
}

}  // namespace

Status CheckName(const char* name) {
  if (!name) return Status::failure(kOutOfRange, "Nom NULL");
  const std::size_t length = std::strlen(name);
  if (length > 8) return Status::failure(kOutOfRange, "Nom trop long");
  if (length == 0) return Status::failure(kOutOfRange, "Nom trop court");
  // A point would change the extension, and ".." would leave the folder.
  if (std::strchr(name, '.')) return Status::failure(kOutOfRange, "Nom comportant un point");
  // The file lies in the working folder: no path, no drive, no device.
  if (std::strpbrk(name, "\\/:") || names_a_device(name)) {
    return Status::failure(kOutOfRange, "Nom comportant un chemin");
  }
  return {};
}

Status CheckDiameter(float diameter) {
  if (!within(diameter, 50, 2500)) return Status::failure(kOutOfRange, "Mauvais diametre");
  return {};
}

Status CheckCoordinates(float radius, float angle) {
  if (!within(radius, 0, 1000)) return Status::failure(kOutOfRange, "Mauvaises coord. 1 : rayon");
  if (!within(angle, -kWidePi, kWidePi)) return Status::failure(kOutOfRange, "Mauvaises coord. 2 : angle");
  return {};
}

Status CheckFormula(float sphere, float cylinder, float axis) {
  if (!within(sphere, -100, 100)) return Status::failure(kOutOfRange, "Mauvaises formule 1 : base");
  if (!within(cylinder, -100, 100)) return Status::failure(kOutOfRange, "Mauvaises formule 2 : offset");
  if (!within(axis, -kWidePi, kWidePi)) return Status::failure(kOutOfRange, "Mauvaises formule 3 : angle");
  return {};
}

Status CheckThinning(float thinning) {
  if (!within(thinning, -200, 200)) return Status::failure(kOutOfRange, "Mauvais amincissement");
  return {};
}

}  // namespace galbex
