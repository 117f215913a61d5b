// One opening of the selection form: its working sex words, the criteria
// saved for a cancel, the selection table it opened, its captions, and what
// its OK and confirmed cancel do to the module's search values.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "drilledlens/eyebrow_placement.h"
#include "drilledlens/lens_search.h"

namespace rudevi {

// The criteria as they were when the form was made.
struct SavedCriteria {
  int FaceShape = 0;
  int EyebrowCode = kNoEyebrowCode;
  int Precision = 2;
  int SexCode = 0;
  std::string SexText;  // the working words
};

struct SelectionSession {
  std::string SexText;  // the working words of SexCode; OK makes them the module's
  SavedCriteria saved;
  SelectionTable table;  // report table_problem_message(table.status) once when not Open
};

// FormCreate: the table opened from tablePath, the working words those of
// SexCode, the criteria saved, PlacedCode the committed EyebrowCode.
SelectionSession open_selection(const SearchState& search, PlacementState& placement,
                                const std::string& tablePath = kSelectionTablePath);
// The same over a table already read (a search that shows no form).
SelectionSession open_selection(const SearchState& search, PlacementState& placement, SelectionTable table);

// The check boxes ticked for a SexCode: cbFemme, cbHomme, cbMixte.
std::array<bool, 3> sex_boxes(int sexCode);

// cbFemmeClick, cbHommeClick, cbMixteClick: the word toggled in SexCode,
// the working words follow. The boxes' own ticks are not consulted.
void sex_box_clicked(SearchState& search, SelectionSession& session, SexWord word);

// BOkLimitesClick: PlacedCode committed as EyebrowCode, the search run over
// the session's table with the working words, the working words made the
// module's. The HitList is replaced whatever the outcome.
void commit_selection(SearchState& search, const PlacementState& placement, const SelectionSession& session,
                      bool chainShopMode);

// SearchNewGlass: the search with the committed criteria and words.
void search_again(SearchState& search, const SelectionTable& table, bool chainShopMode);

// BExitLimitesClick once the quit is confirmed: FaceShape, EyebrowCode,
// Precision, SexCode and the working words as they were.
void cancel_selection(SearchState& search, SelectionSession& session);

// Label1: the code in decimal ("999" when none).
std::string code_label(int code);

// Captions set by language when the form is made.
struct SelectionCaptions {
  std::string_view BSourcils, BVisage, cbFemme, cbHomme, cbMixte, GBFormeSourcils, BitBtn2;
};
SelectionCaptions selection_captions(int languageIndex);

}  // namespace rudevi
