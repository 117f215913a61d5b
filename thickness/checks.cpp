#include "thickness/checks.h"

#include <cstring>

namespace galbex {

Status CheckName(const char* name) {
  if (!name) return Status::failure(kOutOfRange, "Nom NULL");
  const std::size_t length = std::strlen(name);
  if (length > 8) return Status::failure(kOutOfRange, "Nom trop long");
  if (length == 0) return Status::failure(kOutOfRange, "Nom trop court");
  // A point would change the extension, and ".." would leave the folder.
  if (std::strchr(name, '.')) return Status::failure(kOutOfRange, "Nom comportant un point");
  // The file lies in the working folder: no path, no drive.
  if (std::strpbrk(name, "\\/:")) return Status::failure(kOutOfRange, "Nom comportant un chemin");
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
