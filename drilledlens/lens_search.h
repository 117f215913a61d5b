// The lens search: the criteria set on the selection form, the walk over
// the records of the selection table "..\fichier\select.dbf" and the list
// of lens stems it finds, which the catalogue browser frames on its
// thumbnail pages once highlightHits is set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drilledlens/dbase_table.h"

namespace rudevi {

inline constexpr std::size_t kHitListCapacity = 600;
inline constexpr int kNoEyebrowCode = 999;
inline constexpr char kSelectionTablePath[] = "..\\fichier\\select.dbf";
// Records of the retail chain's own brand are left out outside chain-shop mode.
inline constexpr char kChainBrand[] = "VERRIER ROYAL";

struct SelectionCriteria {
  int EyebrowCode = kNoEyebrowCode;  // 0 to 999; 999: no code
  int SexCode = 0;                   // 0 none, 1 to 7: see sex_text
  std::string SexText;               // the committed words of SexCode
  int Precision = 2;                 // 1 to 3: how far each digit may differ, plus one
  int FaceShape = 0;                 // 0 none, 1 to 4; not searched
};

// The search's module values: the criteria, the stems found by the last
// search (HitCount of them, at most 600) and whether the browser frames them.
struct SearchState {
  SelectionCriteria criteria;
  std::vector<std::string> HitList;
  int highlightHits = 0;  // set by the first selection that finds something; never cleared

  std::size_t HitCount() const { return HitList.size(); }
};

// The sex words of a SexCode run together in the order HOMME, FEMME, MIXTE:
// "" (0), "FEMME", "HOMME", "MIXTE", "HOMMEMIXTE", "FEMMEMIXTE",
// "HOMMEFEMME", "HOMMEFEMMEMIXTE" (7); "" outside 0 to 7.
std::string sex_text(int sexCode);

enum class SexWord { Femme, Homme, Mixte };

// The SexCode after a check box toggles its word: the word is added when
// the code lacks it, removed when it holds it. Codes outside 0 to 7 stay.
int toggle_sex(int sexCode, SexWord word);

// The precision after a press on BPrecision: +1 for the left button, -1 for
// any other; 4 wraps to 1 and 0 to 3.
int step_precision(int precision, bool leftButton);

// The glyph file of a precision: 1 "..\IMAGES\precision6.bmp",
// 2 "..\IMAGES\precision5.bmp", 3 "..\IMAGES\precision4.bmp", any other
// "..\IMAGES\precision.bmp".
const char* precision_glyph(int precision);

// What one search compares, with the SexText in use (the module's committed
// one, or the selection form's working one).
struct SearchQuery {
  int eyebrowCode = kNoEyebrowCode;
  int sexCode = 0;
  std::string_view sexText;
  int precision = 2;
  bool chainShopMode = false;
};

// The query of the criteria with the given SexText.
SearchQuery search_query(const SelectionCriteria& criteria, std::string_view sexText, bool chainShopMode);

// The fields of one record that the search reads, as the table gives them.
struct LensRecord {
  std::string_view NOM_FICHIE;  // lens stem
  std::string_view ZUVEVAS;     // brand
  std::string_view SEXE;
  std::string_view TYPE_SOURC;  // eyebrow code as a decimal integer text
};

// Whether the record is a hit. A TYPE_SOURC that is not a decimal integer
// never matches an eyebrow code.
bool record_matches(const LensRecord& record, const SearchQuery& query);

enum class TableStatus { Open, Missing, Unreadable };

// The selection table as the search reads it.
struct SelectionTable {
  TableStatus status = TableStatus::Missing;
  std::optional<dbase::Table> table;  // when Open
  // Indices of NOM_FICHIE, ZUVEVAS, SEXE and TYPE_SOURC in the table.
  std::size_t nameField = 0, brandField = 0, sexField = 0, codeField = 0;
};

// The table of a file's bytes: Unreadable when the bytes are no dBase table
// or lack one of the four fields.
SelectionTable selection_table(const std::uint8_t* data, std::size_t size);

// The table of the file at path (relative to the working folder): Missing
// when there is no such file, Unreadable when it cannot be read or is no
// usable table.
SelectionTable open_selection_table(const std::string& path = kSelectionTablePath);

// The text to report, once, for a table that is not Open; empty for Open.
std::string table_problem_message(TableStatus status);

// The stems of the matching records in table order, at most 600, each
// NOM_FICHIE as the table gives it. A table that is not Open finds nothing.
std::vector<std::string> search_lenses(const SelectionTable& table, const SearchQuery& query);

// After the selection form has closed (BSelectClick): true, with
// highlightHits set, when the browser is to show its page again because
// the HitList holds something; false (nothing changed) when it is empty.
bool selection_closed(SearchState& state);

}  // namespace rudevi
