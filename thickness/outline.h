// Where a point of the frame outline drawn on the photo lies around a lens
// centre. Photo coordinates: horizontal to the right, vertical downward.
#pragma once

namespace galbex {

struct PolarPosition {
  float distance = 0.0f;  // millimetres
  float angle = 0.0f;     // radians in [-pi, pi], counted towards the top of the photo
};

// The point (vertical v, horizontal h) seen from the centre (cv, ch), with
// scale millimetres per unit. The angle is brought into range after it is
// narrowed to a float, so a point straight left of the centre gets just
// above -pi rather than a float above pi.
PolarPosition OutlinePolar(double v, double h, float cv, float ch, double scale);

}  // namespace galbex
