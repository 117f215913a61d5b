// The texts that the calculator exchanges with the host on the clipboard:
// the CalcInputText (decimal numbers separated by single commas) and the
// CalcResultText (fields joined by ";"), and the message texts of the
// engine's return codes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace galbex {

// Sizes of the exports' input buffers, the terminating zero included.
inline constexpr std::size_t kThinnestEdgeBuffer = 900;   // CalculEpaiPrecVerre
inline constexpr std::size_t kDesignWeightBuffer = 932;   // CalculPoidsPrecVerreCavVex
inline constexpr std::size_t kCompareWeightBuffer = 980;  // CalculPoidsVerreCavVex
inline constexpr std::size_t kMaxFields = 900;
inline constexpr std::size_t kMaxFieldChars = 899;
inline constexpr long long kMaxColumnValues = 200;

// The numbers of a CalcInputText, field k being the text after the k-th
// comma up to the next one, read as atof reads it.
class CalcFields {
 public:
  // nullopt when the text exceeds the calculator's limits: it does not fit
  // in a buffer of buffer_bytes with its zero, or has more than 900 fields,
  // or a field longer than 899 characters. Such a text is refused rather
  // than cut, which would shift or lose values silently.
  static std::optional<CalcFields> split(std::string_view text, std::size_t buffer_bytes);
  explicit CalcFields(std::vector<double> values) : values_(std::move(values)) {}

  std::size_t count() const { return values_.size(); }
  // The field's number; 0 for a field that this text does not have.
  double number(long long index) const {
    return index >= 0 && static_cast<unsigned long long>(index) < values_.size()
               ? values_[static_cast<std::size_t>(index)]
               : 0.0;
  }

 private:
  std::vector<double> values_;
};

// "%.1f" as the host reads it: one decimal, "." as the point.
std::string OneDecimal(double value);

// Fields joined by ";", nothing after the last.
std::string JoinResult(const std::vector<std::string>& fields);

// The texts shown for the engine's codes 1 to 8.
enum class Family { kThickness, kWeight };
std::string CodeMessage(Family family, int code);

// Captions and the text for a contour list that cannot be built.
inline constexpr char kInfoCaption[] = "Info";
inline constexpr char kLibraryCaption[] = "Galbex.DLL";
inline constexpr char kOutOfMemoryText[] = "info,Pas assez de m\xe9moire pour continuer";

}  // namespace galbex
