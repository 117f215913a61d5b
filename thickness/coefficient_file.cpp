#include "thickness/coefficient_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "common/byte_reader.h"
#include "common/number_text.h"

namespace galbex {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool read_int16(bytes::Reader& in, int& value) {
  std::uint16_t u;
  if (!in.u16(u)) return false;
  value = static_cast<std::int16_t>(u);
  return true;
}

bool read_double(bytes::Reader& in, double& value) {
  const std::uint8_t* p = in.take(8);
  if (!p) return false;
  std::uint64_t u = 0;
  for (int i = 7; i >= 0; --i) u = (u << 8) | p[i];
  std::memcpy(&value, &u, sizeof value);
  return true;
}

// The next rows of a column from the file; false when the file ends first.
bool read_column(bytes::Reader& in, Matrix& column) {
  for (int i = 1; i <= column.rows(); ++i) {
    if (!read_double(in, column.at(i, 1))) return false;
  }
  return true;
}

}  // namespace

Status ReadCoefficientFile(const char* name, Coefficients& out) {
  const std::string path = std::string(name) + ".GBV";
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    const int error = errno;
    if (error == EMFILE) return Status::failure(kNoFileHandle, "Ouverture fichier impossible - Plus de handle");
    return Status::failure(kNoFile, "Ouverture fichier impossible - Errno = " + numtext::format_int(error));
  }
  // The whole layout at once; a file that ends early leaves the values it
  // lacks unread, and that is a read failure.
  std::uint8_t data[kCoefficientFileBytes];
  const std::size_t size = std::fread(data, 1, sizeof data, file.get());
  file.reset();
  return ParseCoefficientFile(data, size, out);
}

Status ParseCoefficientFile(const std::uint8_t* data, std::size_t size, Coefficients& out) {
  bytes::Reader in(data, size);
  // A file that ends inside its header has no part sizes: the header's own
  // bytes must not be taken for them.
  const bool past_header = in.skip(kHeaderBytes);

  int dim_pos = 0, dim_mid = 0, dim_neg = 0;
  double reference = 0.0;
  if (!past_header || !read_int16(in, dim_pos))
    return Status::failure(kReadFailed, "Lecture fichier impossible - DimPos");
  if (!read_int16(in, dim_mid)) return Status::failure(kReadFailed, "Lecture fichier impossible - DimMid");
  if (!read_int16(in, dim_neg)) return Status::failure(kReadFailed, "Lecture fichier impossible - DimNeg");
  if (!read_double(in, reference)) return Status::failure(kReadFailed, "Lecture fichier impossible - Diametre");
  out.reference_diameter = static_cast<float>(reference);

  const auto old_version = [](const char* part, int value) {
    return Status::failure(
        kOldModule, std::string("Ancienne version de fichier GBV - ") + part + " = " + numtext::format_int(value));
  };
  if (dim_pos != kDimPos) return old_version("DimPos", dim_pos);
  // The middle model has four terms whatever the file says; another size
  // would shift the negative coefficients.
  if (dim_mid != kDimMid) return old_version("DimMid", dim_mid);
  if (dim_neg != kDimNeg) return old_version("DimNeg", dim_neg);

  Coefficients read;
  try {
    read.positive = Matrix(kDimPos, 1);
    read.middle = Matrix(kDimMid, 1);
    read.negative = Matrix(kDimNeg, 1);
  } catch (const std::bad_alloc&) {
    return Status::failure(kNoMemory, "Plus de memoire");
  }
  if (!read_column(in, read.positive)) return Status::failure(kReadFailed, "Lecture DimPos impossible");
  if (!read_column(in, read.middle)) return Status::failure(kReadFailed, "Lecture DimMid impossible");
  if (!read_column(in, read.negative)) return Status::failure(kReadFailed, "Lecture DimNeg impossible");
  read.reference_diameter = out.reference_diameter;
  out = read;
  return {};
}

}  // namespace galbex
