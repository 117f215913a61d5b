// A lens prescription as the host gives it (texts) and as the engine takes
// it.
#pragma once

namespace galbex {

struct Prescription {
  float sphere = 0.0f;    // dioptres; never exactly 0
  float cylinder = 0.0f;  // dioptres
  float axis = 0.0f;      // radians
};

// sphere, cylinder and axis (degrees) as texts; a missing text reads as 0.
// A sphere of 0 becomes zero_sphere (-0.01 for concave lenses, +0.01 for
// convex ones); an axis of 180 degrees or more loses 180.
Prescription PreparePrescription(const char* sphere, const char* cylinder, const char* axis_degrees, float zero_sphere);

// The number at the start of a text as atof reads it; 0 for a missing text.
double TextNumber(const char* text);

// A blank diameter given in millimetres, in tenths of a millimetre.
float BlankDiameter(const char* millimetres);

}  // namespace galbex
