// The working folder where the engine finds the coefficient files by their
// relative names.
#pragma once

#include <string>

#include "tests/support/temp_folder.h"
#include "tests/thickness/gbv_fixture.h"

namespace gbvtest {

class WorkFolder : public testfs::TempFolder {
 public:
  // "<design>.GBV"
  void write_design(const std::string& design, const Design& d) const { testfs::write(design + ".GBV", gbv_bytes(d)); }
};

}  // namespace gbvtest
