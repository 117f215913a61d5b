// The selection table "..\fichier\select.dbf" as the lens search reads it:
// the dBase reader, every field of every record, and the search over it.
#include <cstddef>
#include <cstdint>

#include "drilledlens/dbase_table.h"
#include "drilledlens/lens_search.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const dbase::ReadResult r = dbase::read(data, size);
  if (r.table) {
    const dbase::Table& t = *r.table;
    // Each dBase record holds a one-byte deletion mark before its fields, so its length is 1 plus
    // every field length.
    std::size_t record_length = 1;
    for (const dbase::Field& f : t.fields()) record_length += f.length;
    // Every record the reader reports must fit in the input bytes. A count that reaches past them
    // traps.
    if (t.record_count() * record_length > size) __builtin_trap();
    for (std::size_t i = 0; i < t.record_count(); ++i) {
      for (std::size_t f = 0; f < t.fields().size(); ++f) {
        if (t.text(i, f).size() > t.fields()[f].length) __builtin_trap();
      }
    }
  }
  // The search runs on whatever selection_table makes of the bytes, even when the dBase read above
  // failed.
  const rudevi::SelectionTable table = rudevi::selection_table(data, size);
  rudevi::SearchQuery by_code;
  by_code.eyebrowCode = 230;
  by_code.precision = 3;
  by_code.sexCode = 7;
  by_code.sexText = "HOMMEFEMMEMIXTE";
  // The code search with all three sex words must never return more hits than the HitList holds.
  if (rudevi::search_lenses(table, by_code).size() > rudevi::kHitListCapacity) __builtin_trap();
  rudevi::SearchQuery by_sex;
  by_sex.sexCode = 5;
  by_sex.sexText = "FEMMEMIXTE";
  by_sex.chainShopMode = true;
  (void)rudevi::search_lenses(table, by_sex);
  return 0;
}
