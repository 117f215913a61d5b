// Writes the seed corpus of each fuzz target into <dir>/<target>/: valid
// inputs as the system's files look, and a few truncated and oversized ones.
#include <cstdio>
#include <string>
#include <vector>

#include "common/bmp_format.h"
#include "common/file_io.h"
#include "common/packed_dib.h"
#include "tests/drilledlens/dbf_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes one seed file and reports on stderr any path it could not write. The seeding functions
// chain these calls with &&, so the first failure stops the rest.
bool put(const std::string& dir, const std::string& name, const Bytes& bytes) {
  if (!fileio::replace_file(dir + "/" + name, bytes)) {
    std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), name.c_str());
    return false;
  }
  return true;
}

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A small gradient in which every pixel differs: red is x*40, green is y*60 and blue is 128. On
// the 5x3 picture, red runs 0..160 and green 0..120.
dib::PackedDib picture(int w, int h) {
  auto img = dib::PackedDib::create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img->set(x, y, {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60), 128});
  return std::move(*img);
}

bool bmp_seeds(const std::string& dir) {
  const Bytes small = bmp::write(picture(5, 3));
  // Half the file's bytes, which cuts the rows short.
  Bytes truncated(small.begin(), small.begin() + small.size() / 2);
  Bytes oversized = small;
  // Offset 18 is where a BMP with a 14-byte file header followed by an info header keeps its
  // width.
  dib::write_u32(oversized.data() + 18, 100000);  // width far beyond the rows present
  return put(dir, "5x3.bmp", small) && put(dir, "4x4.bmp", bmp::write(picture(4, 4))) &&
         put(dir, "truncated.bmp", truncated) && put(dir, "oversized.bmp", oversized);
}

bool number_seeds(const std::string& dir) {
  return put(dir, "decimal", text("12.5")) && put(dir, "signed", text("  -3.25,7")) &&
         put(dir, "exponent", text("1e300")) && put(dir, "huge", text("1e99999")) &&
         put(dir, "int", text("-2147483648")) && put(dir, "words", text("annule"));
}

// The selection table as dBase III and as level 7, and two broken ones.
bool dbase_seeds(const std::string& dir) {
  dbftest::TableSpec spec;
  spec.languageDriver = 0x02;  // code page 850
  spec.fields = dbftest::selection_fields();
  spec.records = {dbftest::selection_record("AR01", "LUNOR", "FEMME", "230"),
                  dbftest::selection_record("AR02", "VERRIER ROYAL", "HOMME", "341"),
                  dbftest::selection_record("\x90TOILE", "LUNOR", "MIXTE", "012", true),
                  dbftest::selection_record("AR04", "LUNOR", "HOMMEFEMME", "x")};
  const Bytes dbase3 = dbftest::write_dbf(spec);
  // Dropping the last 100 bytes leaves the header's record count above the records actually
  // present.
  Bytes truncated(dbase3.begin(), dbase3.end() - 100);
  Bytes too_many = dbase3;
  // Byte 4 begins the dBase record count, so this claims 200 records where only four exist.
  too_many[4] = 200;
  // The same records are written again as level 7, with the driver given by name and the driver
  // byte left at 0.
  spec.version = 0x04;
  spec.languageDriver = 0;
  spec.driverName = "DB437US0";
  return put(dir, "dbase3.dbf", dbase3) && put(dir, "level7.dbf", dbftest::write_dbf(spec)) &&
         put(dir, "truncated.dbf", truncated) && put(dir, "too_many.dbf", too_many);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seed_writer <corpus-dir>\n");
    return 2;
  }
  const std::string root = argv[1];
  // Seeding stops at the first directory that cannot be written, and any failure makes the program
  // exit with 1.
  bool ok = bmp_seeds(root + "/bmp_read") && number_seeds(root + "/number_text") && dbase_seeds(root + "/dbase_table");
  return ok ? 0 : 1;
}
