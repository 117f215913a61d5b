// The same bytes read as a CalcInputText (its outline turned into a sorted
// contour and a lens volume) and as a coefficient file (its models
// evaluated at a few points).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "thickness/calc_text.h"
#include "thickness/coefficient_file.h"
#include "thickness/lens_volume.h"
#include "thickness/outline.h"
#include "thickness/thickness_model.h"

namespace {

// A well-formed design in the working folder for the volumes.
void write_design_once() {
  static bool written = false;
  if (written) return;
  written = true;
  std::vector<std::uint8_t> bytes(galbex::kHeaderBytes, ' ');
  for (std::uint8_t b : {4, 0, 4, 0, 7, 0}) bytes.push_back(b);
  const double values[] = {600, 40, -4, 1e-6, 1e-4, 30, -2, 0.01, 1, 20, 1e-4, -3, 1e-7, -0.5, 1e-3, 1e-5};
  for (double v : values) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    bytes.insert(bytes.end(), p, p + sizeof v);
  }
  if (std::FILE* f = std::fopen("FUZZ.GBV", "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  write_design_once();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto fields = galbex::CalcFields::split(text, galbex::kCompareWeightBuffer)) {
    const long long columns = static_cast<long long>(fields->count() / 2);
    std::vector<galbex::ContourPoint> outline;
    for (long long k = 0; k + 1 < columns; ++k) {
      const galbex::PolarPosition p =
          galbex::OutlinePolar(fields->number(k), fields->number(columns + k), 250, 300, 0.28);
      outline.push_back({p.distance * 10, p.angle});
    }
    const std::vector<galbex::ContourPoint> contour = galbex::SortContour(outline);
    if (contour.size() != outline.size()) __builtin_trap();
    float volume = 0;
    (void)galbex::LensVolume("FUZZ", 600, -2, 0.5f, 0.3f, contour, 0, volume);
  }
  galbex::Coefficients models;
  if (galbex::ParseCoefficientFile(data, size, models).ok()) {
    for (float p : {-3.0f, -2.0f, 0.0f, 1.0f, 2.0f, 3.0f}) {
      (void)galbex::ThicknessAt(100, 0.5f, p, 0.75f, 1.0f, models.reference_diameter, 500, 10, models);
    }
  }
  return 0;
}
