/*
 * Matches catalogue records against the lens-search criteria and keeps the sex code, precision and
 * selection-table status that the selection form edits. A sex code indexes kWordsOfCode, a set of
 * word bits, so sex_text and toggle_sex go through that set. A search builds a SearchQuery from
 * the criteria, and record_matches checks its eyebrow code digit by digit and then its sex words.
 * search_lenses walks an open SelectionTable in record order and collects the matching stems.
 * selection_closed then sets highlightHits only when the walk found something.
 */
#include "drilledlens/lens_search.h"

#include <cstdlib>

#include "common/file_io.h"
#include "common/number_text.h"

namespace rudevi {
namespace {

constexpr char kFemme[] = "FEMME";
constexpr char kHomme[] = "HOMME";
constexpr char kMixte[] = "MIXTE";

// Sex codes as sets of words.
constexpr unsigned kFemmeBit = 1, kHommeBit = 2, kMixteBit = 4;
// Index is the sex code 0 to 7 and the value is its words; all eight subsets of the three bits
// appear once, so any toggled set maps back to a code.
constexpr unsigned kWordsOfCode[8] = {0,
                                      kFemmeBit,
                                      kHommeBit,
                                      kMixteBit,
                                      kHommeBit | kMixteBit,
                                      kFemmeBit | kMixteBit,
                                      kHommeBit | kFemmeBit,
                                      kHommeBit | kFemmeBit | kMixteBit};

// The table engine's texts are trimmed as the platform's Trim does: every
// character up to the blank counts as white space.
std::string_view trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

// Characters first to first + 4 (counting from 1) of the text, as far as
// the text goes.
std::string_view slice5(std::string_view s, std::size_t first) {
  // Empty when the start lies past the end, and substr cuts the five characters short at the end
  // of the text.
  return first - 1 < s.size() ? s.substr(first - 1, 5) : std::string_view();
}

struct Digits {
  long long hundreds, tens, units;
};

// Truncating division, as the code's digits are defined: 230 -> 2, 3, 0;
// 1234 -> 12, 3, 4.
Digits split(long long c) {
  // Each part is a difference of the code and the parts above it, so hundreds takes everything
  // from 100 up.
  const long long h = c / 100;
  const long long t = (c - 100 * h) / 10;
  return {h, t, c - 100 * h - 10 * t};
}

// t is the sex text of the query and s the record's trimmed SEXE; the record matches when SEXE
// equals one of the words the code holds.
bool sex_matches(std::string_view s, int sexCode, std::string_view t) {
  switch (sexCode) {
    case 1:
    case 2:
    case 3:
      return s == trim(t);
    case 4:
    case 5:
    case 6:
      // Every word is five letters long, so a two-word text such as "HOMMEMIXTE" splits into
      // characters 1 to 5 and 6 to 10, and each slice is trimmed before the comparison.
      return s == trim(slice5(t, 1)) || s == trim(slice5(t, 6));
    case 7:
      return s == trim(slice5(t, 1)) || s == trim(slice5(t, 6)) || s == trim(slice5(t, 11));
    default:
      return false;
  }
}

}  // namespace

std::string sex_text(int sexCode) {
  if (sexCode < 0 || sexCode > 7) return {};
  const unsigned words = kWordsOfCode[sexCode];
  std::string text;
  if (words & kHommeBit) text += kHomme;
  if (words & kFemmeBit) text += kFemme;
  if (words & kMixteBit) text += kMixte;
  return text;
}

int toggle_sex(int sexCode, SexWord word) {
  if (sexCode < 0 || sexCode > 7) return sexCode;
  // XOR removes the word when the code holds it and adds it otherwise, e.g. code 1 (FEMME) with
  // Homme gives bits 3, found at code 6.
  const unsigned bit = word == SexWord::Femme ? kFemmeBit : word == SexWord::Homme ? kHommeBit : kMixteBit;
  const unsigned words = kWordsOfCode[sexCode] ^ bit;
  for (int code = 0; code < 8; ++code) {
    if (kWordsOfCode[code] == words) return code;
  }
  return sexCode;  // not reached: every set of words has its code
}

int step_precision(int precision, bool leftButton) {
  // Only 4 and 0 wrap, so inputs already in 1 to 3 cycle 1, 2, 3, 1 one way and 1, 3, 2, 1 the
  // other.
  int p = leftButton ? precision + 1 : precision - 1;
  if (p == 4) p = 1;
  if (p == 0) p = 3;
  return p;
}

const char* precision_glyph(int precision) {
  switch (precision) {
    case 1:
      return "..\\IMAGES\\precision6.bmp";
    case 2:
      return "..\\IMAGES\\precision5.bmp";
    case 3:
      return "..\\IMAGES\\precision4.bmp";
    default:
      return "..\\IMAGES\\precision.bmp";
  }
}

// The query only views sexText, so the caller's string must outlive every use of the query.
SearchQuery search_query(const SelectionCriteria& criteria, std::string_view sexText, bool chainShopMode) {
  SearchQuery q;
  q.eyebrowCode = criteria.EyebrowCode;
  q.sexCode = criteria.SexCode;
  q.sexText = sexText;
  q.precision = criteria.Precision;
  q.chainShopMode = chainShopMode;
  return q;
}

bool record_matches(const LensRecord& record, const SearchQuery& query) {
  // Comparing the trimmed brand drops the chain's records outside chain-shop mode before any other
  // test.
  if (!query.chainShopMode && trim(record.ZUVEVAS) == kChainBrand) return false;
  const bool has_code = query.eyebrowCode != kNoEyebrowCode;
  if (has_code) {
    int r = 0;
    if (!numtext::parse_int_exact(record.TYPE_SOURC, r)) return false;
    const Digits c = split(query.eyebrowCode);
    const Digits d = split(r);
    // Each digit may differ by at most precision - 1, e.g. code 230 against record 241 at
    // precision 2 has differences 0, 1 and 1 and matches, while at precision 1 it fails.
    const long long within = static_cast<long long>(query.precision) - 1;
    if (std::llabs(c.hundreds - d.hundreds) > within || std::llabs(c.tens - d.tens) > within ||
        std::llabs(c.units - d.units) > within) {
      return false;
    }
  }
  // Without a sex code a record matches only because it passed the code test; with neither code
  // nor sex nothing matches.
  if (query.sexCode == 0) return has_code;
  return sex_matches(trim(record.SEXE), query.sexCode, query.sexText);
}

SelectionTable selection_table(const std::uint8_t* data, std::size_t size) {
  SelectionTable t;
  // The status starts as Unreadable and becomes Open only after the table parsed and all four
  // fields were found.
  t.status = TableStatus::Unreadable;
  dbase::ReadResult read = dbase::read(data, size);
  if (!read.table) return t;
  const auto name = read.table->find_field("NOM_FICHIE");
  const auto brand = read.table->find_field("ZUVEVAS");
  const auto sex = read.table->find_field("SEXE");
  const auto code = read.table->find_field("TYPE_SOURC");
  if (!name || !brand || !sex || !code) return t;
  t.nameField = *name;
  t.brandField = *brand;
  t.sexField = *sex;
  t.codeField = *code;
  t.table = std::move(read.table);
  t.status = TableStatus::Open;
  return t;
}

SelectionTable open_selection_table(const std::string& path) {
  // A selection table holds a few thousand records; anything far larger is
  // not one.
  constexpr std::uint64_t kMaxTableBytes = 64u << 20;
  const auto bytes = fileio::read_file(path, kMaxTableBytes);
  if (!bytes) {
    SelectionTable t;
    // No bytes can mean an absent file or one that would not read, and file_exists tells Missing
    // from Unreadable.
    t.status = fileio::file_exists(path) ? TableStatus::Unreadable : TableStatus::Missing;
    return t;
  }
  return selection_table(bytes->data(), bytes->size());
}

std::string table_problem_message(TableStatus status) {
  switch (status) {
    case TableStatus::Missing:
      return std::string("Table de s\xe9lection introuvable : ") + kSelectionTablePath;
    case TableStatus::Unreadable:
      return std::string("Table de s\xe9lection illisible : ") + kSelectionTablePath;
    case TableStatus::Open:
      break;
  }
  return {};
}

std::vector<std::string> search_lenses(const SelectionTable& table, const SearchQuery& query) {
  std::vector<std::string> hits;
  // An early return skips the walk that record_matches would reject record by record anyway.
  if (table.status != TableStatus::Open || !table.table) return hits;
  // Without a code and without a sex nothing can match.
  if (query.eyebrowCode == kNoEyebrowCode && query.sexCode == 0) return hits;
  const dbase::Table& t = *table.table;
  // The loop stops once kHitListCapacity stems are kept, so later matches are dropped.
  for (std::size_t i = 0; i < t.record_count() && hits.size() < kHitListCapacity; ++i) {
    const std::string name = t.text(i, table.nameField);
    const std::string brand = t.text(i, table.brandField);
    const std::string sex = t.text(i, table.sexField);
    const std::string code = t.text(i, table.codeField);
    // The LensRecord only views the four local strings, which live until the end of this pass.
    if (record_matches({name, brand, sex, code}, query)) hits.push_back(name);
  }
  return hits;
}

bool selection_closed(SearchState& state) {
  // An empty hit list leaves highlightHits as it was, so an earlier highlight stays.
  if (state.HitList.empty()) return false;
  state.highlightHits = 1;
  return true;
}

}  // namespace rudevi
