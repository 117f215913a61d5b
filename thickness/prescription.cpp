/*
 * Parses the host's prescription texts with the shared number parser, a missing text giving 0. It
 * scales a blank diameter from millimetres to tenths and prepares sphere, cylinder and axis. The
 * axis loses 180 degrees once when at or above 180, then becomes radians.
 */
#include "thickness/prescription.h"

#include <cstring>

#include "common/number_text.h"
#include "thickness/checks.h"

namespace galbex {

double TextNumber(const char* text) {
  return text ? numtext::parse_double(std::string_view(text, std::strlen(text))) : 0.0;
}

float BlankDiameter(const char* millimetres) { return static_cast<float>(TextNumber(millimetres)) * 10; }

Prescription PreparePrescription(const char* sphere, const char* cylinder, const char* axis_degrees,
                                 float zero_sphere) {
  Prescription rx;
  rx.sphere = static_cast<float>(TextNumber(sphere));
  if (rx.sphere == 0) rx.sphere = zero_sphere;
  rx.cylinder = static_cast<float>(TextNumber(cylinder));
  float degrees = static_cast<float>(TextNumber(axis_degrees));
  if (degrees >= 180) degrees -= 180;
  rx.axis = degrees * static_cast<float>(kWidePi / 180);
  return rx;
}

}  // namespace galbex
