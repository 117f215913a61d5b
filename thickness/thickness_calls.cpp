#include "thickness/thickness_calls.h"

#include <cmath>
#include <vector>

#include "common/number_text.h"
#include "thickness/outline.h"
#include "thickness/prescription.h"
#include "thickness/thickness_model.h"

namespace galbex {
namespace {

struct Evaluation {
  Status status;
  float thickness = 0.0f;
};

// The thickness at (r, theta) with the convex centre correction T1 - T2:
// when it applies, the lens keeps at its centre the thickness of its
// strongest meridian (sphere + cylinder) instead of that of centre_power.
// A failing T1 or T2 fails the point with its code.
Evaluation CorrectedThickness(const char* design, float diameter, float r, float theta, const Prescription& rx,
                              float centre_power) {
  float t1 = 0.0f, t2 = 0.0f;
  Evaluation e;
  const bool corrected = rx.cylinder > 0 && (rx.sphere > 0 || (rx.sphere < 0 && rx.cylinder > std::fabs(rx.sphere)));
  if (corrected) {
    e.status = CheckedThickness(design, diameter, 0, 0, rx.sphere + rx.cylinder, 0, 0, 0, t1);
    if (!e.status.ok()) return e;
    e.status = CheckedThickness(design, diameter, 0, 0, centre_power, 0, 0, 0, t2);
    if (!e.status.ok()) return e;
  }
  float t = 0.0f;
  e.status = CheckedThickness(design, diameter, r, theta, rx.sphere, rx.cylinder, rx.axis, 0, t);
  // One rounding for the whole sum: in float steps, 20.003 + 30.5 - 20.003
  // would come out below 30.5.
  e.thickness = static_cast<float>(static_cast<double>(t) + t1 - t2);
  return e;
}

}  // namespace

std::optional<std::string> PointThicknesses(const PointThicknessArgs& args, const ShowMessage& show) {
  const bool concave = HasLensCode(args.lens_code, "CCE");
  const bool convex = HasLensCode(args.lens_code, "CVE");
  if (!concave && !convex) return std::nullopt;

  Prescription rx[kEyes];
  float blank[kEyes];
  for (int e = 0; e < kEyes; ++e) {
    rx[e] = PreparePrescription(args.eye[e].sphere, args.eye[e].cylinder, args.eye[e].axis, concave ? -0.01f : 0.01f);
    blank[e] = BlankDiameter(args.eye[e].blank_diameter);
  }
  std::vector<std::string> slots(2 * 8);
  bool shown = false;
  int last = kOk;
  for (int i = 0; i < 8; ++i) {
    for (int e = 0; e < kEyes; ++e) {
      const float r = args.radius[e];
      float theta = args.angle[e];
      if (theta > kPi) theta = static_cast<float>(theta - 2 * kPi);
      Evaluation ev;
      if (concave) {
        // A concave blank is as wide as twice the point's distance.
        ev.status = CheckedThickness(args.designs[i], 2 * r, r, theta, rx[e].sphere, rx[e].cylinder, rx[e].axis, 0,
                                     ev.thickness);
      } else {
        ev = CorrectedThickness(args.designs[8 + i], blank[e], r, theta, rx[e], args.reference_power[e]);
      }
      if (ev.status.ok()) {
        slots[8 * e + i] = OneDecimal(ev.thickness * 0.1);
      } else if (!shown) {
        show(CodeMessage(Family::kThickness, ev.status.code), kInfoCaption);
        shown = true;
      }
      last = ev.status.code;
    }
  }
  if (last != kOk) return std::nullopt;
  return JoinResult(slots);
}

std::optional<std::string> ThinnestEdges(const ThinnestEdgeArgs& args, const CalcFields& input) {
  const long long columns = args.count;
  const long long points = columns - 1;
  if (args.design < 1 || args.design > kDesignNames || points < 1 || points > kMaxColumnValues) {
    return std::nullopt;
  }
  const char* design = args.designs[args.design - 1];
  const float centre_h = static_cast<float>(args.centre_h);
  const float centres_h[kEyes] = {centre_h - static_cast<float>(args.offset[0]),
                                  centre_h + static_cast<float>(args.offset[1])};

  std::string eye_text[kEyes];
  int last = kOk;
  for (int e = 0; e < kEyes; ++e) {
    const Prescription rx = PreparePrescription(args.eye[e].sphere, args.eye[e].cylinder, args.eye[e].axis, 0.01f);
    const float blank = BlankDiameter(args.eye[e].blank_diameter);
    const float centre_v = static_cast<float>(args.centre_v[e]);
    const long long vertical = 2 * columns * e;  // columns A and B, or C and D
    const long long horizontal = vertical + columns;
    eye_text[e] = ";;";  // no point evaluated
    float thinnest = 5000.0f;
    for (long long k = 1; k <= points; ++k) {
      const PolarPosition pos = OutlinePolar(input.number(vertical + k - 1), input.number(horizontal + k - 1), centre_v,
                                             centres_h[e], args.scale);
      const float centre_power = MeridianPower(rx.sphere, rx.cylinder, rx.axis, pos.angle);
      const Evaluation ev = CorrectedThickness(design, blank, pos.distance * 10, pos.angle, rx, centre_power);
      // A later point of equal thickness replaces an earlier one.
      if (ev.status.ok() && ev.thickness <= thinnest) {
        thinnest = ev.thickness;
        eye_text[e] = OneDecimal(ev.thickness * 0.1) + ";" + OneDecimal(pos.distance) + ";" + numtext::format_int(k);
      }
      last = ev.status.code;
    }
  }
  if (last != kOk) return std::nullopt;
  return eye_text[0] + ";" + eye_text[1];
}

}  // namespace galbex
