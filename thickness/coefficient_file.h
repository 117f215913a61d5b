// The coefficient file of a lens design, "<design>.GBV" in the working
// folder, little-endian:
//   0   51 bytes  text header (skipped, never compared)
//   51  int16     DimPos, positive-model coefficients: 4
//   53  int16     DimMid, middle-model coefficients: 4
//   55  int16     DimNeg, negative-model coefficients: 7
//   57  float64   reference diameter, tenths of a millimetre
//   65  float64   c1..c4 of the positive model, c1..c4 of the middle model,
//                 c1..c7 of the negative model
// 185 bytes in all; anything after the last coefficient is not read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "thickness/checks.h"
#include "thickness/matrix.h"

namespace galbex {

inline constexpr int kHeaderBytes = 51;
inline constexpr int kDimPos = 4;
inline constexpr int kDimMid = 4;
inline constexpr int kDimNeg = 7;
inline constexpr int kCoefficientFileBytes = kHeaderBytes + 3 * 2 + 8 * (1 + kDimPos + kDimMid + kDimNeg);

// The three models of a design, each a column of coefficients.
struct Coefficients {
  Matrix positive;
  Matrix middle;
  Matrix negative;
  float reference_diameter = 0.0f;  // narrowed from the file's double
};

// Reads "<name>.GBV" from the working folder. Returns kOk, kNoFile,
// kNoFileHandle, or ParseCoefficientFile's codes. The name is not checked
// here (CheckName).
Status ReadCoefficientFile(const char* name, Coefficients& out);

// The models from the file's first bytes. Returns kOk, kNoMemory,
// kReadFailed (the bytes end before one of the values) or kOldModule (part
// sizes other than 4, 4, 7). out is only complete on kOk.
Status ParseCoefficientFile(const std::uint8_t* data, std::size_t size, Coefficients& out);

}  // namespace galbex
