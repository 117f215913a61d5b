#include "thickness/weight_calls.h"

#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "thickness/lens_volume.h"
#include "thickness/outline.h"
#include "thickness/prescription.h"

namespace galbex {
namespace {

// The outline around one eye's centre, sorted by angle, and its farthest
// point from the centre (mm).
struct EyeOutline {
  std::vector<ContourPoint> contour;
  float farthest = 0.0f;
};

// What both exports read and prepare before their first volume.
struct Preparation {
  const CalcFields* fields = nullptr;
  long long columns = 0;  // values per outline column
  Prescription rx[kEyes];
  EyeOutline outline[kEyes];

  // Densities 1 to 18 (g/cm3) follow the two outline columns.
  double density(int number) const { return fields->number(2 * columns + number - 1); }
  double field_after_densities(int k) const { return fields->number(2 * columns + 18 + k); }
};

// nullopt when the outline is longer than the calculator takes, or when its
// lists cannot be built (after the message).
std::optional<Preparation> Prepare(const WeightArgs& args, const CalcFields& input, float zero_sphere,
                                   const ShowMessage& show) {
  Preparation prep;
  prep.fields = &input;
  prep.columns = args.count;
  const long long points = prep.columns > 1 ? prep.columns - 1 : 0;
  if (points > kMaxColumnValues) return std::nullopt;
  for (int e = 0; e < kEyes; ++e) {
    prep.rx[e] = PreparePrescription(args.eye[e].sphere, args.eye[e].cylinder, args.eye[e].axis, zero_sphere);
  }
  try {
    // One outline serves both eyes, each seen from its own centre.
    const float centre_h = static_cast<float>(args.centre_h);
    for (int e = 0; e < kEyes; ++e) {
      const float centre_v = static_cast<float>(args.centre_v[e]);
      const float eye_h = centre_h - static_cast<float>(args.offset[e]);
      EyeOutline& eye = prep.outline[e];
      std::vector<ContourPoint> outline;
      outline.reserve(static_cast<std::size_t>(points));
      for (long long k = 0; k < points; ++k) {
        const PolarPosition pos =
            OutlinePolar(input.number(k), input.number(prep.columns + k), centre_v, eye_h, kOutlineScale);
        if (pos.distance > eye.farthest) eye.farthest = pos.distance;
        outline.push_back({pos.distance * 10, pos.angle});
      }
      eye.contour = SortContour(std::move(outline));
    }
  } catch (const std::bad_alloc&) {
    show(kOutOfMemoryText, kLibraryCaption);
    return std::nullopt;
  }
  return prep;
}

}  // namespace

std::optional<std::string> DesignWeights(const WeightArgs& args, const CalcFields& input, const ShowMessage& show) {
  const float zero_sphere = HasLensCode(args.lens_code, "CCP") ? -0.01f : 0.01f;
  const std::optional<Preparation> prep = Prepare(args, input, zero_sphere, show);
  if (!prep) return std::nullopt;
  // The design's number is truncated toward zero.
  const double number = prep->field_after_densities(0);
  if (!(number >= 1 && number < kDesignNames + 1)) return std::nullopt;
  const int design = static_cast<int>(number);
  const double density = prep->density(design);

  // Both eyes without thinning, then both with their own (mm in the text).
  struct Lens {
    int eye;
    float thinning;
  };
  const Lens lenses[] = {{0, 0.0f},
                         {1, 0.0f},
                         {0, static_cast<float>(prep->field_after_densities(1)) * 10},
                         {1, static_cast<float>(prep->field_after_densities(2)) * 10}};
  std::vector<std::string> slots(4);
  int last = kOk;
  for (std::size_t i = 0; i < 4; ++i) {
    const int e = lenses[i].eye;
    float volume = 0.0f;
    const Status s =
        LensVolume(args.designs[design - 1], BlankDiameter(args.eye[e].blank_diameter), prep->rx[e].sphere,
                   prep->rx[e].cylinder, prep->rx[e].axis, prep->outline[e].contour, lenses[i].thinning, volume);
    if (s.ok()) {
      slots[i] = OneDecimal(WeightOf(volume, density));
    } else {
      show(CodeMessage(Family::kWeight, s.code), kLibraryCaption);
    }
    last = s.code;
  }
  if (last != kOk) return std::nullopt;
  return JoinResult(slots);
}

std::optional<std::string> CompareWeights(const WeightArgs& args, const CalcFields& input, const ShowMessage& show) {
  const bool concave = HasLensCode(args.lens_code, "CCP");
  const bool convex = HasLensCode(args.lens_code, "CVP");
  const std::optional<Preparation> prep = Prepare(args, input, concave ? -0.01f : 0.01f, show);
  if (!prep || (!concave && !convex)) return std::nullopt;
  const bool grams = args.unit && std::strcmp(args.unit, "GRAMME") == 0;

  std::vector<std::string> slots(2 * 8);
  std::array<std::array<std::optional<double>, 8>, kEyes> recorded{};
  double heaviest[kEyes] = {0.0, 0.0};
  bool shown = false;
  int last = kOk;
  for (int i = 0; i < 8; ++i) {
    for (int e = 0; e < kEyes; ++e) {
      // A concave blank is as wide as twice the outline's farthest point.
      const float blank = concave ? 20 * prep->outline[e].farthest : BlankDiameter(args.eye[e].blank_diameter);
      const char* design = args.designs[concave ? i : 8 + i];
      float volume = 0.0f;
      const Status s = LensVolume(design, blank, prep->rx[e].sphere, prep->rx[e].cylinder, prep->rx[e].axis,
                                  prep->outline[e].contour, 0, volume);
      last = s.code;
      if (!s.ok()) {
        if (!shown) show(CodeMessage(Family::kWeight, s.code), kInfoCaption);
        shown = true;
        continue;
      }
      const double weight = WeightOf(volume, prep->density(concave ? 1 + i : 9 + i));
      if (grams) {
        slots[8 * e + i] = OneDecimal(weight);
        continue;
      }
      // Every recorded design of this eye, against the heaviest so far.
      recorded[e][i] = weight;
      if (weight > heaviest[e]) heaviest[e] = weight;
      for (int k = 0; k < 8; ++k) {
        if (!recorded[e][k]) continue;
        if (heaviest[e] == 0) {
          slots[8 * e + k] = OneDecimal(0.0);
          continue;
        }
        const float percent = static_cast<float>(100 - (heaviest[e] - *recorded[e][k]) * 100 / heaviest[e]);
        if (percent != 0) slots[8 * e + k] = OneDecimal(percent);
      }
    }
  }
  if (last != kOk) return std::nullopt;
  return JoinResult(slots);
}

}  // namespace galbex
